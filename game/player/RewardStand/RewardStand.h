#pragma once
// What the three reward stands share: the ring filled while the player stands inside, one
// completion listener while enabled, and the rewarded-video request with its placement.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/ui/Effects/ProgressReward.h"

class CongratulationPanel;

namespace Tarnwick {

class RewardStand : public engine::Component {
public:
    engine::Ref<::ProgressReward> progressReward;

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    // Finds the row, resets the ring and writes its text. A stand of no kind is an authoring
    // fault: it would unlock "nothing" at price 0, so it is hidden.
    void Init();
    // Writes "views/price"; with `alsoCheckForDespawn`, hides the stand at the price.
    void SetInfoReward(bool alsoCheckForDespawn);
    // Requests a rewarded video; only a completed one calls back.
    void Action(bool openCongratsPanel);
    // The reward step: count, refresh, reset the ring, hide at the price, then the panel.
    void OnRewardComplete(bool openCongratsPanel);

    // The kind's saved view count and its price.
    virtual int Count() const = 0;
    virtual int Price() const = 0;

protected:
    virtual bool HasKind() const = 0;
    virtual void FindRow() = 0;
    virtual std::string Placement() const = 0;
    // Counts the view and lets the panel finish it (unlock and equip at the price).
    virtual void CountView() = 0;
    virtual void OpenCongratulation(CongratulationPanel& panel, std::function<void()> watchMore) = 0;
    // Deactivates the stand's object.
    void Hide();
    void ResetRing();
    bool Reached() const { return Count() >= Price(); }

private:
    int listenerToken_ = 0;
};

}  // namespace Tarnwick
