#include "game/world/Flashlight/Flashlight_Lightzone.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "game/creatures/Boss/Boss.h"
#include "game/creatures/Boss/BossWorld.h"
#include "game/creatures/Boss/States/BossChasingState.h"
#include "game/creatures/Boss/States/BossLightScareState.h"

// Only a boss the beam still holds goes back to the hunt: one escaping at dawn, or back in its
// pool, keeps what it is doing.
void Flashlight_Lightzone::Release(Boss_* boss) {
    if (!boss || !boss->gameObject() || !boss->gameObject()->activeInHierarchy()) return;
    if (boss->states().IsCurrent<BossLightScareState>()) boss->ChangeState<BossChasingState>();
}

void Flashlight_Lightzone::Forget(Boss_* boss) {
    std::erase_if(_currentBoss, [boss](const engine::Ref<Boss_>& b) { return !b || b.get() == boss; });
}

void Flashlight_Lightzone::ChangeLightZoneState(bool state) {
    if (!state && !_currentBoss.empty()) {
        auto held = std::move(_currentBoss);
        _currentBoss.clear();
        for (const auto& b : held) Release(b.get());
    }
    if (lightSource) lightSource->SetEnabled(state);
    if (lightZoneCollider) lightZoneCollider->SetEnabled(state);
}

void Flashlight_Lightzone::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->CompareTag("Boss") || !bossworld::NightEvents()) return;
    Boss_* boss = other->GetComponentInParent<Boss_>();
    if (!boss) return;
    Forget(boss);
    _currentBoss.emplace_back(boss);
    boss->ChangeState<BossLightScareState>();
}

void Flashlight_Lightzone::OnTriggerExit(engine::Collider* other) {
    if (!other || !other->CompareTag("Boss")) return;
    Boss_* boss = other->GetComponentInParent<Boss_>();
    if (!boss) return;
    // After the night a boss that walks out is only forgotten.
    if (bossworld::NightEvents()) Release(boss);
    Forget(boss);
}
