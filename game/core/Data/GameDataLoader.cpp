/*
 * Reads the authored JSON files into one GameData, strictly: a wrong type, an unknown name, a
 * missing field or an extra field fails the whole load with a message naming the file and the
 * place. LoadAll takes the files in a fixed order through LoadFile, which parses the text and
 * hands it to Read. Read picks its branch from the C++ type of the target and calls itself for
 * list elements, map values and record fields, so the VisitFields overloads are the only
 * description of a record it needs. Work happens on local copies, and the caller's GameData is
 * replaced only after the validator has accepted the result.
 */
#include "game/core/Data/GameDataLoader.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/Data/ConfigFields.h"
#include "game/core/Data/DataFiles.h"
#include "game/core/Data/GameDataValidator.h"
#include "game/core/Data/RowFields.h"
#include "game/core/Data/TableFields.h"
#include "game/core/Item/GameEnum.h"

namespace {
using nlohmann::json;

// The movers' settings, one record per mover in one file.
struct PlayerConfigFile {
    PlayerConfig player;
    PlayerConfig alternateMover;
    PlayerConfig vehicle;
};
// As with the movers, this wrapper exists only for reading; LoadAll copies its records into
// separate GameData fields.
struct GroundCheckConfigFile {
    GroundCheckConfig player;
    GroundCheckConfig vehicle;
};

template <class V>
void VisitFields(PlayerConfigFile& r, V&& v) {
    v("player", r.player);
    v("alternateMover", r.alternateMover);
    v("vehicle", r.vehicle);
}
template <class V>
void VisitFields(GroundCheckConfigFile& r, V&& v) {
    v("player", r.player);
    v("vehicle", r.vehicle);
}
// The overloads above would hide the shared ones from the reader below (engine::Vector3 gets
// no help from argument-dependent lookup here).
using ::VisitFields;

// Carries the file name and the error text through the recursive reads of one file.
struct ReadContext {
    // Only a view, so the name must outlive the context; the DataFiles constants live for the
    // whole program.
    std::string_view file;
    std::string error;

    // Returns false every time, so a reader can record the problem and give up in one statement.
    bool Fail(const std::string& path, const std::string& what) {
        // A null gravity for the vehicle gives "config/PlayerConfig.json: vehicle.Gravity:
        // expected a number, got null". An empty path, used for problems with the file as a whole,
        // drops the middle part.
        error = std::string(file) + ": " + (path.empty() ? "" : path + ": ") + what;
        return false;
    }
};

// Words the found value for an "expected X, got Y" message. Numbers and texts are quoted in full,
// while lists and objects are only named, since they can be very long.
std::string Describe(const json& j) {
    switch (j.type()) {
        case json::value_t::null: return "null";
        case json::value_t::boolean: return "a boolean";
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
        case json::value_t::number_float: return "the number " + j.dump();
        case json::value_t::string: return "the text " + j.dump();
        case json::value_t::array: return "a list";
        case json::value_t::object: return "an object";
        default: return "an unreadable value";
    }
}

// Extends a path by one key: "vehicle" and "Gravity" give "vehicle.Gravity", and at the top level
// the key stands alone without a leading dot.
std::string Member(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

// True for a type that has a VisitFields overload. Read uses it to turn an unsupported type into a
// clear compile error.
template <class T>
concept HasFields = requires(T& t) { VisitFields(t, [](const char*, auto&) {}); };

// These traits let Read recognise the containers at compile time. A map counts only when its key
// is a reflected enum or a std::string; other maps fall through to the record branch and fail its
// static_assert.
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsEnumMap : std::false_type {};
template <ReflectedEnum K, class T>
struct IsEnumMap<std::map<K, T>> : std::true_type {};

template <class T>
struct IsTextMap : std::false_type {};
template <class T>
struct IsTextMap<std::map<std::string, T>> : std::true_type {};

template <class T>
bool Read(ReadContext& ctx, const json& j, T& out, const std::string& path);

// Reads a whole number within lo to hi. The parser stores non-negative integers as unsigned and
// negative ones as signed, hence the two branches. For an int target, 3000000000 is too large,
// though it fits a std::uint32_t; -1 is out of range for std::uint32_t. A value written as 2.0 is
// a floating-point number and is refused.
bool ReadInteger(ReadContext& ctx, const json& j, long long lo, long long hi, long long& out,
                 const std::string& path) {
    if (j.is_number_unsigned()) {
        auto u = j.get<std::uint64_t>();
        // The lower bound needs no test here because the value cannot be negative and both
        // callers' types have a minimum of zero or less. The cast of hi relies on it not being
        // negative.
        if (u > static_cast<std::uint64_t>(hi)) return ctx.Fail(path, "the number " + j.dump() + " is too large");
        out = static_cast<long long>(u);
        return true;
    }
    if (j.is_number_integer()) {
        auto i = j.get<std::int64_t>();
        if (i < lo || i > hi) return ctx.Fail(path, "the number " + j.dump() + " is out of range");
        out = i;
        return true;
    }
    return ctx.Fail(path, "expected a whole number, got " + Describe(j));
}

// Reads one JSON value into out, choosing the branch by T at compile time. On failure it returns
// false with ctx.error set, and out may be partly filled, so callers must discard it.
template <class T>
bool Read(ReadContext& ctx, const json& j, T& out, const std::string& path) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) return ctx.Fail(path, "expected true or false, got " + Describe(j));
        out = j.get<bool>();
        return true;
    } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::uint32_t>) {
        long long v = 0;
        if (!ReadInteger(ctx, j, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), v, path))
            return false;
        out = static_cast<T>(v);
        return true;
    } else if constexpr (std::is_same_v<T, float>) {
        // Integers are accepted too, so 1 and 1.0 both work for a float field.
        if (!j.is_number()) return ctx.Fail(path, "expected a number, got " + Describe(j));
        double d = j.get<double>();
        // The check is made on the double, before narrowing: 1e39 is a valid double but lies
        // beyond the largest float, about 3.4e38, and converting it would be undefined. Writing
        // the test as a negated range refuses NaN as well.
        if (!(d >= -std::numeric_limits<float>::max() && d <= std::numeric_limits<float>::max()))
            return ctx.Fail(path, "the number " + j.dump() + " is out of range");
        out = static_cast<float>(d);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) return ctx.Fail(path, "expected a text, got " + Describe(j));
        out = j.get<std::string>();
        return true;
    } else if constexpr (ReflectedEnum<T>) {
        std::string type(EnumTypeName<T>());
        // Enums are authored by member name; their numeric values are refused.
        if (!j.is_string()) return ctx.Fail(path, "expected a " + type + " member name, got " + Describe(j));
        const auto& name = j.get_ref<const std::string&>();
        if (!TryParse(name, out)) return ctx.Fail(path, "unknown " + type + " member \"" + name + "\"");
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) return ctx.Fail(path, "expected a list, got " + Describe(j));
        out.clear();
        // Sized up front so that each element can be read in place; clearing first means no
        // element keeps an old value.
        out.resize(j.size());
        // The index goes into the path, so a fault in the third element of entries is reported at
        // "entries[2]".
        for (std::size_t i = 0; i < j.size(); ++i)
            if (!Read(ctx, j[i], out[i], path + "[" + std::to_string(i) + "]")) return false;
        return true;
    } else if constexpr (IsEnumMap<T>::value) {
        using K = typename T::key_type;
        if (!j.is_object()) return ctx.Fail(path, "expected an object keyed by " + std::string(EnumTypeName<K>()) +
                                                      " member names, got " + Describe(j));
        out.clear();
        for (auto it = j.begin(); it != j.end(); ++it) {
            // Built before the key is parsed, so an unknown member name is reported with its full
            // path too.
            std::string sub = Member(path, it.key());
            K key{};
            if (!TryParse(it.key(), key))
                return ctx.Fail(sub, "unknown " + std::string(EnumTypeName<K>()) + " member \"" + it.key() + "\"");
            // Indexing creates a default entry for the key, which the nested read then fills.
            if (!Read(ctx, it.value(), out[key], sub)) return false;
        }
        return true;
    } else if constexpr (IsTextMap<T>::value) {
        if (!j.is_object()) return ctx.Fail(path, "expected an object keyed by texts, got " + Describe(j));
        out.clear();
        for (auto it = j.begin(); it != j.end(); ++it)
            if (!Read(ctx, it.value(), out[it.key()], Member(path, it.key()))) return false;
        return true;
    } else {
        // Depends on T, so it fires only when Read is instantiated for a type that no branch above
        // handles.
        static_assert(HasFields<T>, "no JSON reading for this type");
        if (!j.is_object()) return ctx.Fail(path, "expected an object, got " + Describe(j));
        bool ok = true;
        std::vector<std::string_view> known;
        // The visitor is called for each field and cannot stop the walk. After the first failure
        // ok turns the remaining calls into no-ops apart from recording the key, so the first
        // message is not overwritten.
        VisitFields(out, [&](const char* key, auto& field) {
            known.push_back(key);
            if (!ok) return;
            std::string sub = Member(path, key);
            auto it = j.find(key);
            if (it == j.end()) {
                // There are no silent defaults: a field left out of the JSON is an error even if
                // the record has an initial value for it.
                ok = ctx.Fail(sub, "the field is missing");
                return;
            }
            ok = Read(ctx, *it, field, sub);
        });
        // Leaves before the search for unknown keys, which would otherwise replace the message
        // already recorded.
        if (!ok) return false;
        // Unknown keys are almost always misspelt fields, which would otherwise be silently lost.
        for (auto it = j.begin(); it != j.end(); ++it)
            if (std::find(known.begin(), known.end(), it.key()) == known.end())
                return ctx.Fail(Member(path, it.key()), "unknown field");
        return true;
    }
}

// Reads one file into out. On any failure out keeps its old value and error holds the message; on
// success error is not touched.
template <class T>
bool LoadFile(const std::filesystem::path& dataDir, std::string_view file, T& out, std::string& error) {
    ReadContext ctx{file, {}};
    std::filesystem::path full = dataDir / std::filesystem::path(std::string(file));
    // Binary mode hands the bytes to the parser without newline translation.
    std::ifstream in(full, std::ios::binary);
    if (!in) {
        ctx.Fail("", "cannot be read (" + full.string() + ")");
        error = std::move(ctx.error);
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    json j;
    try {
        // An empty file ends up here as an empty text, which is not valid JSON, and so is reported
        // like any other syntax error.
        j = json::parse(text.str());
    } catch (const json::parse_error& e) {
        ctx.Fail("", std::string("not valid JSON: ") + e.what());
        error = std::move(ctx.error);
        return false;
    }
    // Read may leave its target half filled, so it works on this local value, which is moved to
    // out only when complete.
    T value{};
    if (!Read(ctx, j, value, "")) {
        error = std::move(ctx.error);
        return false;
    }
    out = std::move(value);
    return true;
}
// A table the game can do without: a missing file reads as an empty table; a file that is
// there must still be right.
template <class T>
bool LoadOptionalFile(const std::filesystem::path& dataDir, std::string_view file, T& out, std::string& error) {
    std::error_code ec;
    // The error-code overload does not throw. If the check itself fails, for example for lack of
    // access rights, ec is set and control goes on to LoadFile, which tries the file and reports
    // the problem rather than passing it off as an empty table.
    if (!std::filesystem::exists(dataDir / std::filesystem::path(std::string(file)), ec) && !ec) {
        out = T{};
        return true;
    }
    return LoadFile(dataDir, file, out, error);
}
}  // namespace

// Loads, assembles and validates the full set. It returns false at the first problem, with error
// describing it and out unchanged.
bool GameDataLoader::LoadAll(const std::filesystem::path& dataDir, GameData& out, std::string& error) {
    GameData d;
    // These two files hold several records each, so they are read into wrappers and split up
    // below.
    PlayerConfigFile movers;
    GroundCheckConfigFile probes;
    namespace F = DataFiles;
    // The && chain stops at the first file that fails, so error describes that file and later ones
    // are not opened. A new table needs a path constant, a GameData field, a way for Read to
    // handle its type, and a line here.
    bool ok = LoadFile(dataDir, F::GameConfig, d.gameConfig, error) &&
              LoadFile(dataDir, F::SpriteCollection, d.spriteCollection, error) &&
              LoadFile(dataDir, F::MaterialCollection, d.materialCollection, error) &&
              LoadFile(dataDir, F::VibrationData, d.vibrationData, error) &&
              LoadFile(dataDir, F::FlagDataCollection, d.flagDataCollection, error) &&
              LoadFile(dataDir, F::PlayerConfig, movers, error) &&
              LoadFile(dataDir, F::GroundCheckConfig, probes, error) &&
              LoadFile(dataDir, F::AIWeaponData, d.rawAIWeaponData, error) &&
              LoadFile(dataDir, F::NameAiCollectionData, d.nameAiData, error) &&
              LoadOptionalFile(dataDir, F::RawNameAiCollectionData, d.rawNameAiData, error) &&
              LoadFile(dataDir, F::RawAmmoCrateData, d.rawAmmoCrateData, error) &&
              LoadFile(dataDir, F::RawAmmoPackData, d.rawAmmoPackData, error) &&
              LoadFile(dataDir, F::RawBagData, d.rawBagData, error) &&
              LoadFile(dataDir, F::RawBoosterData, d.rawBoosterData, error) &&
              LoadFile(dataDir, F::rawBushSelectRateData, d.rawBushSelectRateData, error) &&
              LoadFile(dataDir, F::rawTreeSelectRateData, d.rawTreeSelectRateData, error) &&
              LoadFile(dataDir, F::RawCampFireData, d.rawCampFireData, error) &&
              LoadFile(dataDir, F::RawChestData, d.rawChestData, error) &&
              LoadFile(dataDir, F::RawChestRewardsData, d.rawChestRewardsData, error) &&
              LoadFile(dataDir, F::RawChestSpawnLimitData, d.rawChestSpawnLimitData, error) &&
              LoadFile(dataDir, F::RawContructionData, d.rawContructionData, error) &&
              LoadFile(dataDir, F::RawCultistPackData, d._packData, error) &&
              LoadFile(dataDir, F::RawDaySpecialEventData, d.rawDaySpecialEventData, error) &&
              LoadFile(dataDir, F::RawDayWeatherData, d.rawDayWeatherData, error) &&
              LoadFile(dataDir, F::RawDropRateData, d.rawDropRateData, error) &&
              LoadFile(dataDir, F::RawEnemyData, d.rawEnemyData, error) &&
              LoadFile(dataDir, F::RawExpData, d.rawExpData, error) &&
              LoadFile(dataDir, F::RawFlashlightData, d.rawFlashlightData, error) &&
              LoadFile(dataDir, F::RawFoodData, d.rawFoodData, error) &&
              LoadFile(dataDir, F::RawFuelData, d.rawFuelData, error) &&
              LoadFile(dataDir, F::RawInterData, d.rawRewardInterData, error) &&
              LoadFile(dataDir, F::RawRemoveRewardData, d.rawRewardRemoveData, error) &&
              LoadFile(dataDir, F::RawLevelData, d.rawLevelData, error) &&
              LoadFile(dataDir, F::RawLvBuffData, d.rawLvBuffData, error) &&
              LoadFile(dataDir, F::RawOutfitData, d.rawOutfitData, error) &&
              LoadFile(dataDir, F::RawPetData, d.rawPetData, error) &&
              LoadFile(dataDir, F::RawProductData, d.rawProductData, error) &&
              LoadFile(dataDir, F::RawRequiredMaterialData, d.rawRequireMatData, error) &&
              LoadFile(dataDir, F::RawTimeData, d.rawTimeData, error) &&
              LoadFile(dataDir, F::RawTradingItemData, d.RawTradingItemData, error) &&
              LoadFile(dataDir, F::RawTreeData, d.rawTreeData, error) &&
              LoadFile(dataDir, F::RawVehicleData, d.rawVehicleData, error) &&
              LoadFile(dataDir, F::RawWPData, d.rawWeaponData, error) &&
              LoadFile(dataDir, F::RawAIOutfitData, d.rawAIOutfit, error) &&
              LoadOptionalFile(dataDir, F::RawAIPetData, d.rawAIPetData, error) &&
              LoadOptionalFile(dataDir, F::RawAIVehicleData, d.rawAIVehicle, error) &&
              LoadFile(dataDir, F::SpriteData, d.spriteData, error) &&
              LoadOptionalFile(dataDir, F::RawTradingNoelData, d.tradingNoelData.data, error);
    if (!ok) return false;

    // The split must come before validation, so that the validator sees GameData with its mover
    // settings filled in.
    d.playerConfig = movers.player;
    d.alternateMoverConfig = movers.alternateMover;
    d.vehicleConfig = movers.vehicle;
    d.playerGroundCheckConfig = probes.player;
    d.vehicleGroundCheckConfig = probes.vehicle;
    // The cooked copy the game draws from is made here rather than by an editor step.
    d.tradingNoelData.UpdateList();

    // Checks the assembled data as a whole, after each file has already been read without error on
    // its own.
    if (!GameDataValidator::Validate(d, error)) return false;
    out = std::move(d);
    return true;
}
