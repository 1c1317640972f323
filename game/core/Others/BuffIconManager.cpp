/*
 * Runs a timed buff from its event to its expiry: switches the speed effect, shows the icon and
 * counts the seconds down in a text. ProcessBuff stores the duration and goes through
 * HandleChangingBuffStatus, which applies the effect and starts the BuffClock coroutine. When
 * BuffClock runs out it takes the same path with false and hides the icon. These steps share
 * buffDuration and buffDurationRoutine, and a set routine means that a countdown is running.
 */
#include "game/core/Others/BuffIconManager.h"

#include <fmt/format.h>

#include "engine/math/Mathf.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Others/TimeConverter.h"
#include "packages/core/EventManager/EventManager.h"

void BuffIconManager::OnEnable() {
    Ostrel::Core::EventManager::Instance().AddListener<RegisterBuffDurationForTracking>(this, &BuffIconManager::ProcessBuff);
}

void BuffIconManager::OnDisable() {
    Ostrel::Core::EventManager::Instance().RemoveListener<RegisterBuffDurationForTracking>(this,
                                                                                          &BuffIconManager::ProcessBuff);
    // The countdown ends with it, so that a later buff starts a single new one.
    if (buffDurationRoutine) StopCoroutine(buffDurationRoutine);
    buffDurationRoutine = {};
}

void BuffIconManager::Init() { RefreshAllIcons(); }

void BuffIconManager::RefreshAllIcons() {
    for (auto& [type, icon] : buffIcons)
        if (icon) icon->SetActive(false);
    if (buffDurationTextHolder) buffDurationTextHolder->SetActive(false);
}

void BuffIconManager::ProcessBuff(RegisterBuffDurationForTracking& e) {
    // The three parts add up to whole seconds: 0 hours, 1 minute and 30 seconds give 90. This is
    // stored before the check below, so a running countdown picks up the new value at its next
    // step.
    buffDuration = engine::Mathf::RoundToInt(e.duration_Hour * 3600.0f + e.duration_Minute * 60.0f + e.duration_Second);
    if (e.buffType != currentlyActiveBuffType) {
        currentlyActiveBuffType = e.buffType;
    } else if (buffDurationRoutine) {
        return;  // the running countdown goes on from the new duration
    }
    HandleChangingBuffStatus(e.buffType, true);
    if (e.buffType == BuffType::SpeedBuff) HandleTurningOnBuffIcon(e.buffType, true);
}

void BuffIconManager::HandleChangingBuffStatus(BuffType buffType, bool status) {
    if (buffType != BuffType::SpeedBuff) return;
    auto* hub = Tarnwick::GameController::Instance();
    if (hub && hub->_pThirdPersonController) hub->_pThirdPersonController->ApplySpeedBuff_PureBuff(status);
    // The clock follows the effect both ways: true starts a fresh countdown, false stops one that
    // is still running.
    ChangeBuffClockState(status);
    if (hub) hub->UpdateVehicleSpeed();
}

// Stops the old routine before starting another, because two running clocks would both decrement
// buffDuration.
void BuffIconManager::ChangeBuffClockState(bool newState) {
    if (buffDurationRoutine) {
        StopCoroutine(buffDurationRoutine);
        buffDurationRoutine = {};
    }
    if (newState) buffDurationRoutine = StartCoroutine(BuffClock());
}

engine::Routine BuffIconManager::BuffClock() {
    ShowText();
    if (buffDurationTextHolder) buffDurationTextHolder->SetActive(true);
    // Zero is shown for a second too: a duration of 2 shows 02, 01 and 00 and ends after three
    // waits.
    while (buffDuration >= 0) {
        ShowText();
        co_await engine::WaitForSeconds{waitForOneSec};
        --buffDuration;
    }
    // Forgotten first, so that switching the buff off does not stop this routine from inside.
    buffDurationRoutine = {};
    HandleChangingBuffStatus(currentlyActiveBuffType, false);
    if (currentlyActiveBuffType == BuffType::SpeedBuff) HandleTurningOffBuffIcon(currentlyActiveBuffType);
}

void BuffIconManager::ShowText() {
    std::string text = ProcessTimeText(buffDuration);
    if (buffDurationText) buffDurationText->SetText(text);
}

// Leading units that are zero are dropped: 3725 gives "01:02:05", 125 gives "02:05" and 45 gives
// "45". The parts are also left in hour, minute and seconds.
std::string BuffIconManager::ProcessTimeText(int s) {
    hour = s / 3600;
    minute = (s / 60) % 60;
    seconds = s % 60;
    if (hour > 0) return fmt::format("{:02}:{:02}:{:02}", hour, minute, seconds);
    if (minute > 0) return fmt::format("{:02}:{:02}", minute, seconds);
    return fmt::format("{:02}", seconds);
}

void BuffIconManager::ProcessBuffIcon_Activate(BuffIconType iconType) {
    // The previous icon is hidden before the lookup, so a type without an icon leaves none from
    // the last call showing.
    if (tempIconRef && tempIconRef->activeSelf()) tempIconRef->SetActive(false);
    auto it = buffIcons.find(iconType);
    if (it == buffIcons.end() || !it->second) return;
    tempIconRef = it->second;
    tempIconRef->SetActive(true);
}

void BuffIconManager::ProcessBuffIcon_Deactivate(BuffIconType iconType) {
    auto it = buffIcons.find(iconType);
    if (it != buffIcons.end() && it->second) it->second->SetActive(false);
    if (buffDurationTextHolder) buffDurationTextHolder->SetActive(false);
}

void BuffIconManager::TurnOnIcon_byID(BuffIconType iconType) {
    currentlyActiveIconType = iconType;
    ProcessBuffIcon_Activate(iconType);
}

void BuffIconManager::TurnOnIcon_byID(BuffIconType iconType, int durationInGameHours) {
    TurnOnIcon_byID(iconType, static_cast<float>(durationInGameHours));
}

// Unlike ProcessBuff, this restarts the countdown even when one is running, and it does not apply
// the speed effect. The duration is given in game hours and converted to real seconds.
void BuffIconManager::TurnOnIcon_byID(BuffIconType iconType, float durationInGameHours) {
    TurnOnIcon_byID(iconType);
    buffDuration = engine::Mathf::RoundToInt(TimeConverter::Hour_InGame_ToSeconds_Realtime(durationInGameHours));
    ChangeBuffClockState(true);
}

void BuffIconManager::TurnOffIcon_byID(BuffIconType iconType) { ProcessBuffIcon_Deactivate(iconType); }

void BuffIconManager::HandleTurningOnBuffIcon(BuffType buffType, bool status) {
    if (status && buffType == BuffType::SpeedBuff) TurnOnIcon_byID(BuffIconType::SpeedBuff_BoostPad);
}

void BuffIconManager::HandleTurningOffBuffIcon(BuffType buffType) {
    if (buffType == BuffType::SpeedBuff) TurnOffIcon_byID(BuffIconType::SpeedBuff_BoostPad);
}

