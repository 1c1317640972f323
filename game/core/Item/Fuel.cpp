#include "game/core/Item/Fuel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/Item/IdConverter.h"
#include "game/core/Managers/GameManager.h"
#include "game/world/ItemRespawner/ItemRespawner.h"

void Fuel::OnDisable() {
    // Only a fuel that was itself switched off was taken; one whose area went dark is still there.
    if (itemRespawner && DisabledOnItsOwn())
        itemRespawner->ReportItemForRespawn(IdConverter::ToGlobalID(fuelID), transform()->position(),
                                            transform()->rotation());
}

void Fuel::ItemReturnPool() {
    if (auto* gm = Tarnwick::GameManager::Instance())
        gm->objectPool.DestroyFuel(fuelID, gameObject());
    else
        gameObject()->SetActive(false);
}
