/*
 * Runs the popup from SetInfo: either the stars come up at once, or a thank-you view shows for
 * three seconds, shrinks away and gives place to them. A tap on a star ends in Close or FiveStar;
 * both share `answered_`, so the first tap wins, and both set the time scale back to 1 before
 * hiding the popup half a second later.
 */
#include "game/ui/Rating/Rating.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTween.h"
#include "game/ui/Panels/PanelServices.h"
#include "game/ui/Rating/AppReviewManager.h"
#include "game/ui/Rating/RatingManager.h"

namespace {
void SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void Rating::SetInfo(bool isDirectly) {
    answered_ = false;
    for (auto& s : star) SetShown(s, false);
    if (isDirectly)
        ShowDirectly();
    else
        ShowCongra();
}

void Rating::ShowDirectly() {
    SetShown(RatingPanel, true);
    SetShown(Congratulation, false);
    Show();
}

void Rating::ShowCongra() {
    SetShown(RatingPanel, false);
    SetShown(Congratulation, true);
    Show();
    StartCoroutine(ShowCongraLater());
}

engine::Routine Rating::ShowCongraLater() {
    // Real time is needed here: RatingManager sets the time scale to 0 right after SetInfo, and a
    // scaled wait would then never end.
    co_await engine::WaitForSecondsRealtime{3};
    IeShowCongra();
}

void Rating::IeShowCongra() {
    if (RatingManager::Rated()) {
        Hide();
        return;
    }
    engine::GameObject* thanks = Congratulation.get();
    engine::GameObject* stars = RatingPanel.get();
    engine::Ref<engine::GameObject> thanksRef(thanks), starsRef(stars);
    // Holds a plain `this`, so the tween's completion must check `self` before calling it.
    auto showStars = [this, starsRef] {
        engine::GameObject* s = starsRef.get();
        if (!s) return;
        s->SetActive(true);
        // The stars grow from nothing to full size; SetUpdate(true) keeps the tween running while
        // the game is paused.
        s->transform()->SetLocalScale(engine::Vector3::zero());
        starsTween_.Kill();
        starsTween_ = engine::TransformTween::Scale(s->transform(), 1.0f, 0.4f).SetEase(engine::Ease::OutBack).SetUpdate(true);
    };
    congraTween_.Kill();
    if (!thanks) {
        showStars();
        return;
    }
    engine::Ref<Rating> self(this);
    congraTween_ = engine::TransformTween::Scale(thanks->transform(), 0.0f, 0.3f)
                       .SetEase(engine::Ease::InBack)
                       .SetUpdate(true)
                       .OnComplete([self, thanksRef, showStars] {
                           if (!self) return;
                           if (engine::GameObject* t = thanksRef.get()) {
                               t->SetActive(false);
                               // The tween left the thank-you view at scale 0. Without this reset
                               // it would be active but invisible at the next opening.
                               t->transform()->SetLocalScale(engine::Vector3::one());
                           }
                           showStars();
                       });
}

void Rating::Close() {
    if (answered_) return;
    answered_ = true;
    engine::Time::SetTimeScale(1);
    // Whichever of the lower stars was tapped, indices 0 to 3 light up and index 4 stays dark.
    for (size_t i = 0; i < star.size(); ++i) SetShown(star[i], i < 4);
    StartCoroutine(HideLater());
    panels::Banner(true);
}

engine::Routine Rating::HideLater() {
    co_await engine::WaitForSecondsRealtime{0.5f};
    Hide();
}

void Rating::FiveStar() {
    if (answered_) return;
    answered_ = true;
    for (auto& s : star) SetShown(s, true);
    engine::Time::SetTimeScale(1);
    StartCoroutine(RateLater());
}

engine::Routine Rating::RateLater() {
    // This wait is in game time, so it ends only because FiveStar has already set the time scale
    // back to 1.
    co_await engine::WaitForSeconds{0.5f};
    // The mark is saved before the review and the store page open, so leaving the game there
    // cannot lose it.
    engine::PlayerPrefs::SetInt(RatingManager::kRatedKey, 1);
    engine::PlayerPrefs::Save();
    if (AppReviewManager* review = AppReviewManager::Instance()) review->RateAndReview();
    panels::Banner(true);
    Hide();
    AppReviewManager::OpenStorePage();
}

engine::Button* Rating::AutoCloseButton() {
    // Null during the thank-you view, when the star panel is inactive, and again after an answer,
    // so an unattended run does not tap twice.
    if (answered_ || !RatingPanel || !RatingPanel->activeSelf() || starButtons.empty()) return nullptr;
    return starButtons.front().get();
}

void Rating::OnDestroy() {
    congraTween_.Kill();
    starsTween_.Kill();
    BaseUI::OnDestroy();
}
