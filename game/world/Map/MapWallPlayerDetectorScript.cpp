/*
 * Answers a player entering the trigger with a warning that names the level after the campfire's
 * current one; if the campfire or the warning panel cannot be reached, nothing happens.
 */
#include "game/world/Map/MapWallPlayerDetectorScript.h"

#include <fmt/format.h>

#include "engine/physics/Collider.h"
#include "game/core/Controllers/GameController.h"
#include "game/ui/UIMainManager/UIMainManager.h"

void MapWallPlayerDetectorScript::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->CompareTag("Player")) return;
    auto* hub = Tarnwick::GameController::Instance();
    CampfireScript* campfire = hub ? hub->Campfire() : nullptr;
    UIMainManager* ui = UIMainManager::Instance();
    if (!campfire || !ui || !ui->warningPanel) return;
    // At campfire level 2 the text says 3, whichever wall stands behind this trigger.
    ui->warningPanel->ShowWarning(fmt::format("Upgrade Campfire to level {0} to remove wall", campfire->GetCampfireLevel() + 1),
                                  WarningType::NeedBetterAxe, 2, false, 3, 0.4f);
}
