#pragma once
// The bag screen, in four tabs: weapons (with shields and flashlights), vehicles, pets and
// crafted constructions. A weapon or construction tap puts it into hand; a pet or vehicle row
// equips it, or works towards unlocking it by rewarded views. It takes the screen from the
// head-up display while it shows.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/core/Data/Raw/RawPet.h"
#include "game/core/Data/Raw/RawVehicle.h"
#include "game/ui/Bag/SlotPet.h"
#include "game/ui/Bag/SlotVehicle.h"
#include "packages/ui/BaseUI.h"

struct UpdateInventoryEvent;

namespace Tarnwick {
class WeaponSlot;
class ContructionSlot;
}  // namespace Tarnwick

enum class TabType { Weapon = 0, Vehicle = 1, Pet = 2, Contruction = 3 };

class BagInventoryPanel : public Ostrel::UI::BaseUI {
public:
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnOpenWeaponTab;
    engine::Ref<engine::Button> btnOpenVehicleTab;
    engine::Ref<engine::Button> btnOpenPetTab;
    engine::Ref<engine::Button> btnOpenContructTab;
    engine::Ref<engine::Transform> slotParent;
    engine::Ref<engine::Transform> petSlotParent;
    engine::Ref<engine::Transform> vehicleSlotParent;
    engine::Ref<engine::Transform> contructionSlotParent;
    std::vector<engine::Ref<engine::GameObject>> tabs;
    std::vector<engine::Ref<Tarnwick::WeaponSlot>> _slots;
    std::vector<engine::Ref<SlotPet>> _petSlots;
    std::vector<engine::Ref<SlotVehicle>> _slotVehicles;
    std::vector<engine::Ref<Tarnwick::ContructionSlot>> _contructionSlots;
    // Weapon and construction slots at least; the grids grow to the lists.
    int _defaultSlot = 20;
    int currentlyActiveTab = 0;

    virtual void SetInfor();
    virtual void Open() { Show(); }
    virtual void Close();
    void RefreshUI();
    void RefreshUI(UpdateInventoryEvent&) { RefreshUI(); }
    void ChangeTab(int tab);
    void CheckItemOnHand();
    // Unmark every slot of that group but the one just tapped.
    virtual void UnSelectShield(Tarnwick::WeaponSlot* tapped);
    virtual void UnSelectFlashLight(Tarnwick::WeaponSlot* tapped);
    virtual void UnSelectWeapon(Tarnwick::WeaponSlot* tapped);
    // Equips every pet saved as equipped.
    virtual void CheckEquippedPetStartup();
    // Mounts the vehicle saved as equipped.
    virtual void CheckEquippedVehicleStartup();
    // The row of that very table row, or none.
    virtual SlotPet* GetSlotPet(const RawPet& row);
    virtual SlotVehicle* GetSlotVehicle(const RawVehicle& row);
    // Finishes a rewarded view of a row; `counted`: the caller has already added it.
    virtual void CheckRewardPetComplete(SlotPet* slot, const RawPet& row, bool counted);
    virtual void CheckRewardVehicleComplete(SlotVehicle* slot, const RawVehicle& row, bool counted);

    void OnEnable() override;
    void OnDisable() override;
    void OnInAnimationStart() override;
    void OnOutAnimationStart() override;

private:
    enum class Group { Weapon, Shield, FlashLight };
    static Group GroupOf(const Tarnwick::WeaponSlot& slot);
    void UnSelectGroup(Tarnwick::WeaponSlot* tapped, Group group);
    void EnsureWeaponSlots(int target);
    void EnsureContructionSlots(int target);
    void InitPetSlot();
    void InitVehicleSlot();
    bool listening_ = false;
    bool bound_ = false;
};
