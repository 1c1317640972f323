#pragma once
// One slot of the quick bar: its item, count text, selection mark, and the tap that takes the
// item into hand.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Item/GlobalItemID.h"
#include "game/core/Item/ItemType.h"
#include "game/player/Inventory/InventoryItem.h"

class InGamePanel;

namespace Tarnwick {

class SlotCustom : public engine::Component {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> txtNum;
    engine::Ref<engine::GameObject> objSelect;
    GlobalItemID itemID = GlobalItemID::None;
    ::ItemType type = ::ItemType::None;
    std::int32_t index = 0;
    bool isUsed = false;
    bool isSelected = false;

    bool IsSelected() const { return isSelected; }

    void SetInfor(const InventoryItem& item);
    void ClearInfor();
    // The slot's tap: ignored while eating or when already selected.
    void SelectItem();
    // Marks the slot and equips its item without SelectItem's checks.
    virtual void Select();
    void UnSelected();
    void UpdateNumber(const std::shared_ptr<InventoryItem>& item);
    void UpdateNumberFromInventory();
    std::shared_ptr<InventoryItem> GetItemSnapshot() const;
    bool IsConsumable() const { return type == ::ItemType::Food; }

private:
    static ::InGamePanel* InGamePanel_();
    // The ghost for a construction, else the item in the right hand; false for a construction
    // whose id is no product (nothing is selected then).
    bool Equip();
    void SetCount(std::int32_t count);
};

}  // namespace Tarnwick
