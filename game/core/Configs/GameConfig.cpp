#include "game/core/Configs/GameConfig.h"

#include "engine/core/Debug.h"

PlayerType GameConfig::GetPlayerType(CharacterType type) const {
    if (!_cache) BuildCache();
    if (auto it = _cache->find(type); it != _cache->end()) return it->second;
    engine::Debug::LogErrorFormat("[SkinMap] Missing PlayerType for {0}", ToString(type));
    return PlayerType{};
}

void GameConfig::BuildCache() const {
    _cache.emplace();
    _cache->reserve(entries.size());
    for (const auto& entry : entries) {
        // The first entry of an outfit wins.
        if (!_cache->emplace(entry.characterType, entry.playerType).second)
            engine::Debug::LogErrorFormat("[SkinMap] Duplicate key: {0}", ToString(entry.characterType));
    }
}
