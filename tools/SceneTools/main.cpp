// scenetool: edits content/data/map/ForestMap.json in the layout the game's map files keep.
#include <iostream>
#include <string>
#include <vector>

#include "content/scenes/CreatureMapData.h"
#include "content/scenes/MapData.h"
#include "tools/SceneTools/SceneToolCommand.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        std::cout << scenetools::SceneToolUsage();
        return 0;
    }
    // The map must load as the game loads it, before and after the edit.
    auto validate = [](const std::string& text, std::string& error) {
        return content::MapData::Parse(text, error).has_value() && content::CreatureMapData::Parse(text, error).has_value();
    };
    return scenetools::RunSceneTool(args, std::cout, std::cerr, validate);
}
