/*
 * Turns the ads JSON text into a checked settings record and copies it into the facade. Load
 * fetches the text and logs a parse failure, Parse does the reading, and ApplyTo hands the four
 * groups of fields over. Parse fills a local record and returns it only after each section has
 * been read, so a bad member yields nothing rather than a half-filled result. A top-level section
 * absent from the JSON keeps its defaults.
 */
#include "packages/ads/AdManagerAsset.h"

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/storage/JsonUtility.h"
#include "packages/ads/AdManager.h"

namespace Vantor::Ads {

namespace {
using Json = nlohmann::ordered_json;

// Merges into `out`: a missing map leaves it untouched, while a wrong shape, an unknown key or a
// non-string value throws. {"Banner": "x"} stores "x" under AdsType::Banner; {"banner": "x"}
// throws, because the key match is case-sensitive.
void ReadUnitIds(const Json& j, const char* member, AdsUnitIds& out) {
    auto it = j.find(member);
    if (it == j.end()) return;
    if (!it->is_object()) throw engine::JsonReadError(member, "expected an object keyed by AdsType member name");
    for (auto e = it->begin(); e != it->end(); ++e) {
        auto type = ParseAdsType(e.key());
        if (!type) throw engine::JsonReadError(std::string(member) + "." + e.key(), "unknown AdsType member");
        if (!e->is_string()) throw engine::JsonReadError(std::string(member) + "." + e.key(), "expected a string");
        out[*type] = e->get<std::string>();
    }
}

void ReadColor(const Json& j, engine::Color& out) {
    auto it = j.find("bannerBackgroundColor");
    if (it == j.end()) return;
    if (!it->is_array() || it->size() != 4) throw engine::JsonReadError("adsConfig.bannerBackgroundColor", "expected [r, g, b, a]");
    float c[4];
    for (int i = 0; i < 4; ++i) {
        if (!(*it)[i].is_number()) throw engine::JsonReadError("adsConfig.bannerBackgroundColor", "expected numbers");
        c[i] = (*it)[i].get<float>();
    }
    // Assigned only after all four entries have passed the check, so a throw leaves the colour as
    // it was.
    out = {c[0], c[1], c[2], c[3]};
}
}  // namespace

std::optional<AdManagerAsset> AdManagerAsset::Parse(std::string_view text, std::string& error) {
    Json j;
    if (!engine::JsonUtility::Parse(text, j, &error)) {
        // The parser quotes the text it stopped in, which may be the SDK key; line and column stay.
        if (auto cut = error.find("; last read:"); cut != std::string::npos) error.erase(cut);
        return std::nullopt;
    }
    if (!j.is_object()) {
        error = "expected an object";
        return std::nullopt;
    }
    AdManagerAsset a;
    try {
        if (auto it = j.find("adsNetworkConfig"); it != j.end()) {
            try {
                engine::json_detail::Read(*it, a.adsNetworkConfig);
            } catch (const engine::JsonReadError& e) {
                // The record reader sees only the inner object, so the section name has to be
                // added to the error here.
                throw e.Within("adsNetworkConfig");
            }
        }
        if (auto it = j.find("adsConfig"); it != j.end()) {
            try {
                engine::json_detail::Read(*it, a.adsConfig);
            } catch (const engine::JsonReadError& e) {
                throw e.Within("adsConfig");
            }
            ReadColor(*it, a.adsConfig.bannerBackgroundColor);
        }
        ReadUnitIds(j, "AndroidUnitId", a.AndroidUnitId);
        ReadUnitIds(j, "IOSUnitId", a.IOSUnitId);
    } catch (const engine::JsonReadError& e) {
        // Errors from all the readers above end here, so a bad member comes back as text and an
        // empty result, not as an exception.
        error = e.Describe();
        return std::nullopt;
    }
    return a;
}

std::optional<AdManagerAsset> AdManagerAsset::Load(std::string_view path) {
    auto text = engine::Resources::LoadText(path);
    if (!text) return std::nullopt;
    std::string error;
    auto a = Parse(*text, error);
    if (!a) engine::EngineLog::Errorf("{}: {}", path, error);
    return a;
}

void AdManagerAsset::ApplyTo(AdManager& m) const {
    m.adsNetworkConfig = adsNetworkConfig;
    m.adsConfig = adsConfig;
    m.AndroidUnitId = AndroidUnitId;
    m.SetIosUnitId(IOSUnitId);
}

}  // namespace Vantor::Ads
