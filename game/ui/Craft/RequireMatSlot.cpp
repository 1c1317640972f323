/*
 * Fills one material row from the inventory and the game data, and routes its tooltip taps through
 * the craft panel. A tap sends Index to the panel instead of opening the tooltip here;
 * ShowToolTips and HideToolTip do the switching. SetInfor reads the owned count once, so it has to
 * run again after the inventory changes.
 */
#include "game/ui/Craft/RequireMatSlot.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Item/IdConverter.h"
#include "game/core/Managers/GameManager.h"
#include "game/ui/UIMainManager/UIMainManager.h"

void RequireMatSlot::Start() {
    if (bound_ || !showToolTipsBtn) return;
    engine::Ref<RequireMatSlot> self(this);
    showToolTipsBtn->onClick.AddListener([self] {
        if (self) self->OnClick();
    });
    bound_ = true;
}

void RequireMatSlot::OnClick() {
    if (UIMainManager* root = UIMainManager::Instance(); root && root->craftPanel) root->craftPanel->ShowToolTip(Index);
}

void RequireMatSlot::SetInfor(const RawRequiredMaterial& row) {
    Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance();
    Tarnwick::GameController* hub = Tarnwick::GameController::Instance();
    ::PlayerInventory* inventory = hub ? hub->PlayerInventory() : nullptr;
    if (icon && gm) icon->SetSprite(gm->GetItemSprite(row.matID));
    currentQty = row.Qty;
    const int owned = inventory ? inventory->GetCount(row.matID) : 0;
    if (qty) {
        // Owning 3 of a needed 5 reads "3/5"; without an inventory the count is 0 and the colour
        // is notEnoughColor.
        qty->SetText(std::to_string(owned) + "/" + std::to_string(row.Qty));
        qty->SetColor(inventory && inventory->EnoughQuantity(row) ? enoughColor : notEnoughColor);
    }
    // A refilled row must not go on showing the tooltip of its previous material.
    HideToolTip();
    // A material without a construction row of its name (a carrot) has no description.
    std::string description;
    if (gm)
        if (auto product = IdConverter::TryConvert<ProductID>(row.matID))
            if (const RawContruction* c = gm->GetContructionData(*product)) description = c->Description;
    // Set even when empty, which clears the description left by an earlier material.
    if (toolTip_Text) toolTip_Text->SetText(description);
}

void RequireMatSlot::ShowToolTips() {
    if (engine::GameObject* t = Tooltip.get()) t->SetActive(true);
}

void RequireMatSlot::HideToolTip() {
    if (engine::GameObject* t = Tooltip.get()) t->SetActive(false);
}
