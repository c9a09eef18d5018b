/*
 * Checks when a scene change takes effect and what outlives it. Two registered builders each
 * create one named object, so a test can tell by lookup which scene is standing. A load asked for
 * outside a frame happens at once, while one asked for from a component's Update waits until that
 * frame ends. Objects marked persistent cross over with their children, and the rest are
 * destroyed.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine_fixture.h"

using namespace engine;

namespace {

class Loader : public Component {
public:
    std::string target;
    bool loadedDuringFrame = false;
    // Asks for the load once, since the target is cleared, then notes at once whether the active
    // scene had already changed from "First".
    void Update() override {
        if (target.empty()) return;
        SceneManager::LoadScene(target);
        target.clear();
        loadedDuringFrame = SceneManager::ActiveSceneName() != "First";
    }
};

class Counter : public Component {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

class SceneTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::RegisterBuilder("First", [](Scene&) { GameObject::Create("FirstObject"); });
        SceneManager::RegisterBuilder("Second", [](Scene&) { GameObject::Create("SecondObject"); });
    }
};

TEST_F(SceneTest, LoadAskedMidFrameHappensAtTheEndOfTheFrame) {
    SceneManager::LoadScene("First");
    auto* loader = GameObject::Create("Loader")->AddComponent<Loader>();
    auto* later = GameObject::Create("Later")->AddComponent<Counter>();
    // The load destroys the Counter, so the raw pointer must not be used after Step; the handle
    // can still be tested and turns false.
    Handle<Counter> laterHandle(later);
    loader->target = "Second";
    Step();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Second");
    EXPECT_NE(FindObject("SecondObject"), nullptr);
    EXPECT_EQ(FindObject("FirstObject"), nullptr);
    EXPECT_FALSE(laterHandle) << "the old scene's objects are gone";
}

TEST_F(SceneTest, LoaderStillSeesTheOldSceneDuringTheFrame) {
    SceneManager::LoadScene("First");
    auto* loader = GameObject::Create("Loader")->AddComponent<Loader>();
    Handle<Loader> h(loader);
    auto* later = GameObject::Create("Later")->AddComponent<Counter>();
    loader->target = "Second";
    // Read the result through a component that survives: make the loader persistent.
    SceneManager::DontDestroyOnLoad(loader->gameObject());
    Step();
    ASSERT_TRUE(h);
    EXPECT_FALSE(h->loadedDuringFrame);
    (void)later;
}

TEST_F(SceneTest, PersistentObjectsSurviveLoadsAndKeepUpdating) {
    SceneManager::LoadScene("First");
    GameObject* keeper = GameObject::Create("Keeper");
    GameObject* child = GameObject::Create("KeeperChild");
    child->transform().SetParent(&keeper->transform());
    auto* c = keeper->AddComponent<Counter>();
    // Only the parent is marked; its child has to come along, which the lookup after two loads
    // confirms.
    SceneManager::DontDestroyOnLoad(keeper);
    SceneManager::LoadScene("Second");
    SceneManager::LoadScene("First");
    ASSERT_TRUE(Handle<GameObject>(keeper));
    EXPECT_EQ(FindObject("KeeperChild"), child);
    Step(2);
    // One update for each of the two steps: the loads neither stopped the counter nor registered
    // it twice.
    EXPECT_EQ(c->updates, 2);
}

TEST_F(SceneTest, EveryLoadResetsTheTimeScale) {
    SceneManager::LoadScene("First");
    Time::SetTimeScale(0);
    SceneManager::LoadScene("Second");
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(SceneTest, UnknownSceneLogsAnError) {
    SceneManager::LoadScene("NoSuchScene");
    EXPECT_TRUE(LoggedError("NoSuchScene"));
}

}  // namespace
