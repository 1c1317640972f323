/*
 * Blinks the hunger warning by fading its canvas group in a coroutine that loops until stopped.
 * isHungry carries the state across interruptions: WarningPanel and UIMainManager stop the warning
 * temporarily and later ask for a resume. Only a stop that isn't temporary clears the mark.
 */
#include "game/ui/WarningPanel/HungryWarningPanel.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace {
constexpr float kPhase = 0.4f;
}

void HungryWarningPanel::Awake() {
    BaseUI::Awake();
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
    if (engine::GameObject* red = redPanel.get()) red->SetActive(false);
}

void HungryWarningPanel::ShowHungryWarning(bool resumeEffect) {
    if (!resumeEffect) {
        // A repeated call for a survivor already marked leaves a running blink alone.
        if (isHungry) return;
        isHungry = true;
    } else if (!isHungry) {
        return;
    }
    Show();
    if (engine::GameObject* red = redPanel.get()) red->SetActive(true);
    if (engine::Text* text = warningText.get()) text->SetColor(warningColor);
    if (hungryCoroutine) StopCoroutine(hungryCoroutine);
    hungryCoroutine = StartCoroutine(HungryBlink());
}

void HungryWarningPanel::StopHungryWarning(bool temporary) {
    if (hungryCoroutine) StopCoroutine(hungryCoroutine);
    hungryCoroutine = {};
    // The blink may be stopped half faded, so full opacity is put back.
    if (engine::CanvasGroup* group = canvasGroup.get()) group->SetAlpha(1.0f);
    if (engine::GameObject* red = redPanel.get()) red->SetActive(false);
    Hide();
    if (!temporary) isHungry = false;
}

engine::Routine HungryWarningPanel::HungryBlink() {
    float alpha = 1.0f;
    if (engine::CanvasGroup* group = canvasGroup.get()) alpha = group->alpha();
    bool fadingOut = true;
    for (;;) {
        // Each phase starts from the alpha reached and ends exactly on its target, so a long frame
        // carries no error into the next.
        const float start = alpha;
        const float target = fadingOut ? 0.0f : 1.0f;
        for (float elapsed = 0.0f; elapsed < kPhase;) {
            elapsed += engine::Time::deltaTime();
            alpha = engine::Mathf::Lerp(start, target, elapsed / kPhase);
            if (engine::CanvasGroup* group = canvasGroup.get()) group->SetAlpha(alpha);
            co_await engine::NextFrame{};
        }
        alpha = target;
        if (engine::CanvasGroup* group = canvasGroup.get()) group->SetAlpha(alpha);
        fadingOut = !fadingOut;
    }
}
