/*
 * Builds the craft rows once, keeps one product selected, and decides whether it can be made and
 * makes it. A selection rests on two pieces of shared state: SelectSlot sets currentProductID and
 * ShowProductDetail loads curentMat. The material rows, the button's sprite, the checks and the
 * crafting itself all read them, so both must describe the same product. Craft passes the result
 * to the bench or the inventory, then takes the materials and refreshes the display. Each opening
 * brings the locks up to date with the bench level before the row is selected again.
 */
#include "game/ui/Craft/CraftPanel.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Item/IdConverter.h"
#include "game/core/Managers/GameManager.h"
#include "game/core/Profiles/PrefsFlushScope.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "game/world/Constructions/ProductManager.h"
#include "game/world/CraftBench/Craft_Bench.h"
#include "packages/tracking/TrackingManager.h"

using Tarnwick::GameController;
using Tarnwick::GameManager;

Craft_Bench* CraftPanel::Bench() {
    GameController* hub = GameController::Instance();
    return hub ? hub->craftBench.get() : nullptr;
}

int CraftPanel::BenchLevel() {
    Craft_Bench* bench = Bench();
    // Without a bench the level counts as 1, so only products of craft level 1 or lower pass the
    // level test.
    return bench ? bench->currentLevel : 1;
}

const RawProduct* CraftPanel::CurrentProduct() const {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->GetProductData(currentProductID) : nullptr;
}

// ------------------------------------------------------------------ set-up

void CraftPanel::SetInfor() {
    // Init comes ahead of the guard, so a later call can still build the rows if the first found
    // no game manager. The listeners and keys below are bound just once.
    Init();
    if (bound_) return;
    bound_ = true;
    engine::Ref<CraftPanel> self(this);
    if (engine::Button* close = closeBtn.get()) close->onClick.AddListener([self] {
        if (!self) return;
        self->Hide();
        self->HideAllToolTips();
    });
    if (engine::Button* craft = CraftBtn.get()) craft->onClick.AddListener([self] {
        if (self) self->Craft();
    });
    // The key bindings last until OnDestroy, not just while the panel is shown, so each handler
    // checks visibility itself.
    keys_.Bind(engine::KeyCode::UpArrow, "Craft: previous row", [self] {
        if (self && self->IsVisible()) self->MoveSelection(-1);
    });
    keys_.Bind(engine::KeyCode::DownArrow, "Craft: next row", [self] {
        if (self && self->IsVisible()) self->MoveSelection(1);
    });
    keys_.Bind(engine::KeyCode::Return, "Craft", [self] {
        if (self && self->IsVisible()) HudKeys::TapFirstShown({self->CraftBtn});
    });
}

void CraftPanel::OnDestroy() {
    keys_.UnbindAll();
    BaseUI::OnDestroy();
}

void CraftPanel::Init() {
    GameManager* gm = GameManager::Instance();
    // A filled list marks the rows as built; building again would add every product twice.
    if (!gm || !allSlot.empty()) return;
    const int level = BenchLevel();
    for (const RawProduct& product : gm->data.rawProductData.rawProducts) {
        // Craft levels count from 1 and containers from 0: level 3 goes to index 2. Levels 0 and 6
        // fall outside the five sections and are skipped, as is a section without a container.
        const int index = product.craftLevel - 1;
        if (index < 0 || index >= kLevels || !_content[static_cast<std::size_t>(index)]) continue;
        engine::GameObject* go = gm->objectPool.GetCraftSlot(_content[static_cast<std::size_t>(index)].get());
        CraftSlot* slot = go ? go->GetComponent<CraftSlot>() : nullptr;
        if (!slot) continue;
        slot->SetInfor(product);
        slot->SetLock(product.craftLevel > level);
        allSlot.emplace_back(slot);
    }
    // At bench level 2 the test is i > 1, so labels 0 and 1 get the unlocked colour and 2 to 4 the
    // locked one.
    for (int i = 0; i < kLevels; ++i)
        if (engine::Text* label = LevelText[static_cast<std::size_t>(i)].get())
            label->SetColor(i > level - 1 ? LockColor : UnLockColor);
    if (!allSlot.empty() && allSlot.front()) allSlot.front()->Selected();
}

// ------------------------------------------------------------------ selection

void CraftPanel::SelectSlot(ProductID id) {
    // Clears the other rows only; the row of the chosen product is left untouched here.
    currentProductID = id;
    for (const auto& slot : allSlot)
        if (slot && slot->tempProduct.productID != id) slot->UnSelected();
}

CraftSlot* CraftPanel::SelectedSlot() const {
    for (const auto& slot : allSlot)
        if (slot && slot->tempProduct.productID == currentProductID) return slot.get();
    return nullptr;
}

void CraftPanel::ShowProductDetail(const RawProduct& product) {
    GameManager* gm = GameManager::Instance();
    if (productIcon) productIcon->SetSprite(CraftSlot::CraftIcon(product.productID));
    if (productName) productName->SetText(product.ProductName);
    const RawContruction* row = gm ? gm->GetContructionData(product.productID) : nullptr;
    if (productDesc) productDesc->SetText(row ? row->Description : std::string());
    // Loaded before FillMaterials and SetCraftSprite, which both work from this list. The sprite
    // also depends on currentProductID, so SelectSlot must already have run for the same product.
    curentMat = gm ? gm->RequireMat(product.productID) : std::vector<RawRequiredMaterial>{};
    FillMaterials();
    // The alert and the material block take turns: below the needed level the requirement is shown
    // instead of the materials.
    const bool pass = BenchLevel() >= product.craftLevel;
    if (engine::Text* alert = Alert.get()) {
        alert->gameObject()->SetActive(!pass);
        if (!pass) alert->SetText(fmt::format("REQUIRE CRAFTING BENCH LV.{}", product.craftLevel));
    }
    if (engine::GameObject* block = MatRq.get()) block->SetActive(pass);
    SetCraftSprite();
}

void CraftPanel::FillMaterials() {
    // The rows are a fixed set, and spare ones are hidden: two materials in four rows leave the
    // last two off. Materials beyond the number of rows are not displayed but are still checked
    // and consumed.
    for (std::size_t i = 0; i < requireMat.size(); ++i) {
        RequireMatSlot* row = requireMat[i].get();
        if (!row) continue;
        const bool shown = i < curentMat.size();
        row->gameObject()->SetActive(shown);
        if (shown) row->SetInfor(curentMat[i]);
    }
}

void CraftPanel::SetCraftSprite() {
    GameManager* gm = GameManager::Instance();
    engine::Button* craft = CraftBtn.get();
    if (!gm || !craft) return;
    engine::Image* image = craft->GetComponent<engine::Image>();
    if (!image) return;
    const auto& buttons = gm->data.spriteCollection.buttons;
    // Only the picture changes. The button can still be pressed while gray, which is why Craft
    // runs the same check again.
    auto it = buttons.find(CheckCanCraft() ? ButtonSettingType::Green : ButtonSettingType::Gray);
    if (it != buttons.end()) image->SetSprite(it->second);
}

// ------------------------------------------------------------------ tests

bool CraftPanel::PassLevel() const {
    const RawProduct* product = CurrentProduct();
    return product && BenchLevel() >= product->craftLevel;
}

bool CraftPanel::EnoughMaterial() const {
    // An empty list would pass the loop below untested and make the product free, so it counts as
    // not enough.
    if (curentMat.empty()) return false;
    GameController* hub = GameController::Instance();
    ::PlayerInventory* inventory = hub ? hub->PlayerInventory() : nullptr;
    if (!inventory) return false;
    for (const RawRequiredMaterial& row : curentMat)
        if (!inventory->EnoughQuantity(row)) return false;
    return true;
}

bool CraftPanel::CanUpgradeCraftBench() const {
    Craft_Bench* bench = Bench();
    // One upgrade at a time: the level rises only after the delay.
    if (bench && bench->UpgradePending()) return false;
    // At bench level 2 the test is 1 < id: id 1 is refused as already reached, id 2 passes. The
    // level the product itself asks for is tested separately in PassLevel.
    return BenchLevel() - 1 < static_cast<int>(currentProductID);
}

bool CraftPanel::MaxQuantity() const {
    // A true result lets the craft go on, so false here, or for a missing product manager, refuses
    // it.
    if (IsCraftingBench(currentProductID)) return false;
    GameController* hub = GameController::Instance();
    return hub && hub->productManager && hub->productManager->MaxQuanty(currentProductID);
}

bool CraftPanel::CheckCanCraft() const {
    GameManager* gm = GameManager::Instance();
    // Not offered: a product without an icon, or a construction without its row.
    if (!gm || CraftSlot::CraftIcon(currentProductID).empty()) return false;
    // Bench levels are settled before the last line, since MaxQuantity answers false for them and
    // would block each upgrade.
    if (IsCraftingBench(currentProductID)) return EnoughMaterial() && CanUpgradeCraftBench() && PassLevel();
    const RawProduct* product = CurrentProduct();
    if (!product) return false;
    if (product->ProductCategory == ProductCategory::Crafting && !gm->GetContructionData(currentProductID)) return false;
    return EnoughMaterial() && PassLevel() && MaxQuantity();
}

// ------------------------------------------------------------------ craft

void CraftPanel::Craft() {
    HideAllToolTips();
    if (!CheckCanCraft()) return;
    GameManager* gm = GameManager::Instance();
    const RawProduct* found = gm ? gm->GetProductData(currentProductID) : nullptr;
    if (!found) return;
    // A copy, so the steps below do not depend on the pointer into the product table staying
    // valid.
    const RawProduct product = *found;
    GameController* hub = GameController::Instance();
    ::PlayerInventory* inventory = hub ? hub->PlayerInventory() : nullptr;
    if (!inventory) return;
    const GlobalItemID global = IdConverter::ToGlobalID(product.productID);
    // Everything the craft writes reaches the store in one flush.
    Tarnwick::PrefsFlushScope flush;
    const int id = static_cast<int>(product.productID);
    switch (product.ProductCategory) {
        case ProductCategory::Weapon:
        case ProductCategory::Bag:
            if (Craft_Bench* bench = Bench()) bench->Manufacturing(global, product.ProductCategory);
            Ostrel::Tracking::TrackingManager::TrackEvent("craft_item", "crafted_item", ToString(product.ProductCategory));
            break;
        case ProductCategory::Crafting:
            // The same limit as IsCraftingBench: id 4 goes to the bench as an upgrade, while id 5
            // becomes an inventory item and is counted by the product manager.
            if (id >= 5) {
                inventory->AddContruction(std::make_shared<Tarnwick::InventoryItem>(Tarnwick::InventoryItem{ItemType::Product, global, 1}));
                Ostrel::Tracking::TrackingManager::TrackEvent("craft_item", "crafted_item", "Crafting");
                if (hub->productManager) hub->productManager->AddQty(product.productID);
            } else if (Craft_Bench* bench = Bench()) {
                bench->UpgradeBench(id);
            }
            break;
    }
    // Uses the very list that EnoughMaterial tested, so the amounts taken are the amounts checked.
    // It is still inside the flush scope opened above, as is the cup bonus below.
    for (const RawRequiredMaterial& row : curentMat) inventory->ConsumeItem(row.matID, row.Qty);
    FillMaterials();
    if (gm->PlayerProfile()) gm->PlayerProfile()->playerCupBonusProfile.CheckForGrantingBonus_CraftItem(global, gm->data);
    // Refreshed after the materials are gone, because the remaining stock may no longer cover a
    // second craft.
    SetCraftSprite();
}

// ------------------------------------------------------------------ tooltips

void CraftPanel::ShowToolTip(int index) {
    // At most the rows with this index keep a tooltip; an index that matches none closes them all.
    for (const auto& row : requireMat) {
        if (!row) continue;
        if (row->Index == index)
            row->ShowToolTips();
        else
            row->HideToolTip();
    }
}

void CraftPanel::HideAllToolTips() {
    for (const auto& row : requireMat)
        if (row) row->HideToolTip();
}

void CraftPanel::HidePanel() {
    Hide();
    HideAllToolTips();
}

// ------------------------------------------------------------------ shown and hidden

void CraftPanel::UpdateState() {
    const int level = BenchLevel();
    for (const auto& slot : allSlot)
        if (slot) slot->SetLock(level < slot->tempProduct.craftLevel);
    // Only turns labels to the unlocked colour: level 3 covers indices 0 to 2, and a level above
    // kLevels stops at the last label.
    for (int i = 0; i < kLevels && i < level; ++i)
        if (engine::Text* label = LevelText[static_cast<std::size_t>(i)].get()) label->SetColor(UnLockColor);
}

void CraftPanel::OnInAnimationStart() {
    if (UIMainManager* root = UIMainManager::Instance()) root->CoverHud(false);
    UpdateState();
    HideAllToolTips();
    // Selected again only after UpdateState, so the row's lock already matches the current bench
    // level.
    if (CraftSlot* slot = SelectedSlot()) slot->Selected();
}

void CraftPanel::OnOutAnimationStart() {
    UIMainManager* root = UIMainManager::Instance();
    // While a cutscene runs, closing the panel leaves the head-up display covered and skips the
    // quick bar check.
    if (!root || root->cutsceneIsRunning) return;
    root->UncoverHud(false);
    if (root->inGamePanel && root->inGamePanel->quickBarManager) root->inGamePanel->quickBarManager->CheckAllItemOnQuickBar();
}

// ------------------------------------------------------------------ keys

std::vector<CraftSlot*> CraftPanel::RowsShown() const {
    // Section by section, each in table order, as the list shows them.
    std::vector<CraftSlot*> rows;
    // allSlot follows the product table, where levels may be mixed: levels 2, 1, 2 come out as 1,
    // 2, 2. Stepping through allSlot directly would make the keys jump between sections.
    for (int level = 1; level <= kLevels; ++level)
        for (const auto& slot : allSlot)
            if (slot && slot->tempProduct.craftLevel == level) rows.push_back(slot.get());
    return rows;
}

void CraftPanel::MoveSelection(int step) {
    const std::vector<CraftSlot*> rows = RowsShown();
    if (rows.empty()) return;
    auto at = std::find(rows.begin(), rows.end(), SelectedSlot());
    // Without a selected row the step is ignored and row 0 is taken.
    int index = at == rows.end() ? 0 : static_cast<int>(at - rows.begin()) + step;
    // The ends do not wrap: with ten rows, Down from index 9 gives 10, which is held at 9.
    index = std::clamp(index, 0, static_cast<int>(rows.size()) - 1);
    CraftSlot* next = rows[static_cast<std::size_t>(index)];
    next->Selected();
    ScrollIntoView(next);
}

void CraftPanel::ScrollIntoView(CraftSlot* slot) {
    engine::ScrollRect* view = scroll.get();
    engine::RectTransform* content = view ? view->content() : nullptr;
    engine::RectTransform* viewport = view ? view->GetComponent<engine::RectTransform>() : nullptr;
    engine::RectTransform* row = slot ? slot->GetComponent<engine::RectTransform>() : nullptr;
    if (!content || !viewport || !row) return;
    row->SyncChain();
    viewport->SyncChain();
    std::array<engine::Vector3, 4> r{}, v{};
    row->GetWorldCorners(r);
    viewport->GetWorldCorners(v);
    // Corners run bottom-left, top-left, top-right, bottom-right.
    float shift = 0;
    // A row top at 120 over a view top at 100 gives 20; a row bottom at -15 under a view bottom at
    // 0 gives -15. A row fully in view gives 0 and nothing moves. The top is tested first, so it
    // wins if the row sticks out at both ends.
    if (r[1].y > v[1].y) shift = r[1].y - v[1].y;
    else if (r[0].y < v[0].y) shift = r[0].y - v[0].y;
    if (shift == 0) return;
    // The corners are in world units but the content's position is in its own scaled units: a
    // shift of 20 at scale 2 moves it by 10. A scale of zero or less is replaced by 1 to avoid
    // dividing by zero.
    const float scale = content->transform()->lossyScale().y > 0 ? content->transform()->lossyScale().y : 1.0f;
    engine::Vector2 position = content->anchoredPosition();
    // A row above the view has a positive shift, so subtracting it moves the content down; a row
    // below moves it up.
    position.y -= shift / scale;
    content->SetAnchoredPosition(position);
    // Kept within the list's ends.
    view->SetVerticalNormalizedPosition(view->verticalNormalizedPosition());
}
