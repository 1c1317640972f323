/*
 * Holds the player's saved state and keeps it in step with the preferences store. Construction
 * loads everything at once; Save writes the sub-profiles and then its own values, and flushes once
 * at the end. Load replaces several out-of-range numbers with usable ones and logs a warning,
 * since they serve as table rows or enum members later. SetCup and ChangeGold change the totals in
 * memory, play effects through the current ProfileFeedback and raise an event, but they store
 * nothing until Save is called.
 */
#include <algorithm>
#include "game/core/Profiles/PlayerProfiles.h"

#include "engine/core/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/Managers/AudioManager.h"
#include "game/core/Profiles/PlayerPrefKey.h"
#include "game/core/Profiles/PlayerPrefsExtension.h"
#include "game/core/Profiles/SaturatingAdd.h"
#include "packages/core/EventManager/EventManager.h"

namespace Tarnwick {

using engine::PlayerPrefs;

namespace {

// Levels and days are looked up in tables by number; a stored value below the first row reads
// as the key's default.
std::int32_t AtLeast(std::string_view key, std::int32_t lowest, std::int32_t fallback) {
    // A stored day of 0 with a lowest day of 1 reads as the fallback 1. The replacement is not
    // written back here; it reaches the store with the next save.
    const std::int32_t v = PlayerPrefs::GetInt(key, fallback);
    if (v >= lowest) return v;
    engine::EngineLog::Warningf("preferences: '{}' holds {}; using {}", key, v, fallback);
    return fallback;
}

// The bench has one model per level: a level above the last shows none. The bounded value is
// written back at once.
std::int32_t Within(std::string_view key, std::int32_t lowest, std::int32_t highest, std::int32_t fallback) {
    // The lower bound goes first, so a number that is too low becomes the fallback, while one that
    // is too high becomes `highest`.
    const std::int32_t v = AtLeast(key, lowest, fallback);
    if (v <= highest) return v;
    engine::EngineLog::Warningf("preferences: '{}' holds {}; using {}", key, v, highest);
    PlayerPrefs::SetInt(key, highest);
    return highest;
}

// Returns a reference to the pointer itself so that SetFeedback can assign through it. The local
// static is ready at first use, whatever the order in which other statics are set up.
ProfileFeedback*& CurrentFeedback() {
    static ProfileFeedback* current = nullptr;
    return current;
}

// Falls back to a default object when none is installed, so callers need no null test.
ProfileFeedback& Feedback() {
    static ProfileFeedback defaults;
    ProfileFeedback* current = CurrentFeedback();
    return current ? *current : defaults;
}

}  // namespace

void ProfileFeedback::PlayMoneySound() {
    // Without an audio manager the sound is skipped.
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundType::moneyCollect);
}

// The object is not owned: it must outlive its use here or be replaced first. Passing null brings
// back the defaults. The setting is shared by all profiles, not kept per instance.
void PlayerProfiles::SetFeedback(ProfileFeedback* feedback) { CurrentFeedback() = feedback; }

// The bonus profile merely stores the owner's address at this point, so handing it a half-built
// object does no harm. Load runs in the body, when all members exist.
PlayerProfiles::PlayerProfiles() : playerCupBonusProfile(*this) { Load(); }

void PlayerProfiles::Save() {
    // The sub-profiles' own flushes are held back: a crash between them would keep bonuses
    // marked as paid without the cups they paid.
    outfitProfile.Save();
    inventoryProfile.OtherSave(false);
    playerCupBonusProfile.SaveCupBonusProfile(false);
    ammoProfile.SaveAmmo(false);
    PlayerPrefsExtension::SetBool(PlayerPrefKey::FIRST_OPEN_IOS, IsFirstOpenIOSPlatform);
    PlayerPrefs::SetInt(PlayerPrefKey::LEVEL, Level);
    PlayerPrefs::SetInt(PlayerPrefKey::GOLD, Gold);
    PlayerPrefs::SetInt(PlayerPrefKey::CUP, Cup);
    PlayerPrefs::SetInt(PlayerPrefKey::RANK, Rank);
    PlayerPrefs::SetInt(PlayerPrefKey::GEM, Gem);
    PlayerPrefs::SetInt(PlayerPrefKey::AVA_PLAYER, avaPlayer);
    PlayerPrefs::SetInt(PlayerPrefKey::CrafBench, CraftbenchLevel);
    PlayerPrefs::SetInt(PlayerPrefKey::PLAYER_DAY, playerDay);
    PlayerPrefs::SetInt(PlayerPrefKey::CAMPFIRE_EXP, campfireExp);
    PlayerPrefs::SetInt(PlayerPrefKey::CAMPFIRE_LEVEL, campfireLevel);
    PlayerPrefsExtension::SetBool(PlayerPrefKey::ALLOW_SAVING_CAMPFIRE_LEVEL, allowCampfireLevelSaving);
    PlayerPrefs::SetInt(PlayerPrefKey::ItemLH, static_cast<std::int32_t>(CurrleftHand));
    PlayerPrefsExtension::SetBool(PlayerPrefKey::VIEWED_STORY, viewedStory);
    // The single flush for all the keys above, including the outfit keys, which outfitProfile.Save
    // leaves unflushed. A key set after this line would have to wait for another flush.
    PlayerPrefs::Save();
}

void PlayerProfiles::Load() {
    outfitProfile.Load();
    inventoryProfile.LoadData();
    // Restores the record of paid bonuses and pays nothing. Catching up on unlocked things needs
    // the game data and is left to AdditionalLoadingProcess.
    playerCupBonusProfile.LoadCupBonusProfile();
    ammoProfile.LoadAmmo();
    // The defaults in these calls are what a new player starts with, such as 50 gold and rank
    // 1000.
    Gold = PlayerPrefs::GetInt(PlayerPrefKey::GOLD, 50);
    Gem = PlayerPrefs::GetInt(PlayerPrefKey::GEM, 0);
    Cup = PlayerPrefs::GetInt(PlayerPrefKey::CUP, 0);
    Rank = PlayerPrefs::GetInt(PlayerPrefKey::RANK, 1000);
    Level = PlayerPrefs::GetInt(PlayerPrefKey::LEVEL, 1);
    // Only ever tested for being non-zero: kept as stored.
    avaPlayer = PlayerPrefs::GetInt(PlayerPrefKey::AVA_PLAYER, 0);
    IsFirstOpenIOSPlatform = PlayerPrefsExtension::GetBool(PlayerPrefKey::FIRST_OPEN_IOS);
    const std::int32_t leftHand = PlayerPrefs::GetInt(PlayerPrefKey::ItemLH, static_cast<std::int32_t>(GlobalItemID::None));
    // The range is tested before the cast, so that a large number cannot wrap into a valid item.
    if (leftHand >= 0 && leftHand <= 255 && IsDefined(static_cast<GlobalItemID>(leftHand))) {
        CurrleftHand = static_cast<GlobalItemID>(leftHand);
    } else {
        engine::EngineLog::Warningf("preferences: '{}' holds item {}, which does not exist; the left hand is empty",
                                    PlayerPrefKey::ItemLH, leftHand);
        CurrleftHand = GlobalItemID::None;
    }
    allowCampfireLevelSaving = PlayerPrefsExtension::GetBool(PlayerPrefKey::ALLOW_SAVING_CAMPFIRE_LEVEL);
    playerDay = AtLeast(PlayerPrefKey::PLAYER_DAY, 1, 1);
    campfireExp = PlayerPrefs::GetInt(PlayerPrefKey::CAMPFIRE_EXP, 0);
    // Both ends are allowed values: -5 becomes 0, and anything above kMaxCampfireExp becomes that
    // maximum.
    if (campfireExp < 0 || campfireExp > kMaxCampfireExp) {
        const std::int32_t bounded = std::clamp(campfireExp, 0, kMaxCampfireExp);
        engine::EngineLog::Warningf("preferences: '{}' holds {}; using {}", PlayerPrefKey::CAMPFIRE_EXP, campfireExp, bounded);
        campfireExp = bounded;
    }
    // Bounded from below only, because the last level is not known here; BoundCampfireLevel
    // applies the upper bound once a caller can supply it.
    campfireLevel = AtLeast(PlayerPrefKey::CAMPFIRE_LEVEL, 0, 0);
    viewedStory = PlayerPrefsExtension::GetBool(PlayerPrefKey::VIEWED_STORY);
    CraftbenchLevel = Within(PlayerPrefKey::CrafBench, 1, kCraftBenchLevels, 1);
}

// Meant to run after Load, which would put the stored level back. With a last level of 10, a
// stored 12 becomes 10 and a 7 stays; the store keeps the old number until the next Save.
void PlayerProfiles::BoundCampfireLevel(std::int32_t lastLevel) {
    if (campfireLevel <= lastLevel) return;
    engine::EngineLog::Warningf("preferences: '{}' holds {}, above the last campfire level; using {}",
                                PlayerPrefKey::CAMPFIRE_LEVEL, campfireLevel, lastLevel);
    campfireLevel = lastLevel;
}

void PlayerProfiles::SetCup(std::int32_t cup, bool skipAnimation) {
    // The total changes before the event is raised, so a listener that reads Cup sees the new
    // value: 40 cups plus 5 reads as 45.
    Cup = SaturatingAdd(Cup, cup);
    if (cup > 0 || !skipAnimation) Feedback().PlayCupBurst();
    // The event objects are created on the first call and reused afterwards.
    if (!cupChangeEvent) cupChangeEvent.emplace();
    cupChangeEvent->Cup = Cup;
    if (!addCupEvent) addCupEvent.emplace();
    Ostrel::Core::EventManager::Instance().Raise(*addCupEvent);
}

void PlayerProfiles::ChangeGold(std::int32_t value) {
    // Sound, burst and vibration accompany gains alone. Spending, a negative `value`, is silent
    // but still changes the total and raises the event.
    if (value > 0) {
        ProfileFeedback& feedback = Feedback();
        feedback.PlayMoneySound();
        feedback.PlayGoldBurst();
        feedback.Vibrate(VibraType::all);
    }
    Gold = SaturatingAdd(Gold, value);
    if (!goldEvent) goldEvent.emplace();
    // Filled just before raising, so the event carries the total after the change rather than the
    // amount added. The next change overwrites the same object.
    goldEvent->Gold = Gold;
    Ostrel::Core::EventManager::Instance().Raise(*goldEvent);
}

}  // namespace Tarnwick
