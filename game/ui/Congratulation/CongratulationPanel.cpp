/*
 * Plays the popup from the count before a view to the count after it. The public open calls find
 * the picture and pass on to Open, which stores the counts, sets the old state and shows the
 * panel. When the in-animation ends, ProcessAdsProgress fills the bar, and its completion either
 * updates the texts or plays the unlock. A view reported from the open panel joins at that same
 * step with the count raised by one. Each animation handle is killed before a new animation
 * replaces it.
 */
#include "game/ui/Congratulation/CongratulationPanel.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/tween/TransformTween.h"
#include "game/core/Managers/GameManager.h"

namespace {
constexpr float kFillSeconds = 0.25f;
constexpr float kPulseSeconds = 0.1f;
constexpr float kPulseScale = 1.25f;

template <class Kind>
Sprite Picture(const std::map<Kind, Sprite>& sprites, Kind kind) {
    // The map is const, so the lookup cannot insert; a kind without an entry gives an empty
    // Sprite.
    auto it = sprites.find(kind);
    return it == sprites.end() ? Sprite() : it->second;
}
const SpriteCollection* Sprites() {
    // The result points into the manager's own data and is null while there is no manager, so
    // callers test it and use it at once.
    Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance();
    return gm ? &gm->data.spriteCollection : nullptr;
}
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}
void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}
engine::Transform* TransformOf(const engine::Ref<engine::Text>& text) { return text ? text->transform() : nullptr; }
// A scale tween of a text that may be missing: an empty interval in its place.
void Pulse(engine::Sequence& s, engine::Transform* t, float to, bool join, engine::Ease ease = engine::Ease::Linear) {
    if (!t) return;
    engine::Tween tween = engine::TransformTween::Scale(t, to, kPulseSeconds);
    tween.SetEase(ease);
    if (join)
        s.Join(tween);
    else
        s.Append(tween);
}
}  // namespace

void CongratulationPanel::SetInfo() {
    // Later calls stop here. A second pair of listeners would start two views for one tap.
    if (bound_) return;
    bound_ = true;
    engine::Ref<CongratulationPanel> self(this);
    if (engine::Button* more = btnWatchMoreAds.get())
        more->onClick.AddListener([self] {
            // A tap while the bar still animates to the price would view for a reward already won.
            if (self && self->WantsMore() && self->watchMoreAds) {
                // Open assigns a new function to watchMoreAds. Calling the member directly would
                // let that assignment replace the function while it is still running; the copy
                // outlives it.
                auto action = self->watchMoreAds;  // the view may answer inside and re-open the panel
                action();
            }
        });
    if (engine::Button* ok = btnOk.get())
        ok->onClick.AddListener([self] {
            if (self) self->CloseCongratulationPanel();
        });
}

// The overloads differ only in the sprite map they search. Without a manager the picture is empty,
// but the panel still opens with its counts.
void CongratulationPanel::OpenCongratulationPanel(PetType type, std::function<void()> watchMore, int progress, int price) {
    const SpriteCollection* s = Sprites();
    Open(s ? Picture(s->pets, type) : Sprite(), std::move(watchMore), progress, price);
}

void CongratulationPanel::OpenCongratulationPanel(VehicleType type, std::function<void()> watchMore, int progress, int price) {
    const SpriteCollection* s = Sprites();
    Open(s ? Picture(s->vehicles, type) : Sprite(), std::move(watchMore), progress, price);
}

void CongratulationPanel::OpenCongratulationPanel(CharacterType type, std::function<void()> watchMore, int progress,
                                                  int price) {
    const SpriteCollection* s = Sprites();
    Open(s ? Picture(s->outfits, type) : Sprite(), std::move(watchMore), progress, price);
}

void CongratulationPanel::OpenCongratulationPanel(ChestType type, std::function<void()> watchMore, int progress, int price) {
    const SpriteCollection* s = Sprites();
    Open(s ? Picture(s->chests, type) : Sprite(), std::move(watchMore), progress, price);
}

void CongratulationPanel::Open(const Sprite& picture, std::function<void()> watchMore, int progress, int price) {
    if (engine::Image* icon = rewardIcon.get()) icon->SetSprite(picture);
    adsRewardProgress = progress;
    // A price below one view would divide by zero: one view unlocks.
    adsRewardPrice = std::max(1, price);
    // The share of the bar that one view fills: a price of 4 gives 0.25. It must be set before
    // SetupOnOpening, which multiplies by it.
    fillRate = 1.0f / static_cast<float>(adsRewardPrice);
    SetupOnOpening();
    watchMoreAds = std::move(watchMore);
    Show();
}

void CongratulationPanel::SetupOnOpening() {
    // The progress passed in already includes the new view, so the bar starts one step back. With
    // 3 of 5 views, before is 2: the bar opens at 0.2 * 2 = 0.4 with the text "2/5", and the
    // animation then moves it to 0.6.
    const int before = adsRewardProgress - 1;
    if (engine::Image* bar = adsRewardProgressImage.get())
        bar->SetFillAmount(adsRewardPrice > 1 ? fillRate * static_cast<float>(before) : 0.0f);
    SetText(progressText_ProgressBar, fmt::format("{}/{}", before, adsRewardPrice));
    const int left = adsRewardPrice - adsRewardProgress;
    SetText(progressText_Text, fmt::format("Nice job. Only {} more to go!", left));
    SetText(watchMoreAdsBtnText, fmt::format("UNLOCK ({})", left));
}

void CongratulationPanel::ReportWatchAdsComplete() {
    // The count has to rise first, because ProcessAdsProgress reads it both for the bar's target
    // and for the choice between text update and unlock.
    adsRewardProgress += 1;
    ProcessAdsProgress();
}

void CongratulationPanel::ProcessAdsProgress() {
    // Two running tweens would both write the bar's fill, and each would call the follow-up on
    // completion.
    adsRewardProgressAnimation.Kill();
    engine::Ref<CongratulationPanel> self(this);
    // The follow-up is chosen from the count at this moment: 3 of 5 leads to the text update, 5 of
    // 5 to the unlock.
    if (WantsMore())
        afterAdsProgressAnimationFinish = [self] {
            if (self) self->UpdateProgressTextWithNewValues(false);
        };
    else
        afterAdsProgressAnimationFinish = [self] {
            if (self) self->PlayUnlock();
        };
    // A count past the price would overfill the bar: 6 of 5 gives 1.2, which is held at 1.
    const float target = std::clamp(fillRate * static_cast<float>(adsRewardProgress), 0.0f, 1.0f);
    engine::Image* bar = adsRewardProgressImage.get();
    // Without a bar there is no tween to complete, so the follow-up runs at once. Otherwise an
    // unlock would never bring up the OK button.
    if (!bar) {
        afterAdsProgressAnimationFinish();
        return;
    }
    engine::Ref<engine::Image> b(bar);
    // The start value is read from the bar itself, so a fill that was cut short carries on from
    // where it stopped instead of jumping back.
    adsRewardProgressAnimation = engine::Tween::To<float>([b] { return b ? b->fillAmount() : 0.f; },
                                                          [b](float f) {
                                                              if (b) b->SetFillAmount(f);
                                                          },
                                                          target, kFillSeconds)
                                     .SetUpdate(true)
                                     .SetTarget(this)
                                     .OnComplete([self] {
                                         if (self && self->afterAdsProgressAnimationFinish)
                                             self->afterAdsProgressAnimationFinish();
                                     });
}

void CongratulationPanel::UpdateProgressTextWithNewValues(bool rewardVersion) {
    progressTextAnimationSequence.Kill();
    const std::string count = fmt::format("{}/{}", adsRewardProgress, adsRewardPrice);
    // The unlock changes only the count here, at once and without a pulse, since PlayUnlock scales
    // the whole holder and writes its own message.
    if (rewardVersion) {
        SetText(progressText_ProgressBar, count);
        return;
    }
    const int left = adsRewardPrice - adsRewardProgress;
    SetText(watchMoreAdsBtnText, fmt::format("UNLOCK ({})", left));
    const std::string message = fmt::format("Nice job. Only {} more to go!", left);
    engine::Ref<engine::Text> countText = progressText_ProgressBar, messageText = progressText_Text;
    engine::Sequence s = engine::Sequence::Create();
    // The strings are captured by value, so the sequence shows the numbers of this call even if
    // the count changes before it runs.
    s.AppendCallback([countText, messageText, count, message] {
        SetText(countText, count);
        SetText(messageText, message);
    });
    // Both texts grow together for 0.1 s and then shrink together for 0.1 s: the first Pulse of
    // each pair is appended and the second joins it.
    Pulse(s, TransformOf(countText), kPulseScale, false);
    Pulse(s, TransformOf(messageText), kPulseScale, true);
    Pulse(s, TransformOf(countText), 1.0f, false);
    Pulse(s, TransformOf(messageText), 1.0f, true);
    s.SetUpdate(true);
    s.SetTarget(this);
    progressTextAnimationSequence = s;
}

// Plays in a fixed order: the bar's holder swells, the count changes at the peak, the holder
// shrinks back, the message changes, the lock fades while the message pulses, and the buttons swap
// last. The captured references are tested inside the callbacks because these run later.
void CongratulationPanel::PlayUnlock() {
    unlockAnimationSequence.Kill();
    engine::Ref<CongratulationPanel> self(this);
    engine::Transform* holder = progressBarHolder ? progressBarHolder->transform() : nullptr;
    engine::Sequence s = engine::Sequence::Create();
    if (holder) {
        s.Append(engine::TransformTween::Scale(holder, kPulseScale, kPulseSeconds).SetEase(engine::Ease::OutBack));
    } else {
        // The interval stands in for the missing swell, so the count still changes after 0.1 s.
        s.AppendInterval(kPulseSeconds);
    }
    s.AppendCallback([self] {
        if (self) self->UpdateProgressTextWithNewValues(true);
    });
    if (holder) s.Append(engine::TransformTween::Scale(holder, 1.0f, kPulseSeconds).SetEase(engine::Ease::Linear));
    engine::Ref<engine::Text> messageText = progressText_Text;
    s.AppendCallback([messageText] { SetText(messageText, "Well done. Item unlocked!"); });
    // With a lock image the message's pulse joins the fade. Without one there is no fade to join,
    // so the pulse is appended as a step of its own.
    if (engine::CanvasGroup* lock = lockImageCanvasGroup.get()) {
        engine::Ref<engine::CanvasGroup> g(lock);
        s.Append(engine::Tween::To<float>([g] { return g ? g->alpha() : 0.f; },
                                          [g](float a) {
                                              if (g) g->SetAlpha(a);
                                          },
                                          0.0f, kPulseSeconds)
                     .SetEase(engine::Ease::Linear));
        Pulse(s, TransformOf(messageText), kPulseScale, true);
    } else {
        Pulse(s, TransformOf(messageText), kPulseScale, false);
    }
    Pulse(s, TransformOf(messageText), 1.0f, false);
    s.AppendCallback([self] {
        if (!self) return;
        // OK appears only once the animation has played out. Until then the watch button may still
        // be visible, but its listener ignores taps because WantsMore is false at the price.
        SetShown(self->btnWatchMoreAds, false);
        SetShown(self->btnOk, true);
        self->unlockAnimationSequence = {};
    });
    s.SetUpdate(true);
    s.SetTarget(this);
    unlockAnimationSequence = s;
}

void CongratulationPanel::KillAll() {
    adsRewardProgressAnimation.Kill();
    unlockAnimationSequence.Kill();
    progressTextAnimationSequence.Kill();
}

void CongratulationPanel::DisableAllActiveAnimationOnClosing() {
    adsRewardProgressAnimation.Kill();
    unlockAnimationSequence.Kill();
    // The same panel is opened again for other rewards. An unlock leaves the lock transparent and
    // OK shown, and a kill halfway can leave the holder enlarged, so all of these return to their
    // opening state.
    if (lockImageCanvasGroup) lockImageCanvasGroup->SetAlpha(1);
    if (progressBarHolder) progressBarHolder->transform()->SetLocalScale(engine::Vector3::one());
    SetShown(btnWatchMoreAds, true);
    SetShown(btnOk, false);
}

// The bar waits for the panel to finish coming in; started in Open, the fill would run during the
// entrance.
void CongratulationPanel::OnInAnimationFinish() { ProcessAdsProgress(); }

void CongratulationPanel::OnOutAnimationFinish() { DisableAllActiveAnimationOnClosing(); }

void CongratulationPanel::OnDestroy() {
    // The tweens have this panel as their target, so they are stopped before the base class
    // handles the destruction.
    KillAll();
    BaseUI::OnDestroy();
}
