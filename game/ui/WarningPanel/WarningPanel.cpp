/*
 * Shows banner messages in two styles: ShowWarning blinks the whole canvas group and obeys
 * priorities, while ShowWarningFade fades the text colour and doesn't check them. Each style has
 * its own coroutine and handle. Both push the hunger warning aside for their message. AltHide,
 * reached from a finished blink, an auto-hiding fade or StopWarning(false), resets the priority,
 * brings the hunger warning back and hides the panel.
 */
#include "game/ui/WarningPanel/WarningPanel.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "game/ui/WarningPanel/HungryWarningPanel.h"

namespace {
constexpr float kDefaultPhase = 0.4f;

HungryWarningPanel* HungerWarning() {
    UIMainManager* root = UIMainManager::Instance();
    return root ? root->hungryWarningPanel.get() : nullptr;
}
}  // namespace

void WarningPanel::Awake() {
    BaseUI::Awake();
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
    SetRedPanel(false);
}

void WarningPanel::SetRedPanel(bool on) {
    if (engine::GameObject* red = redPanel.get()) red->SetActive(on);
}

void WarningPanel::ShowWarning(std::string_view message, WarningType warningType, int priority, bool endlessLoop,
                               int blinkTime, float blinkSpeed) {
    // An equal priority replaces the current message; only a lower one is dropped. The stored
    // value holds until AltHide resets it to defaultPriority.
    if (priority < currentWarningPriority) return;
    currentWarningPriority = priority;
    Show();
    SetRedPanel(false);
    // This must come before ChangeTextColor: StopWarning turns the red panel off, and a Die or
    // Hurt message turns it on. Passing true skips AltHide, which would reset the priority just
    // set and hide the panel.
    if (blinkCoroutine) StopWarning(true);
    isBlinking = true;
    ChangeTextColor(warningType);
    if (engine::Text* text = warningText.get()) text->SetText(message);
    warningIsRunning = true;
    if (HungryWarningPanel* hunger = HungerWarning()) hunger->StopHungryWarning(true);
    blinkCoroutine = StartCoroutine(BlinkRoutine(blinkTime, blinkSpeed, endlessLoop));
}

void WarningPanel::ShowWarningFade(std::string_view message, WarningType warningType, bool autoHide,
                                   float displayTime) {
    Show();
    SetRedPanel(false);
    // Two fades running together would fight over the text colour.
    if (fadeCoroutine) {
        StopCoroutine(fadeCoroutine);
        fadeCoroutine = {};
    }
    ChangeTextColor(warningType);
    if (engine::Text* text = warningText.get()) text->SetText(message);
    if (HungryWarningPanel* hunger = HungerWarning()) hunger->StopHungryWarning(true);
    fadeCoroutine = StartCoroutine(FadeRoutine(autoHide, displayTime));
}

void WarningPanel::StopWarning(bool doNotClose) {
    if (blinkCoroutine) StopCoroutine(blinkCoroutine);
    if (engine::CanvasGroup* group = canvasGroup.get()) group->SetAlpha(1.0f);
    isBlinking = false;
    blinkCoroutine = {};
    SetRedPanel(false);
    if (!doNotClose) AltHide();
}

void WarningPanel::ChangeTextColor(WarningType warningType) {
    engine::Color color = engine::Color::white();
    switch (warningType) {
        case WarningType::NeedBetterAxe: color = needBetterAxeWarningColor; break;
        case WarningType::NightIsComing: color = nightIsComingWarningColor; break;
        case WarningType::FullSlot: color = bagFullWarningColor; break;
        // Die and Hurt share the bag-full colour and add the red panel. Both callers turn that
        // panel off beforehand, so the other types leave it off.
        case WarningType::Die:
        case WarningType::Hurt:
            color = bagFullWarningColor;
            SetRedPanel(true);
            break;
        case WarningType::Rain: color = rainingWeatherColor; break;
        case WarningType::Levelup: color = levelupColor; break;
    }
    if (engine::Text* text = warningText.get()) text->SetColor(color);
}

void WarningPanel::AltHide() {
    warningIsRunning = false;
    // Without this a lower-priority message would stay blocked by one that has already ended.
    currentWarningPriority = defaultPriority;
    if (HungryWarningPanel* hunger = HungerWarning()) hunger->ShowHungryWarning(true);
    Hide();
}

engine::Routine WarningPanel::BlinkRoutine(int blinkTime, float blinkSpeed, bool endlessLoop) {
    // blinkSpeed is the length of one phase in seconds, so a larger value blinks slower. At 0 or
    // below, the authored blinkDuration is used instead.
    float phase = blinkSpeed > 0.0f ? blinkSpeed : blinkDuration;
    if (!(phase > 0.0f)) phase = kDefaultPhase;  // an authored 0 would divide by zero
    float alpha = 1.0f;
    if (engine::CanvasGroup* group = canvasGroup.get()) group->SetAlpha(alpha);
    bool fadingOut = true;
    int counter = 0;
    for (;;) {
        const float start = alpha;
        const float target = fadingOut ? 0.0f : 1.0f;
        float elapsed = 0.0f;
        if (endlessLoop) {
            while (elapsed < phase) {
                elapsed += engine::Time::deltaTime();
                alpha = engine::Mathf::Lerp(start, target, elapsed / phase);
                if (engine::CanvasGroup* group = canvasGroup.get()) group->SetAlpha(alpha);
                co_await engine::NextFrame{};
            }
        } else {
            while (!engine::Mathf::Approximately(alpha, target)) {
                elapsed += engine::Time::deltaTime();
                alpha = engine::Mathf::Lerp(start, target, elapsed / phase);
                if (engine::CanvasGroup* group = canvasGroup.get()) group->SetAlpha(alpha);
                co_await engine::NextFrame{};
            }
        }
        alpha = target;
        if (engine::CanvasGroup* group = canvasGroup.get()) group->SetAlpha(alpha);
        fadingOut = !fadingOut;
        if (endlessLoop) continue;
        // Counted on the fade back in, so a blink is two phases: blinkTime 2 with a phase of 0.4
        // runs out, in, out, in, about 1.6 seconds.
        if (target == 1.0f) ++counter;
        // At or past the count: a count below 1 ends after the first blink instead of never.
        if (counter >= blinkTime) break;
    }
    if (engine::CanvasGroup* group = canvasGroup.get()) group->SetAlpha(1.0f);
    isBlinking = false;
    blinkCoroutine = {};
    AltHide();
}

engine::Routine WarningPanel::FadeRoutine(bool autoHide, float displayTime) {
    engine::Text* text = warningText.get();
    // Read after ChangeTextColor has run, so the fade keeps the type's colour and replaces just
    // its alpha.
    const engine::Color base = text ? text->color() : engine::Color::white();
    auto setAlpha = [this, base](float a) {
        if (engine::Text* t = warningText.get()) {
            engine::Color c = base;
            c.a = a;
            t->SetColor(c);
        }
    };
    // At 0 both fade loops are skipped, so nothing divides by it and the text appears at once.
    const float duration = fadeDuration > 0.0f ? fadeDuration : 0.0f;
    for (float elapsed = 0.0f; elapsed < duration;) {
        setAlpha(engine::Mathf::Lerp(0.0f, 1.0f, elapsed / duration));
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    setAlpha(1.0f);
    // Without autoHide the message stays up, as this routine then ends without calling AltHide.
    if (!autoHide) {
        fadeCoroutine = {};
        co_return;
    }
    co_await engine::WaitForSeconds{displayTime};
    for (float elapsed = 0.0f; elapsed < duration;) {
        setAlpha(engine::Mathf::Lerp(1.0f, 0.0f, elapsed / duration));
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    setAlpha(0.0f);
    fadeCoroutine = {};
    AltHide();
}
