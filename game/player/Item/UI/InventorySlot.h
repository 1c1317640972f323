/*
 * Declares the slot's widgets next to the id and type they stand for; the slot is empty until
 * `SetInfor` fills it and again after `ClearInfor`.
 */
#pragma once
// One counted stack in the inventory panel; a tap hands it to the quick bar.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Item/GlobalItemID.h"
#include "game/core/Item/ItemType.h"
#include "game/player/Inventory/InventoryItem.h"

namespace Tarnwick {

class InventorySlot : public engine::Component {
public:
    engine::Ref<engine::Image> itemImg;
    engine::Ref<engine::Text> itemNumber;
    engine::Ref<engine::GameObject> Selected;
    GlobalItemID itemID = GlobalItemID::None;
    ::ItemType type = ::ItemType::None;
    // Hides the count whatever the item is. Neither `SetInfor` nor `ClearInfor` changes it, so it
    // outlives the slot's content.
    bool isWeapon = false;

    void Awake() override;
    void SetInfor(const InventoryItem& item);
    void ClearInfor();
    void SelectedItem();
    void UnSelectedItem();
    bool IsEmpty() const { return type == ::ItemType::None || itemID == GlobalItemID::None; }
};

}  // namespace Tarnwick
