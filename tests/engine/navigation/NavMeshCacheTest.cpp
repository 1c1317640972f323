/*
 * Checks when a mesh build may take its tiles from the cache file and when it must compute them
 * anew. Each test builds repeatedly with the same settings, changing the scene, the settings or
 * the file in between. lastBuildUsedCache tells where the tiles came from, and a path across the
 * two ledges tells whether the resulting mesh fits the present scene.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/OffMeshLink.h"
#include "tests/engine/navigation/NavTestSupport.h"

namespace navtest {
namespace {

namespace fs = std::filesystem;
using engine::NavMeshBuildSettings;
using engine::NavMeshHit;
using engine::NavMeshPath;
using engine::NavMeshPathStatus;

class NavMeshCacheTest : public NavTest {
protected:
    void SetUp() override {
        // The test name is part of the path, so tests of this fixture do not share a cache file.
        dir_ = fs::temp_directory_path() /
               ("navcache-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A file left by an earlier run would let the first build load tiles where the tests
        // expect it to compute them.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        settings_.cacheFile = (dir_ / "level.navcache").string();
        // Two ledges joined by a link (links are not cached, they are read from the scene each build).
        Floor(Vector3(-6, 0, 0), 9, 6);
        Floor(Vector3(6, 0, 0), 9, 6);
        auto* link = GameObject::Create("Jump")->AddComponent<engine::OffMeshLink>();
        // The ledges end at x = -1.5 and 1.5, and the mesh about 0.5 m further in. Each link end
        // is thus some 0.2 m from the mesh, within the radius of 0.6.
        link->SetStart({-1.8f, 0, 0});
        link->SetEnd({1.8f, 0, 0});
        link->SetRadius(0.6f);
    }
    void TearDown() override {
        NavTest::TearDown();
        fs::remove_all(dir_);
    }
    // The only way from one ledge to the other is the link, so a complete path proves both the
    // tiles and the link.
    static NavMeshPathStatus Across() {
        NavMeshPath path;
        return NavMesh::CalculatePath({-8, 0, 0}, {8, 0, 0}, NavMesh::AllAreas, path) ? path.status()
                                                                                      : NavMeshPathStatus::PathInvalid;
    }
    fs::path dir_;
    NavMeshBuildSettings settings_;
};

TEST_F(NavMeshCacheTest, SecondBuildOfTheSameSceneLoadsTheTiles) {
    ASSERT_TRUE(NavMesh::Build(settings_));
    EXPECT_FALSE(NavMesh::lastBuildUsedCache());
    ASSERT_EQ(Across(), NavMeshPathStatus::PathComplete);
    EXPECT_TRUE(fs::exists(settings_.cacheFile));
    // No temporary file may remain beside the cache once the build has returned.
    EXPECT_FALSE(fs::exists(settings_.cacheFile + ".tmp"));

    ASSERT_TRUE(NavMesh::Build(settings_));
    EXPECT_TRUE(NavMesh::lastBuildUsedCache());
    // The link is not in the file, so this also shows that links are added to tiles loaded from
    // the cache.
    EXPECT_EQ(Across(), NavMeshPathStatus::PathComplete);
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({5, 0, 2}, hit, 0.5f, NavMesh::AllAreas));
}

TEST_F(NavMeshCacheTest, ChangedSceneOrSettingsRebuild) {
    ASSERT_TRUE(NavMesh::Build(settings_));
    // Covers x -6.5..-5.5 over the ledge's full depth, cutting the start at x = -8 off from the
    // link.
    Wall(Vector3(-6, 0, 0), Vector3(1, 2, 6));  // cuts the left ledge
    ASSERT_TRUE(NavMesh::Build(settings_));
    EXPECT_FALSE(NavMesh::lastBuildUsedCache());
    EXPECT_EQ(Across(), NavMeshPathStatus::PathPartial) << "the stale tiles were not used";
    // The rebuild has replaced the file, so the unchanged scene now loads the tiles with the wall
    // in them.
    ASSERT_TRUE(NavMesh::Build(settings_));
    EXPECT_TRUE(NavMesh::lastBuildUsedCache());
    EXPECT_EQ(Across(), NavMeshPathStatus::PathPartial);

    NavMeshBuildSettings wider = settings_;
    // The cache file is the same; the radius alone must make its tiles unusable.
    wider.agentRadius = 0.8f;
    ASSERT_TRUE(NavMesh::Build(wider));
    EXPECT_FALSE(NavMesh::lastBuildUsedCache());
}

TEST_F(NavMeshCacheTest, DamagedFilesAreIgnored) {
    ASSERT_TRUE(NavMesh::Build(settings_));
    std::string good;
    {
        std::ifstream in(settings_.cacheFile, std::ios::binary);
        good.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Guards the write to byte 16 below and makes the half-length copy a real truncation.
    ASSERT_GT(good.size(), 64u);
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string badCount = good;
    badCount[16] = '\x7f';  // tile count far beyond the cache
    const Case cases[] = {
        {"empty", ""},
        {"foreign", std::string(100, 'x')},
        {"cut short", good.substr(0, good.size() / 2)},
        {"bad tile count", badCount},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // The inner scope closes the stream, so the bytes are on disk before the build reads
            // them.
            std::ofstream out(settings_.cacheFile, std::ios::binary | std::ios::trunc);
            out << c.bytes;
        }
        // A damaged file costs time but not the result: the build still succeeds, from the scene.
        ASSERT_TRUE(NavMesh::Build(settings_));
        EXPECT_FALSE(NavMesh::lastBuildUsedCache());
        EXPECT_EQ(Across(), NavMeshPathStatus::PathComplete);
    }
    EXPECT_TRUE(logs.Contains(engine::LogType::Warning, "damaged"));
}

}  // namespace
}  // namespace navtest
