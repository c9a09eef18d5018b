// The collision matrix filters triggers and contacts; the game's layer document names the layers
// the squads, enemies, piles and shots live on and says which of them meet.
#include <nlohmann/json.hpp>

#include "engine/core/layers.h"
#include "physics_fixture.h"

namespace {
using engine::Layers::NameToLayer;
using engine::Physics::GetIgnoreLayerCollision;

// Both helpers add their objects around the origin of the current world, so a test that uses both
// needs a fresh world between them.
class LayerMatrix : public PhysicsFixture {
protected:
    // Sensor on `sensorLayer`, unit on `unitLayer`, overlapping; did the next step report them?
    bool SensorHears(int sensorLayer, int unitLayer) {
        Sphere("Sensor", {0, 0, 0}, 1.0f, true, sensorLayer);
        Sphere("Unit", {0.5f, 0, 0}, 0.5f, false, unitLayer);
        // With just these two colliders in the world, a log with anything in it means that the
        // pair met.
        return !StepAndTake().empty();
    }
    // A ball dropped onto a floor; its height after two seconds.
    float BallHeightAfterFall(int ballLayer, int floorLayer) {
        // The floor's top is at y = 0, so a ball of radius 0.5 that lands comes to rest with its
        // centre at 0.5, while one that passes through keeps falling.
        Box("Floor", {0, -0.5f, 0}, {10, 1, 10}, false, floorLayer);
        engine::SphereCollider* ball = Sphere("Ball", {0, 1, 0}, 0.5f, false, ballLayer);
        ball->gameObject()->AddComponent<engine::Rigidbody>();
        Step(120);
        return ball->transform().position().y;
    }
};

TEST_F(LayerMatrix, IgnoredPairsNeitherTriggerNorCollide) {
    struct Case {
        int a, b;
        bool ignore;
    };
    // The pair is given in both orders, a layer is paired with itself, and 31 with 0 covers both
    // ends of the valid range. The meeting cases show that the silence in the others comes from
    // the matrix and not from the setup.
    const Case cases[] = {{8, 9, false}, {8, 9, true}, {9, 8, true}, {8, 8, true}, {8, 8, false}, {31, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + "/" + std::to_string(c.b) + (c.ignore ? " ignored" : " meeting"));
        // Ending and starting the fixture by hand clears out the previous objects. The last call
        // is SetUp, which leaves a live fixture for the framework's own TearDown. The ignore
        // setting is made again after each restart.
        TearDown();
        SetUp();
        engine::Physics::IgnoreLayerCollision(c.a, c.b, c.ignore);
        EXPECT_EQ(SensorHears(c.a, c.b), !c.ignore);
        TearDown();
        SetUp();
        engine::Physics::IgnoreLayerCollision(c.a, c.b, c.ignore);
        const float y = BallHeightAfterFall(c.a, c.b);
        if (c.ignore) EXPECT_LT(y, -5.0f);
        else EXPECT_NEAR(y, 0.5f, 0.05f);
    }
}

TEST_F(LayerMatrix, MaskIsSymmetricAndListsEveryMeetingLayer) {
    engine::Physics::IgnoreLayerCollision(3, 7);
    EXPECT_TRUE(GetIgnoreLayerCollision(7, 3));
    // Only bit 7 is clear, so layer 3 still meets itself and the other layers.
    EXPECT_EQ(engine::Physics::GetLayerCollisionMask(3), ~(1u << 7));
    EXPECT_EQ(engine::Physics::GetLayerCollisionMask(7), ~(1u << 3));
    engine::Physics::IgnoreLayerCollision(7, 3, false);
    EXPECT_EQ(engine::Physics::GetLayerCollisionMask(3), engine::Physics::kAllLayers);
    // Out-of-range layers meet nothing and change nothing.
    engine::Physics::IgnoreLayerCollision(-1, 40);
    EXPECT_EQ(engine::Physics::GetLayerCollisionMask(40), 0u);
    EXPECT_TRUE(GetIgnoreLayerCollision(0, 32));
}

TEST_F(LayerMatrix, ChangingAnObjectsLayerTakesEffectAtTheNextStep) {
    engine::Physics::IgnoreLayerCollision(8, 9);
    engine::SphereCollider* unit = Sphere("Unit", {0.5f, 0, 0}, 0.5f, false, 8);
    Sphere("Sensor", {0, 0, 0}, 1.0f, true, 10);
    EXPECT_EQ(StepAndTake(), (Log{"Sensor enter Unit", "Unit enter Sensor"}));
    // Both changes are needed for the pair to part: layer 9 would still meet the sensor's layer 10
    // without this line. The pair ends with exits to both sides, unlike a pair whose collider is
    // switched off, which ends without any.
    engine::Physics::IgnoreLayerCollision(10, 9);
    unit->gameObject()->SetLayer(9);
    EXPECT_EQ(StepAndTake(), (Log{"Sensor exit Unit", "Unit exit Sensor"}));
}

TEST_F(LayerMatrix, ABodyRestingOnAFloorFallsThroughOnceTheirLayersStopMeeting) {
    Box("Floor", {0, -0.5f, 0}, {10, 1, 10}, false, 8);
    engine::SphereCollider* ball = Sphere("Ball", {0, 0.5f, 0}, 0.5f, false, 9);
    auto* body = ball->gameObject()->AddComponent<engine::Rigidbody>();
    Step(60);
    ASSERT_NEAR(ball->transform().position().y, 0.5f, 0.05f);
    // A change of layer while touching: the existing contact must not hold it up.
    ball->gameObject()->SetLayer(10);
    engine::Physics::IgnoreLayerCollision(8, 10);
    // A body at rest may have gone to sleep, and a sleeping body would hang in place even with its
    // contact gone.
    body->WakeUp();
    Step(60);
    EXPECT_LT(ball->transform().position().y, -1.0f);
}

TEST_F(LayerMatrix, TheGamesLayersSitWhereTheSquadsExpectThem) {
    ASSERT_TRUE(engine::LoadLayerSettings("Settings/Layers"));
    EXPECT_TRUE(errors_.empty());
    EXPECT_EQ(NameToLayer("Player"), 6);
    EXPECT_EQ(NameToLayer("PlayerProjectile"), 12);
    for (int team = 1; team <= 5; ++team) {
        // Teams 1 to 5 take layers 15 to 19 and their shots 20 to 24, so the two blocks sit side
        // by side without overlapping.
        EXPECT_EQ(NameToLayer("Player" + std::to_string(team)), 14 + team);
        EXPECT_EQ(NameToLayer("PlayerProjectile" + std::to_string(team)), 19 + team);
    }
    // For these only the name has to exist, whatever its index; an unknown name gives -1.
    for (const char* name : {"EnemyProjectile", "Enemy", "Boss", "Pile", "Ally", "FightZone", "Ground", "Obstacle"})
        EXPECT_GE(NameToLayer(name), 0) << name;
}

TEST_F(LayerMatrix, ShotsAndSensorsMeetOnlyWhatTheyMayHit) {
    ASSERT_TRUE(engine::LoadLayerSettings("Settings/Layers"));
    struct Case {
        const char* a;
        const char* b;
        bool meet;
    };
    // An unknown name gives -1, which meets nothing, so a misspelt one would pass the cases that
    // expect no meeting. Each name here therefore also stands in at least one pair that must meet.
    const Case cases[] = {
        // The player's shots and target sensors: enemies, bosses and piles, never the squad itself.
        {"PlayerProjectile", "Enemy", true},
        {"PlayerProjectile", "Boss", true},
        {"PlayerProjectile", "Pile", true},
        {"PlayerProjectile", "Player", false},
        {"PlayerProjectile", "EnemyProjectile", false},
        {"PlayerProjectile", "PlayerProjectile", false},
        {"PlayerProjectile", "Ally", false},
        // Enemy shots hit squad members only.
        {"EnemyProjectile", "Player", true},
        {"EnemyProjectile", "Enemy", false},
        {"EnemyProjectile", "Boss", false},
        {"EnemyProjectile", "Pile", false},
        // Enemy sensors and contact damage find squad members; squad sensors find allies and zones.
        {"Enemy", "Player", true},
        {"Boss", "Player", true},
        {"Player", "Ally", true},
        {"Player", "FightZone", true},
        {"Player", "Player", false},
        {"Enemy", "Enemy", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!GetIgnoreLayerCollision(NameToLayer(c.a), NameToLayer(c.b)), c.meet) << c.a << " / " << c.b;

    // Battle squads: each team's shots and sensors meet every other team's members, not its own.
    for (int shooter = 0; shooter <= 5; ++shooter) {
        const std::string shots = shooter == 0 ? "PlayerProjectile" : "PlayerProjectile" + std::to_string(shooter);
        for (int target = 0; target <= 5; ++target) {
            const std::string members = target == 0 ? "Player" : "Player" + std::to_string(target);
            EXPECT_EQ(!GetIgnoreLayerCollision(NameToLayer(shots), NameToLayer(members)), shooter != target)
                << shots << " / " << members;
        }
    }
}

TEST_F(LayerMatrix, AFaultyDocumentChangesNothingAndSaysWhy) {
    // This known state makes a partial load visible: a matrix reset would let 27 and 28 meet
    // again, and the name Marsh on 27 is what the duplicate case collides with.
    engine::Physics::IgnoreLayerCollision(27, 28);
    engine::Layers::SetName(27, "Marsh");
    struct Case {
        const char* what;
        const char* text;
        const char* why;
    };
    // Several documents start with a valid entry, Reeds on 28, before the faulty part. A loader
    // that applied entries as it read them would leave that name behind, so the whole document has
    // to be checked first.
    const Case cases[] = {
        {"index out of range", R"({"layers": [{"index": 28, "name": "Reeds"}, {"index": 32, "name": "Far"}]})", "out of range"},
        {"name used twice", R"({"layers": [{"index": 28, "name": "Marsh"}]})", "names both"},
        {"unknown layer in a pair", R"({"layers": [{"index": 28, "name": "Reeds"}], "ignore": [["Reeds", "Nowhere"]]})",
         "unknown layer"},
        {"pair of three", R"({"ignore": [["Marsh", "Marsh", "Marsh"]]})", "pair"},
        {"name missing", R"({"layers": [{"index": 28}]})", "nothing applied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, a message left by an earlier case could satisfy the check for this one.
        errors_.clear();
        engine::Resources::AddDocument("Settings/TestLayers", nlohmann::json::parse(c.text));
        EXPECT_FALSE(engine::LoadLayerSettings("Settings/TestLayers"));
        EXPECT_TRUE(LoggedError(c.why));
        // Neither the names nor the matrix moved.
        EXPECT_EQ(NameToLayer("Reeds"), -1);
        EXPECT_TRUE(GetIgnoreLayerCollision(27, 28));
        EXPECT_FALSE(GetIgnoreLayerCollision(28, 29));
    }
    errors_.clear();
    EXPECT_FALSE(engine::LoadLayerSettings("Settings/NoSuchLayers"));
    EXPECT_TRUE(LoggedError("Settings/NoSuchLayers"));
}

TEST_F(LayerMatrix, AGoodDocumentReplacesTheMatrixAndExpandsWildcards) {
    engine::Physics::IgnoreLayerCollision(3, 4);
    engine::Resources::AddDocument("Settings/TestLayers", nlohmann::json::parse(R"({
        "layers": [{"index": 29, "name": "Hall"}, {"index": 30, "name": "Ghost"}],
        "ignore": [["Ghost", "*"], ["Hall", "Hall"]]})"));
    ASSERT_TRUE(engine::LoadLayerSettings("Settings/TestLayers"));
    EXPECT_EQ(NameToLayer("Ghost"), 30);
    EXPECT_FALSE(GetIgnoreLayerCollision(3, 4));  // reset before the new pairs
    // The wildcard covers the layer itself too, so no bit is left, not even 30.
    EXPECT_EQ(engine::Physics::GetLayerCollisionMask(30), 0u);
    EXPECT_TRUE(GetIgnoreLayerCollision(29, 29));
    EXPECT_FALSE(GetIgnoreLayerCollision(29, 0));
    // Goes past the table to the simulation: a sensor on Hall, which ignores only itself and
    // Ghost, still reports a unit on layer 0.
    EXPECT_TRUE(SensorHears(29, 0));
}

}  // namespace
