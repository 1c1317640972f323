#pragma once
// One crafted construction of the bag's construction tab; a tap puts it on the quick bar and shows
// its ghost. A marked slot hands it again, so one shifted off the bar can still be placed.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Item/GlobalItemID.h"
#include "game/core/Item/ItemType.h"
#include "game/player/Inventory/InventoryItem.h"

namespace Tarnwick {

class ContructionSlot : public engine::Component {
public:
    engine::Ref<engine::GameObject> select;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> number;
    GlobalItemID itemID = GlobalItemID::None;
    ::ItemType type = ::ItemType::None;

    void Awake() override;
    void SetInfor(const InventoryItem& item);
    void ClearInfor();
    void SelectedItem();
    void UnSelectedItem();
    bool IsEmpty() const { return type == ::ItemType::None || itemID == GlobalItemID::None; }
};

}  // namespace Tarnwick
