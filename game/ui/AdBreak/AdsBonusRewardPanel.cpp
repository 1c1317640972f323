/*
 * Drives a repeating cycle: SetInfo fills the tiles and starts a wait, the wait opens the panel
 * with its claim locked, and a countdown then asks for the interstitial. The advertisement's
 * callback or a timed fallback unlocks the claim, and claiming hides the panel and starts the next
 * wait. The remove-ads board counts countRemoveAds down, and at zero sets isSkipInter, which ends
 * the cycle after the next claim. breakId_, interDone_ and claimOpen_ hold each break to one
 * completion and one claim. The time scale is 0 while the panel is up, so its own timing has to
 * run on unscaled time.
 */
#include "game/ui/AdBreak/AdsBonusRewardPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "game/core/Event/CloseInterAdsEvent.h"
#include "game/core/Event/OpenInterAdsEvent.h"
#include "game/ui/Panels/PanelServices.h"
#include "packages/core/EventManager/EventManager.h"

namespace {
void SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
void SetShown(const engine::Ref<engine::Button>& b, bool on) {
    if (b) b->gameObject()->SetActive(on);
}
// Without a game manager this is false, so the break is not suppressed.
bool HideAdsBreak() {
    Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance();
    return gm && gm->data.gameConfig.isHideAdsBreak;
}
// Fills tile `id` of `tiles` from a table row; ids outside the list are skipped.
void Fill(const std::vector<engine::Ref<SlotBonusReward>>& tiles, int id, ::GlobalItemID item, int amount) {
    // The row's id is used directly as the tile index, so a list of ten tiles accepts ids 0 to 9.
    if (id < 0 || id >= static_cast<int>(tiles.size()) || !tiles[id]) return;
    Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance();
    tiles[id]->SetupSlot(gm ? gm->GetSprite(item) : Sprite(), amount, item);
}
// Null for an index outside the list, so callers grant nothing instead of reading past the end.
SlotBonusReward* TileAt(const std::vector<engine::Ref<SlotBonusReward>>& tiles, int i) {
    return i >= 0 && i < static_cast<int>(tiles.size()) ? tiles[i].get() : nullptr;
}
}  // namespace

void AdsBonusRewardPanel::SetInfo() {
    SetShown(boardGetReward, true);
    SetShown(boardRemoveAds, false);
    isSkipInter = false;
    panels::BindOnly<AdsBonusRewardPanel>(btnClose, this, [](AdsBonusRewardPanel& p) { p.CloseBoardRemoveAds(); });
    panels::BindOnly<AdsBonusRewardPanel>(btnGetBonus, this, [](AdsBonusRewardPanel& p) { p.ClickGetAward(); });
    panels::BindOnly<AdsBonusRewardPanel>(btnRemoveAds, this, [](AdsBonusRewardPanel& p) { p.ClickRemoveAds(); });
    panels::BindOnly<AdsBonusRewardPanel>(btnWatchVideo, this, [](AdsBonusRewardPanel& p) { p.ClickButtonWatchVideo(); });
    for (auto& line : listLines)
        if (line) line->SetColor(engine::Color::white());
    CheckAndArrow(listSlotBonus, countInter);
    if (Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance()) {
        for (const RawInter& row : gm->data.rawRewardInterData.rawInters) Fill(listSlotBonus, row.id, row.GlobalItemID, row.RewardQty);
        for (const RawRemoveReward& row : gm->data.rawRewardRemoveData.rawRemoveRewards)
            Fill(listSlotRemoveAds, row.id, row.GlobalItemID, row.Qty);
    }
    if (txtCountAds) txtCountAds->SetText(std::to_string(countRemoveAds));
    StartWaiting();
    // The tile and board animations rest until OnInAnimationStart plays them.
    PauseAllAnim();
}

void AdsBonusRewardPanel::StartWaiting() {
    // The previous wait is stopped first, so two waits cannot both end in opening the panel.
    StopCrtShowInterPopup();
    waitRoutine_ = StartCoroutine(ShowInterPopup());
}

void AdsBonusRewardPanel::StopCrtShowInterPopup() {
    if (waitRoutine_) StopCoroutine(waitRoutine_);
    waitRoutine_ = {};
}

// Waits in three stages: the delay, then a free screen, then a loaded interstitial. Only after
// these does it prepare and show the panel, so the countdown is not started without an
// advertisement reported ready.
engine::Routine AdsBonusRewardPanel::ShowInterPopup() {
    if (HideAdsBreak()) {
        waitRoutine_ = {};
        co_return;
    }
    // With the default values the first break waits 60 seconds and later ones 90.
    co_await engine::WaitForSeconds{isFirstInter ? waitForSecondsStart : waitForSecondsFrequency};
    // A break never opens over another popup, the death screen or a cutscene.
    co_await engine::WaitUntil{[] {
        UIMainManager* root = panels::Root();
        // With no main UI there is no popup or cutscene to wait for, so the condition passes.
        if (!root) return true;
        return !root->IsAnyPopupActive() && !root->cutsceneIsRunning && !(root->diePanel && root->diePanel->IsVisible());
    }};
    engine::Debug::Log(" Dang Load Ads");
    co_await engine::WaitUntil{[] {
        Vantor::Ads::AdManager* ads = panels::Ads();
        // A missing ad manager counts as not loaded, and the routine goes on waiting.
        return ads && ads->IsLoaded(Vantor::Ads::AdsType::Interstitial);
    }};
    engine::Debug::Log("Load Ads Xong");
    // The handle is cleared once the waiting is over, so waiting() turns false and
    // StopCrtShowInterPopup no longer acts on this routine.
    waitRoutine_ = {};
    SetupWaitInter();
    Show();
    isFirstInter = false;
    CoolDown();
}

void AdsBonusRewardPanel::SetButton(const engine::Ref<engine::Button>& button, const engine::Ref<engine::Image>& image,
                                    ButtonSettingType picture, bool enabled) {
    if (image) image->SetSprite(panels::ButtonSprite(picture));
    if (button) button->SetInteractable(enabled);
}

// Puts the panel in its locked state: claim closed, both buttons gray and disabled, countdown
// visible. It runs before Show so that nothing left from the previous break can be tapped.
// OnCompletedInter is the step that unlocks it.
void AdsBonusRewardPanel::SetupWaitInter() {
    claimOpen_ = false;
    SetButton(btnGetBonus, imgButtonGetBonus, ButtonSettingType::Gray, false);
    SetButton(btnRemoveAds, imgButtonRemoveAds, ButtonSettingType::Gray_two, false);
    SetShown(boardGetReward, true);
    SetShown(boardRemoveAds, false);
    SetShown(btnClose, false);
    SetShown(coolDown, true);
    SetShown(takeReward, false);
}

// Counts from 3 down to 1 over three seconds and then asks for the advertisement. SetUpdate(true)
// keeps the tween moving while the time scale is 0. An earlier countdown is killed first, or its
// completion would request a second advertisement.
void AdsBonusRewardPanel::CoolDown() {
    countTween_.Kill();
    countValue_ = 3;
    if (txtCount) txtCount->SetText("3");
    // The callbacks hold this reference and test it, because the panel may be gone by the time the
    // tween calls them.
    engine::Ref<AdsBonusRewardPanel> self(this);
    countTween_ = engine::Tween::To<int>(
                      [self] { return self ? self->countValue_ : 0; },
                      [self](int v) {
                          if (!self) return;
                          self->countValue_ = v;
                          if (self->txtCount) self->txtCount->SetText(std::to_string(v));
                      },
                      1, 3)
                      .SetEase(engine::Ease::Linear)
                      .SetUpdate(true)
                      .SetTarget(this)
                      .OnComplete([self] {
                          if (self) self->WatchAdsInter();
                      });
}

void AdsBonusRewardPanel::WatchAdsInter() {
    // Each request gets its own number. A late answer to break 1 that arrives when breakId_ is
    // already 2 fails the comparison and cannot unlock the second claim.
    const int breakId = ++breakId_;
    interDone_ = false;
    if (Vantor::Ads::AdManager* ads = panels::Ads()) {
        engine::Ref<AdsBonusRewardPanel> self(this);
        ads->Show(Vantor::Ads::AdsType::Interstitial,
                  [self, breakId] {
                      if (self && self->breakId_ == breakId) self->OnCompletedInter();
                  },
                  "ads_break");
    }
    // The facade never answers an interstitial it declines (faked, capped, not loaded, failed).
    StartCoroutine(InterFallback(breakId));
}

// Completes the break when no answer comes, including when there is no ad manager. Quiet time adds
// up only while no advertisement is showing and returns to 0 while one is up. With the default of
// 1, the claim opens about a second after the request, or a second after an advertisement closes
// without calling back.
engine::Routine AdsBonusRewardPanel::InterFallback(int breakId) {
    float quiet = 0;
    while (!interDone_ && breakId_ == breakId) {
        co_await engine::NextFrame{};
        Vantor::Ads::AdManager* ads = panels::Ads();
        if (ads && ads->isShowingAds)
            quiet = 0;
        else
            quiet += engine::Time::unscaledDeltaTime();
        // The state is tested again because the callback may have finished this break, or a new
        // one begun, during the frame awaited above.
        if (quiet >= interFallbackSeconds && breakId_ == breakId && !interDone_) OnCompletedInter();
    }
}

void AdsBonusRewardPanel::OnCompletedInter() {
    // The callback and the fallback can both get here, and the first one wins.
    if (interDone_) return;
    interDone_ = true;
    claimOpen_ = true;
    SetButton(btnGetBonus, imgButtonGetBonus, ButtonSettingType::Green_two, true);
    // The way to the remove-ads board opens only while there are videos left to watch.
    SetButton(btnRemoveAds, imgButtonRemoveAds, ButtonSettingType::Yellow, countRemoveAds > 0);
    SetShown(takeReward, true);
    SetShown(coolDown, false);
}

// Grants the current tile, moves on to the next and closes the panel. The claim is shut before
// anything is granted, so a second tap during the closing animation pays nothing.
void AdsBonusRewardPanel::ClickGetAward() {
    if (!claimOpen_) return;
    claimOpen_ = false;
    if (SlotBonusReward* tile = TileAt(listSlotBonus, countInter)) tile->GetReward();
    const int n = static_cast<int>(listSlotBonus.size());
    // Wraps at the end: with seven tiles, index 6 is followed by 7 % 7 = 0. An empty list stays at
    // 0 and avoids a division by zero.
    countInter = n > 0 ? (countInter + 1) % n : 0;
    CheckAndArrow(listSlotBonus, countInter);
    ResetShowInter();
    Hide();
}

void AdsBonusRewardPanel::ResetShowInter() {
    if (UIMainManager* root = panels::Root())
        if (auto* stick = root->joystickMove.get()) stick->Reset();
    StopCrtShowInterPopup();
    StartCoroutine(RestartAfterFrame());
}

// Waits about one frame in real time, since ClickGetAward calls this before Hide and the time
// scale may still be 0. When the videos have all been watched, isSkipInter ends the cycle here.
engine::Routine AdsBonusRewardPanel::RestartAfterFrame() {
    co_await engine::WaitForSecondsRealtime{engine::Time::unscaledDeltaTime()};
    if (isSkipInter) co_return;
    StartWaiting();
}

// Tiles before the current one get the check mark, the current one gets the arrow and the motion,
// and later ones get neither. With current at 2, tiles 0 and 1 are checked and tile 2 is marked.
void AdsBonusRewardPanel::CheckAndArrow(const std::vector<engine::Ref<SlotBonusReward>>& tiles, int current) {
    for (int i = 0; i < static_cast<int>(tiles.size()); ++i) {
        SlotBonusReward* tile = tiles[i].get();
        if (!tile) continue;
        if (tile->arrow) tile->arrow->SetActive(i == current);
        if (tile->check) tile->check->SetActive(i < current);
        tile->SetMove(i == current);
    }
}

void AdsBonusRewardPanel::ClickRemoveAds() {
    panels::ClickSound();
    SetShown(boardGetReward, false);
    SetShown(boardRemoveAds, true);
    // Videos watched so far equal the tile count less those remaining: with ten tiles and 7
    // remaining, tile 3 is current and tiles 0 to 2 are checked.
    CheckAndArrow(listSlotRemoveAds, static_cast<int>(listSlotRemoveAds.size()) - countRemoveAds);
    SetShown(btnClose, true);
}

void AdsBonusRewardPanel::ClickButtonWatchVideo() {
    if (countRemoveAds <= 0) return;
    Vantor::Ads::AdManager* ads = panels::Ads();
    if (!ads) return;
    engine::Ref<AdsBonusRewardPanel> self(this);
    ads->Show(Vantor::Ads::AdsType::Rewarded,
              [self] {
                  if (self) self->OnCompleteRewardVideo();
              },
              "ads_remove_ads");
}

void AdsBonusRewardPanel::OnCompleteRewardVideo() {
    // Tested again on completion, as another video may have used up the count since the request
    // was made.
    if (countRemoveAds <= 0) return;
    const int n = static_cast<int>(listSlotRemoveAds.size());
    // The index is taken before the count drops: with ten tiles, the first video has 10 - 10 = 0
    // and grants tile 0.
    if (SlotBonusReward* tile = TileAt(listSlotRemoveAds, n - countRemoveAds)) tile->GetReward();
    --countRemoveAds;
    if (txtCountAds) txtCountAds->SetText(std::to_string(countRemoveAds));
    if (countRemoveAds > 0) {
        const int line = static_cast<int>(listLines.size()) - countRemoveAds;
        if (line >= 0 && line < static_cast<int>(listLines.size()) && listLines[line])
            listLines[line]->SetColor(engine::Color(0, 1, 0, 1));
        CheckAndArrow(listSlotRemoveAds, n - countRemoveAds);
        return;
    }
    // After the last video the player returns to the first board, where the current break's tile
    // can still be claimed. The flag set next takes effect at the restart that follows that claim.
    CloseBoardRemoveAds();
    isSkipInter = true;
    SetButton(btnRemoveAds, imgButtonRemoveAds, ButtonSettingType::Gray_two, false);
}

void AdsBonusRewardPanel::CloseBoardRemoveAds() {
    panels::ClickSound();
    SetShown(boardRemoveAds, false);
    SetShown(boardGetReward, true);
    SetShown(btnClose, false);
}

void AdsBonusRewardPanel::PlayAllAnim() {
    for (auto& a : animationList)
        if (a) a->Play();
}

void AdsBonusRewardPanel::PauseAllAnim() {
    for (auto& a : animationList)
        if (a) a->Pause();
}

// Shows the panel at once, without the wait or the countdown. The next wait then uses the
// longer-running frequency value instead of the start value.
void AdsBonusRewardPanel::Open() {
    Show();
    isFirstInter = false;
}

// The remove-ads board is left through its close button first. On the other board the claim button
// is offered, and null is returned while the claim is locked.
engine::Button* AdsBonusRewardPanel::AutoCloseButton() {
    if (boardRemoveAds && boardRemoveAds->activeSelf()) return btnClose.get();
    return claimOpen_ ? btnGetBonus.get() : nullptr;
}

// Clears the screen and tells listeners before stopping time. OnOutAnimationStart undoes these
// steps, so the two must stay paired.
void AdsBonusRewardPanel::OnInAnimationStart() {
    panels::ShopCamera(true);
    if (UIMainManager* root = panels::Root()) {
        if (auto* stick = root->joystickMove.get()) stick->Reset();
        root->TurnOffAllPopups(true);
    }
    OpenInterAdsEvent e;
    Ostrel::Core::EventManager::Instance().Raise(e);
    PlayAllAnim();
    engine::Time::SetTimeScale(0);
}

void AdsBonusRewardPanel::OnOutAnimationStart() {
    // Nothing else in this class sets the scale back, so play resumes only when the closing
    // animation starts.
    engine::Time::SetTimeScale(1);
    PauseAllAnim();
    panels::ShopCamera(false);
    if (UIMainManager* root = panels::Root()) root->RestoreUIAfterCutscene();
    CloseInterAdsEvent e;
    Ostrel::Core::EventManager::Instance().Raise(e);
}

void AdsBonusRewardPanel::OnDestroy() {
    // Stops the countdown before the base class tears down, so it cannot request an advertisement
    // for a destroyed panel.
    countTween_.Kill();
    BaseUI::OnDestroy();
}
