#pragma once
// The bag screen with pet and vehicle slots. Not built yet: its set-up and opening (empty) and
// the start-up restores the player's first ground probe asks for (recorded).
#include "game/core/Data/Raw/RawPet.h"
#include "game/core/Data/Raw/RawVehicle.h"
#include "game/ui/Bag/SlotPet.h"
#include "game/ui/Bag/SlotVehicle.h"
#include "packages/ui/BaseUI.h"

namespace Tarnwick {
class WeaponSlot;
}

class BagInventoryPanel : public Ostrel::UI::BaseUI {
public:
    virtual void SetInfor() {}
    virtual void Open() {}
    // Unmark every slot of that group but the one just tapped.
    virtual void UnSelectShield(Tarnwick::WeaponSlot* tapped) { (void)tapped; }
    virtual void UnSelectFlashLight(Tarnwick::WeaponSlot* tapped) { (void)tapped; }
    virtual void UnSelectWeapon(Tarnwick::WeaponSlot* tapped) { (void)tapped; }
    // Equips every pet saved as equipped.
    virtual void CheckEquippedPetStartup() { ++petStartupCalls; }
    // Mounts the vehicle saved as equipped.
    virtual void CheckEquippedVehicleStartup() { ++vehicleStartupCalls; }
    // The slot of a row (none until the slots are built).
    virtual SlotPet* GetSlotPet(const RawPet&) { return nullptr; }
    virtual SlotVehicle* GetSlotVehicle(const RawVehicle&) { return nullptr; }
    // Finishes a rewarded view of a row; `counted`: the caller has already added it.
    virtual void CheckRewardPetComplete(SlotPet*, const RawPet&, bool) {}
    virtual void CheckRewardVehicleComplete(SlotVehicle*, const RawVehicle&, bool) {}
    int petStartupCalls = 0;
    int vehicleStartupCalls = 0;
};
