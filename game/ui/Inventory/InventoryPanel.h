#pragma once
// The inventory screen: a grid of the player's counted stacks, the held one marked, and an offer
// that sells two more units of capacity for each rewarded video. It takes the screen from the
// head-up display while it shows.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "packages/ui/BaseUI.h"

struct UpdateInventoryEvent;

namespace Tarnwick {
class InventorySlot;
}

class InventoryPanel : public Ostrel::UI::BaseUI {
public:
    // Slots shown at least; the grid grows to the list so that every stack can be reached.
    static constexpr int kSlots = 24;

    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Transform> _slotParent;
    std::vector<engine::Ref<Tarnwick::InventorySlot>> _slots;
    engine::Ref<engine::Text> textSlot;
    engine::Ref<engine::Button> plusSlot;
    engine::Ref<engine::Text> before;
    engine::Ref<engine::Text> after;
    engine::Ref<engine::GameObject> UnlockBackpack;
    engine::Ref<engine::Button> btnUnlock;
    engine::Ref<engine::Button> CloseUnlockBackPack;

    virtual void SetInfo();
    virtual void Open() { Show(); }
    virtual void Close();
    void EnsureSlotCount(int target);
    void RefreshUI();
    void RefreshUI(UpdateInventoryEvent&) { RefreshUI(); }
    void CheckItemOnHand();
    // Unmarks every slot but the one just tapped.
    virtual void UnSelectSlot(Tarnwick::InventorySlot* tapped);
    void OpenUnlockPanel();
    void CloseUnlockPanel();
    virtual void UnlockSlot();
    // Vehicles have no slots here: they live in the bag.
    void RefreshVehicleSlots() {}

    void OnEnable() override;
    void OnDisable() override;
    void OnInAnimationStart() override;
    void OnOutAnimationStart() override;

private:
    void WriteOffer();
    void WriteCapacity();
    bool listening_ = false;
    bool bound_ = false;
};
