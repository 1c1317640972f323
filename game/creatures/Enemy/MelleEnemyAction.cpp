/*
 * Turns two named messages into the start and end of a swing; other names return false, and a
 * missing weapon or enemy is skipped.
 */
#include "game/creatures/Enemy/MelleEnemyAction.h"

#include "engine/physics/Collider.h"
#include "game/creatures/Enemy/Enemy.h"

void MelleEnemyAction::OnAttack() {
    if (weapon) weapon->SetEnabled(true);
}

void MelleEnemyAction::OffAttack() {
    if (!enemy) return;
    enemy->IsAttack = false;
    enemy->StopAttack();
}

bool MelleEnemyAction::OnMessage(std::string_view name) {
    if (name == "OnAttack") return OnAttack(), true;
    if (name == "OffAttack") return OffAttack(), true;
    return false;
}
