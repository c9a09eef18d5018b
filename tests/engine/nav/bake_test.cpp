/*
 * Checks that a navigation mesh answers the same after a trip through a file, and that a stale or
 * damaged file is not used. MakeWalledLevel supplies the geometry and BuildData turns it into data
 * that can be hashed, encoded, saved or installed. Ask puts fixed questions to whichever mesh is
 * installed at that moment, so its results have to be taken before the mesh is swapped and
 * compared afterwards.
 */
#include <filesystem>
#include <fstream>

#include "engine/core/resources.h"
#include "engine/nav/nav_mesh_data.h"
#include "nav_test_level.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

class NavBakeTest : public NavTest {
protected:
    NavBakeTest() {
        // The test's name keeps tests from sharing a directory. The path can come back in a later
        // run, so whatever a run that never reached the destructor left there is removed first.
        dir_ = fs::temp_directory_path() / ("brasswick_nav_bake_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~NavBakeTest() override { fs::remove_all(dir_); }

    // A level with a wall and a pillar, so that paths have corners to compare.
    NavMeshSurface* MakeWalledLevel(float wallX = 0.0f) {
        // The ground reaches 15 m from the origin and the wall spans x = -8 to 8 around wallX, so
        // paths can pass both of its ends.
        NavMeshSurface* s = MakeLevel({30, 30});
        // AddWall names this object and the pillar alike, "Wall". The tests look the wall up by
        // that name and mean this one, which is added first.
        AddWall({wallX, 1, 0}, {16, 2, 1});
        GameObject* pillar = AddWall({5, 1, 6}, {2, 2, 2});
        pillar->GetComponent<NavMeshObstacle>()->shape = "cylinder";
        return s;
    }

    fs::path dir_;
};

struct Answers {
    std::vector<NavMeshHit> samples;
    std::vector<NavMeshPath> paths;
};

Answers Ask() {
    // With a 3 m reach these cover the inside of the wall, the pillar's middle, a spot near the
    // ground's corner, a point 1 m above open ground, and one 5 m past the edge that must miss.
    const glm::vec3 points[] = {{0, 0, 0}, {5, 0, 6}, {14, 0, 14}, {-3, 1, -7}, {20, 0, 0}};
    Answers out;
    for (glm::vec3 p : points) {
        NavMeshHit hit;
        NavMesh::SamplePosition(p, 3.0f, hit);
        out.samples.push_back(hit);
        NavMeshPath path;
        NavMesh::CalculatePath({0, 0, -6}, p, path);
        out.paths.push_back(path);
    }
    return out;
}

// Compares floats exactly: the same tile asked the same questions must give the same bits. Ask
// adds one sample and one path per point, so checking the sample count covers both lists.
void ExpectSameAnswers(const Answers& a, const Answers& b) {
    ASSERT_EQ(a.samples.size(), b.samples.size());
    for (size_t i = 0; i < a.samples.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a.samples[i].hit, b.samples[i].hit);
        EXPECT_EQ(a.samples[i].position, b.samples[i].position);
        EXPECT_EQ(a.paths[i].status, b.paths[i].status);
        EXPECT_EQ(a.paths[i].corners, b.paths[i].corners);
    }
}

TEST_F(NavBakeTest, BakedSavedAndLoadedMeshAnswersLikeTheBuiltOne) {
    NavMeshSurface* surface = MakeWalledLevel();
    auto built = surface->BuildData();
    ASSERT_TRUE(built);
    ASSERT_TRUE(nav_->SetMesh(*built));
    const Answers fromBuild = Ask();
    // Path 1 runs from z = -6 to the pillar at z = 6, on the other side of the wall. More than two
    // corners means at least one turn between start and end.
    EXPECT_GT(fromBuild.paths[1].corners.size(), 2u) << "the fixture must have paths with turns";

    const fs::path file = dir_ / "NavMesh" / "Walled.bin";
    // The fixture creates only dir_, so saving has to make the "NavMesh" directory itself.
    ASSERT_TRUE(SaveNavMeshData(*built, file));
    auto loaded = LoadNavMeshData(file);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(built->sourceHash, loaded->sourceHash);
    EXPECT_EQ(built->tile, loaded->tile);
    EXPECT_EQ(built->settings.agentRadius, loaded->settings.agentRadius);

    // Dropping the built mesh first ensures that the second round of answers can only come from
    // the loaded one.
    nav_->ClearMesh();
    ASSERT_FALSE(NavMesh::IsLoaded());
    ASSERT_TRUE(nav_->SetMesh(*loaded));
    ExpectSameAnswers(fromBuild, Ask());
}

TEST_F(NavBakeTest, SurfaceLoadsItsBakedFileOnlyWhenItMatchesTheLevel) {
    NavMeshSurface* surface = MakeWalledLevel();
    surface->useBaked = true;
    surface->bakedMesh = "NavMesh/Walled";
    ASSERT_TRUE(SaveNavMeshData(*surface->BuildData(), dir_ / "NavMesh" / "Walled.bin"));
    // Replaces the content roots with the temporary directory, against which the name in bakedMesh
    // is resolved. The next fixture's constructor sets the usual roots again.
    Resources::SetRoots({dir_});

    ASSERT_TRUE(surface->Build());
    EXPECT_TRUE(surface->loadedFromBake());
    const Answers baked = Ask();

    // The same level with the wall moved: the file no longer fits and the mesh is built again.
    level_->transform().Find("Wall")->SetPosition({0, 1, -6});
    ASSERT_TRUE(surface->Build());
    EXPECT_FALSE(surface->loadedFromBake());
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0}, 0.3f, hit)) << "where the wall was is walkable now";
    // The wall now covers z = -6.5 to -5.5. With the agent radius of 0.5 the nearest walkable
    // ground is about 1 m away, beyond the 0.3 m reach.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, -6}, 0.3f, hit));

    // Other settings do not fit either.
    level_->transform().Find("Wall")->SetPosition({0, 1, 0});
    surface->settings.agentRadius = 0.4f;
    ASSERT_TRUE(surface->Build());
    EXPECT_FALSE(surface->loadedFromBake());
    // Back to the radius the file was baked with. The match returning also shows that the rebuilds
    // in between left the file alone.
    surface->settings.agentRadius = 0.5f;
    ASSERT_TRUE(surface->Build());
    EXPECT_TRUE(surface->loadedFromBake());
    ExpectSameAnswers(baked, Ask());
}

TEST_F(NavBakeTest, DamagedFilesAreRefused) {
    NavMeshSurface* surface = MakeWalledLevel();
    const std::vector<uint8_t> good = EncodeNavMeshData(*surface->BuildData());
    // Shows that the untouched bytes decode, so each refusal below is due to the damage.
    ASSERT_TRUE(DecodeNavMeshData(good.data(), good.size()));
    struct Damage {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    std::vector<Damage> cases = {
        {"empty", {}},
        {"header only", {good.begin(), good.begin() + 20}},
        {"cut short", {good.begin(), good.end() - 1}},
        {"one byte extra", good},
        {"wrong magic", good},
        {"other version", good},
    };
    // The last three cases begin as full copies and are damaged here by index, so reordering the
    // list means changing these numbers too.
    cases[3].bytes.push_back(0);
    cases[4].bytes[0] ^= 0xff;
    cases[5].bytes[4] += 1;
    for (const Damage& d : cases) {
        SCOPED_TRACE(d.name);
        // For the empty case data() may be null, with a size of 0.
        EXPECT_FALSE(DecodeNavMeshData(d.bytes.data(), d.bytes.size()));
    }
    // A tile that decodes but is not Detour data is refused, and the level is left without a mesh
    // rather than with a stale one.
    ASSERT_TRUE(surface->Build());
    NavMeshData junk;
    junk.tile.assign(200, 7);
    EXPECT_FALSE(nav_->SetMesh(junk));
    EXPECT_FALSE(nav_->hasMesh());
}

TEST_F(NavBakeTest, HashTellsGeometryAndSettingsApart) {
    NavMeshSurface* surface = MakeWalledLevel();
    const NavMeshSources sources = surface->CollectSources();
    const uint64_t base = HashNavMeshSources(sources, surface->settings);
    // Collecting twice must give the same hash, or an unchanged level would never match its file.
    EXPECT_EQ(base, HashNavMeshSources(surface->CollectSources(), surface->settings));

    NavMeshSources moved = sources;
    // One coordinate of one vertex moved by 1 cm is enough to make a bake stale.
    moved.vertices[0].x += 0.01f;
    EXPECT_NE(base, HashNavMeshSources(moved, surface->settings));
    NavMeshSources noPillar = sources;
    noPillar.obstacles.pop_back();
    EXPECT_NE(base, HashNavMeshSources(noPillar, surface->settings));
    NavMeshBuildSettings finer = surface->settings;
    finer.cellSize = 0.2f;
    EXPECT_NE(base, HashNavMeshSources(sources, finer));
}

}  // namespace
}  // namespace engine::test
