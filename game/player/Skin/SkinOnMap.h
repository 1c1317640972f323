#pragma once
// An outfit stand on the map: its rewarded views count toward the outfit's price.
#include "game/core/Data/Raw/RawOutfit.h"
#include "game/core/ScriptData/CharacterType.h"
#include "game/player/RewardStand/RewardStand.h"

namespace Tarnwick {

class SkinOnMap : public RewardStand {
public:
    CharacterType characterType{};
    const RawOutfit* rawOutfit = nullptr;  // into the loaded table

    void SetOffSkin() { Hide(); }
    void SetInfoReward() { RewardStand::SetInfoReward(false); }

    int Count() const override;
    int Price() const override { return rawOutfit ? rawOutfit->Price : 0; }

protected:
    bool HasKind() const override { return true; }
    void FindRow() override;
    std::string Placement() const override { return "watch_ads_skin_" + ToString(characterType); }
    void CountView() override;
    void OpenCongratulation(CongratulationPanel& panel, std::function<void()> watchMore) override;
};

}  // namespace Tarnwick
