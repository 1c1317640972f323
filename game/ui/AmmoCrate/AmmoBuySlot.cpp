/*
 * Builds one row of the shop and carries out its purchase. Init stores what is sold, spawns one
 * cost row for each material and then counts the player's stock to set the button. A tap counts
 * the stock again, takes the materials, adds the ammunition and has the panel refresh every row.
 */
#include "game/ui/AmmoCrate/AmmoBuySlot.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Managers/GameManager.h"
#include "game/core/Profiles/PrefsFlushScope.h"
#include "game/ui/AmmoCrate/AmmoCratePanel.h"
#include "game/ui/Effects/ParticleImageController.h"

void AmmoBuySlot::Init(AmmoType type, int packSize, const std::string& name, const Sprite& sprite, AmmoCratePanel* panel) {
    std::string caption = name;
    // Underscores become spaces, so a name like A_B is shown as "A B".
    std::replace(caption.begin(), caption.end(), '_', ' ');
    if (txtAmmoTypeName) txtAmmoTypeName->SetText(caption);
    ammoCratePanelRef = panel;
    ammoIncrementOnBuying = packSize;
    ammoTypeForSelling = type;
    if (ammoIcon) ammoIcon->SetSprite(sprite);
    if (Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance()) costs = gm->GetAmmoCost(type);
    ProcessSpawningCost();
    SetInfo();
    // The listener is added once, since a second one would make a single tap buy twice.
    if (!bound_ && btnBuy) {
        engine::Ref<AmmoBuySlot> self(this);
        btnBuy->onClick.AddListener([self] {
            if (self) self->BuyAmmoFunction();
        });
        bound_ = true;
    }
}

void AmmoBuySlot::ProcessSpawningCost() {
    for (const auto& [item, amount] : costs) {
        engine::GameObject* go = ammoCostPrefab ? engine::Instantiate(ammoCostPrefab, ammoCostHolder.get()) : nullptr;
        AmmoCost* cost = go ? go->GetComponent<AmmoCost>() : nullptr;
        if (!cost) continue;
        tempAmmoCostRef = cost;
        cost->itemID = item;
        cost->requiredAmount = amount;
        // This draws the row with 0 owned. SetInfo, called next by Init, replaces that with the
        // real count.
        cost->ProcessData();
        spawnedAmmoCosts.emplace_back(cost);
    }
}

// The cost rows must recount first, because AllowBuying reads the amounts they stored.
void AmmoBuySlot::SetInfo() {
    for (const auto& cost : spawnedAmmoCosts)
        if (cost) cost->CheckPlayerInventory();
    if (btnBuy) btnBuy->SetInteractable(AllowBuying());
}

// An empty list passes, and so does a reference that no longer holds a row.
bool AmmoBuySlot::AllowBuying() const {
    return std::all_of(spawnedAmmoCosts.begin(), spawnedAmmoCosts.end(),
                       [](const engine::Ref<AmmoCost>& c) { return !c || c->IsCostSatisfied(); });
}

void AmmoBuySlot::BuyAmmoFunction() {
    // A button left enabled by a stale refresh must not buy without the materials.
    SetInfo();
    if (!AllowBuying()) return;
    {
        // The paid items and the ammunition reach the store together.
        Tarnwick::PrefsFlushScope flush;
        ProcessPayingCost();
    }
    // The whole panel refreshes because other rows may be priced in the materials just spent.
    if (AmmoCratePanel* panel = ammoCratePanelRef.get()) panel->UpdateAllSlotsInfo();
}

// Does not check the stock itself: BuyAmmoFunction must have found every cost met before calling
// it.
void AmmoBuySlot::ProcessPayingCost() {
    Tarnwick::GameController* hub = Tarnwick::GameController::Instance();
    ::PlayerInventory* inventory = hub ? hub->PlayerInventory() : nullptr;
    if (inventory)
        for (const auto& cost : spawnedAmmoCosts)
            if (cost) inventory->ConsumeItem(cost->itemID, cost->requiredAmount);
    if (Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance(); gm && gm->PlayerProfile())
    {
        Hollowmere::AmmoProfiles& ammo = gm->PlayerProfile()->ammoProfile;
        ammo.EditAmmoCount(ammoTypeForSelling, ammoIncrementOnBuying, true);
        // Written with the items paid, not at quit.
        ammo.SaveAmmo(false);
        Tarnwick::PrefsFlushScope::RequestFlush();
    }
    if (ParticleImageController* effects = ParticleImageController::Instance()) effects->PlayAmmoAttaction(ammoTypeForSelling);
}
