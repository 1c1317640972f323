/*
 * Saves and restores the worn outfit, the chosen skin, the unlocked outfits and the reward counts.
 * The two lists are kept as text, so loading splits them, drops pieces that cannot be read or name
 * no existing outfit, and then fills in what must be present. After a load the boy and girl
 * outfits are therefore unlocked, and every other outfit has a reward entry.
 */
#include "game/core/Profiles/OutfitProfiles.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/Profiles/PlayerPrefKey.h"
#include "game/core/Profiles/PlayerPrefsExtension.h"

namespace Tarnwick {
namespace {

// Passes on empty pieces too: "4,,7" gives "4", "" and "7", and text without a separator gives one
// piece. The pieces are views into the text, so the text must outlive the call and f must copy
// what it keeps.
template <class F>
void ForEachPiece(std::string_view text, char separator, F&& f) {
    while (true) {
        const std::size_t at = text.find(separator);
        f(text.substr(0, at));
        if (at == std::string_view::npos) return;
        text.remove_prefix(at + 1);
    }
}

// Outfit numbers past the outfit table would index past its rows and sprites.
bool KnownOutfit(std::string_view key, std::uint8_t number) {
    if (IsDefined(static_cast<CharacterType>(number))) return true;
    engine::EngineLog::Warningf("preferences: '{}' holds outfit {}, which does not exist; dropped", key, number);
    return false;
}

}  // namespace

// Sets the values without flushing the preferences itself.
void OutfitProfiles::Save() const {
    engine::PlayerPrefs::SetInt(PlayerPrefKey::SKIN_EQUIP, static_cast<std::int32_t>(skinEquip));
    engine::PlayerPrefs::SetInt(PlayerPrefKey::CHOOSED_SKIN, choosedSkin);
    SaveUnlocked();
    SaveDictionaryRewards();
}

void OutfitProfiles::Load() {
    const std::int32_t equip = engine::PlayerPrefs::GetInt(PlayerPrefKey::SKIN_EQUIP, 0);
    // The range is checked before the cast, so only numbers that fit a byte are looked up as
    // outfits.
    if (equip >= 0 && equip <= 255 && IsDefined(static_cast<CharacterType>(equip))) {
        skinEquip = static_cast<CharacterType>(equip);
    } else {
        engine::EngineLog::Warningf("preferences: '{}' holds outfit {}, which does not exist; the default outfit instead",
                                    PlayerPrefKey::SKIN_EQUIP, equip);
        skinEquip = kBoyOutfit;
    }
    choosedSkin = engine::PlayerPrefs::GetInt(PlayerPrefKey::CHOOSED_SKIN, 0);
    LoadUnlocked();
    LoadDictionaryRewards();
}

void OutfitProfiles::SaveUnlocked() const {
    std::vector<std::int32_t> numbers;
    numbers.reserve(skinUnlocked.size());
    for (CharacterType t : skinUnlocked) numbers.push_back(static_cast<std::int32_t>(t));
    PlayerPrefsExtension::SetListInt(PlayerPrefKey::SKIN_UNLOCKED, numbers);
}

void OutfitProfiles::LoadUnlocked() {
    skinUnlocked.clear();
    const std::string text = engine::PlayerPrefs::GetString(PlayerPrefKey::SKIN_UNLOCKED, "");
    if (!text.empty()) {
        ForEachPiece(text, ',', [this](std::string_view piece) {
            std::uint8_t number = 0;
            // A piece may be a number or an outfit's name. The number is tried first; a piece that
            // is neither is skipped without a warning.
            if (PlayerPrefsExtension::TryParseUInt8(piece, number)) {
                if (KnownOutfit(PlayerPrefKey::SKIN_UNLOCKED, number)) skinUnlocked.push_back(static_cast<CharacterType>(number));
            } else if (auto named = ParseEnum<CharacterType>(piece)) {
                skinUnlocked.push_back(*named);
            }
        });
    }
    // Added last and only if missing, so a first start, or a list that lost them, still ends with
    // both and without duplicating them.
    for (CharacterType always : {kBoyOutfit, kGirlOutfit})
        if (std::find(skinUnlocked.begin(), skinUnlocked.end(), always) == skinUnlocked.end())
            skinUnlocked.push_back(always);
}

// Writes type and count pairs in list order: outfit 3 with 2 rewards and outfit 7 with none become
// "3,2;7,0". An empty list is saved as empty text.
void OutfitProfiles::SaveDictionaryRewards() const {
    std::string text;
    for (const auto& [type, count] : skinInfoRewards) {
        if (!text.empty()) text += ';';
        text += std::to_string(static_cast<int>(type));
        text += ',';
        text += std::to_string(count);
    }
    engine::PlayerPrefs::SetString(PlayerPrefKey::SKIN_INFO_REWARDS, text);
}

void OutfitProfiles::LoadDictionaryRewards() {
    skinInfoRewards.clear();
    const std::string text = engine::PlayerPrefs::GetString(PlayerPrefKey::SKIN_INFO_REWARDS, "");
    if (!text.empty()) {
        ForEachPiece(text, ';', [this](std::string_view pair) {
            const std::size_t comma = pair.find(',');
            // A pair needs exactly one comma: "3" and "3,2,1" are both dropped, while the pairs
            // around them still load.
            if (comma == std::string_view::npos || pair.find(',', comma + 1) != std::string_view::npos) return;
            std::uint8_t number = 0;
            std::int32_t count = 0;
            if (!PlayerPrefsExtension::TryParseUInt8(pair.substr(0, comma), number) ||
                !PlayerPrefsExtension::TryParseInt32(pair.substr(comma + 1), count))
                return;
            // Set rather than appended, so a repeated outfit keeps one entry with the last count:
            // "3,1;3,4" leaves 4.
            if (KnownOutfit(PlayerPrefKey::SKIN_INFO_REWARDS, number)) SetRewardCount(static_cast<CharacterType>(number), count);
        });
    }
    // Gives each remaining outfit a count of 0, also one added to the enum after the text was
    // saved. Counts already loaded stay as they are.
    for (const auto& e : EnumEntries<CharacterType>()) {
        if (e.value == kBoyOutfit || e.value == kGirlOutfit) continue;
        if (std::none_of(skinInfoRewards.begin(), skinInfoRewards.end(), [&](const auto& p) { return p.first == e.value; }))
            skinInfoRewards.emplace_back(e.value, 0);
    }
}

// An outfit without an entry reads the same as one with a count of 0.
std::int32_t OutfitProfiles::GetRewardCount(CharacterType type) const {
    for (const auto& [t, count] : skinInfoRewards)
        if (t == type) return count;
    return 0;
}

// Overwrites the existing entry or appends a new one, which keeps a single entry per outfit as
// long as additions go through here.
void OutfitProfiles::SetRewardCount(CharacterType type, std::int32_t count) {
    for (auto& [t, c] : skinInfoRewards)
        if (t == type) {
            c = count;
            return;
        }
    skinInfoRewards.emplace_back(type, count);
}

}  // namespace Tarnwick
