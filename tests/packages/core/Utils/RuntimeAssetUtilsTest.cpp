/*
 * Loads JSON assets from a content directory and converts them to typed records, one at a time or
 * a whole folder at once. The fixture builds a temporary directory, points the engine's content
 * path at it and puts the old path back afterwards. Folder loading returns raw texts first, and a
 * second call converts them, so a broken file shows up only in the conversion step.
 */
#include <filesystem>
#include <fstream>

#include "engine/core/Paths.h"
#include "engine/storage/JsonRecord.h"
#include "packages/core/Utils/RuntimeAssetUtils.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace Ostrel::Core;
using testsupport::EngineTest;

namespace asset_test {
struct Preset {
    int duration = 0;
    std::string name;
};
ENGINE_JSON_RECORD(Preset, duration, name)
}  // namespace asset_test

using asset_test::Preset;

namespace {
class RuntimeAssetUtilsTest : public EngineTest {
protected:
    RuntimeAssetUtilsTest() : previous(Paths::ContentDir()) {
        // The random seed and the fixture's address go into the name so that test runs side by
        // side are unlikely to share a directory.
        root = std::filesystem::temp_directory_path() /
               ("assets-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(root / "Presets");
        // Written before a.json on purpose for the order check: results sorted by name cannot be
        // confused with order of creation.
        Write("Presets/b.json", R"({"duration":2,"name":"Slide"})");
        Write("Presets/a.json", R"({"duration":1,"name":"Fade"})");
        Write("Presets/notes.txt", "not an asset");
        // Valid JSON, but text stands where Preset has an integer, so it can be read as text and
        // still fails to convert.
        Write("Presets/c.json", R"({"duration":"long"})");
        Paths::SetContentDir(root);
    }
    // The content path is restored before the directory is removed, so it does not point at a
    // deleted folder.
    ~RuntimeAssetUtilsTest() override {
        Paths::SetContentDir(previous);
        std::filesystem::remove_all(root);
    }
    void Write(const std::string& path, const std::string& text) { std::ofstream(root / path) << text; }
    std::filesystem::path previous, root;
};
}  // namespace

TEST_F(RuntimeAssetUtilsTest, OneAssetAllAssetsAndTheirConversion) {
    auto one = RuntimeAssetUtils::GetDataAssetFromResources<Preset>("Presets/a.json");
    ASSERT_TRUE(one.has_value());
    EXPECT_EQ(one->name, "Fade");
    EXPECT_FALSE(RuntimeAssetUtils::GetDataAssetFromResources<Preset>("Presets/missing.json").has_value());
    EXPECT_FALSE(RuntimeAssetUtils::GetDataAssetFromResources<Preset>("Presets/c.json").has_value());

    const auto texts = RuntimeAssetUtils::GetDataAssetsFromResources("Presets");
    ASSERT_EQ(texts.size(), 3u);  // by file name, .json only
    // The failed single loads above may have logged too; clearing makes the error checked below
    // belong to the array conversion.
    logs.Clear();
    const auto presets = RuntimeAssetUtils::GetDataAssetArray<Preset>(texts);
    // The bad text at index 2 is left out rather than kept as a default Preset, so results can be
    // fewer than texts.
    ASSERT_EQ(presets.size(), 2u);
    EXPECT_EQ(presets[0].name, "Fade");
    EXPECT_EQ(presets[1].name, "Slide");
    EXPECT_TRUE(logs.Contains(LogType::Error, "asset 2"));
    EXPECT_TRUE(RuntimeAssetUtils::GetDataAssetArray<Preset>({}).empty());
    EXPECT_TRUE(RuntimeAssetUtils::GetDataAssetsFromResources("Nowhere").empty());
}
