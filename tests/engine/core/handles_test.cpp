/*
 * Checks when a Handle stops giving out its object: at once on Destroy, even while the memory is
 * still there, and for good once the slot holds another object. Destroyer does its work inside a
 * frame, where freeing is put off; the other tests destroy outside one. Recorder's journal shows
 * whether the destroy hook ran.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/scene.h"
#include "engine_fixture.h"
#include "recorder.h"

using namespace engine;

namespace {

// Destroys a target during its Update and checks what can be seen in the same frame.
class Destroyer : public Component {
public:
    Handle<GameObject> target;
    bool sawNullAtOnce = false;
    bool memoryStillThere = false;
    GameObject* raw = nullptr;
    void Update() override {
        // The handle reads null from the second frame on, so the destruction happens once.
        if (!target) return;
        raw = target.Get();
        Destroy(raw);
        sawNullAtOnce = !target && !raw->alive();
        // Going through the raw pointer is valid just within this frame; the object is freed when
        // the frame ends.
        memoryStillThere = raw->name() == "Victim";
    }
};

using HandlesTest = testing_support::EngineTest;

TEST_F(HandlesTest, HandleReadsNullAtOnceWhileMemoryLivesToFrameEnd) {
    core_test::RegisterTestComponents();
    core_test::Journal().clear();
    GameObject* victim = GameObject::Create("Victim");
    victim->AddComponent<core_test::Recorder>();
    GameObject* child = GameObject::Create("Child");
    child->transform().SetParent(&victim->transform());
    // Both handles are taken before the frame, since nothing destroys the child or the recorder
    // directly: they must go null through the victim.
    Handle<GameObject> childHandle(child);
    Handle<core_test::Recorder> recorder(victim->GetComponent<core_test::Recorder>());

    auto* d = GameObject::Create("D")->AddComponent<Destroyer>();
    d->target = victim;
    Step();
    EXPECT_TRUE(d->sawNullAtOnce);
    EXPECT_TRUE(d->memoryStillThere);
    EXPECT_FALSE(childHandle) << "children die with their parent";
    EXPECT_FALSE(recorder) << "components die with their object";
    EXPECT_EQ(core_test::Journal().back(), "OnDestroy:Victim");
    // Only D is left as a root; the victim has been taken out of the scene.
    EXPECT_EQ(SceneManager::ActiveScene().roots().size(), 1u);
}

TEST_F(HandlesTest, ASlotReusedByAnotherObjectDoesNotReviveAnOldHandle) {
    GameObject* a = GameObject::Create("A");
    Handle<GameObject> old(a);
    // Saved now because `a` can't be read after DestroyImmediate.
    const uint32_t index = a->id().index;
    DestroyImmediate(a);
    GameObject* b = GameObject::Create("B");
    EXPECT_EQ(b->id().index, index) << "the freed slot is reused";
    // Both objects have the same index, so the handle must tell them apart by more than that.
    EXPECT_FALSE(old);
    EXPECT_EQ(Handle<GameObject>(b).Get(), b);
}

TEST_F(HandlesTest, DestroyingAComponentLeavesItsObject) {
    GameObject* g = GameObject::Create("G");
    auto* r = g->AddComponent<core_test::Recorder>();
    Handle<core_test::Recorder> h(r);
    Destroy(r);
    EXPECT_FALSE(h);
    EXPECT_EQ(g->GetComponent<core_test::Recorder>(), nullptr);
    EXPECT_TRUE(Handle<GameObject>(g));
}

}  // namespace
