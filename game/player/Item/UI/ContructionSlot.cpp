/*
 * Shows one construction with its craft icon and count, and sends it to the quick bar when
 * selected. SetInfor copies the id and type; SelectedItem uses that id to fetch the current entry
 * from the inventory and passes it to the bar's HandleItemAdded.
 */
#include "game/player/Item/UI/ContructionSlot.h"

#include <string>

#include "engine/core/Debug.h"
#include "game/core/Item/IdConverter.h"
#include "game/core/Managers/GameManager.h"
#include "game/player/Item/UI/SlotLinks.h"

namespace Tarnwick {

void ContructionSlot::Awake() {
    if (icon) icon->gameObject()->SetActive(false);
    if (select) select->SetActive(false);
}

// The id, type and count text are set before the icon is tested, so a slot without an image can
// still be selected.
void ContructionSlot::SetInfor(const InventoryItem& item) {
    type = item.itemType;
    itemID = item.itemID;
    if (number) number->SetText("x" + std::to_string(item.number));
    engine::Image* image = icon.get();
    if (!image) return;
    const auto product = IdConverter::TryConvert<ProductID>(item.itemID);
    const CraftSprite* row = nullptr;
    if (GameManager* gm = GameManager::Instance(); gm && product)
        for (const CraftSprite& s : gm->data.spriteData.IconCraft)
            if (s.id == *product) {
                row = &s;
                break;
            }
    // row is null when the id is no product, there is no manager, or the table has no match. Each
    // case logs this warning and shows a default-constructed sprite.
    if (!row) engine::Debug::LogWarningFormat("[ContructionSlot] no craft icon for {}", ToString(item.itemID));
    image->SetSprite(row ? row->itemSprite : Sprite());
    image->gameObject()->SetActive(true);
}

void ContructionSlot::ClearInfor() {
    if (icon) icon->gameObject()->SetActive(false);
    if (number) number->SetText("");
    if (select) select->SetActive(false);
    itemID = GlobalItemID::None;
    type = ::ItemType::None;
}

void ContructionSlot::SelectedItem() {
    if (IsEmpty()) return;
    SlotLinks::PlayClick();
    // Only a construction still carried, whose id is a product, goes to the bar.
    if (!IdConverter::TryConvert<ProductID>(itemID)) return;
    ::PlayerInventory* inventory = SlotLinks::Inventory();
    auto entry = inventory ? inventory->GetContructionByID(itemID) : nullptr;
    // The stack may have been used up since SetInfor. The mark is set after this test, so a
    // refused selection adds none, though the click has already played.
    if (!entry || entry->number <= 0) return;
    if (select) select->SetActive(true);
    if (QuickBarManager* bar = SlotLinks::QuickBar()) bar->HandleItemAdded(entry);
}

void ContructionSlot::UnSelectedItem() {
    if (select) select->SetActive(false);
}

}  // namespace Tarnwick
