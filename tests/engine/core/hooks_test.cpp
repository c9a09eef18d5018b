/*
 * Pins down when component hooks run, by comparing the journal that Recorder components write with
 * the order expected. Objects come from scene documents, prefabs or plain code, and the journal is
 * cleared where only the hooks of the next action should count. Step runs frames, which bring
 * Start and Update; the other hooks come straight from loading, activating or destroying, except
 * that a Destroy made inside a hook is finished in the next frame.
 */
#include <gtest/gtest.h>

#include "engine/core/prefab.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/json/json.h"
#include "engine_fixture.h"
#include "recorder.h"

using namespace engine;
using core_test::Journal;
using core_test::Recorder;

namespace {

class HooksTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        core_test::RegisterTestComponents();
        // The tests share one journal, so entries left by an earlier test must go before anything
        // is compared.
        Journal().clear();
    }
    // Builds the document for one object holding a single Recorder. Children are documents of the
    // same form, so calls can be nested to make a tree; with active false the object is built but
    // its hooks wait.
    static Json Node(const std::string& name, Json children = Json::array(), bool active = true) {
        return Json{{"name", name},
                    {"active", active},
                    {"components", Json::array({Json{{"type", "Recorder"}}})},
                    {"children", std::move(children)}};
    }
};

TEST_F(HooksTest, SceneLoadRunsEveryAwakeThenEveryEnableThenStartBeforeFirstUpdate) {
    Resources::AddDocument("Scenes/Hooks",
                           Json{{"objects", Json::array({Node("A", Json::array({Node("A1")})), Node("B"),
                                                         Node("Off", Json::array(), false)})}});
    // Awake goes through all the active objects, parent before child, before the first OnEnable.
    // "Off" is inactive and leaves no entry at all.
    SceneManager::LoadScene("Hooks");
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Awake:A", "Awake:A1", "Awake:B", "OnEnable:A", "OnEnable:A1",
                                                   "OnEnable:B"}));
    Journal().clear();
    Step();
    // Every Start of the frame comes before the first Update (the fixed step starts them).
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Start:A", "Start:A1", "Start:B", "Update:A", "Update:A1",
                                                   "Update:B"}));
    Journal().clear();
    Step();
    // Start runs once per component, so the second frame brings three updates (A, A1 and B) and no
    // Start.
    EXPECT_EQ(core_test::Entries("Start"), std::vector<std::string>{});
    EXPECT_EQ(core_test::Entries("Update").size(), 3u);
}

TEST_F(HooksTest, InactiveObjectWakesWhenActivatedAndSetActiveRunsHooksAtOnce) {
    Resources::AddDocument("Scenes/Hooks", Json{{"objects", Json::array({Node("Off", Json::array(), false)})}});
    SceneManager::LoadScene("Hooks");
    EXPECT_TRUE(Journal().empty());
    GameObject* off = SceneManager::ActiveScene().Find("Off");
    ASSERT_NE(off, nullptr);
    off->SetActive(true);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Awake:Off", "OnEnable:Off"}));
    off->SetActive(false);
    EXPECT_EQ(Journal().back(), "OnDisable:Off");
    off->SetActive(true);
    EXPECT_EQ(Journal().back(), "OnEnable:Off");
    // Awake ran for the first activation only; the second one brought just OnEnable.
    EXPECT_EQ(core_test::Entries("Awake").size(), 1u);
}

TEST_F(HooksTest, InstantiateOfAPrefabRunsAwakesThenEnables) {
    Resources::AddDocument("Prefabs/Squad", Node("Lead", Json::array({Node("Member")})));
    GameObject* templ = Resources::LoadPrefab("Prefabs/Squad");
    ASSERT_NE(templ, nullptr);
    EXPECT_TRUE(templ->IsTemplate());
    EXPECT_TRUE(Journal().empty()) << "templates never run hooks";
    GameObject* copy = Instantiate(templ);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->IsTemplate());
    // Only the root's name gets the "(Clone)" suffix; the child keeps its own.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Awake:Lead(Clone)", "Awake:Member", "OnEnable:Lead(Clone)",
                                                   "OnEnable:Member"}));
}

TEST_F(HooksTest, DisabledComponentGetsNoUpdateAndDestroyRunsDisableThenDestroy) {
    GameObject* g = GameObject::Create("G");
    auto* r = g->AddComponent<Recorder>();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Awake:G", "OnEnable:G"}));
    r->SetEnabled(false);
    Journal().clear();
    Step();
    EXPECT_TRUE(core_test::Entries("Update").empty());
    r->SetEnabled(true);
    Step();
    EXPECT_EQ(core_test::Entries("Update").size(), 1u);
    Journal().clear();
    // The component is enabled again by now, so Destroy has to disable it first. Outside any hook,
    // both entries are there when the call returns.
    Destroy(g);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"OnDisable:G", "OnDestroy:G"}));
}

}  // namespace

TEST_F(HooksTest, BuildingUnderAParentFollowsTheParentsActiveState) {
    Resources::AddDocument("Prefabs/Squad", Node("Lead", Json::array({Node("Member")})));
    GameObject* off = GameObject::Create("Off");
    off->SetActive(false);
    GameObject* on = GameObject::Create("On");
    GameObject* templ = Resources::LoadPrefab("Prefabs/Squad");
    ASSERT_NE(templ, nullptr);
    // Both ways of building must agree, so the same checks run for the document and for the
    // template. The copies under "Off" pile up over the two rounds and are counted at the end.
    for (bool fromDocument : {true, false}) {
        SCOPED_TRACE(fromDocument ? "built from the document" : "copied from the template");
        Journal().clear();
        GameObject* hidden = fromDocument ? BuildFromDocument(Resources::LoadJson("Prefabs/Squad"), &off->transform())
                                          : Instantiate(templ, &off->transform());
        ASSERT_NE(hidden, nullptr);
        EXPECT_FALSE(hidden->activeInHierarchy());
        EXPECT_TRUE(Journal().empty()) << "nothing wakes under an inactive parent";
        GameObject* shown = fromDocument ? BuildFromDocument(Resources::LoadJson("Prefabs/Squad"), &on->transform())
                                         : Instantiate(templ, &on->transform());
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->activeInHierarchy());
        // One entry each for Lead and Member. The journal was still empty after the hidden build,
        // so both belong to the shown copy.
        EXPECT_EQ(core_test::Entries("Awake").size(), 2u);
        EXPECT_EQ(core_test::Entries("OnEnable").size(), 2u);
    }
    Journal().clear();
    off->SetActive(true);
    // Two rounds left two hidden copies of two objects each, so 2 x 2 = 4.
    EXPECT_EQ(core_test::Entries("Awake").size(), 4u) << "both hidden copies wake with their parent";
}

namespace {
// Takes its own object down as soon as it wakes, like a second copy of a one-per-game manager.
class SelfRemover : public engine::Component {
public:
    void Awake() override {
        Journal().push_back("Awake:" + gameObject()->name());
        // Runs while the object is still being built, so it is only marked dead here and freed
        // later; otherwise the builder would hand back a dangling pointer.
        Destroy(gameObject());
    }
    void OnDestroy() override { Journal().push_back("OnDestroy:" + gameObject()->name()); }
    template <class F>
    void Fields(F&) {}
};
}  // namespace

TEST_F(HooksTest, DestroyFromAHookOutsideAFrameWaitsForTheEndOfTheNextFrame) {
    ComponentRegistry::Register<SelfRemover>("SelfRemover");
    Resources::AddDocument("Prefabs/Second",
                           Json{{"name", "Second"},
                                {"components", Json::array({Json{{"type", "SelfRemover"}}})},
                                {"children", Json::array({Node("Child")})}});
    GameObject* built = BuildFromDocument(Resources::LoadJson("Prefabs/Second"));
    ASSERT_NE(built, nullptr) << "the caller still gets what it built";
    EXPECT_FALSE(built->alive()) << "it reads as dead at once";
    EXPECT_EQ(built->name(), "Second") << "and is not freed under the caller";
    EXPECT_TRUE(core_test::Entries("OnDestroy").empty());
    // A handle made from the dead object gives null, even though the raw pointer can still be read
    // until the next frame ends.
    Handle<GameObject> handle(built);
    EXPECT_EQ(handle.Get(), nullptr);
    // The end of this frame takes the object down. From here `built` must not be used, so the
    // check goes through the journal.
    Step();
    EXPECT_EQ(core_test::Entries("OnDestroy:Second").size(), 1u);

    // Outside any hook and any frame, Destroy still happens at once.
    Journal().clear();
    GameObject* plain = GameObject::Create("Plain");
    plain->AddComponent<core_test::Recorder>();
    Destroy(plain);
    EXPECT_EQ(core_test::Entries("OnDestroy"), std::vector<std::string>{"OnDestroy:Plain"});
}
