/*
 * Loads a construction's table row and runs the effects its subclass installs. The row is loaded
 * on first need and refreshed by each CraftItemSelfUpdate event.
 */
#include "game/world/Constructions/CraftItemBase.h"

#include "game/core/Managers/GameManager.h"
#include "packages/core/EventManager/EventManager.h"

void CraftItemBase::OnEnable() {
    if (firstTimeSetup) {
        ProcessItemEffectForUse();
        ProcessItemReverseEffect();
        firstTimeSetup = false;
    }
    Ostrel::Core::EventManager::Instance().AddListener<CraftItemSelfUpdate>(this, &CraftItemBase::UpdateCraftItemData);
}

void CraftItemBase::OnDisable() {
    Ostrel::Core::EventManager::Instance().RemoveListener<CraftItemSelfUpdate>(this, &CraftItemBase::UpdateCraftItemData);
}

void CraftItemBase::LoadRow() {
    if (dataUpdated) return;
    CraftItemSelfUpdate none(0);
    UpdateCraftItemData(none);
    // Set even when the table has no row, so users of contructionData must still check that it
    // holds one. An Init override has to call LoadRow, or the flag stays false.
    dataUpdated = true;
}

void CraftItemBase::Init() { LoadRow(); }

void CraftItemBase::UpdateCraftItemData(CraftItemSelfUpdate&) {
    Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance();
    const RawContruction* row = gm ? gm->GetContructionData(craftItemId) : nullptr;
    if (row)
        contructionData = *row;
    else
        contructionData.reset();
}

void CraftItemBase::ActivateItemEffect() {
    // Init comes first because a subclass may install itemEffect there, as Bed does.
    if (!dataUpdated) Init();
    if (itemEffect) itemEffect();
}

void CraftItemBase::DeactivateItemEffect() {
    if (!dataUpdated) Init();
    if (itemUndoEffect) itemUndoEffect();
}
