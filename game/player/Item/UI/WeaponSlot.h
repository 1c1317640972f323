#pragma once
// One entry of the bag's weapon tab: weapons, shields, guns and flashlights. A tap hands the
// weapon to the quick bar, or puts a shield in the left hand and takes it off again.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Item/GlobalItemID.h"
#include "game/core/Item/ItemType.h"
#include "game/player/Inventory/InventoryItem.h"

namespace Tarnwick {

class WeaponSlot : public engine::Component {
public:
    engine::Ref<engine::Image> itemImg;
    engine::Ref<engine::Text> ItemAttribute;
    engine::Ref<engine::Text> CurrEnergy;
    engine::Ref<engine::Image> iconAtt;
    engine::Ref<engine::GameObject> EnergyIcon;
    engine::Ref<engine::GameObject> Selected;
    GlobalItemID itemID = GlobalItemID::None;
    ::ItemType type = ::ItemType::None;
    engine::Ref<engine::GameObject> BulletIcon;
    std::int32_t currentEnergy = 0;
    std::int32_t maxEnergy = 100;
    engine::Ref<engine::Text> bulletCount;

    void Awake() override;
    void SetInfor(const InventoryItem& item);
    void UpdateEnergyDisplay();
    void ClearInfor();
    void SelectedItem();
    void UnSelectedItem();
    bool IsEmpty() const { return type == ::ItemType::None || itemID == GlobalItemID::None; }

private:
    void SetFlashlight();
    void SetWeapon();
    bool Marked() const { return Selected && Selected->activeSelf(); }
    void Mark(bool on) {
        if (Selected) Selected->SetActive(on);
    }
};

}  // namespace Tarnwick
