#pragma once
// Brings taken world items back after a while. The operations world items and the map start call;
// the respawn routine itself belongs to the world's own work.
#include <deque>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/core/Item/GlobalItemID.h"

class ItemRespawner : public engine::Component {
public:
    struct Entry {
        GlobalItemID id = GlobalItemID::None;
        double respawnTime = 0;
        engine::Vector3 position;
        engine::Quaternion rotation;
    };

    float checkForRespawnInterval_InSeconds = 1.0f;
    float respawnTime_InSeconds = 300.0f;

    virtual void Init() { started = true; }
    virtual void ReportItemForRespawn(GlobalItemID id, const engine::Vector3& position,
                                      const engine::Quaternion& rotation);

    std::deque<Entry> queue;
    bool started = false;
};

#include "engine/core/Time.h"

inline void ItemRespawner::ReportItemForRespawn(GlobalItemID id, const engine::Vector3& position,
                                                const engine::Quaternion& rotation) {
    queue.push_back({id, engine::Time::timeAsDouble() + respawnTime_InSeconds,
                     position + engine::Vector3(0, 1, 0), rotation});
}
