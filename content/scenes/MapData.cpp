/*
 * Turns the map's JSON text into a MapData, or into an error message and nothing. Load hands the
 * file to ParseTextFile with Parse as the reader; Parse walks the document section by section and
 * uses Point for positions and ParseStands for the reward stands. A wrong entry throws with its
 * path in the text, and the single catch in Parse turns that, like the JSON library's own
 * exceptions, into the error string. The map is a local until the last check has passed, so a
 * caller cannot receive a half-filled one.
 */
#include "content/scenes/MapData.h"

#include "engine/core/TextFile.h"


#include <nlohmann/json.hpp>

namespace content {

namespace {
using nlohmann::json;

// Positions lie on the ground plane: y is always 0 and a "y" in the file is not read. `where`
// opens the message, as in "chunks[2].trees[5]: needs numbers x and z". The contains tests come
// before the lookups because operator[] on a const json must not be asked for a missing key.
engine::Vector3 Point(const json& j, const std::string& where) {
    if (!j.is_object() || !j.contains("x") || !j.contains("z") || !j["x"].is_number() || !j["z"].is_number())
        throw std::runtime_error(where + ": needs numbers x and z");
    return engine::Vector3(j["x"].get<float>(), 0, j["z"].get<float>());
}
}  // namespace

namespace {
// Each stand names exactly one of "pet", "vehicle" or "outfit"; a pet or vehicle of no kind
// would unlock nothing at price 0.
void ParseStands(const json& stands, MapData& map) {
    for (std::size_t i = 0; i < stands.size(); ++i) {
        const json& e = stands[i];
        const std::string where = "stands[" + std::to_string(i) + "]";
        MapData::Stand stand;
        stand.chunk = e.at("chunk").get<int>();
        if (stand.chunk < 0 || stand.chunk > 6) throw std::runtime_error(where + ".chunk: must be 0 to 6");
        stand.position = Point(e, where);
        // The three tests add up as 0 or 1 each: a stand with both pet and outfit gives 2, one
        // with none gives 0, and both are refused.
        const int families = static_cast<int>(e.contains("pet")) + e.contains("vehicle") + e.contains("outfit");
        if (families != 1) throw std::runtime_error(where + ": needs exactly one of pet, vehicle, outfit");
        if (e.contains("pet")) {
            auto pet = ParseEnum<PetType>(e["pet"].get<std::string>());
            if (!pet || *pet == PetType::None) throw std::runtime_error(where + ".pet: unknown or None PetType member");
            // `family` is not set in this branch because Pet is its default.
            stand.pet = *pet;
        } else if (e.contains("vehicle")) {
            auto vehicle = ParseEnum<VehicleType>(e["vehicle"].get<std::string>());
            if (!vehicle || *vehicle == VehicleType::None)
                throw std::runtime_error(where + ".vehicle: unknown or None VehicleType member");
            stand.family = MapData::Stand::Family::Vehicle;
            stand.vehicle = *vehicle;
        } else {
            // The count above leaves only an outfit here. Its name must be a CharacterType member,
            // but there is no None test as in the other two branches.
            auto outfit = ParseEnum<CharacterType>(e["outfit"].get<std::string>());
            if (!outfit) throw std::runtime_error(where + ".outfit: unknown CharacterType member");
            stand.family = MapData::Stand::Family::Outfit;
            stand.outfit = *outfit;
        }
        map.stands.push_back(stand);
    }
}
}  // namespace

std::optional<MapData> MapData::Parse(const std::string& text, std::string& error) {
    try {
        json j = json::parse(text);
        MapData map;
        // A missing key keeps the default from the struct, here 100. Keys read with at() are
        // required and throw when absent.
        map.groundSize = j.value("groundSize", map.groundSize);
        map.campfire = Point(j.at("campfire"), "campfire");
        map.playerSpawn = Point(j.at("playerSpawn"), "playerSpawn");
        map.craftBench = Point(j.at("craftBench"), "craftBench");
        // Falls back to the spawn point, so playerSpawn has to be parsed before this line.
        map.ratingGift = j.contains("ratingGift") ? Point(j["ratingGift"], "ratingGift") : map.playerSpawn;
        if (j.contains("christmas")) map.christmas = Point(j["christmas"], "christmas");
        if (j.contains("spawnSpots"))
            for (std::size_t i = 0; i < j["spawnSpots"].size(); ++i)
                map.spawnSpots.push_back(Point(j["spawnSpots"][i], "spawnSpots[" + std::to_string(i) + "]"));
        map.zoneScale = j.value("zoneScale", map.zoneScale);
        // The negated comparison refuses 0, negative values and also NaN, which a plain `<= 0`
        // would let through.
        if (!(map.zoneScale > 0)) throw std::runtime_error("zoneScale: must be above 0");
        if (j.contains("walls")) {
            const json& walls = j["walls"];
            for (std::size_t i = 0; i < walls.size(); ++i) {
                std::string where = "walls[" + std::to_string(i) + "]";
                WallRing ring{walls[i].at("level").get<int>(), walls[i].at("radius").get<float>(),
                              walls[i].at("segments").get<int>()};
                // Rings start at 1 while chunks start at 0, so level 0 has a chunk but no ring.
                if (ring.level < 1 || ring.level > 6) throw std::runtime_error(where + ".level: must be 1 to 6");
                if (ring.segments < 1 || !(ring.radius > 0)) throw std::runtime_error(where + ": needs a radius and segments");
                map.walls.push_back(ring);
            }
        }
        const json& chunks = j.at("chunks");
        // An entry's place in the array is its campfire level, so there must be exactly seven, in
        // order.
        if (chunks.size() != 7) throw std::runtime_error("chunks: one per campfire level 0 to 6, found " + std::to_string(chunks.size()));
        for (std::size_t c = 0; c < chunks.size(); ++c) {
            std::string at = "chunks[" + std::to_string(c) + "]";
            Chunk chunk;
            // The radius may be left out and is then 0. The trees and bushes arrays must be there,
            // though they may be empty.
            chunk.radius = chunks[c].value("radius", 0.0f);
            const json& trees = chunks[c].at("trees");
            for (std::size_t i = 0; i < trees.size(); ++i) {
                std::string where = at + ".trees[" + std::to_string(i) + "]";
                auto type = ParseEnum<TreeType>(trees[i].at("type").get<std::string>());
                if (!type) throw std::runtime_error(where + ".type: unknown TreeType member");
                chunk.trees.push_back({*type, Point(trees[i], where)});
            }
            const json& bushes = chunks[c].at("bushes");
            for (std::size_t i = 0; i < bushes.size(); ++i) {
                std::string where = at + ".bushes[" + std::to_string(i) + "]";
                auto food = ParseEnum<FoodID>(bushes[i].at("food").get<std::string>());
                // A bush without fruit would ask the food pool for nothing.
                if (!food || *food == FoodID::None) throw std::runtime_error(where + ".food: unknown or None FoodID member");
                // A bush without "points" gets 2; given values pass from 1 to 8, so 0 and 9 are
                // both refused.
                const int points = bushes[i].value("points", 2);
                if (points < 1 || points > 8) throw std::runtime_error(where + ".points: must be 1 to 8");
                chunk.bushes.push_back({*food, Point(bushes[i], where), points});
            }
            map.chunks.push_back(std::move(chunk));
        }
        const json& items = j.at("items");
        for (std::size_t i = 0; i < items.size(); ++i) {
            std::string where = "items[" + std::to_string(i) + "]";
            auto id = ParseEnum<GlobalItemID>(items[i].at("id").get<std::string>());
            if (!id || *id == GlobalItemID::None) throw std::runtime_error(where + ".id: unknown GlobalItemID member");
            map.items.push_back({*id, Point(items[i], where)});
        }
        if (j.contains("chests")) {
            const json& chests = j["chests"];
            for (std::size_t i = 0; i < chests.size(); ++i) {
                std::string where = "chests[" + std::to_string(i) + "]";
                const json& c = chests[i];
                Chest chest;
                chest.group = c.at("group").get<int>();
                if (chest.group < 0 || chest.group > 6) throw std::runtime_error(where + ".group: must be 0 to 6");
                auto type = ParseEnum<ChestType>(c.at("type").get<std::string>());
                if (!type) throw std::runtime_error(where + ".type: unknown ChestType member");
                chest.type = *type;
                chest.position = Point(c, where);
                chest.yaw = c.value("yaw", 0.0f);
                chest.minForce = c.at("minForce").get<float>();
                chest.maxForce = c.at("maxForce").get<float>();
                // Equal forces are allowed: 3 and 3 pass, 4 and 2 do not.
                if (!(chest.minForce <= chest.maxForce)) throw std::runtime_error(where + ": minForce above maxForce");
                map.chests.push_back(chest);
            }
        }
        if (j.contains("stands")) ParseStands(j.at("stands"), map);
        return map;
    } catch (const std::exception& e) {
        // `error` is written only here; a successful parse leaves it as the caller passed it.
        error = e.what();
        return std::nullopt;
    }
}

// Sums over all chunks, whatever their campfire level.
std::size_t MapData::TreeCount() const {
    std::size_t n = 0;
    for (const auto& c : chunks) n += c.trees.size();
    return n;
}

std::optional<MapData> MapData::Load(const std::filesystem::path& file, std::string& error) {
    return engine::ParseTextFile(file, error, &MapData::Parse);
}

}  // namespace content
