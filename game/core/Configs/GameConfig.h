#pragma once
// Game settings: interstitial settings, vehicles, and which body each outfit is worn on.
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/core/Configs/CharacterPlayerTypeEntry.h"
#include "game/core/Configs/PlayerType.h"
#include "game/core/Configs/VehicleInfo.h"
#include "game/core/ScriptData/CharacterType.h"
#include "game/core/ScriptData/VehicleType.h"

class GameConfig {
public:
    bool isHideUI = false;                 // not read
    bool isHideAdsBreak = false;           // the ad-break timer ends without its popup
    bool allowFruitSpawnOnBushes = false;  // no effect
    int inter_start_level = 0;             // player level from which interstitials are shown
    int inter_capping = 0;                 // seconds between interstitials
    int inter_after_reward_time = 0;       // seconds without interstitials after a rewarded video
    bool is_ios = false;
    std::string storeAddress;               // the store's web host, with its scheme
    std::string packageName;                // the application's identifier in the store
    std::map<VehicleType, VehicleInfo> vehicleInfoDict;
    std::map<VehicleType, engine::Vector3> vehicleBotPostionDict;  // not read
    std::vector<CharacterType> girlCharacters;  // outfits worn on the girl's body
    std::vector<CharacterPlayerTypeEntry> entries;

    // The body of an outfit; body 0 with a logged error when the outfit has no entry. The
    // lookup is built from `entries` on the first call and never rebuilt.
    PlayerType GetPlayerType(CharacterType type) const;
    // Copies the interstitial settings into the advertisement facade and clears `is_ios`.
    void GetRemoteConfig();
    // Puts the interstitial interval back to `inter_capping`.
    void SetAdsInterCappingNormal();

private:
    void BuildCache() const;

    mutable std::optional<std::unordered_map<CharacterType, PlayerType>> _cache;
};
