#pragma once
// The player's saved progress, owned by the game manager for the whole process. Read from the
// store once, when made; written back only by Save, which the game manager calls when the
// application pauses and when it quits.
#include <cstdint>
#include <optional>

#include "game/core/Configs/VibraType.h"
#include "game/core/Event/AddCupEvent.h"
#include "game/core/Event/CupChangeEvent.h"
#include "game/core/Event/GoldEvent.h"
#include "game/core/Item/GlobalItemID.h"
#include "game/core/Profiles/AmmoProfiles.h"
#include "game/core/Profiles/OutfitProfiles.h"
#include "game/core/Profiles/PetVehicleProfile.h"
#include "game/core/Profiles/PlayerCupBonusProfile.h"

namespace Tarnwick {

// What cup and gold changes show and play. The profile lives in the loading scene, before the
// interface and the audio exist, so they plug their effects in here; each default does nothing,
// except the sound, which goes to the audio manager when there is one.
class ProfileFeedback {
public:
    virtual ~ProfileFeedback() = default;
    virtual void PlayCupBurst() {}
    virtual void PlayGoldBurst() {}
    virtual void PlayMoneySound();
    virtual void Vibrate(VibraType) {}
};

class PlayerProfiles {
public:
    // Loads every key at once.
    PlayerProfiles();
    // The cup-bonus profile points back at this one.
    PlayerProfiles(const PlayerProfiles&) = delete;
    PlayerProfiles& operator=(const PlayerProfiles&) = delete;

    std::int32_t Level = 1;
    std::int32_t Gold = 50;
    std::int32_t Gem = 0;
    std::int32_t Cup = 0;
    std::int32_t Rank = 1000;
    std::int32_t avaPlayer = 0;
    std::int32_t playerDay = 1;
    std::int32_t campfireExp = 0;
    // A saved fuel beyond this is no fire's: room is left for feeding it.
    static constexpr std::int32_t kMaxCampfireExp = 1'000'000'000;
    std::int32_t campfireLevel = 0;
    // The bench's levels, one model each.
    static constexpr std::int32_t kCraftBenchLevels = 5;
    std::int32_t CraftbenchLevel = 1;
    GlobalItemID CurrleftHand = GlobalItemID::None;
    OutfitProfiles outfitProfile;
    PetVehicleProfile inventoryProfile;
    Hollowmere::PlayerCupBonusProfile playerCupBonusProfile;
    Hollowmere::AmmoProfiles ammoProfile;
    bool IsFirstOpenIOSPlatform = false;
    bool allowCampfireLevelSaving = false;
    bool viewedStory = false;

    // Writes every key and flushes once, so the store holds the whole save or none of it.
    void Save();
    void Load();

    // Adds `cup` (any sign) and raises the cup event. `skipAnimation` holds the cup burst back
    // only for an amount of 0 or less.
    void SetCup(std::int32_t cup, bool skipAnimation);
    // Adds `value` (any sign) and raises the gold event with the new total; a gain also plays
    // the coin sound, the gold burst and a vibration.
    void ChangeGold(std::int32_t value);

    // Null restores the defaults. The caller keeps `feedback` alive while it is set.
    static void SetFeedback(ProfileFeedback* feedback);

    std::int32_t GetCup() const { return Cup; }
    std::int32_t GetRank() const { return Rank; }
    void SetRank(std::int32_t rank) { Rank = rank; }
    std::int32_t GetPlayerDay() const { return playerDay; }
    void ChangePlayerDay(std::int32_t day) { playerDay = day; }
    std::int32_t GetCampfireExp() const { return campfireExp; }
    void ChangeCampfireExp(std::int32_t exp) { campfireExp = exp; }
    std::int32_t GetCampfireLevel() const { return campfireLevel; }
    void ChangeCampfireLevel(std::int32_t level) { campfireLevel = level; }
    // A saved level above the campfire table's last reads as the last (logged).
    void BoundCampfireLevel(std::int32_t lastLevel);
    std::int32_t GetCraftBenchLevel() const { return CraftbenchLevel; }
    void ChangeCraftBenchLevel(std::int32_t level) { CraftbenchLevel = level; }
    bool GetAllowCampfireLevelSaving() const { return allowCampfireLevelSaving; }
    void SetAllowCampfireLevelSaving(bool allow) { allowCampfireLevelSaving = allow; }
    bool GetFirstOpenIosPlatform() const { return IsFirstOpenIOSPlatform; }
    void SetFirstOpenIosPlatform(bool first) { IsFirstOpenIOSPlatform = first; }

private:
    std::optional<GoldEvent> goldEvent;
    std::optional<CupChangeEvent> cupChangeEvent;
    std::optional<AddCupEvent> addCupEvent;
};

}  // namespace Tarnwick
