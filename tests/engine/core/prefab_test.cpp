/*
 * Checks how prefab documents turn into objects and how Instantiate copies them. Component fields
 * are filled through Gunner::Fields, and reference strings are resolved as paths within the built
 * tree. A live object that came from a document is rebuilt from that document, while an object
 * made in code is copied field by field, with references into its own tree redirected to the copy.
 * Errors in a document are logged and the rest is still built.
 */
#include <gtest/gtest.h>

#include "engine/core/component_registry.h"
#include "engine/core/handle_json.h"
#include "engine/core/prefab.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/json/json.h"
#include "engine_fixture.h"

using namespace engine;

namespace {

class Gunner : public Component {
public:
    float damage = 1;
    Handle<GameObject> muzzle;
    Handle<GameObject> outside;
    Handle<GameObject> bullet;
    Handle<Gunner> partner;
    std::vector<Handle<GameObject>> points;
    template <class F>
    void Fields(F& f) {
        // The names given here are the keys used in documents. A key left out, such as "outside"
        // in the prefab below, leaves its handle empty.
        f("damage", damage);
        f("muzzle", muzzle);
        f("outside", outside);
        f("bullet", bullet);
        f("partner", partner);
        f("points", points);
    }
};

class PrefabTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ComponentRegistry::Register<Gunner>("Gunner");
        Resources::AddDocument("Prefabs/Bullet", Json{{"name", "Bullet"}});
        // Reference paths start at the object that holds the component: "Arm/Muzzle" goes down two
        // levels, "." is the object itself and ".." its parent. A handle to a component, such as
        // partner, names the object that carries it. The "resource" form points to another prefab
        // instead.
        Resources::AddDocument(
            "Prefabs/Gunner",
            Json::parse(R"({"name": "Gunner", "tag": "Player", "layer": 5,
              "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0]},
              "components": [{"type": "Gunner", "damage": 7.5, "muzzle": "Arm/Muzzle",
                              "bullet": {"resource": "Prefabs/Bullet"}, "partner": "Buddy",
                              "points": ["Arm", "Buddy", "."]}],
              "children": [{"name": "Arm", "children": [{"name": "Muzzle"}]},
                           {"name": "Buddy", "components": [{"type": "Gunner", "muzzle": ".."}]}]})"));
    }
};

TEST_F(PrefabTest, BuildsFieldsTransformAndReferencesFromTheDocument) {
    GameObject* g = Instantiate(Resources::LoadPrefab("Prefabs/Gunner"));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->name(), "Gunner(Clone)");
    EXPECT_EQ(g->tag(), "Player");
    EXPECT_EQ(g->layer(), 5);
    EXPECT_EQ(g->transform().position(), glm::vec3(1, 2, 3));
    EXPECT_NEAR(g->transform().eulerAngles().y, 90.0f, 1e-3f);
    auto* gun = g->GetComponent<Gunner>();
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->damage, 7.5f);
    EXPECT_EQ(gun->muzzle.Get(), g->transform().Find("Arm/Muzzle")->gameObject());
    GameObject* buddy = g->transform().Find("Buddy")->gameObject();
    EXPECT_EQ(gun->partner.Get(), buddy->GetComponent<Gunner>());
    EXPECT_EQ(buddy->GetComponent<Gunner>()->muzzle.Get(), g);
    // The handle holds the loaded template itself, not a copy, and loading the same path again
    // returns the same object.
    EXPECT_EQ(gun->bullet.Get(), Resources::LoadPrefab("Prefabs/Bullet"));
    ASSERT_EQ(gun->points.size(), 3u);
    EXPECT_EQ(gun->points[2].Get(), g);
}

TEST_F(PrefabTest, CopyOfALiveObjectPointsIntoTheCopy) {
    GameObject* original = Instantiate(Resources::LoadPrefab("Prefabs/Gunner"));
    GameObject* stranger = GameObject::Create("Stranger");
    // Set on the live object but absent from the document, so this field is what tells a rebuild
    // from a field copy.
    original->GetComponent<Gunner>()->outside = stranger;
    GameObject* copy = Instantiate(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->name().find(original->name()), std::string::npos);
    auto* gun = copy->GetComponent<Gunner>();
    EXPECT_EQ(gun->muzzle.Get(), copy->transform().Find("Arm/Muzzle")->gameObject());
    EXPECT_NE(gun->muzzle.Get(), original->GetComponent<Gunner>()->muzzle.Get());
    // Built from the document it came from: live changes to fields are not copied.
    EXPECT_EQ(gun->outside.Get(), nullptr);
}

TEST_F(PrefabTest, CopyOfACodeMadeObjectCopiesCurrentFieldsAndRemapsReferences) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child");
    child->transform().SetParent(&root->transform());
    GameObject* stranger = GameObject::Create("Stranger");
    auto* gun = root->AddComponent<Gunner>();
    gun->damage = 3;
    gun->muzzle = child;
    gun->outside = stranger;
    // A component that points to itself: the copy must point to its own component, not back to
    // this one.
    gun->partner = gun;
    GameObject* copy = Instantiate(root);
    ASSERT_NE(copy, nullptr);
    auto* cg = copy->GetComponent<Gunner>();
    ASSERT_NE(cg, nullptr);
    EXPECT_EQ(cg->damage, 3);
    EXPECT_EQ(cg->muzzle.Get(), copy->transform().GetChild(0)->gameObject());
    EXPECT_EQ(cg->outside.Get(), stranger) << "a reference outside the copied tree stays";
    EXPECT_EQ(cg->partner.Get(), cg);
}

TEST_F(PrefabTest, ParentedCopyKeepsLocalPoseOrWorldPose) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().SetPosition({10, 0, 0});
    GameObject* original = GameObject::Create("O");
    original->transform().SetPosition({1, 0, 0});
    // The parent stands at x = 10. With false the original's x = 1 is kept as a local position,
    // giving 10 + 1 = 11 in the world; with true the world position stays 1, which makes the local
    // x -9.
    EXPECT_EQ(Instantiate(original, &parent->transform(), false)->transform().position(), glm::vec3(11, 0, 0));
    EXPECT_EQ(Instantiate(original, &parent->transform(), true)->transform().position(), glm::vec3(1, 0, 0));
}

TEST_F(PrefabTest, BadDocumentsAreReportedNotFatal) {
    Resources::AddDocument("Prefabs/Bad", Json::parse(R"({"name": "Bad",
        "components": [{"type": "NoSuchType"}, {"type": "Gunner", "damage": "lots", "muzzle": "Nope"}]})"));
    // The unknown type is skipped and the next component is still added; its bad damage and its
    // unresolved muzzle are each logged.
    GameObject* g = Instantiate(Resources::LoadPrefab("Prefabs/Bad"));
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(LoggedError("NoSuchType"));
    EXPECT_TRUE(LoggedError("damage"));
    EXPECT_TRUE(LoggedError("Nope"));
    auto* gun = g->GetComponent<Gunner>();
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->damage, 1) << "a wrong type keeps the default";
    EXPECT_EQ(Resources::LoadPrefab("Prefabs/Missing"), nullptr);
}

}  // namespace
