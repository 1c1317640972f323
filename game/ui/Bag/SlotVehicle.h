/*
 * Ties one vehicle table row to the shared tap, unlock and reward flow of UnlockableSlot,
 * answering its questions from that row and the saved profile.
 */
#pragma once
// A vehicle's row of the bag screen, with its speed and its attack or health bonus.
#include "engine/ui/Text.h"
#include "game/core/Data/Raw/RawVehicle.h"
#include "game/ui/Bag/UnlockableSlot.h"

class SlotVehicle : public UnlockableSlot {
public:
    engine::Ref<engine::Image> imgVehicle;
    engine::Ref<engine::Text> textSpeed;
    engine::Ref<engine::Image> Icon;
    // Holds the attack bonus or, when that is not above zero, the health bonus; Icon shows which.
    engine::Ref<engine::Text> attribute;
    // Borrowed from the game data and set by the bag before SetInfoSlot. While null, HasRow is
    // false and taps are ignored.
    const RawVehicle* rawVehicle = nullptr;

    void SetInfoSlot();
    // Mounts the vehicle saved as ridden.
    void CheckStartupEquip();

protected:
    bool HasRow() const override { return rawVehicle != nullptr; }
    bool Unlocked() const override;
    bool Equipped() const override;
    int Views() const override;
    int Price() const override { return rawVehicle ? rawVehicle->Price : 0; }
    ::UnlockType Unlock() const override { return rawVehicle ? rawVehicle->UnlockType : ::UnlockType{}; }
    ::RarityType Rarity() const override { return rawVehicle ? rawVehicle->RarityType : ::RarityType{}; }
    int Cup() const override { return rawVehicle ? rawVehicle->Cup : 0; }
    std::string Placement() const override;
    void Toggle() override;
    void CountView() override;
    void OpenCongratulation(CongratulationPanel& panel, int views, int price) override;
};
