#pragma once
// The outfits part of the saved profile: unlocked outfits, the equipped one and the rewarded
// videos watched toward each.
#include <cstdint>
#include <utility>
#include <vector>

#include "game/core/ScriptData/CharacterType.h"

namespace Tarnwick {

class OutfitProfiles {
public:
    // Outfits every player owns: the boy's and the girl's.
    static constexpr CharacterType kBoyOutfit = static_cast<CharacterType>(0);
    static constexpr CharacterType kGirlOutfit = static_cast<CharacterType>(8);

    std::vector<CharacterType> skinUnlocked;
    CharacterType skinEquip = kBoyOutfit;
    // Kept in insertion order, which is the order the counts are saved in.
    std::vector<std::pair<CharacterType, std::int32_t>> skinInfoRewards;
    std::int32_t choosedSkin = 0;

    // Writes without a flush; the saved profile flushes.
    void Save() const;
    void Load();
    void SaveDictionaryRewards() const;
    void LoadDictionaryRewards();

    // The count toward an outfit; 0 for an outfit without an entry.
    std::int32_t GetRewardCount(CharacterType type) const;
    // Replaces the count, adding an entry at the end for a new outfit.
    void SetRewardCount(CharacterType type, std::int32_t count);

private:
    void SaveUnlocked() const;
    void LoadUnlocked();
};

}  // namespace Tarnwick
