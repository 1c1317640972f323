/*
 * Shows the campfire's level, fuel and requirement, and keeps the stored values apart from the
 * shown ones. During a freeze new values are only stored; when it ends, Replay puts them all on
 * screen and refills the bar from empty. PauseAnimation starts the freeze and DelayAnimation ends
 * it. Fill and fade each have their own tween, killed before a new one starts.
 */
#include "game/world/Campfire/CampfireProgressBar.h"

#include <string>

#include "engine/core/Application.h"
#include <fmt/format.h>

float CampfireProgressBar::FillOf(int exp, int requirement) {
    if (requirement <= 0) return 1.0f;
    // The cast keeps the fraction: 30 of 120 gives 0.25, where integer division would give 0. Fuel
    // beyond the requirement gives more than 1.
    return static_cast<float>(exp) / static_cast<float>(requirement);
}

bool CampfireProgressBar::Frozen() const { return pauseAnimation; }

void CampfireProgressBar::TweenFill(float target) {
    progressBarFillAnimation.Kill();
    engine::Ref<engine::Image> fill = campfireProgressBar;
    if (!fill) return;
    // Runs from the current fill, so a change in the middle of a tween goes on without a jump. The
    // lambdas hold the reference and test it at each step.
    progressBarFillAnimation = engine::Tween::To<float>([fill] { return fill ? fill->fillAmount() : 0.0f; },
                                                        [fill](float v) {
                                                            if (fill) fill->SetFillAmount(v);
                                                        },
                                                        target, 0.5f)
                                   .SetTarget(fill.get());
}

void CampfireProgressBar::UpdateCampfireCurrentExp(int currentExp, bool skipUpdatingData) {
    if (!skipUpdatingData) {
        campfireCurrentExp = currentExp;
        // The value is already stored, so nothing is lost: Replay shows it later.
        if (Frozen()) return;
        if (campfireCurrentExp_Text) campfireCurrentExp_Text->SetText(std::to_string(campfireCurrentExp));
        TweenFill(FillOf(campfireCurrentExp, campfireNextLevelExpRequirement));
        return;
    }
    if (campfireCurrentExp_Text) campfireCurrentExp_Text->SetText(std::to_string(currentExp));
    // On a replay the bar starts from empty and climbs to the fuel's share of the stored
    // requirement.
    if (campfireProgressBar) campfireProgressBar->SetFillAmount(0);
    TweenFill(FillOf(currentExp, campfireNextLevelExpRequirement));
}

void CampfireProgressBar::UpdateCampfireNextLevelExpRequirement(int nextLevelExp, bool skipUpdatingData) {
    if (!skipUpdatingData) {
        campfireNextLevelExpRequirement = nextLevelExp;
        if (Frozen()) return;
    }
    if (campfireRequiredExpForNextLevel_Text) campfireRequiredExpForNextLevel_Text->SetText(std::to_string(nextLevelExp));
}

void CampfireProgressBar::UpdateCampfireCurrentLevel(int currentLevel, bool skipUpdatingData) {
    if (!skipUpdatingData) {
        campfireCurrentLevel = currentLevel;
        if (Frozen()) return;
    }
    if (campfireCurrentLevel_Text) campfireCurrentLevel_Text->SetText(fmt::format("LV.{0}", currentLevel));
}

void CampfireProgressBar::FadeProgressBar(bool fadeStatus) {
    progressBarFadeAnimation.Kill();
    engine::Ref<engine::CanvasGroup> group = currentCanvas;
    if (!group) return;
    // Starts at the current alpha, so leaving the zone halfway through a fade-in turns it round
    // smoothly.
    progressBarFadeAnimation = engine::Tween::To<float>([group] { return group ? group->alpha() : 0.0f; },
                                                        [group](float v) {
                                                            if (group) group->SetAlpha(v);
                                                        },
                                                        fadeStatus ? 1.0f : 0.0f, 0.5f)
                                   .SetEase(engine::Ease::Linear)
                                   .SetTarget(group.get());
}

void CampfireProgressBar::Replay() {
    UpdateCampfireCurrentLevel(campfireCurrentLevel, true);
    // The fill uses the requirement field, not the text set on the next line, so it is right for
    // the new level already.
    UpdateCampfireCurrentExp(campfireCurrentExp, true);
    UpdateCampfireNextLevelExpRequirement(campfireNextLevelExpRequirement, true);
}

void CampfireProgressBar::PauseAnimation() {
    engine::Application* app = engine::Application::Current();
    // A second level-up during a freeze ends the first one early: its values are shown at once,
    // then a new 3 s freeze begins.
    if (delayAnimationRoutine && app && app->routines().IsRunning(delayAnimationRoutine)) {
        StopCoroutine(delayAnimationRoutine);
        delayAnimationRoutine = {};
        pauseAnimation = false;
        Replay();
    }
    delayAnimationRoutine = StartCoroutine(DelayAnimation());
}

engine::Routine CampfireProgressBar::DelayAnimation() {
    pauseAnimation = true;
    co_await engine::WaitForSeconds{3.0f};
    pauseAnimation = false;
    Replay();
    delayAnimationRoutine = {};
}
