/*
 * Draws one product of the craft list and passes a tap on to the craft panel. SetInfor keeps a
 * copy of the product, and Selected hands that copy to the panel before switching on the row's own
 * highlight. UnSelected switches off this row's highlight alone, so moving the selection means
 * calling it on the old row.
 */
#include "game/ui/Craft/CraftSlot.h"

#include "engine/core/GameObject.h"
#include "game/core/Managers/GameManager.h"
#include "game/ui/UIMainManager/UIMainManager.h"

Sprite CraftSlot::CraftIcon(ProductID id) {
    Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance();
    if (!gm) return {};
    for (const CraftSprite& s : gm->data.spriteData.IconCraft)
        if (s.id == id) return s.itemSprite;
    return {};
}

void CraftSlot::Start() {
    // The flag keeps a second Start from adding a second listener; without a button it stays
    // false, so a later Start can still bind.
    if (bound_ || !button) return;
    engine::Ref<CraftSlot> self(this);
    button->onClick.AddListener([self] {
        if (self) self->Selected();
    });
    bound_ = true;
}

void CraftSlot::SetInfor(const RawProduct& product) {
    tempProduct = product;
    if (Icon) Icon->SetSprite(CraftIcon(product.productID));
    if (caption) caption->SetText(product.ProductName);
}

void CraftSlot::Selected() {
    UIMainManager* root = UIMainManager::Instance();
    CraftPanel* panel = root ? root->craftPanel.get() : nullptr;
    if (panel) {
        panel->HideAllToolTips();
        panel->SelectSlot(tempProduct.productID);
        panel->ShowProductDetail(tempProduct);
    }
    if (engine::GameObject* s = _select.get(); s && !s->activeSelf()) s->SetActive(true);
}

void CraftSlot::UnSelected() {
    if (UIMainManager* root = UIMainManager::Instance(); root && root->craftPanel) root->craftPanel->HideAllToolTips();
    if (engine::GameObject* s = _select.get()) s->SetActive(false);
}

void CraftSlot::SetLock(bool isLock) {
    // UnLock is the inverse of the argument: SetLock(true) stores false and shows both overlays.
    UnLock = !isLock;
    if (engine::GameObject* l = Lock.get()) l->SetActive(isLock);
    if (engine::GameObject* d = Dark.get()) d->SetActive(isLock);
}
