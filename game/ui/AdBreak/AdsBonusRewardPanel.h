#pragma once
// The periodic ad break: after a stretch of play it pauses the game, counts 3-2-1, shows an
// interstitial and lets the player claim the next bonus tile. Its second board takes ten rewarded
// videos in a row, each granting a tile, and ends the breaks for the run.
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAnimation.h"
#include "game/core/Configs/ButtonSettingType.h"
#include "game/ui/AdBreak/SlotBonusReward.h"
#include "packages/ui/BaseUI.h"

class AdsBonusRewardPanel : public Ostrel::UI::BaseUI {
public:
    engine::Ref<engine::GameObject> boardGetReward;
    engine::Ref<engine::Text> txtCount;
    engine::Ref<engine::GameObject> takeReward;
    engine::Ref<engine::GameObject> coolDown;
    engine::Ref<engine::Button> btnGetBonus;
    engine::Ref<engine::Image> imgButtonGetBonus;
    engine::Ref<engine::Button> btnRemoveAds;
    engine::Ref<engine::Image> imgButtonRemoveAds;
    int countInter = 0;
    std::vector<engine::Ref<SlotBonusReward>> listSlotBonus;
    engine::Ref<engine::GameObject> boardRemoveAds;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnWatchVideo;
    engine::Ref<engine::Text> txtCountAds;
    int countRemoveAds = 10;
    std::vector<engine::Ref<engine::Image>> listLines;
    std::vector<engine::Ref<SlotBonusReward>> listSlotRemoveAds;
    bool isSkipInter = false;
    bool isFirstInter = true;
    float waitForSecondsStart = 60;
    float waitForSecondsFrequency = 90;
    std::vector<engine::Ref<engine::UiAnimation>> animationList;
    // Real seconds without an answer and without an advertisement up after which a declined
    // interstitial counts as seen.
    float interFallbackSeconds = 1;

    virtual void SetInfo();
    virtual void ResetShowInter();
    void SetupWaitInter();
    void CoolDown();
    void WatchAdsInter();
    void OnCompletedInter();
    void ClickGetAward();
    void ClickRemoveAds();
    void ClickButtonWatchVideo();
    void OnCompleteRewardVideo();
    void CloseBoardRemoveAds();
    static void CheckAndArrow(const std::vector<engine::Ref<SlotBonusReward>>& tiles, int current);
    void PlayAllAnim();
    void PauseAllAnim();
    void StopCrtShowInterPopup();
    void OfferSkipInter() { isSkipInter = true; }
    void Open();
    void Close() { Hide(); }
    // What an unattended run taps: the claim once it is offered.
    engine::Button* AutoCloseButton();
    bool waiting() const { return static_cast<bool>(waitRoutine_); }

    void OnInAnimationStart() override;
    void OnOutAnimationStart() override;
    void OnDestroy() override;

private:
    engine::Routine ShowInterPopup();
    engine::Routine RestartAfterFrame();
    engine::Routine InterFallback(int breakId);
    void StartWaiting();
    void SetButton(const engine::Ref<engine::Button>& button, const engine::Ref<engine::Image>& image,
                   ButtonSettingType picture, bool enabled);

    engine::Coroutine waitRoutine_;
    engine::Tween countTween_;
    int countValue_ = 3;
    int breakId_ = 0;
    bool interDone_ = true;
    bool claimOpen_ = false;
};
