#include "content/scenes/MapData.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace content {

namespace {
using nlohmann::json;

engine::Vector3 Point(const json& j, const std::string& where) {
    if (!j.is_object() || !j.contains("x") || !j.contains("z") || !j["x"].is_number() || !j["z"].is_number())
        throw std::runtime_error(where + ": needs numbers x and z");
    return engine::Vector3(j["x"].get<float>(), 0, j["z"].get<float>());
}
}  // namespace

std::optional<MapData> MapData::Parse(const std::string& text, std::string& error) {
    try {
        json j = json::parse(text);
        MapData map;
        map.groundSize = j.value("groundSize", map.groundSize);
        map.campfire = Point(j.at("campfire"), "campfire");
        map.playerSpawn = Point(j.at("playerSpawn"), "playerSpawn");
        map.craftBench = Point(j.at("craftBench"), "craftBench");
        const json& trees = j.at("trees");
        for (std::size_t i = 0; i < trees.size(); ++i) {
            std::string where = "trees[" + std::to_string(i) + "]";
            auto type = ParseEnum<TreeType>(trees[i].at("type").get<std::string>());
            if (!type) throw std::runtime_error(where + ".type: unknown TreeType member");
            map.trees.push_back({*type, Point(trees[i], where)});
        }
        const json& items = j.at("items");
        for (std::size_t i = 0; i < items.size(); ++i) {
            std::string where = "items[" + std::to_string(i) + "]";
            auto id = ParseEnum<GlobalItemID>(items[i].at("id").get<std::string>());
            if (!id || *id == GlobalItemID::None) throw std::runtime_error(where + ".id: unknown GlobalItemID member");
            map.items.push_back({*id, Point(items[i], where)});
        }
        return map;
    } catch (const std::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

std::optional<MapData> MapData::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    auto map = Parse(ss.str(), error);
    if (!map) error = file.string() + ": " + error;
    return map;
}

}  // namespace content
