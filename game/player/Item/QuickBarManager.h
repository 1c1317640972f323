#pragma once
// The seven-slot quick bar of the head-up display: places the items the inventory reports,
// decides which item is in hand, and saves itself as "Q_b".
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/player/Inventory/InventoryItem.h"
#include "game/player/Item/SlotCustom.h"
#include "game/ui/InGamePanel/HudKeys.h"

namespace Tarnwick {

class QuickBarManager : public engine::Component {
public:
    using ItemPtr = std::shared_ptr<InventoryItem>;

    static constexpr int SLOT_Axe = 0;
    static constexpr int SLOT_WEAPON = 1;
    static constexpr int SLOT_GUN = 2;
    static constexpr int SLOT_FLashLight = 3;

    // Authored in bar order.
    std::vector<engine::Ref<SlotCustom>> slots;

    void SetInfor();
    void LoadProfile();
    void SaveProfile();
    void HandleItemAdded(const ItemPtr& item);
    void HandleItemAddFromInventory(const ItemPtr& item);
    void HandleItemRemoved(const ItemPtr& item);
    int FindStartIndex(GlobalItemID ignored) const;
    int FindItemOnBar(GlobalItemID id) const;
    int FindFirstFreeIndex(int start) const;
    void ShiftRightFrom(int start);
    static bool ItemInBagPanel(GlobalItemID id);
    void CheckAllItemOnQuickBar();
    bool FullSlot() const;
    void ReturnBag() {}

    // Keys 1 to 7 press the slots' buttons while the bar is shown.
    void OnEnable() override;
    void OnDisable() override { keys_.UnbindAll(); }
    void OnApplicationQuit() override { SaveProfile(); }

private:
    SlotCustom* Slot(int i) const;
    void InsertWeapon(const ItemPtr& item);
    void InsertNormalItem(const ItemPtr& item);
    void InsertFlashLight(const ItemPtr& item);
    void InsertItemFromInventory(const ItemPtr& item);
    void Switch(int index);
    HudKeys keys_;
};

}  // namespace Tarnwick
