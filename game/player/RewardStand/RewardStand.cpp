/*
 * Runs the cycle from standing in a ring to a counted video view. The player entering starts the
 * ring, its listener calls Action, and a completed video leads to OnRewardComplete, which counts,
 * redraws and may hide the stand before turning to the congratulation panel. The panel's
 * watch-more callback returns to Action with false, so later views report to the panel instead of
 * opening it again.
 */
#include "game/player/RewardStand/RewardStand.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "packages/ads/AdManager.h"

namespace Tarnwick {

void RewardStand::OnEnable() {
    ::ProgressReward* ring = progressReward.get();
    // A nonzero token means already subscribed; a second listener would request two videos for one
    // filled ring.
    if (!ring || listenerToken_ != 0) return;
    engine::Ref<RewardStand> self = this;
    listenerToken_ = ring->action.AddListener([self] {
        if (self) self->Action(true);
    });
}

void RewardStand::OnDisable() {
    if (::ProgressReward* ring = progressReward.get()) ring->action.RemoveListener(listenerToken_);
    // Zero lets the next OnEnable subscribe again.
    listenerToken_ = 0;
}

void RewardStand::OnTriggerEnter(engine::Collider* other) {
    if (other && other->CompareTag("Player") && progressReward) progressReward->isFill = true;
}

void RewardStand::OnTriggerExit(engine::Collider* other) {
    if (other && other->CompareTag("Player")) ResetRing();
}

void RewardStand::Action(bool openCongratsPanel) {
    Vantor::Ads::AdManager* ads = Vantor::Ads::AdManager::Instance();
    if (!ads) return;
    engine::Ref<RewardStand> self = this;
    // A stand-in reward completes inside this call: the callback must not outlive the stand.
    ads->ShowRewardedVideo(
        [self, openCongratsPanel] {
            if (self) self->OnRewardComplete(openCongratsPanel);
        },
        nullptr, Placement());
}

void RewardStand::Init() {
    if (!HasKind()) {
        engine::EngineLog::Errorf("[RewardStand] {} has no kind; hidden", gameObject()->name());
        Hide();
        return;
    }
    // The row comes first because Price() may read it, as the pet stand's does, and the text below
    // shows the price.
    FindRow();
    ResetRing();
    SetInfoReward(false);
}

void RewardStand::SetInfoReward(bool alsoCheckForDespawn) {
    if (progressReward) progressReward->SetTextInfoReward(Count(), Price());
    if (alsoCheckForDespawn && Reached()) Hide();
}

void RewardStand::OnRewardComplete(bool openCongratsPanel) {
    // Counted first so the text and Reached() see the new view: at price 3, a count of 2 becomes 3
    // and the stand hides.
    CountView();
    SetInfoReward(false);
    ResetRing();
    if (Reached()) Hide();
    UIMainManager* ui = UIMainManager::Instance();
    CongratulationPanel* panel = ui ? ui->Panel(ui->congratPanel, "congratPanel") : nullptr;
    if (!panel) return;
    if (!openCongratsPanel) {
        panel->ReportWatchAdsComplete();
        return;
    }
    engine::Ref<RewardStand> self = this;
    OpenCongratulation(*panel, [self] {
        if (self) self->Action(false);
    });
}

void RewardStand::Hide() { gameObject()->SetActive(false); }

void RewardStand::ResetRing() {
    if (progressReward) progressReward->ResetProcess();
}

}  // namespace Tarnwick
