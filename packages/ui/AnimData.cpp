/*
 * Reads an animation preset from JSON text or a resource, rejecting the whole record on an unknown
 * member or an enum number out of range. ReadValue overloads recurse from the record through Anim
 * and its parts down to keyframes, with ReadObject walking the members. Failures travel up as
 * JsonReadError, gaining a member name at each level, until FromJson turns them into nullopt and a
 * message. Members left out of the JSON keep their defaults.
 */
#include "packages/ui/AnimData.h"

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/storage/JsonUtility.h"

namespace Ostrel::UI {
namespace {

using Json = nlohmann::ordered_json;
using engine::JsonReadError;

// Reads an enum stored as a number, where last is the highest one accepted. The range is tested
// before the cast, so out is untouched on failure: with last 2, a 3 is refused.
template <class E>
void ReadEnum(const Json& j, E& out, int last) {
    int raw = 0;
    engine::json_detail::Read(j, raw);
    if (raw < 0 || raw > last)
        throw JsonReadError({}, "expected a number from 0 to " + std::to_string(last) + ", got " + j.dump());
    out = static_cast<E>(raw);
}

// These limits are written by hand; an enumerator added past the end is refused until its limit is
// raised.
void ReadValue(const Json& j, AnimationType& v) { ReadEnum(j, v, 2); }
void ReadValue(const Json& j, MoveDirection& v) { ReadEnum(j, v, 13); }
void ReadValue(const Json& j, EaseType& v) { ReadEnum(j, v, 1); }
void ReadValue(const Json& j, engine::Ease& v) { ReadEnum(j, v, 35); }
void ReadValue(const Json& j, engine::RotateMode& v) { ReadEnum(j, v, 3); }
void ReadValue(const Json& j, bool& v) { engine::json_detail::Read(j, v); }
void ReadValue(const Json& j, float& v) { engine::json_detail::Read(j, v); }
void ReadValue(const Json& j, std::string& v) { engine::json_detail::Read(j, v); }

// Calls read(name, field) for each member the object holds; unknown members are errors.
template <class Fn>
void ReadObject(const Json& j, const std::vector<const char*>& names, Fn&& read) {
    if (!j.is_object()) engine::json_detail::Mismatch("an object", j.type());
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool known = false;
        for (const char* n : names) known = known || it.key() == n;
        // A misspelt name would otherwise leave the default in place unnoticed. The throw sits
        // outside the try below, so the key is not added to the path twice.
        if (!known) throw JsonReadError(it.key(), "unknown member");
        try {
            read(it.key(), *it);
        } catch (const JsonReadError& e) {
            // Each level adds its own name on the way out, so a bad x gathers x, customPosition,
            // move and data in turn.
            throw e.Within(it.key());
        }
    }
}

void ReadValue(const Json& j, engine::Vector3& v) {
    ReadObject(j, {"x", "y", "z"}, [&](const std::string& k, const Json& m) {
        // The last case can only be z, because ReadObject has already refused other names. The
        // parsers below rely on the same guarantee.
        ReadValue(m, k == "x" ? v.x : k == "y" ? v.y : v.z);
    });
}

void ReadValue(const Json& j, engine::AnimationCurve& curve) {
    if (!j.is_array()) engine::json_detail::Mismatch("an array", j.type());
    // Collected aside and installed at the end, so a bad key leaves the curve as it was. An empty
    // array installs an empty list.
    std::vector<engine::Keyframe> keys;
    for (std::size_t i = 0; i < j.size(); ++i) {
        // Fresh for each element, so an omitted field takes the Keyframe default and not the
        // previous key's value.
        engine::Keyframe k;
        try {
            ReadObject(j[i], {"time", "value", "inTangent", "outTangent"}, [&](const std::string& n, const Json& m) {
                ReadValue(m, n == "time" ? k.time : n == "value" ? k.value : n == "inTangent" ? k.inTangent : k.outTangent);
            });
        } catch (const JsonReadError& e) {
            // Array elements have no name, so the zero-based index joins the path: "[2]" for the
            // third key.
            throw e.Within("[" + std::to_string(i) + "]");
        }
        keys.push_back(k);
    }
    curve.SetKeys(std::move(keys));
}

// Members every part shares.
template <class Part>
bool ReadCommon(const std::string& k, const Json& m, Part& p) {
    if (k == "enabled") ReadValue(m, p.enabled);
    else if (k == "animationType") ReadValue(m, p.animationType);
    else if (k == "easeType") ReadValue(m, p.easeType);
    else if (k == "ease") ReadValue(m, p.ease);
    else if (k == "animationCurve") ReadValue(m, p.animationCurve);
    else if (k == "startDelay") ReadValue(m, p.startDelay);
    else if (k == "duration") ReadValue(m, p.duration);
    else return false;
    // True means the member was consumed here; false hands it back to the part's own reader.
    return true;
}

// Must match the names ReadCommon tests. One added only here would pass the name check and then be
// read as the part's own last member, such as scale or alpha.
const std::vector<const char*> kCommon = {"enabled", "animationType", "easeType", "ease", "animationCurve",
                                          "startDelay", "duration"};
std::vector<const char*> With(std::vector<const char*> extra) {
    extra.insert(extra.end(), kCommon.begin(), kCommon.end());
    return extra;
}

void ReadValue(const Json& j, Move& p) {
    ReadObject(j, With({"moveDirection", "customPosition"}), [&](const std::string& k, const Json& m) {
        // Shared members go first, leaving only the two names of this part for the branches below.
        if (ReadCommon(k, m, p)) return;
        if (k == "moveDirection") ReadValue(m, p.moveDirection);
        else ReadValue(m, p.customPosition);
    });
}
void ReadValue(const Json& j, Rotate& p) {
    ReadObject(j, With({"rotation", "rotateMode"}), [&](const std::string& k, const Json& m) {
        if (ReadCommon(k, m, p)) return;
        if (k == "rotation") ReadValue(m, p.rotation);
        else ReadValue(m, p.rotateMode);
    });
}
void ReadValue(const Json& j, Scale& p) {
    ReadObject(j, With({"scale"}), [&](const std::string& k, const Json& m) {
        if (!ReadCommon(k, m, p)) ReadValue(m, p.scale);
    });
}
void ReadValue(const Json& j, Fade& p) {
    ReadObject(j, With({"alpha"}), [&](const std::string& k, const Json& m) {
        if (!ReadCommon(k, m, p)) ReadValue(m, p.alpha);
    });
}

void ReadValue(const Json& j, Anim& a) {
    // The record's type comes first so that the parts start as parts of that type.
    if (j.is_object() && j.contains("animationType")) {
        try {
            AnimationType t{};
            ReadValue(j["animationType"], t);
            // This resets every part, so it has to precede the member walk; otherwise a move
            // listed before animationType would be wiped. A part's own animationType can still
            // override the type it gets here.
            a = Anim(t);
        } catch (const JsonReadError& e) {
            // This read happens outside ReadObject, so the name is added by hand.
            throw e.Within("animationType");
        }
    }
    // animationType is listed only to pass the name check; it matches no branch because it was
    // read above.
    ReadObject(j, {"animationType", "move", "rotate", "scale", "fade"}, [&](const std::string& k, const Json& m) {
        if (k == "move") ReadValue(m, a.move);
        else if (k == "rotate") ReadValue(m, a.rotate);
        else if (k == "scale") ReadValue(m, a.scale);
        else if (k == "fade") ReadValue(m, a.fade);
    });
}

}  // namespace

// Returns a complete record or nullopt. error may be null; otherwise it receives the reason on
// failure and is emptied on success.
std::optional<AnimData> AnimData::FromJson(std::string_view text, std::string* error) {
    Json j;
    std::string parseError;
    if (!engine::JsonUtility::Parse(text, j, &parseError)) {
        if (error) *error = parseError;
        return std::nullopt;
    }
    // Filled locally, so a half-read record is discarded when a member throws.
    AnimData d;
    try {
        ReadObject(j, {"presetCategory", "presetName", "data"}, [&](const std::string& k, const Json& m) {
            if (k == "presetCategory") ReadValue(m, d.presetCategory);
            else if (k == "presetName") ReadValue(m, d.presetName);
            else ReadValue(m, d.data);
        });
    } catch (const JsonReadError& e) {
        if (error) *error = e.Describe();
        return std::nullopt;
    }
    // Keeps a string reused between calls from showing an earlier failure.
    if (error) error->clear();
    return d;
}

std::optional<AnimData> AnimData::Load(std::string_view path) {
    auto text = engine::Resources::LoadText(path);
    if (!text) return std::nullopt;  // the engine has logged the missing file
    std::string error;
    auto d = FromJson(*text, &error);
    // The message describes only a place within the text, so the path is added to tell which
    // resource failed.
    if (!d) engine::EngineLog::Errorf("{}: {}", path, error);
    return d;
}

}  // namespace Ostrel::UI
