#pragma once
// The ammunition shop of a placed crate: one row per kind of the crate table, each paid with
// items of the inventory. A small popup: the head-up display stays, the world runs. Keys 1 to 6
// buy the rows (the shop covers the quick bar, so its own keys tap nothing meanwhile).
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/core/Event/UpdateInventoryEvent.h"
#include "game/ui/AmmoCrate/AmmoBuySlot.h"
#include "game/ui/InGamePanel/HudKeys.h"
#include "packages/ui/BaseUI.h"

class AmmoCratePanel : public Ostrel::UI::BaseUI {
public:
    static constexpr int kKeyedRows = 6;

    const engine::Prefab* ammoBuySlotPrefab = nullptr;
    std::vector<engine::Ref<AmmoBuySlot>> spawnedSlots;
    engine::Ref<engine::Transform> slotHolder;
    engine::Ref<AmmoBuySlot> tempSlotRef;
    // Scene wiring: closes the shop.
    engine::Ref<engine::Button> btnClose;

    virtual void SetInfo();
    void UpdateAllSlotsInfo();

    void OnInAnimationStart() override;
    void OnOutAnimationStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnInventoryChanged(UpdateInventoryEvent& e);

    HudKeys keys_;
    bool listening_ = false;
    bool built_ = false;
};
