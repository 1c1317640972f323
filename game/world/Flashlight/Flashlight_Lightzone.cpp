#include "game/world/Flashlight/Flashlight_Lightzone.h"

#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "game/creatures/Boss/Boss.h"
#include "game/creatures/Boss/BossWorld.h"
#include "game/creatures/Boss/States/BossChasingState.h"
#include "game/creatures/Boss/States/BossLightScareState.h"

void Flashlight_Lightzone::Release() {
    if (_currentBoss) _currentBoss->ChangeState<BossChasingState>();
    _currentBoss = nullptr;
}

void Flashlight_Lightzone::ChangeLightZoneState(bool state) {
    if (!state && _currentBoss) Release();
    if (lightSource) lightSource->SetEnabled(state);
    if (lightZoneCollider) lightZoneCollider->SetEnabled(state);
}

void Flashlight_Lightzone::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->CompareTag("Boss") || !bossworld::NightEvents()) return;
    Boss_* boss = other->GetComponentInParent<Boss_>();
    if (!boss) return;
    _currentBoss = boss;
    boss->ChangeState<BossLightScareState>();
}

void Flashlight_Lightzone::OnTriggerExit(engine::Collider* other) {
    if (!other || !other->CompareTag("Boss") || !bossworld::NightEvents()) return;
    Release();
}
