#pragma once
// A pet stand on the map: its rewarded views count toward the pet's price.
#include "game/core/Data/Raw/RawPet.h"
#include "game/core/ScriptData/PetType.h"
#include "game/player/RewardStand/RewardStand.h"

namespace Tarnwick {

class PetRewardOnMap : public RewardStand {
public:
    PetType petType = PetType::None;
    const RawPet* rawPet = nullptr;  // into the loaded table

    void SetOffPetRewardOnMap() { Hide(); }
    void CheckRewardPetComplete(const RawPet& row);

    int Count() const override;
    int Price() const override { return rawPet ? rawPet->Price : 0; }

protected:
    bool HasKind() const override { return petType != PetType::None; }
    void FindRow() override;
    std::string Placement() const override { return "watch_ads_pet_" + ToString(petType); }
    void CountView() override;
    void OpenCongratulation(CongratulationPanel& panel, std::function<void()> watchMore) override;
};

}  // namespace Tarnwick
