/*
 * Runs the map-editing tool in-process on small JSON files and checks exit codes, messages and the
 * bytes left on disk. Run passes the arguments to RunSceneTool with string streams in place of the
 * console, and MapFile writes a map already in the tool's own layout, so a file that changes does
 * so because of the command. Some tests skip the command line and call ParseMap, FormatMap or
 * TreeReplacerTool directly. The exit codes seen here are 0 for success, 1 for a failed `--check`
 * and 2 for bad input.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "tools/SceneTools/ItemSpawnAssistant.h"
#include "tools/SceneTools/MapJson.h"
#include "tools/SceneTools/SceneToolCommand.h"
#include "tools/SceneTools/TreeReplacerTool.h"

namespace {

using scenetools::Json;

// Binary mode keeps line ends as they are, so comparing two reads compares bytes. A file that
// cannot be opened reads as an empty string.
std::string Read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class SceneToolTest : public ::testing::Test {
protected:
    SceneToolTest() {
        // The process id keeps test processes running side by side out of each other's folder.
        dir = std::filesystem::temp_directory_path() / ("scenetool-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    ~SceneToolTest() override { std::filesystem::remove_all(dir); }

    // A map of `trees` small trees over two chunks, in the tool's layout.
    std::filesystem::path MapFile(int trees, float x = 1.5f) {
        Json map = Json::object();
        map["groundSize"] = 260;
        map["campfire"] = Json{{"x", 0}, {"z", 0}};
        map["chunks"] = Json::array({Json{{"radius", 25}, {"trees", Json::array()}}, Json{{"radius", 40}, {"trees", Json::array()}}});
        // Trees alternate between the two chunks and each fifth one, starting with the first, is a
        // Big_Tree_1. With 250 trees that makes 50 big and 200 small, 125 to a chunk.
        for (int i = 0; i < trees; ++i)
            map["chunks"][i % 2]["trees"].push_back(Json{{"type", i % 5 ? "Small_Tree_1" : "Big_Tree_1"}, {"x", x}, {"z", -0.25}});
        map["items"] = Json::array();
        const auto file = dir / "map.json";
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before its path is returned.
        std::ofstream(file, std::ios::binary) << scenetools::FormatMap(map);
        return file;
    }
    int Run(std::vector<std::string> args) {
        // Both streams are emptied first, so a check on `out` or `err` sees the latest run only.
        out.str("");
        err.str("");
        return scenetools::RunSceneTool(args, out, err, nullptr);
    }

    std::filesystem::path dir;
    std::ostringstream out, err;
};

TEST_F(SceneToolTest, TheLayoutKeepsEveryNumberAsWritten) {
    // -0.0, 1e-07 and the whole number 260 are values that a plain parse and print could easily
    // rewrite. The nesting also fixes which objects and lists stay on one line and which are
    // opened up.
    const std::string text =
        "{\"a\": 260, \"b\": {\"x\": -0.0, \"z\": 1.33}, \"list\": [{\"type\": \"T\", \"x\": -163.79, \"z\": 1e-07}, [1, 2]], "
        "\"empty\": [], \"deep\": {\"k\": {\"v\": 3}}}";
    std::string error;
    auto map = scenetools::ParseMap(text, "m.json", error);
    ASSERT_TRUE(map);
    const std::string formatted = scenetools::FormatMap(*map);
    EXPECT_EQ(formatted,
              "{\n  \"a\": 260,\n  \"b\": {\"x\": -0.0, \"z\": 1.33},\n  \"list\": [\n    {\"type\": \"T\", \"x\": -163.79, \"z\": 1e-07},\n"
              "    [1, 2]\n  ],\n  \"empty\": [],\n  \"deep\": {\n    \"k\": {\"v\": 3}\n  }\n}\n");
    // Formatting must be stable: a second pass over its own output changes nothing, which
    // `--check` relies on.
    EXPECT_EQ(scenetools::FormatMap(*scenetools::ParseMap(formatted, "m.json", error)), formatted);
}

TEST_F(SceneToolTest, ADryRunAndAnIdentityMappingChangeNothing) {
    const auto file = MapFile(10);
    const std::string before = Read(file);
    EXPECT_EQ(Run({"replace-trees", "--dry-run", "--map", "Small_Tree_1=Small_Tree_2", file.string()}), 0);
    EXPECT_EQ(Read(file), before);
    EXPECT_NE(out.str().find("\"Small_Tree_2\""), std::string::npos);
    EXPECT_EQ(Run({"replace-trees", "--map", "Small_Tree_1=Small_Tree_1", file.string()}), 0);
    EXPECT_EQ(Read(file), before);
    // Succeeds because MapFile writes through FormatMap and neither command above altered the
    // file.
    EXPECT_EQ(Run({"format", "--check", file.string()}), 0);
}

TEST_F(SceneToolTest, TreesAreReplacedInBatchesWithProgressAndGroundChecks) {
    std::string log, error;
    Json map = *scenetools::ParseMap(Read(MapFile(250)), "map.json", error);
    TreeReplacerTool tool;
    tool.replacements = {{"Small_Tree_1", "Big_Tree_2"}};
    ASSERT_TRUE(tool.Run(map, log, error)) << error;
    EXPECT_EQ(tool.collected, 250);
    EXPECT_EQ(tool.spawned, 200);
    EXPECT_EQ(tool.unmapped, 50);
    // The first batch takes 200 of the 250 trees, so 0.8 is cleared. Of those 200, 40 are big and
    // have no mapping, which leaves 160 spawned, or 0.64 of the whole. The second batch takes the
    // remaining 50.
    ASSERT_EQ(tool.batches.size(), 2u);
    EXPECT_FLOAT_EQ(tool.batches[0].spawned, 160.0f / 250);
    EXPECT_FLOAT_EQ(tool.batches[0].cleared, 0.8f);
    EXPECT_FLOAT_EQ(tool.batches[1].cleared, 1.0f);
    EXPECT_EQ(tool.offGround, 0);
    // Index 1 of chunk 0 is the tree made at i = 2, a small one. Index 0 is a big tree and would
    // prove nothing.
    EXPECT_EQ(map["chunks"][0]["trees"][1]["type"], "Big_Tree_2");

    // Over the square the ray meets the ground's top; beyond it, a warning per tree.
    float height = -1;
    // A ground size of 260 reaches 130 to each side of the centre, edge included, so 130 hits and
    // 130.5 misses. The height starts at -1 so that a result of 0 shows it was written.
    EXPECT_TRUE(TreeReplacerTool::AlignToGround(map, 130, -130, height));
    EXPECT_EQ(height, 0);
    EXPECT_FALSE(TreeReplacerTool::AlignToGround(map, 130.5f, 0, height));
    // The three trees stand at x 400. The first is big and unmapped, so only the two replaced ones
    // are counted. The one made at i = 1 is the first tree of chunk 1, the place named in the
    // warning.
    Json outside = *scenetools::ParseMap(Read(MapFile(3, 400)), "map.json", error);
    log.clear();
    ASSERT_TRUE(tool.Run(outside, log, error));
    EXPECT_EQ(tool.offGround, 2);
    EXPECT_NE(log.find("warning: chunks[1].trees[0] stands off the ground"), std::string::npos) << log;

    // With no trees the fractions would be 0 divided by 0, so a single batch reporting 1.0 is
    // expected. The same tool object is reused, which also shows that `batches` starts afresh with
    // each Run.
    Json bare = Json{{"groundSize", 10}, {"chunks", Json::array()}};
    log.clear();
    ASSERT_TRUE(tool.Run(bare, log, error));
    ASSERT_EQ(tool.batches.size(), 1u);
    EXPECT_EQ(tool.batches[0].spawned, 1.0f);
    EXPECT_EQ(tool.batches[0].cleared, 1.0f);
    EXPECT_NE(log.find("no trees to replace"), std::string::npos);
}

TEST_F(SceneToolTest, BadInputNamesTheProblemAndWritesNothing) {
    const auto file = MapFile(4);
    const std::string before = Read(file);
    struct Case { std::vector<std::string> args; const char* says; };
    const Case cases[] = {
        {{"place-item", "--weapon", "Axe_1", "--food", "Apple", "--at", "1,2"}, "exactly one of"},
        {{"place-item", "--fuel", "OilBarrel", "--at", "1,2"}, "OilBarrel: no GlobalItemID member"},
        {{"place-item", "--weapon", "Axe_1", "--at", "3"}, "--at 3: X,Z expected"},
        {{"place-item", "--food", "Pizza", "--at", "1,2"}, "Pizza: no FoodID member"},
        {{"replace-trees", "--map", "Small_Tree_1=Oak"}, "not a tree type"},
        {{"replace-trees", "--map", "Small_Tree_1"}, "FROM=TO expected"},
        {{"rotate"}, "unknown command"},
    };
    for (const Case& c : cases) {
        auto args = c.args;
        // The file goes last on the command line, and it is a valid map, so the failure can only
        // come from the arguments before it.
        args.push_back(file.string());
        EXPECT_EQ(Run(args), 2) << c.says;
        EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
        EXPECT_EQ(Read(file), before) << c.says;
    }
    std::ofstream(dir / "broken.json") << "{\"chunks\": [";
    EXPECT_EQ(Run({"format", (dir / "broken.json").string()}), 2);
    EXPECT_NE(err.str().find("broken.json: not JSON"), std::string::npos);
    EXPECT_EQ(Run({"format", (dir / "missing.json").string()}), 2);
    EXPECT_NE(err.str().find("missing.json: cannot be read"), std::string::npos);
    std::ofstream(dir / "other.json") << "{\"a\":1}";
    // Valid JSON that is not in the tool's layout is a failed check, not bad input, hence 1 and
    // not 2.
    EXPECT_EQ(Run({"format", "--check", (dir / "other.json").string()}), 1);
}

TEST_F(SceneToolTest, AnItemIsPlacedByItsMemberNameAndNonePlacesNothing) {
    const auto file = MapFile(2);
    EXPECT_EQ(Run({"place-item", "--weapon", "Axe_2", "--at", "4,-3.5", file.string()}), 0);
    // The 4 from the command line is written as 4.0, since positions are stored as floating-point
    // numbers.
    EXPECT_NE(Read(file).find("{\"id\": \"Axe_2\", \"x\": 4.0, \"z\": -3.5}"), std::string::npos) << Read(file);
    const std::string after = Read(file);
    // None is accepted as a member name, unlike Pizza above, so the run succeeds but leaves the
    // file as it was.
    EXPECT_EQ(Run({"place-item", "--food", "None", "--at", "1,1", file.string()}), 0);
    EXPECT_EQ(Read(file), after);
    EXPECT_NE(out.str().find("nothing placed"), std::string::npos);
}

}  // namespace
