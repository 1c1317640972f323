/*
 * Turns the JSON text of the map file into a checked CreatureMapData, or into an error message and
 * no data at all. The small helpers each read one kind of value and throw with the path of the
 * entry, such as guardZones[2].patrolRadius; Parse walks the sections, builds the result in a
 * local and is the one place that catches. Guard zones and saucer groups go through the same
 * ParseZone, so they keep the same rules.
 */
#include "content/scenes/CreatureMapData.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/TextFile.h"

namespace content {

namespace {
using nlohmann::json;

// A missing key, a value of another type and an entry that is no object all end in the same
// message, since contains is false for anything but an object.
float Number(const json& j, const char* key, const std::string& where) {
    if (!j.contains(key) || !j[key].is_number()) throw std::runtime_error(where + "." + key + ": needs a number");
    return j[key].get<float>();
}

// A day count: a whole number that an int holds with room to add to.
int Days(const json& j, const char* key, const std::string& where) {
    // Far below the int limit, so later sums of days cannot overflow.
    constexpr double kMaxDays = 1000000;
    const double v = j.contains(key) && j[key].is_number() ? j[key].get<double>() : -1;
    // A missing or non-numeric value arrives as -1 and fails the range test. That test must stay
    // before the cast, because casting a double outside int's range is undefined. The cast then
    // finds fractions: 2.5 becomes 2, differs and is refused, while 3.0 passes.
    if (!(v >= 0 && v <= kMaxDays) || v != static_cast<double>(static_cast<int>(v)))
        throw std::runtime_error(where + "." + key + ": needs a whole number from 0 to 1000000");
    return static_cast<int>(v);
}

// Reads an enum member by its name; the enum type itself appears in the message when the name is
// unknown.
template <ReflectedEnum E>
E Member(const json& j, const std::string& where) {
    if (!j.is_string()) throw std::runtime_error(where + ": needs a member name");
    auto v = ParseEnum<E>(j.get<std::string>());
    if (!v) throw std::runtime_error(where + ": unknown " + std::string(GameEnumTypeName(E{})) + " member '" +
                                     j.get<std::string>() + "'");
    return *v;
}
CreatureMapData::Zone ParseZone(const json& z, const std::string& where) {
    CreatureMapData::Zone zone;
    zone.position = engine::Vector3(Number(z, "x", where), 0, Number(z, "z", where));
    zone.patrolRadius = Number(z, "patrolRadius", where);
    // The limit itself is refused: 10 fails, 10.5 passes.
    if (zone.patrolRadius <= CreatureMapData::kMinPatrolRadius)
        throw std::runtime_error(where + ".patrolRadius: must be above 10");
    if (z.contains("level")) zone.level = Member<LevelCampfire>(z["level"], where + ".level");
    if (!z.contains("enemies") || !z["enemies"].is_array()) throw std::runtime_error(where + ".enemies: needs a list");
    // An empty list is accepted, and repeated names are kept as separate entries in file order.
    for (std::size_t k = 0; k < z["enemies"].size(); ++k)
        zone.enemies.push_back(Member<EnemyID>(z["enemies"][k], where + ".enemies[" + std::to_string(k) + "]"));
    zone.custody = z.value("custody", false);
    zone.alienGroup = z.value("alienGroup", false);
    if (zone.custody && zone.alienGroup) throw std::runtime_error(where + ": a zone is custody or alien, not both");
    if (z.contains("dayStartCustody")) zone.dayStartCustody = Days(z, "dayStartCustody", where);
    if (z.contains("targetCustody")) zone.targetCustody = Member<KidType>(z["targetCustody"], where + ".targetCustody");
    if (z.contains("daysToRespawn")) zone.daysToRespawn = Days(z, "daysToRespawn", where);
    return zone;
}
}  // namespace

// Sections that are absent keep the defaults of the struct. One bad entry discards the whole map,
// so a caller never sees half of it.
std::optional<CreatureMapData> CreatureMapData::Parse(const std::string& text, std::string& error) {
    try {
        json j = json::parse(text);
        CreatureMapData map;
        if (j.contains("bossSafeZoneRadius")) {
            map.bossSafeZoneRadius = Number(j, "bossSafeZoneRadius", "map");
            if (map.bossSafeZoneRadius <= 0) throw std::runtime_error("bossSafeZoneRadius: must be above 0");
        }
        if (j.contains("snowLand")) {
            const json& boxes = j.at("snowLand");
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                const std::string where = "snowLand[" + std::to_string(i) + "]";
                Box b;
                b.center = engine::Vector3(Number(boxes[i], "x", where), 0, Number(boxes[i], "z", where));
                b.sizeX = Number(boxes[i], "sizeX", where);
                b.sizeZ = Number(boxes[i], "sizeZ", where);
                if (b.sizeX <= 0 || b.sizeZ <= 0) throw std::runtime_error(where + ": sizes must be above 0");
                map.snowLand.push_back(b);
            }
        }
        if (j.contains("guardZones")) {
            const json& zones = j.at("guardZones");
            for (std::size_t i = 0; i < zones.size(); ++i)
                map.guardZones.push_back(ParseZone(zones[i], "guardZones[" + std::to_string(i) + "]"));
        }
        if (j.contains("kids")) {
            const json& kids = j.at("kids");
            for (std::size_t i = 0; i < kids.size(); ++i) {
                const std::string where = "kids[" + std::to_string(i) + "]";
                Child c;
                if (!kids[i].contains("type")) throw std::runtime_error(where + ".type: needs a KidType");
                c.type = Member<KidType>(kids[i]["type"], where + ".type");
                if (c.type == KidType::None) throw std::runtime_error(where + ".type: None is no child");
                // A KidType identifies one child, so a second entry of the same type is refused.
                for (const Child& other : map.kids)
                    if (other.type == c.type) throw std::runtime_error(where + ".type: a second " + ToString(c.type));
                c.position = engine::Vector3(Number(kids[i], "x", where), 0, Number(kids[i], "z", where));
                if (kids[i].contains("camp")) {
                    const json& camp = kids[i]["camp"];
                    if (!camp.is_object()) throw std::runtime_error(where + ".camp: needs an object");
                    Camp pen;
                    if (camp.contains("yaw")) pen.yaw = Number(camp, "yaw", where + ".camp");
                    // A camp without a door yields a null here, which equals neither word, so the
                    // door has to be given while yaw may be left out.
                    const json door = camp.value("door", json());
                    if (door != "plain" && door != "key") throw std::runtime_error(where + ".camp.door: plain or key");
                    pen.needKey = door == "key";
                    c.camp = pen;
                }
                map.kids.push_back(c);
            }
        }
        if (j.contains("missingBoard"))
            map.missingBoard = engine::Vector3(Number(j["missingBoard"], "x", "missingBoard"), 0,
                                               Number(j["missingBoard"], "z", "missingBoard"));
        if (j.contains("saucerGroups")) {
            const json& groups = j.at("saucerGroups");
            for (std::size_t i = 0; i < groups.size(); ++i) {
                const std::string where = "saucerGroups[" + std::to_string(i) + "]";
                SaucerGroup g;
                g.zone = ParseZone(groups[i], where);
                // The flag must be written out in the file. As ParseZone refuses both flags
                // together, a saucer's zone can't be a custody zone either.
                if (!g.zone.alienGroup) throw std::runtime_error(where + ".alienGroup: a saucer's zone is an alien zone");
                if (groups[i].contains("height")) g.height = Number(groups[i], "height", where);
                map.saucerGroups.push_back(std::move(g));
            }
        }
        return map;
    } catch (const std::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

// Parse is handed over as the step that turns the text into data.
std::optional<CreatureMapData> CreatureMapData::Load(const std::filesystem::path& file, std::string& error) {
    return engine::ParseTextFile(file, error, &CreatureMapData::Parse);
}

}  // namespace content
