/*
 * Checks that a transform hierarchy keeps local and world poses consistent through rotation,
 * reparenting, sibling moves and activation. Tests build objects under the fixture, change a pose
 * through setters, then compare the getters with values worked out by hand. The later tests share
 * a three-object chain and check that a leaf's world pose and version number follow changes made
 * above it, whether or not anything was read in between.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/game_object.h"
#include "engine_fixture.h"

using namespace engine;

namespace {

// Compares plain numbers per axis, so angles do not wrap: 359.999 against 0 fails even though the
// directions almost coincide.
void ExpectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

using TransformTest = testing_support::EngineTest;

// Angles outside the range come back shifted by whole turns: -90 reads as 270, 370 as 10 and 720
// as 0. One object serves all cases because each set replaces the whole rotation.
TEST_F(TransformTest, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        glm::vec3 in, out;
    } cases[] = {
        {{0, 90, 0}, {0, 90, 0}},     {{0, -90, 0}, {0, 270, 0}},   {{30, 45, 60}, {30, 45, 60}},
        {{-10, 0, 0}, {350, 0, 0}},   {{0, 0, 720}, {0, 0, 0}},     {{10, 370, -5}, {10, 10, 355}},
    };
    GameObject* g = GameObject::Create();
    for (const auto& c : cases) {
        g->transform().SetLocalEulerAngles(c.in);
        // Looser than the default 1e-4, since these are degrees that may be in the hundreds.
        ExpectNear(g->transform().localEulerAngles(), c.out, 1e-3f);
    }
}

// At yaw 0 forward is +Z and right is +X. A yaw of 90 carries +Z to +X and +X to -Z, which fixes
// the sign of positive yaw.
TEST_F(TransformTest, ForwardRightUpFollowYaw) {
    GameObject* g = GameObject::Create();
    g->transform().SetEulerAngles({0, 90, 0});
    ExpectNear(g->transform().forward(), {1, 0, 0});
    ExpectNear(g->transform().right(), {0, 0, -1});
    ExpectNear(g->transform().up(), {0, 1, 0});
}

TEST_F(TransformTest, ReparentKeepsWorldPoseOrLocalPose) {
    GameObject* parent = GameObject::Create("P");
    parent->transform().SetPosition({5, 0, 0});
    parent->transform().SetEulerAngles({0, 90, 0});
    parent->transform().SetLocalScale({2, 2, 2});

    GameObject* a = GameObject::Create("A");
    a->transform().SetPosition({1, 2, 3});
    // Keeping the world pose means solving for a new local one: the offset (-4, 2, 3), turned back
    // by 90 degrees and halved, gives local (-1.5, 1, -2) with scale 0.5.
    a->transform().SetParent(&parent->transform(), true);
    ExpectNear(a->transform().position(), {1, 2, 3});
    ExpectNear(a->transform().lossyScale(), {1, 1, 1});

    GameObject* b = GameObject::Create("B");
    b->transform().SetLocalPosition({1, 0, 0});
    // With false the local values stay as they are and the world pose moves instead.
    b->transform().SetParent(&parent->transform(), false);
    ExpectNear(b->transform().localPosition(), {1, 0, 0});
    ExpectNear(b->transform().position(), {5, 0, -2});  // yaw 90 turns +X to -Z, scale 2

    a->transform().SetParent(nullptr, true);
    ExpectNear(a->transform().position(), {1, 2, 3});
    EXPECT_EQ(a->transform().parent(), nullptr);
}

// The target lies 10 down and 10 ahead, so the direction is (0, -1, 1) normalised and the pitch is
// +45: positive X rotation looks down.
TEST_F(TransformTest, LookAtPointsForwardAtTheTarget) {
    GameObject* g = GameObject::Create();
    g->transform().SetPosition({0, 10, -10});
    g->transform().LookAt({0, 0, 0});
    ExpectNear(g->transform().forward(), glm::normalize(glm::vec3(0, -1, 1)));
    EXPECT_NEAR(g->transform().eulerAngles().x, 45.0f, 1e-3f);
}

TEST_F(TransformTest, SiblingOrderAndFindByPath) {
    GameObject* root = GameObject::Create("Root");
    GameObject* names[3];
    const char* n[] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
        names[i] = GameObject::Create(n[i]);
        names[i]->transform().SetParent(&root->transform());
    }
    // The order goes from A, B, C to C, A, B, which pushes A to index 1; moving C last restores A,
    // B, C.
    names[2]->transform().SetAsFirstSibling();
    EXPECT_EQ(root->transform().GetChild(0)->gameObject(), names[2]);
    EXPECT_EQ(names[0]->transform().GetSiblingIndex(), 1);
    names[2]->transform().SetAsLastSibling();
    EXPECT_EQ(names[2]->transform().GetSiblingIndex(), 2);
    GameObject* deep = GameObject::Create("Deep");
    deep->transform().SetParent(&names[1]->transform());
    // Find walks a path of names starting at root's children, while FindDeep reaches a grandchild
    // by its bare name.
    EXPECT_EQ(root->transform().Find("B/Deep"), &deep->transform());
    EXPECT_EQ(root->transform().FindDeep("Deep"), &deep->transform());
    EXPECT_EQ(root->transform().Find("B/Nope"), nullptr);
}

TEST_F(TransformTest, ParentingIntoOwnChildIsRefusedAndActiveFollowsTheParent) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    b->transform().SetParent(&a->transform());
    // This would close a loop, since b already hangs under a. The call leaves a as a root and b
    // still its child, which the activation checks below depend on.
    a->transform().SetParent(&b->transform());
    EXPECT_EQ(a->transform().parent(), nullptr);
    a->SetActive(false);
    EXPECT_FALSE(b->activeInHierarchy());
    // Deactivating a parent leaves the child's own flag alone, so detaching b is enough to make it
    // active again.
    EXPECT_TRUE(b->activeSelf());
    b->transform().SetParent(nullptr);
    EXPECT_TRUE(b->activeInHierarchy());
}

}  // namespace

namespace {

// A chain root > mid > leaf, each one unit along its parent's X.
struct Chain {
    GameObject* root = GameObject::Create("Root");
    GameObject* mid = GameObject::Create("Mid");
    GameObject* leaf = GameObject::Create("Leaf");
    // The member initialisers have already created all three objects here. The leaf starts at
    // world (2, 0, 0).
    Chain() {
        mid->transform().SetParent(&root->transform(), false);
        leaf->transform().SetParent(&mid->transform(), false);
        mid->transform().SetLocalPosition({1, 0, 0});
        leaf->transform().SetLocalPosition({1, 0, 0});
    }
};

TEST_F(TransformTest, WorldPoseFollowsEveryChangeAboveEvenUnread) {
    Chain c;
    ExpectNear(c.leaf->transform().position(), {2, 0, 0});
    // Two changes above before any read, then one in the middle: the leaf sees all three.
    c.root->transform().SetPosition({10, 0, 0});
    c.root->transform().SetEulerAngles({0, 90, 0});
    c.mid->transform().SetLocalScale({3, 3, 3});
    // Mid's scale stretches the leaf's offset to 3, plus mid's own 1 makes 4 along root's X; yaw
    // 90 turns that to -Z from (10, 0, 0).
    ExpectNear(c.leaf->transform().position(), {10, 0, -4});
    ExpectNear(c.leaf->transform().forward(), {1, 0, 0});
    // Reading the middle first leaves the leaf still to be brought up to date.
    c.root->transform().SetPosition({0, 5, 0});
    ExpectNear(c.mid->transform().position(), {0, 5, -1});
    c.root->transform().SetEulerAngles({0, 0, 0});
    // With the yaw gone the same 4 units lie along +X again, from root at (0, 5, 0).
    ExpectNear(c.leaf->transform().position(), {4, 5, 0});
    ExpectNear(c.leaf->transform().forward(), {0, 0, 1});
}

// Versions are compared only for being equal or different, so the tests assume nothing about the
// size of a step.
TEST_F(TransformTest, WorldVersionChangesWithAnyAncestorAndOnlyThen) {
    Chain c;
    uint64_t seen = c.leaf->transform().worldVersion();
    c.root->transform().SetPosition({1, 0, 0});
    EXPECT_NE(c.leaf->transform().worldVersion(), seen);
    seen = c.leaf->transform().worldVersion();
    // A second move while the leaf's pose is still unread must count too.
    c.root->transform().SetPosition({2, 0, 0});
    EXPECT_NE(c.leaf->transform().worldVersion(), seen);
    seen = c.leaf->transform().worldVersion();
    c.mid->transform().SetLocalPosition({2, 0, 0});
    EXPECT_NE(c.leaf->transform().worldVersion(), seen);
    seen = c.leaf->transform().worldVersion();
    // A sibling's move or a read changes nothing here.
    GameObject* other = GameObject::Create("Other");
    other->transform().SetParent(&c.mid->transform(), false);
    other->transform().SetLocalPosition({0, 1, 0});
    (void)c.leaf->transform().position();
    EXPECT_EQ(c.leaf->transform().worldVersion(), seen);
}

}  // namespace

namespace {

TEST_F(TransformTest, SettingTheSamePoseAgainChangesNothing) {
    Chain c;
    Transform& mid = c.mid->transform();
    const glm::quat turned = QuatFromEuler({0, 90, 0});
    mid.SetLocalPose({1, 2, 0}, turned, {2, 2, 2});
    // Mid's scale of 2 and yaw of 90 turn the leaf's local (1, 0, 0) into (0, 0, -2), added to (1,
    // 2, 0).
    ExpectNear(c.leaf->transform().position(), {1, 2, -2});
    const uint64_t seen = c.leaf->transform().worldVersion();
    mid.SetLocalPose({1, 2, 0}, turned, {2, 2, 2});
    EXPECT_EQ(c.leaf->transform().worldVersion(), seen);
    // Only the Z scale differs. The leaf sits on mid's X axis, so its position stays put, yet the
    // version must change because its world scale does.
    mid.SetLocalPose({1, 2, 0}, turned, {2, 2, 3});
    EXPECT_NE(c.leaf->transform().worldVersion(), seen);
    ExpectNear(c.leaf->transform().position(), {1, 2, -2});
    ExpectNear(c.leaf->transform().lossyScale(), {2, 2, 3});
}

}  // namespace
