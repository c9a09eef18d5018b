// The shipped rigs and their controllers: every state name the game asks for resolves, every clip
// loads cleanly, and every animated part exists in the rig.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/register.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/resources.h"
#include "engine/json/json.h"

namespace {

// The names the unit code cross-fades into, per layer.
std::vector<std::string> SquadUpperNames() {
    // Seven shared names plus three for each of the six weapons make 25 states.
    std::vector<std::string> names = {"idle", "run", "zombie_run", "zombie_shoot", "die", "win_dance", "grenade_shoot"};
    for (const char* w : {"pistol", "ak47", "rpg", "shotgun", "sniper", "revolver"})
        for (const char* kind : {"_idle", "_shoot", "_die"}) names.push_back(std::string(w) + kind);
    return names;
}
// The lower half has no weapon states, so one "run" or "die" here goes with whichever weapon the
// upper half holds.
const std::vector<std::string> kSquadLower = {"idle", "run", "zombie_run", "die", "win_dance"};
std::vector<std::string> LetterNames() {
    std::vector<std::string> names;
    for (const char* variant : {"", " CAT", " TOILET"})
        for (const char* n : {"Idle", "Jump", "Attack_Slam", "Dead"}) names.push_back(std::string(n) + variant);
    return names;
}
// The variant is appended as it stands and must bring its own leading space: " CAT" gives "Idle
// CAT", and an empty one gives the plain "Idle".
std::vector<std::string> VariantNames(const char* variant) {
    std::vector<std::string> names;
    for (const char* n : {"Idle", "Jump", "Attack_Slam", "Dead"}) names.push_back(std::string(n) + variant);
    return names;
}
const std::vector<std::string> kBossNames = {"Idle", "Move", "Walk", "Attack", "Spawn", "Spin",
                                             "Jump", "Landing", "SkillStart", "Charge", "Impact", "Die"};

// One rig and what is expected of it. The index into namesPerLayer is the controller's layer
// index. rig is a bare pointer, so the text behind it has to outlive the case.
struct RigCase {
    const char* rig;
    std::vector<std::vector<std::string>> namesPerLayer;
    std::vector<std::string> deaths;   // states that end with the unit on the ground
    std::vector<std::string> aiming;   // upper-body states that hold the weapon pointing ahead
};

std::vector<std::string> SquadDeaths() {
    std::vector<std::string> names = {"die"};
    for (const char* w : {"pistol", "ak47", "rpg", "shotgun", "sniper", "revolver"}) names.push_back(std::string(w) + "_die");
    return names;
}
std::vector<std::string> SquadAiming() {
    std::vector<std::string> names;
    for (const char* w : {"pistol", "ak47", "rpg", "shotgun", "sniper", "revolver"})
        for (const char* kind : {"_idle", "_shoot"}) names.push_back(std::string(w) + kind);
    return names;
}

// GoogleTest finds this overload by argument-dependent lookup and prints the rig path for a
// failing case in place of the struct's raw bytes. It has to stay in the same namespace as
// RigCase.
void PrintTo(const RigCase& c, std::ostream* os) { *os << c.rig; }

// Eleven rigs listed by hand plus 25 single letters, 36 cases in all.
std::vector<RigCase> Cases() {
    std::vector<RigCase> cases = {
        {"Rigs/Soldier", {SquadUpperNames(), kSquadLower}, SquadDeaths(), SquadAiming()},
        {"Rigs/EnemySoldier", {SquadUpperNames(), kSquadLower}, SquadDeaths(), SquadAiming()},
        {"Rigs/LetterBase", {LetterNames()}, {"Dead", "Dead CAT"}, {}},
        {"Rigs/BossBase", {kBossNames}, {"Die"}, {}},
        {"Rigs/BossOrange", {kBossNames}, {"Die"}, {}},
        {"Rigs/BossGreen", {kBossNames}, {"Die"}, {}},
        {"Rigs/BossBlue", {kBossNames}, {"Die"}, {}},
        {"Rigs/SoldierRifle", {SquadUpperNames(), kSquadLower}, {"ak47_die"}, {"ak47_idle", "ak47_shoot"}},
        {"Rigs/Alphabet/CAT", {VariantNames(" CAT")}, {"Dead CAT"}, {}},
        {"Rigs/Alphabet/TOILET", {VariantNames(" TOILET")}, {"Dead TOILET"}, {}},
        {"Rigs/Alphabet/SPEAKER", {SquadUpperNames(), kSquadLower}, SquadDeaths(), SquadAiming()},
    };
    // Every letter body (there is no J) plays the plain names.
    static const std::vector<std::string> letterPaths = [] {
        // Held in a static because the cases keep pointers into these strings. A local vector
        // would be gone by the time the tests read their rig paths.
        std::vector<std::string> paths;
        for (char c = 'A'; c <= 'Z'; ++c)
            if (c != 'J') paths.push_back(std::string("Rigs/Alphabet/") + c);
        return paths;
    }();
    for (const std::string& path : letterPaths) cases.push_back({path.c_str(), {VariantNames("")}, {"Dead"}, {}});
    return cases;
}

// Gathers the names of the whole tree, with repeats kept, so that a caller can tell a missing part
// (count 0) from a duplicated one (count 2).
void CollectNames(const engine::Json& node, std::multiset<std::string>& out) {
    if (auto n = node.find("name"); n != node.end() && n->is_string()) out.insert(n->get<std::string>());
    if (auto kids = node.find("children"); kids != node.end())
        for (const engine::Json& k : *kids) CollectNames(k, out);
}

// The rig without the drawing components, which this test does not link.
engine::Json WithoutDrawing(const engine::Json& node) {
    // Edits a copy, so the loaded document that callers pass in keeps its full component list. The
    // filter keeps Animators and drops all other component types, at this node and, through the
    // recursion, at its descendants.
    engine::Json copy = node;
    if (auto comps = copy.find("components"); comps != copy.end()) {
        engine::Json kept = engine::Json::array();
        for (const engine::Json& c : *comps)
            if (c.value("type", "") == "Animator") kept.push_back(c);
        *comps = kept;
    }
    if (auto kids = copy.find("children"); kids != copy.end())
        for (engine::Json& k : *kids) k = WithoutDrawing(k);
    return copy;
}

// Collects the errors logged while a test runs. The engine is not part of the fixture: each test
// makes its own, after SetUp has pointed the resources at the content folder.
class RigContent : public ::testing::TestWithParam<RigCase> {
protected:
    engine::GameObject* BuildRig() {
        auto doc = std::make_shared<const engine::Json>(WithoutDrawing(*engine::Resources::LoadJson(GetParam().rig)));
        engine::GameObject* unit = engine::BuildFromDocument(doc);
        EXPECT_TRUE(unit);
        return unit;
    }
    // Truncates to whole frames at 60 a second: 2.5 s is 150 frames.
    static void Step(engine::Engine& engine, float seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60); i < n; ++i) engine.Frame(1.0f / 60);
    }
    void SetUp() override {
        // The sink captures this, so TearDown must put the previous one back before the fixture is
        // destroyed. While it is in place, messages below or beside the Error level are dropped.
        previous_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view m) {
            if (level == engine::LogLevel::Error) errors.emplace_back(m);
        });
        engine::Resources::SetRoots({BRASSWICK_TEST_CONTENT_DIR});
        // Documents cached by an earlier test could have come from other roots.
        engine::Resources::ClearCache();
    }
    void TearDown() override {
        engine::Resources::ClearCache();
        engine::Log::SetSink(previous_);
    }
    std::vector<std::string> errors;

private:
    engine::LogSink previous_;
};

TEST_P(RigContent, EveryGameStateResolvesAndEveryPartExists) {
    engine::Engine engine;  // clips and controllers are cached by the running engine
    const RigCase& c = GetParam();
    auto rig = engine::Resources::LoadJson(c.rig);
    ASSERT_TRUE(rig) << c.rig;
    // Reads the root's components alone; an Animator further down the tree would leave the path
    // empty and fail the check below.
    std::string controllerPath;
    for (const engine::Json& comp : rig->value("components", engine::Json::array()))
        if (comp.value("type", "") == "Animator") controllerPath = comp.value("controller", "");
    ASSERT_FALSE(controllerPath.empty()) << c.rig << " has no Animator at its root";

    auto controller = engine::LoadAnimatorController(controllerPath);
    ASSERT_TRUE(controller);
    // The streamed part is evaluated just when the check fails, so front() is reached with at
    // least one error in the list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    // A controller may have more layers than the case names, but not fewer, since the loop below
    // indexes it by the case's layers.
    ASSERT_GE(controller->layers.size(), c.namesPerLayer.size());
    for (std::size_t layer = 0; layer < c.namesPerLayer.size(); ++layer)
        for (const std::string& name : c.namesPerLayer[layer]) {
            const int s = controller->layers[layer].FindState(name);
            EXPECT_GE(s, 0) << c.rig << ": no '" << name << "' in layer " << layer;
            // EXPECT_GE does not stop the test, so a missing state, with its negative index, must
            // be kept out of the array access.
            if (s >= 0) {
                EXPECT_TRUE(controller->layers[layer].states[static_cast<std::size_t>(s)].clip) << name;
            }
        }

    std::multiset<std::string> names;
    CollectNames(*rig, names);
    // Exactly one of each: 0 means the rig lacks the socket, and 2 would make a lookup by name
    // ambiguous.
    for (const char* socket : {"WeaponSocket", "HatSocket"}) EXPECT_EQ(names.count(socket), 1u) << c.rig << " " << socket;
    for (const std::string& part : controller->parts) EXPECT_EQ(names.count(part), 1u) << c.rig << " part " << part;
}

TEST_P(RigContent, EveryStatePosesTheBuiltRig) {
    const RigCase& c = GetParam();
    engine::Engine engine;
    engine::InstallAnim(engine);
    engine::GameObject* unit = BuildRig();
    ASSERT_TRUE(unit);
    auto* animator = unit->GetComponent<engine::Animator>();
    ASSERT_TRUE(animator);
    for (std::size_t layer = 0; layer < c.namesPerLayer.size(); ++layer)
        for (const std::string& name : c.namesPerLayer[layer]) {
            // The names are played one after another on the same unit, so each fade starts from
            // the pose the previous state left. The other layer stays in whatever state it last
            // had.
            animator->CrossFadeInFixedTime(name, 0.2f, static_cast<int>(layer));
            // 30 frames are 0.5 s, well past the 0.2 s fade, so the pose checked below is no
            // longer a blend with the previous state.
            for (int i = 0; i < 30; ++i) engine.Frame(1.0f / 60);
            ASSERT_EQ(animator->GetCurrentStateName(static_cast<int>(layer)), name);
            for (const std::string& part : animator->controllerData()->parts) {
                engine::Transform* t = unit->transform().FindDeep(part);
                ASSERT_TRUE(t) << part;
                const glm::vec3 p = t->position();
                // Checked apart from the limits below so that a NaN or an infinity is reported as
                // what it is.
                EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << name << " " << part;
                // Nothing sinks through the ground or flies off.
                EXPECT_GT(p.y, -0.2f) << name << " " << part;
                EXPECT_LT(glm::length(p), 12.0f) << name << " " << part;
            }
        }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_P(RigContent, IdlesStayNearTheRestPose) {
    engine::Engine engine;
    engine::InstallAnim(engine);
    engine::GameObject* unit = BuildRig();
    ASSERT_TRUE(unit);
    auto* animator = unit->GetComponent<engine::Animator>();
    // Rigs differ in size, so the hat socket's height, read before the first frame, sets the scale
    // for the tolerance below. The minimum of 0.5 keeps that tolerance from shrinking towards
    // nothing.
    const float height = unit->transform().FindDeep("HatSocket")->position().y;
    ASSERT_GT(height, 0.5f);
    // The built pose has to be recorded before any frame runs, because the animator then starts
    // writing to the parts.
    std::vector<glm::vec3> rest;
    for (const std::string& part : animator->controllerData()->parts)
        rest.push_back(unit->transform().FindDeep(part)->localPosition());
    // The soldier states are spelled "idle" and the letter and boss states "Idle", so each layer
    // is asked which one it has.
    for (int layer = 0; layer < animator->layerCount(); ++layer)
        animator->Play(animator->HasState("idle", layer) ? "idle" : "Idle", layer);
    // Compares after each of the 150 frames (2.5 s), which also catches a part that strays and
    // comes back. On a rig 2 units tall a part may move less than 0.2.
    for (int frame = 0; frame < 150; ++frame) {
        engine.Frame(1.0f / 60);
        const auto& parts = animator->controllerData()->parts;
        for (std::size_t i = 0; i < parts.size(); ++i)
            ASSERT_LT(glm::distance(unit->transform().FindDeep(parts[i])->localPosition(), rest[i]), 0.1f * height)
                << parts[i] << " wanders in the idle (position keys are local positions, not offsets)";
    }
}

TEST_P(RigContent, DeathsEndOnTheGround) {
    engine::Engine engine;
    engine::InstallAnim(engine);
    // Each death gets a fresh unit, since the last one is lying down and its hat height could not
    // serve as the standing height.
    for (const std::string& death : GetParam().deaths) {
        engine::GameObject* unit = BuildRig();
        ASSERT_TRUE(unit);
        auto* animator = unit->GetComponent<engine::Animator>();
        const float standing = unit->transform().FindDeep("HatSocket")->position().y;
        // A layer that lacks the named death plays "die" instead. For "ak47_die" the upper layer
        // has the weapon's own state, while a lower layer without it still falls along with the
        // body.
        for (int layer = 0; layer < animator->layerCount(); ++layer)
            animator->CrossFadeInFixedTime(animator->HasState(death, layer) ? death : "die", 0.2f, layer);
        Step(engine, 2.5f);
        // A hat that stood at 2.0 must end below 1.2.
        EXPECT_LT(unit->transform().FindDeep("HatSocket")->position().y, 0.6f * standing) << death;
        engine::DestroyImmediate(unit);
    }
}

TEST_P(RigContent, AimingStatesPointTheWeaponAhead) {
    engine::Engine engine;
    engine::InstallAnim(engine);
    engine::GameObject* unit = BuildRig();
    ASSERT_TRUE(unit);
    auto* animator = unit->GetComponent<engine::Animator>();
    engine::Transform* socket = unit->transform().FindDeep("WeaponSocket");
    const float height = unit->transform().FindDeep("HatSocket")->position().y;
    // Rigs with an empty aiming list, such as the bosses and plain letters, check nothing past
    // this point.
    for (const std::string& state : GetParam().aiming) {
        animator->CrossFadeInFixedTime(state, 0.2f, 0);
        // One second is five times the fade, so the socket is measured in the aiming state itself.
        Step(engine, 1.0f);
        // For unit vectors a dot product of 0.85 is an angle of about 32 degrees, the most the
        // weapon may point away from straight ahead.
        EXPECT_GT(glm::dot(socket->forward(), unit->transform().forward()), 0.85f) << state;
        const float y = socket->position().y;
        // Bounds the grip between 30% and 80% of the hat height, so an arm hanging down or raised
        // overhead fails even if its direction is right.
        EXPECT_TRUE(y > 0.3f * height && y < 0.8f * height) << state << " holds the weapon at " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, RigContent, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<RigCase>& info) {
                             std::string n = info.param.rig;
                             // GoogleTest accepts letters, digits and underscores in a case name.
                             // The text up to the first slash goes and later slashes are replaced,
                             // so "Rigs/Alphabet/CAT" becomes "Alphabet_CAT". The results must
                             // stay distinct.
                             n = n.substr(n.find('/') + 1);
                             std::replace(n.begin(), n.end(), '/', '_');
                             return n;
                         });

}  // namespace

namespace {

// Units that only walk and stand set one flag; the controller fades both halves by itself.
TEST(WalkerController, IsRunningMovesBothLayersBetweenIdleAndRun) {
    // A plain TEST has no RigContent::SetUp behind it, so the roots and the cache are prepared
    // here.
    engine::Resources::SetRoots({BRASSWICK_TEST_CONTENT_DIR});
    engine::Resources::ClearCache();
    engine::Engine engine;
    engine::InstallAnim(engine);
    auto rig = engine::Resources::LoadJson("Rigs/Soldier");
    ASSERT_TRUE(rig);
    engine::GameObject* unit = engine::BuildFromDocument(std::make_shared<const engine::Json>(WithoutDrawing(*rig)));
    ASSERT_TRUE(unit);
    auto* animator = unit->GetComponent<engine::Animator>();
    // Replaces the controller named in the rig's document with the one driven by the flag.
    animator->SetController("Anim/Soldier/Walker");
    const auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0f / 60);
    };
    frames(5);
    EXPECT_EQ(animator->GetCurrentStateName(0), "idle");
    animator->SetBool("isRunning", true);
    // Two frames are enough for the controller to act on the flag, yet short enough that the fade
    // is still under way for the check below.
    frames(2);
    EXPECT_EQ(animator->GetCurrentStateName(0), "run");
    EXPECT_EQ(animator->GetCurrentStateName(1), "run");
    EXPECT_TRUE(animator->IsInTransition(1)) << "a fade, not a pop";
    frames(30);
    const glm::quat stride = unit->transform().FindDeep("LegL")->localRotation();
    frames(7);  // a quarter of the 0.5 s run cycle later the leg has swung
    // Two equal unit quaternions have a dot product of 1; below 0.999 they differ by more than
    // about 5 degrees.
    EXPECT_LT(glm::dot(stride, unit->transform().FindDeep("LegL")->localRotation()), 0.999f);
    animator->SetBool("isRunning", false);
    frames(30);
    EXPECT_EQ(animator->GetCurrentStateName(0), "idle");
    EXPECT_EQ(animator->GetCurrentStateName(1), "idle");
    engine.Shutdown();
    engine::Resources::ClearCache();
}

}  // namespace

namespace {

// The two halves of the soldier after the game's cross-fades: each layer shows its own state's
// clip on its own parts, untouched by the other layer's.
struct LayerPair {
    const char* upper;
    const char* lower;
};
const LayerPair kPairs[] = {
    {"ak47_shoot", "run"}, {"pistol_idle", "idle"}, {"zombie_shoot", "zombie_run"},
    {"sniper_idle", "run"}, {"win_dance", "win_dance"}, {"die", "die"},
};

// Samples the clip directly, without an Animator, to get an independent answer for one part. A
// clip that fails to load, or one with no track for the part, gives PartPose's default rotation.
glm::quat ExpectedRotation(const std::string& clipPath, const std::string& part, float time) {
    auto clip = engine::LoadAnimClip(clipPath);
    EXPECT_TRUE(clip) << clipPath;
    engine::PartPose pose;
    if (!clip) return pose.rotation;
    // At time 0.5 a clip 0.4 s long is read at 0.1 if it loops and held at its end, 0.4, if it
    // does not.
    const float t = clip->loop ? std::fmod(time, clip->length) : std::min(time, clip->length);
    for (const engine::AnimTrack& track : clip->tracks)
        if (track.part == part) engine::SampleTrack(track, t, pose);
    return pose.rotation;
}

TEST(SoldierLayers, EachHalfShowsItsOwnStateAfterTheCrossFades) {
    engine::Resources::SetRoots({BRASSWICK_TEST_CONTENT_DIR});
    engine::Resources::ClearCache();
    engine::Engine engine;
    engine::InstallAnim(engine);
    auto rig = engine::Resources::LoadJson("Rigs/Soldier");
    ASSERT_TRUE(rig);
    for (const LayerPair& pair : kPairs) {
        SCOPED_TRACE(std::string(pair.upper) + " over " + pair.lower);
        engine::GameObject* unit = engine::BuildFromDocument(std::make_shared<const engine::Json>(WithoutDrawing(*rig)));
        ASSERT_TRUE(unit);
        auto* animator = unit->GetComponent<engine::Animator>();
        for (int i = 0; i < 20; ++i) engine.Frame(1.0f / 60);  // in its idle first, so the fades blend something
        animator->CrossFadeInFixedTime(pair.upper, 0.2f, 0);
        animator->CrossFadeInFixedTime(pair.lower, 0.2f, 1);
        // Six frames are 0.1 s, halfway through the 0.2 s fades, so both layers must still be
        // blending.
        for (int i = 0; i < 6; ++i) engine.Frame(1.0f / 60);
        EXPECT_TRUE(animator->IsInTransition(0));
        EXPECT_TRUE(animator->IsInTransition(1));
        for (int i = 6; i < 30; ++i) engine.Frame(1.0f / 60);
        EXPECT_EQ(animator->GetCurrentStateName(0), pair.upper);
        EXPECT_EQ(animator->GetCurrentStateName(1), pair.lower);
        EXPECT_FALSE(animator->IsInTransition(0));
        EXPECT_FALSE(animator->IsInTransition(1));
        // Both clips count from the cross-fade calls, and 6 + 24 frames have run since, so each is
        // expected at 0.5 s.
        const float t = 30.0f / 60.0f;
        struct Part {
            const char* name;
            const char* state;
        };
        // Arms and head belong to the upper layer and legs to the lower. Where a pair uses two
        // different states, a layer writing to the other's parts shows up as a wrong rotation.
        const Part parts[] = {{"ArmR", pair.upper}, {"ArmL", pair.upper}, {"Head", pair.upper},
                              {"LegL", pair.lower}, {"LegR", pair.lower}};
        for (const Part& p : parts) {
            const glm::quat want = ExpectedRotation(std::string("Anim/Soldier/") + p.state, p.name, t);
            const glm::quat got = unit->transform().FindDeep(p.name)->localRotation();
            // q and -q are the same rotation, hence the absolute value. 0.9999 allows an error of
            // about 1.6 degrees.
            EXPECT_GT(std::abs(glm::dot(want, got)), 0.9999f) << p.name << " should show " << p.state;
        }
        // Removes the unit so that the next pair starts from a new one in its idle.
        engine::DestroyImmediate(unit);
    }
    engine.Shutdown();
    engine::Resources::ClearCache();
}

}  // namespace
