#pragma once
// The first forest map's placements, read from data/map/ForestMap.json.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/core/Configs/ObjectPoolTypes.h"
#include "game/core/Item/GlobalItemID.h"

namespace content {

struct MapData {
    struct Tree {
        TreeType type = TreeType::Small_Tree_1;
        engine::Vector3 position;
    };
    struct Placed {
        GlobalItemID id = GlobalItemID::None;
        engine::Vector3 position;
    };

    static constexpr const char* kPath = "data/map/ForestMap.json";

    float groundSize = 100;
    engine::Vector3 campfire;
    engine::Vector3 playerSpawn;
    engine::Vector3 craftBench;
    std::vector<Tree> trees;
    std::vector<Placed> items;

    // Nothing, with `error` naming the file and the entry, when the file is missing or wrong.
    static std::optional<MapData> Load(const std::filesystem::path& file, std::string& error);
    static std::optional<MapData> Parse(const std::string& text, std::string& error);
};

}  // namespace content
