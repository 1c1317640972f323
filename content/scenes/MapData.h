#pragma once
// The first forest map's placements, read from data/map/ForestMap.json.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/core/Configs/ObjectPoolTypes.h"
#include "game/core/Item/FoodID.h"
#include "game/core/Item/GlobalItemID.h"
#include "game/core/ScriptData/CharacterType.h"
#include "game/core/ScriptData/ChestType.h"
#include "game/core/ScriptData/PetType.h"
#include "game/core/ScriptData/VehicleType.h"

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
    struct Bush {
        FoodID food = FoodID::Apple;
        engine::Vector3 position;
        int points = 2;
    };
    // The part of the map opened at the campfire level of its index.
    struct Chunk {
        float radius = 0;
        std::vector<Tree> trees;
        std::vector<Bush> bushes;
    };
    // A ring of wall segments that fades at its campfire level.
    struct WallRing {
        int level = 1;
        float radius = 0;
        int segments = 0;
    };

    // A hidden treasure chest of the wall group (campfire level) whose area holds it.
    struct Chest {
        int group = 0;
        ChestType type = ChestType::Common;
        engine::Vector3 position;
        float yaw = 0;  // degrees; the throw goes along the chest's forward
        float minForce = 2, maxForce = 4;
    };

    // A reward stand of one kind (a pet, a parked vehicle or an outfit) in the part of the map
    // of `chunk`.
    struct Stand {
        enum class Family { Pet, Vehicle, Outfit };
        Family family = Family::Pet;
        PetType pet = PetType::None;
        VehicleType vehicle = VehicleType::None;
        CharacterType outfit{};
        int chunk = 0;
        engine::Vector3 position;
    };

    static constexpr const char* kPath = "data/map/ForestMap.json";

    float groundSize = 100;
    engine::Vector3 campfire;
    engine::Vector3 playerSpawn;
    engine::Vector3 craftBench;
    // The day-3 rating gift, inside the first walls.
    engine::Vector3 ratingGift;
    // The Christmas tree's spot; none on a map without one.
    std::optional<engine::Vector3> christmas;
    std::vector<engine::Vector3> spawnSpots;
    float zoneScale = 10;
    std::vector<WallRing> walls;
    std::vector<Chunk> chunks;
    std::vector<Placed> items;
    std::vector<Chest> chests;
    std::vector<Stand> stands;

    std::size_t TreeCount() const;

    // Nothing, with `error` naming the file and the entry, when the file is missing or wrong.
    static std::optional<MapData> Load(const std::filesystem::path& file, std::string& error);
    static std::optional<MapData> Parse(const std::string& text, std::string& error);
};

}  // namespace content
