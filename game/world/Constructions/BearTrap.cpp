/*
 * Springs the trap on the first enemy or boss that touches it, then removes it from the product
 * registry and hands its object to the pool. sprung_ blocks further hits in between, and OnEnable
 * clears it, so an object enabled again is armed again.
 */
#include "game/world/Constructions/BearTrap.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Item/IdConverter.h"
#include "game/core/Managers/AudioManager.h"
#include "game/core/Managers/GameManager.h"
#include "game/core/Profiles/PrefsFlushScope.h"
#include "game/creatures/Enemy/Enemy.h"
#include "game/world/Constructions/ProductManager.h"

void BearTrap::OnTriggerEnter(engine::Collider* other) {
    // The boss carries its own tag; a second creature in the same step finds the trap gone.
    if (sprung_ || !other) return;
    engine::GameObject* go = other->gameObject();
    if (!go->CompareTag("Enemy") && !go->CompareTag("Boss")) return;
    // The tag is tested on the object that was touched, but the Enemy may sit on a parent of it.
    Enemy* enemy = go->GetComponentInParent<Enemy>();
    if (!enemy) return;
    enemy->Stun(5);
    if (auto* audio = Tarnwick::AudioManager::Instance()) audio->PlaySound(Tarnwick::SoundType::bearTrap);
    testTrap();
}

void BearTrap::testTrap() {
    sprung_ = true;
    // Lives to the end of the function, so the registry changes and the hand-over to the pool all
    // happen inside this scope.
    Tarnwick::PrefsFlushScope scope;
    Tarnwick::GameController* hub = Tarnwick::GameController::Instance();
    if (ProductManager* registry = hub ? hub->productManager.get() : nullptr) {
        registry->RemoveQty(craftItemId);
        // The position is read here, before the object goes to the pool below.
        registry->RemoveProduct(craftItemId, transform()->position(), 0.001f);
    }
    if (Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance())
        gm->objectPool.DestroyContruction(IdConverter::ToGlobalID(craftItemId), gameObject());
}
