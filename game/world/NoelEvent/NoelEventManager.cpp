/*
 * Applies the hub's Christmas switch to the tree, decoration, trigger and texts, and opens the
 * trading panel for a player who enters the trigger. The switch is read on each call, not watched,
 * so a change shows only after RaiseTenMinuteEvent runs. That call also reloads _timer, but
 * nothing here counts it down: the remaining seconds come in through UpdateCountdownUI.
 */
#include "game/world/NoelEvent/NoelEventManager.h"

#include <cmath>
#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "game/core/Controllers/GameController.h"
#include "game/ui/UIMainManager/UIMainManager.h"

namespace {
bool NoelOn() {
    Tarnwick::GameController* hub = Tarnwick::GameController::Instance();
    return hub && hub->isNoelEvent;
}
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.get()) g->SetActive(on);
}
// Null when the UI manager, its info panel or the text is absent; callers test the result.
engine::Text* CountDownText() {
    UIMainManager* root = UIMainManager::Instance();
    return root && root->infoPanel ? root->infoPanel->CountDown.get() : nullptr;
}
}  // namespace

void NoelEventManager::Start() {
    _timer = Interval;
    // Hidden without asking the switch, so an event that is already on still needs
    // RaiseTenMinuteEvent.
    SetActive(Christmas_tree, false);
    SetActive(MapFull, false);
    if (engine::Collider* c = col.get()) c->SetEnabled(false);
}

void NoelEventManager::RaiseTenMinuteEvent() {
    const bool on = NoelOn();
    _timer = on ? IntervalEvent : Interval;
    SetActive(Christmas_tree, on);
    SetActive(MapFull, on);
    if (engine::Collider* c = col.get()) c->SetEnabled(on);
    // The present is switched on when the event is off; turning the event on leaves it as it is
    // and only clears the two texts.
    if (on) {
        if (engine::Text* t = CountDownText()) t->SetText("");
        if (present_Text) present_Text->SetText("");
    } else {
        SetActive(Present, true);
    }
}

void NoelEventManager::UpdateCountdownUI(float seconds) {
    // Cleaned before the casts, because NaN or infinity has no int value. 125.7 gives 2 minutes
    // and 5 seconds, shown as 02:05.
    const float t = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0f;
    const int minutes = static_cast<int>(std::floor(t / 60.0f));
    const int secs = static_cast<int>(std::floor(std::fmod(t, 60.0f)));
    engine::Text* countDown = CountDownText();
    if (NoelOn()) {
        UIMainManager* root = UIMainManager::Instance();
        if (root && root->noelEventPanel && root->noelEventPanel->Timer)
            root->noelEventPanel->Timer->SetText(fmt::format("End in : {}m{:02}s", minutes, secs));
        if (countDown)
            countDown->SetText(fmt::format(
                "<color=#FFFFFF>Event starts in :</color> <color=#E9332F>{:02}:{:02}</color>", minutes, secs));
    } else {
        if (countDown)
            countDown->SetText(fmt::format(
                "<color=#FFFFFF>Event starts in :</color> <color=#2FE981>{:02}:{:02}</color>", minutes, secs));
        if (present_Text)
            present_Text->SetText(fmt::format(
                "<color=#FFFFFF>Event starts in :</color> <color=#00FA26>{:02}:{:02}</color>", minutes, secs));
    }
}

void NoelEventManager::OpenTrading() {
    if (UIMainManager* root = UIMainManager::Instance(); root && root->noelEventPanel) root->noelEventPanel->Show();
}

void NoelEventManager::CloseTrading() {
    if (UIMainManager* root = UIMainManager::Instance(); root && root->noelEventPanel) root->noelEventPanel->Hide();
}

void NoelEventManager::OnTriggerEnter(engine::Collider* other) {
    // Can open trading only while `col` is enabled, if that is the collider of this trigger.
    if (other && other->gameObject()->CompareTag("Player")) OpenTrading();
}
