/*
 * Drives one booster row: texts, icon and a button that trades a rewarded video for a running
 * booster. Init binds the tap, the tap requests the video, and its completion locks the button and
 * sets the booster's status. From then on the duration and expiry calls swap the button between
 * countdown and offer.
 */
#include "game/ui/Booster/BoosterSlot.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "game/core/Booster/BoosterManager.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Managers/GameManager.h"
#include "packages/ads/AdManager.h"

namespace {
struct RowTexts {
    const char* name;
    const char* effect;
};
RowTexts TextsOf(BoosterType type) {
    switch (type) {
        case BoosterType::SpeedBooster: return {"Move Speed", "x2"};
        case BoosterType::HungerBooster: return {"Hunger Drain", "-50%"};
        case BoosterType::ExtraWoodBooster: return {"Extra Wood", "+50%"};
    }
    return {"", ""};
}
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}
}  // namespace

void BoosterSlot::Init(BoosterType type, int duration) {
    // Only the first call takes effect, so the tap listener is added once and one tap cannot
    // request two videos.
    if (dataUpdated) return;
    slotBoosterType = type;
    boosterDuration = duration;
    if (Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance(); gm && boosterIcon)
        boosterIcon->SetSprite(gm->GetBoosterSprite(type));
    const RowTexts texts = TextsOf(type);
    SetText(boosterName, texts.name);
    SetText(boosterEffectText, texts.effect);
    ResetButtonText(true);
    if (engine::Button* button = activateBoosterBtn.get()) {
        engine::Ref<BoosterSlot> self(this);
        button->onClick.AddListener([self] {
            if (self) self->ProcessWatchAds();
        });
    }
    dataUpdated = true;
}

void BoosterSlot::ResetButtonText(bool startUp) {
    // Only start-up formats the full duration. Expiry reuses the stored boosterTimeText, which the
    // countdown leaves alone because it writes to its own string.
    if (startUp) ProcessTimeText(boosterDuration);
    SetText(boosterBtn_Activate_Text, "Activate\n<color=#00FF00><size=60%>(" + boosterTimeText + ")</size></color>");
    TurnOnRemainingDurationText(false);
    if (engine::Button* button = activateBoosterBtn.get()) button->SetInteractable(true);
}

void BoosterSlot::ProcessWatchAds() {
    Vantor::Ads::AdManager* ads = Vantor::Ads::AdManager::Instance();
    if (!ads) return;
    engine::Ref<BoosterSlot> self(this);
    ads->ShowRewardedVideo(
        [self] {
            if (self) self->OnRewardComplete();
        },
        nullptr, std::string("watch_ads_booster_") + ToString(slotBoosterType));
}

void BoosterSlot::OnRewardComplete() {
    // The button stays locked until BoosterExpired reaches ResetButtonText, which enables it
    // again.
    if (engine::Button* button = activateBoosterBtn.get()) button->SetInteractable(false);
    Tarnwick::GameController* hub = Tarnwick::GameController::Instance();
    if (hub && hub->_boosterManager) hub->_boosterManager->ChangeBoosterStatus(slotBoosterType, true);
}

void BoosterSlot::UpdateBoosterDurationText(int remaining) {
    ProcessTimeTextForCountDown(remaining);
    SetText(boosterBtn_RemainingTime_Text, boosterRemainingTimeText);
    // The flag limits the swap of the two texts to the first update of a countdown; later updates
    // change only the string.
    if (!remainingTimeTextIsActive) TurnOnRemainingDurationText(true);
}

void BoosterSlot::BoosterExpired() { ResetButtonText(false); }

void BoosterSlot::TurnOnRemainingDurationText(bool on) {
    if (boosterBtn_RemainingTime_Text) boosterBtn_RemainingTime_Text->gameObject()->SetActive(on);
    if (boosterBtn_Activate_Text) boosterBtn_Activate_Text->gameObject()->SetActive(!on);
    remainingTimeTextIsActive = on;
}

std::string BoosterSlot::FormatTime(int t) {
    // 3725 gives hour 1, minute 62 % 60 = 2 and seconds 5, so "01h02m05s"; 0 gives "00s". Both
    // time texts share these fields, so they hold the parts of whichever was formatted last.
    hour = t / 3600;
    minute = (t / 60) % 60;
    seconds = t % 60;
    if (hour > 0) return fmt::format("{:02}h{:02}m{:02}s", hour, minute, seconds);
    if (minute > 0) return fmt::format("{:02}m{:02}s", minute, seconds);
    return fmt::format("{:02}s", seconds);
}
