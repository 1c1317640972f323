#pragma once
// A pet's row of the bag screen, with its attack and health bonuses.
#include "engine/ui/Text.h"
#include "game/core/Data/Raw/RawPet.h"
#include "game/ui/Bag/UnlockableSlot.h"

class SlotPet : public UnlockableSlot {
public:
    engine::Ref<engine::Image> imgPet;
    engine::Ref<engine::Text> atkText;
    engine::Ref<engine::Text> hpText;
    const RawPet* rawPet = nullptr;

    void SetInfoSlot();
    // Equips the pet saved as equipped (no limit, the saved list unchanged).
    void CheckStartupEquip();

protected:
    bool HasRow() const override { return rawPet != nullptr; }
    bool Unlocked() const override;
    bool Equipped() const override;
    int Views() const override;
    int Price() const override { return rawPet ? rawPet->Price : 0; }
    ::UnlockType Unlock() const override { return rawPet ? rawPet->UnlockType : ::UnlockType{}; }
    ::RarityType Rarity() const override { return rawPet ? rawPet->RarityType : ::RarityType{}; }
    int Cup() const override { return rawPet ? rawPet->Cup : 0; }
    std::string Placement() const override;
    void Toggle() override;
    void CountView() override;
    void OpenCongratulation(CongratulationPanel& panel, int views, int price) override;
};
