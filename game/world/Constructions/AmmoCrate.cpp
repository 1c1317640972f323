/*
 * Turns the player's entering and leaving of the crate's trigger into one on/off switch, Offer,
 * which drives the outline and the buy button together.
 */
#include "game/world/Constructions/AmmoCrate.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/ui/InGamePanel/InGamePanel.h"
#include "game/ui/UIMainManager/UIMainManager.h"

void AmmoCrate::OnEnable() {
    CraftItemBase::OnEnable();
    // Only the outline is reset here; the button is left alone until the player enters or leaves.
    if (modelOutline) modelOutline->SetEnabled(false);
}

void AmmoCrate::Offer(bool on) {
    if (modelOutline) modelOutline->SetEnabled(on);
    UIMainManager* ui = UIMainManager::Instance();
    if (InGamePanel* hud = ui ? ui->inGamePanel.get() : nullptr) hud->ActivateBuyAmmoButton(on);
}

void AmmoCrate::OnTriggerEnter(engine::Collider* other) {
    if (other && other->gameObject()->CompareTag("Player")) Offer(true);
}

void AmmoCrate::OnTriggerExit(engine::Collider* other) {
    if (other && other->gameObject()->CompareTag("Player")) Offer(false);
}
