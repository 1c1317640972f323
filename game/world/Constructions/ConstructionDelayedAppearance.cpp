/*
 * Shows or hides a building, through its placeholder if it has one, and switches its listed
 * colliders.
 */
#include "game/world/Constructions/ConstructionDelayedAppearance.h"

void ConstructionDelayedAppearance::ChangeVisility(bool visible) {
    if (engine::GameObject* fake = fakeObject.get()) {
        // With a placeholder only that object is switched, the opposite way to the building, whose
        // own object keeps its state.
        fake->SetActive(!visible);
        return;
    }
    gameObject()->SetActive(visible);
}

void ConstructionDelayedAppearance::ChangePartsColliders(bool on) {
    // Reaches only the colliders listed earlier; those destroyed since are skipped.
    for (const auto& ref : constructionPartsColliders)
        if (engine::Collider* c = ref.get()) c->SetEnabled(on);
}

void ConstructionDelayedAppearance::CollectColliders() {
    constructionPartsColliders.clear();
    for (engine::Collider* c : gameObject()->GetComponentsInChildren<engine::Collider>(true))
        constructionPartsColliders.emplace_back(c);
}
