/*
 * Opens and closes a hinged door, with a key check on Open only; ChangeDoorState toggles without
 * one. Both set doorState themselves and leave the swing and the portal to DoorAnimation.
 */
#include "game/world/Constructions/DoorScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTween.h"
#include "game/core/Controllers/GameController.h"
#include "game/player/CharacterController/pThirdPersonController.h"
#include "game/player/PlayerInventory/PlayerInventory.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "game/ui/WarningPanel/WarningPanel.h"

void DoorScript::Open() {
    if (doorState) return;
    Tarnwick::GameController* hub = Tarnwick::GameController::Instance();
    auto* player = hub ? hub->_pThirdPersonController.get() : nullptr;
    // With NeedKey set, a missing player counts as having no key, so the door stays shut.
    if (NeedKey && (!player || player->currItemRH != GlobalItemID::Key)) {
        UIMainManager* ui = UIMainManager::Instance();
        if (WarningPanel* warning = ui ? ui->warningPanel.get() : nullptr)
            warning->ShowWarningFade("You Need Key", WarningType::NeedBetterAxe, true, 1.0f);
        return;
    }
    doorState = true;
    DoorAnimation(true);
    // hub cannot be null here: a door that needs a key gets this far only with a player, who was
    // found through hub.
    if (NeedKey)
        if (::PlayerInventory* inventory = hub->PlayerInventory()) inventory->ConsumeItem(GlobalItemID::Key);
}

void DoorScript::ChangeDoorState() {
    doorState = !doorState;
    DoorAnimation(doorState);
}

void DoorScript::DoorAnimation(bool status) {
    engine::Transform* t = transform();
    // Ends a swing still under way, so that two tweens do not turn the door at once.
    engine::Tween::KillTarget(t);
    engine::TransformTween::LocalRotate(t, status ? openDoorAngle : closedDoorAngle, 0.5f, engine::RotateMode::Fast)
        .SetEase(status ? engine::Ease::OutQuad : engine::Ease::InQuad);
    if (engine::OcclusionPortal* portal = doorOcclusionPortal.get()) portal->SetOpen(status);
}

void DoorScript::AutoSetPortalValues() {
    engine::BoxCollider* box = doorCollider.get();
    engine::OcclusionPortal* portal = doorOcclusionPortal.get();
    if (!box || !portal) return;
    engine::Transform* bt = box->transform();
    engine::Transform* pt = portal->transform();
    pt->SetRotation(bt->rotation());
    const engine::Vector3 s = bt->lossyScale();
    // A collider of size 1 x 2 x 0.1 under a scale of 2 gives 2 x 4 x 0.2. This is set as a local
    // scale, so it matches the door where the portal's parents are unscaled.
    pt->SetLocalScale({box->size().x * s.x, box->size().y * s.y, box->size().z * s.z});
    pt->SetPosition(bt->TransformPoint(box->center()));
}
