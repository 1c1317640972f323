/*
 * Finds an outfit's body through a map built on first use, and copies the interstitial timings
 * into the ad manager.
 */
#include "game/core/Configs/GameConfig.h"

#include "engine/core/Debug.h"
#include "packages/ads/AdManager.h"

PlayerType GameConfig::GetPlayerType(CharacterType type) const {
    if (!_cache) BuildCache();
    if (auto it = _cache->find(type); it != _cache->end()) return it->second;
    engine::Debug::LogErrorFormat("[SkinMap] Missing PlayerType for {0}", ToString(type));
    return PlayerType{};
}

void GameConfig::BuildCache() const {
    // Fills the optional even when there are no entries, so the build is not repeated on each
    // lookup.
    _cache.emplace();
    _cache->reserve(entries.size());
    for (const auto& entry : entries) {
        // The first entry of an outfit wins.
        if (!_cache->emplace(entry.characterType, entry.playerType).second)
            engine::Debug::LogErrorFormat("[SkinMap] Duplicate key: {0}", ToString(entry.characterType));
    }
}

void GameConfig::SetAdsInterCappingNormal() {
    if (auto* ads = Vantor::Ads::AdManager::Instance()) ads->adsConfig.interAdsIntervalTime = static_cast<float>(inter_capping);
}

// Without an ad manager the timings are not kept for later, so this has to be called once the
// manager exists to have an effect on it.
void GameConfig::GetRemoteConfig() {
    if (auto* ads = Vantor::Ads::AdManager::Instance()) {
        ads->adsConfig.interAdsIntervalTime = static_cast<float>(inter_capping);
        ads->adsConfig.interAfterRewardTime = static_cast<float>(inter_after_reward_time);
    }
    is_ios = false;
    engine::Debug::Log(std::string("<color=yellow>ios:") + (is_ios ? "True" : "False") + "</color>");
}
