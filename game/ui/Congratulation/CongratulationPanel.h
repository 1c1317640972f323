#pragma once
// The popup after each rewarded view towards a reward: the reward's picture, a bar of views
// that fills from the old count to the new, a button to watch one more, and an unlock animation
// with an OK button once the price is reached. It only shows: the caller counts and grants.
// Its animations run on real time, so they play while the game is paused.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ScriptData/CharacterType.h"
#include "game/core/ScriptData/ChestType.h"
#include "game/core/ScriptData/PetType.h"
#include "game/core/ScriptData/Sprite.h"
#include "game/core/ScriptData/VehicleType.h"
#include "packages/ui/BaseUI.h"

class CongratulationPanel : public Ostrel::UI::BaseUI {
public:
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::Image> adsRewardProgressImage;
    engine::Ref<engine::GameObject> progressBarHolder;
    engine::Ref<engine::Text> progressText_Text;
    engine::Ref<engine::Text> progressText_ProgressBar;
    engine::Ref<engine::Text> watchMoreAdsBtnText;
    engine::Ref<engine::Button> btnWatchMoreAds;
    engine::Ref<engine::Button> btnOk;
    engine::Ref<engine::CanvasGroup> lockImageCanvasGroup;
    int adsRewardProgress = 0;
    int adsRewardPrice = 1;
    float fillRate = 1;
    std::function<void()> watchMoreAds = [] {};
    std::function<void()> afterAdsProgressAnimationFinish;
    engine::Tween adsRewardProgressAnimation;
    engine::Sequence unlockAnimationSequence;
    engine::Sequence progressTextAnimationSequence;

    virtual void SetInfo();
    // After a view towards a reward of that kind: the views so far (the new one included), the
    // price in views and the action that watches one more.
    virtual void OpenCongratulationPanel(PetType type, std::function<void()> watchMore, int progress, int price);
    virtual void OpenCongratulationPanel(VehicleType type, std::function<void()> watchMore, int progress, int price);
    virtual void OpenCongratulationPanel(CharacterType type, std::function<void()> watchMore, int progress, int price);
    virtual void OpenCongratulationPanel(ChestType type, std::function<void()> watchMore, int progress, int price);
    void SetupOnOpening();
    // A view started from the panel has completed.
    virtual void ReportWatchAdsComplete();
    void ProcessAdsProgress();
    void UpdateProgressTextWithNewValues(bool rewardVersion);
    virtual void CloseCongratulationPanel() { Hide(); }
    void DisableAllActiveAnimationOnClosing();
    // Whether one more view still counts (none once the price is reached).
    bool WantsMore() const { return adsRewardProgress < adsRewardPrice; }

    void OnInAnimationFinish() override;
    void OnOutAnimationFinish() override;
    void OnDestroy() override;

private:
    void Open(const Sprite& picture, std::function<void()> watchMore, int progress, int price);
    void PlayUnlock();
    void KillAll();
    bool bound_ = false;
};
