/*
 * Decides whether a ghost construction is free to be placed and shows the answer through its
 * material and the put-down button. Trigger callbacks only stamp the physics time of a contact;
 * Update then compares that stamp with the current step. Overlaps are not counted in and out, so a
 * collider that vanishes without an exit callback cannot leave the ghost blocked.
 */
#include "game/player/Construction/FakeContruction.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/core/Controllers/GameController.h"
#include "game/player/Construction/PlayerContruction.h"
#include "game/ui/InGamePanel/InGamePanel.h"
#include "game/ui/UIMainManager/UIMainManager.h"

namespace {
constexpr int kGroundLayer = 3;
}

bool FakeContruction::Counts(const engine::Collider* other) const {
    if (!other || other->isTrigger()) return false;
    const engine::GameObject* go = other->gameObject();
    if (go->layer() == kGroundLayer) return false;
    Tarnwick::GameController* hub = Tarnwick::GameController::Instance();
    const auto* player = hub ? hub->_pThirdPersonController.get() : nullptr;
    return !(player && go->transform()->IsChildOf(player->transform()));
}

void FakeContruction::Touch(engine::Collider* other) {
    if (!Counts(other)) return;
    lastTouch_ = engine::Time::fixedTime();
    touched_ = true;
}

void FakeContruction::OnTriggerExit(engine::Collider* other) {
    // The look follows at the next frame, from whatever still stays inside.
    (void)other;
}

// A ghost shown again must not inherit a contact from its last showing.
void FakeContruction::OnEnable() {
    touched_ = false;
    lastTouch_ = -1.0;
}

// Exact equality works because both values come from the same physics clock. A contact stamped at
// 1.00 blocks every frame until the next step moves the clock to 1.02; without a new contact
// there, the ghost is free.
bool FakeContruction::Blocked() const { return touched_ && lastTouch_ == engine::Time::fixedTime(); }

void FakeContruction::Refresh() {
    const bool blocked = Blocked();
    PlayerContruction* owner = playerContruction.get();
    if (engine::MeshRenderer* mesh = meshRenderer.get(); mesh && owner) {
        const auto& look = blocked ? owner->red : owner->green;
        if (look && mesh->sharedMaterial() != look) mesh->SetSharedMaterial(look);
    }
    UIMainManager* ui = UIMainManager::Instance();
    InGamePanel* hud = ui ? ui->inGamePanel.get() : nullptr;
    engine::Button* button = hud ? hud->btnPutDown.get() : nullptr;
    if (!button) return;
    const bool shown = !blocked && owner && owner->isHoldingContruction;
    if (button->gameObject()->activeSelf() != shown) button->gameObject()->SetActive(shown);
}
