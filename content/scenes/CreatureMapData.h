#pragma once
// The creatures' part of data/map/ForestMap.json: the guard zones, the boss safe zone, the snow
// land, the lost children, the missing-children board and the saucer groups.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/core/ScriptData/EnemyID.h"
#include "game/core/ScriptData/KidType.h"
#include "game/core/ScriptData/LevelCampfire.h"

namespace content {

struct CreatureMapData {
    struct Zone {
        engine::Vector3 position;
        float patrolRadius = 15;
        LevelCampfire level = LevelCampfire::None;
        std::vector<EnemyID> enemies;
        bool custody = false;
        bool alienGroup = false;
        int dayStartCustody = 0;
        KidType targetCustody = KidType::None;
        int daysToRespawn = 0;
    };
    struct Box {
        engine::Vector3 center;
        float sizeX = 0, sizeZ = 0;
    };

    // A walled pen around the child, its door on the side that `yaw` turns the local -z to.
    struct Camp {
        float yaw = 0;
        bool needKey = false;
    };
    struct Child {
        KidType type = KidType::None;
        engine::Vector3 position;
        std::optional<Camp> camp;
    };
    // A saucer over its alien zone; the group's id is its place in the list + 1.
    struct SaucerGroup {
        Zone zone;
        float height = 12;
    };

    // Creatures patrol 10 m inside their zone's radius, so smaller zones are refused.
    static constexpr float kMinPatrolRadius = 10;

    float bossSafeZoneRadius = 12;
    std::vector<Box> snowLand;
    std::vector<Zone> guardZones;
    std::vector<Child> kids;
    std::optional<engine::Vector3> missingBoard;
    std::vector<SaucerGroup> saucerGroups;

    // Nothing, with `error` naming the file and the entry, when the file or an entry is wrong.
    static std::optional<CreatureMapData> Load(const std::filesystem::path& file, std::string& error);
    static std::optional<CreatureMapData> Parse(const std::string& text, std::string& error);
};

}  // namespace content
