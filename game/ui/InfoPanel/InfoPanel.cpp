/*
 * Fills the top bar and keeps it current. SetInfo wires the buttons and keys, decides which
 * buttons show and writes the first values; after that, gold, clock, day and icon changes arrive
 * as events while the panel is enabled. The hunger and experience bars have no event here:
 * UpdateStateBar and UpdateExpBar read the player's stats and level when called, and
 * UpdateStateBar depends on the stats reference that SetInfo stores. The managers are looked up at
 * each use and may be absent, in which case the matching step is skipped.
 */
#include "game/ui/InfoPanel/InfoPanel.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTween.h"
#include "game/core/Configs/GameConfig.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Managers/AudioManager.h"
#include "game/core/Managers/GameManager.h"
#include "game/core/Others/BigNumberExtension.h"
#include "game/player/Elements/PlayerElements.h"
#include "game/player/Level/PlayerLevel.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "packages/core/EventManager/EventManager.h"

namespace {
// Null while there is no game manager, so callers test the result before reading it.
Tarnwick::PlayerProfiles* Profile() {
    Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance();
    return gm ? gm->PlayerProfile() : nullptr;
}
bool IsIos() {
    Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance();
    return gm && gm->data.gameConfig.is_ios;
}
// Null when either the controller or its level is missing; both cases look the same to callers.
PlayerLevel* Level() {
    Tarnwick::GameController* hub = Tarnwick::GameController::Instance();
    return hub ? hub->playerLevel.get() : nullptr;
}
}  // namespace

// The hour is not padded but the minute has two digits: 7 and 5 give "7:05".
std::string InfoPanel::TimeText(int hour, int minute) { return fmt::format("{}:{:02}", hour, minute); }
std::string InfoPanel::DayText(int day) { return fmt::format("Day {}", day); }

void InfoPanel::SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.get()) b->gameObject()->SetActive(shown);
}

void InfoPanel::SetInfo() {
    // The click listeners hold this Ref instead of a bare pointer and test it at each click, so an
    // empty Ref means no call.
    engine::Ref<InfoPanel> self(this);
    auto bind = [&](const engine::Ref<engine::Button>& b, void (InfoPanel::*action)()) {
        if (engine::Button* button = b.get()) button->onClick.AddListener([self, action] {
            if (self) (self.get()->*action)();
        });
    };
    bind(btnOutFit, &InfoPanel::ClickButtonOutFit);
    bind(btnSetting, &InfoPanel::ClickButtonSetting);
    bind(btnLeaderboard, &InfoPanel::ClickButtonRanking);
    bind(btnBooster, &InfoPanel::ClickButtonBooster);
    bind(btnAdsHunger, &InfoPanel::ClickButtonAdsHunger);
    // Hidden to agree with adsHungerBtnStatus, which starts false. ChangeAdsHungerButtonStatus
    // ignores a status equal to the stored one, so a false sent first would not hide the button.
    SetShown(btnAdsHunger, false);
    if (Tarnwick::PlayerProfiles* profile = Profile()) {
        // Formatted as in ChangeTextGold, so the first amount and later ones look alike.
        if (txtGold) txtGold->SetText(BigNumberExtension::ToReadableString(profile->Gold, 1));
    }
    if (Tarnwick::GameController* hub = Tarnwick::GameController::Instance(); hub && hub->_pThirdPersonController)
        playerElements = hub->_pThirdPersonController->playerElements;
    Tarnwick::PlayerProfiles* profile = Profile();
    // A chosen skin of 0, or no profile, hides the avatar image; SetAvatar shows it again.
    if (profile && profile->outfitProfile.choosedSkin != 0)
        SetAvatar();
    else if (imgAvatar)
        imgAvatar->gameObject()->SetActive(false);
    UIMainManager* root = UIMainManager::Instance();
    // Buttons of screens the scene does not have stay hidden.
    SetShown(btnOutFit, !IsIos() && root && root->outfitPanel);
    SetShown(btnSetting, root && root->settingPanel);
    SetShown(btnLeaderboard, root && root->leaderBoardPanel);
    SetShown(btnBooster, root && root->boosterPanel && root->boosterPanel->HasScreen());
    previousWeatherIcon = clearWeatherIcon;
    if (PlayerLevel* level = Level()) {
        // The fill is the share of the level's experience: 30 of 120 gives 0.25. A requirement of
        // zero or less gives an empty bar instead of a division by zero.
        if (ExpSlide)
            ExpSlide->SetFillAmount(level->RequiredXP > 0 ? static_cast<float>(level->CurrentXP) /
                                                                static_cast<float>(level->RequiredXP)
                                                          : 0.f);
        if (Level_txt) Level_txt->SetText(std::to_string(level->CurrentLevel));
    }
    // Clears earlier bindings first, so running SetInfo again does not stack keys.
    keys_.UnbindAll();
    keys_.Bind(engine::KeyCode::O, "Outfits", {btnOutFit});
    keys_.Bind(engine::KeyCode::P, "Leaderboard", {btnLeaderboard});
    keys_.Bind(engine::KeyCode::U, "Boosters", {btnBooster});
    keys_.Bind(engine::KeyCode::N, "Food video", {btnAdsHunger});
}

void InfoPanel::OnEnable() {
    // The flag keeps a repeated enable from subscribing the handlers twice; OnDisable clears it.
    if (listening_) return;
    auto& bus = Ostrel::Core::EventManager::Instance();
    bus.AddListener<GoldEvent>(this, &InfoPanel::ChangeTextGold);
    bus.AddListener<UpdateTime>(this, &InfoPanel::UpdateTimeUI);
    bus.AddListener<UpdateDay>(this, &InfoPanel::UpdateDayUI);
    // The leading :: is needed because inside the class the plain name means the member function,
    // not the event type.
    bus.AddListener<::UpdateDayIcon>(this, &InfoPanel::UpdateDayIcon);
    listening_ = true;
}

void InfoPanel::OnDisable() {
    if (!listening_) return;
    auto& bus = Ostrel::Core::EventManager::Instance();
    bus.RemoveListener<GoldEvent>(this, &InfoPanel::ChangeTextGold);
    bus.RemoveListener<UpdateTime>(this, &InfoPanel::UpdateTimeUI);
    bus.RemoveListener<UpdateDay>(this, &InfoPanel::UpdateDayUI);
    bus.RemoveListener<::UpdateDayIcon>(this, &InfoPanel::UpdateDayIcon);
    listening_ = false;
}

void InfoPanel::OnDestroy() {
    // Keys are bound in SetInfo rather than OnEnable, so they last through a disable and are
    // released here, before the base class cleans up.
    keys_.UnbindAll();
    BaseUI::OnDestroy();
}

void InfoPanel::ChangeTextGold(GoldEvent& e) {
    if (txtGold) txtGold->SetText(BigNumberExtension::ToReadableString(e.Gold, 1));
}

void InfoPanel::UpdateTimeUI(UpdateTime& e) {
    if (timeText) timeText->SetText(TimeText(e.hour, e.minute));
}

void InfoPanel::UpdateDayUI(UpdateDay& e) {
    if (dayText) dayText->SetText(DayText(e.day));
}

// Swaps sun and moon: one slides to 0 with an overshoot while the other returns to its own resting
// height, 60 by default. Both running slides are killed first, otherwise an old and a new tween
// would move the same icon at once.
void InfoPanel::UpdateDayIcon(::UpdateDayIcon& e) {
    dayIconAnimation.Kill();
    nightIconAnimation.Kill();
    engine::Ref<InfoPanel> self(this);
    auto slide = [&](const engine::Ref<engine::Image>& icon, float y, bool outBack, bool dayIcon) {
        engine::Image* image = icon.get();
        if (!image) return;
        // The dayIcon flag must match the icon passed in, since it picks the handle that the next
        // change will kill.
        engine::Tween& handle = dayIcon ? dayIconAnimation : nightIconAnimation;
        handle = engine::TransformTween::LocalMoveY(image->transform(), y, 0.5f);
        if (outBack) handle.SetEase(engine::Ease::OutBack);
        handle.SetTarget(image);
        // The panel's handle alone: a callback that small is kept without a heap block.
        if (dayIcon)
            handle.OnComplete([self] {
                // Drops the finished tween so the field no longer refers to it.
                if (self) self->dayIconAnimation = engine::Tween();
            });
        else
            handle.OnComplete([self] {
                if (self) self->nightIconAnimation = engine::Tween();
            });
    };
    if (e.isItDay) {
        slide(dayTimeIcon, 0.f, true, true);
        slide(nightTimeIcon, nightIconOG_yPos, false, false);
    } else {
        slide(dayTimeIcon, dayIconOG_yPos, false, true);
        slide(nightTimeIcon, 0.f, true, false);
    }
}

// Does nothing until SetInfo has found the stats. Only hunger is written here, not the HP bar.
void InfoPanel::UpdateStateBar() {
    Tarnwick::PlayerElements* stats = playerElements.get();
    if (!stats) return;
    // Hunger is not capped above its maximum; the image clamps the fill.
    if (HungerBar) HungerBar->SetFillAmount(stats->CurrentHunger());
    if (Hunger_text) Hunger_text->SetText(stats->CurrentHungerText());
}

void InfoPanel::UpdateExpBar(bool LevelUp) {
    PlayerLevel* level = Level();
    // Stopped before either branch, so an older tween cannot overwrite the reset or compete with
    // the new one.
    expTween.Kill();
    if (engine::Image* bar = ExpSlide.get()) {
        if (LevelUp) {
            // A level-up empties the bar at once, without a tween. A later call with LevelUp false
            // then fills it from 0, for example to 0.25 at 30 of 120.
            bar->SetFillAmount(0.f);
        } else if (level) {
            const float target =
                level->RequiredXP > 0 ? static_cast<float>(level->CurrentXP) / static_cast<float>(level->RequiredXP) : 0.f;
            engine::Ref<engine::Image> ref(bar);
            // The tween starts from the fill shown at that moment, so a bar interrupted halfway
            // continues from there. Both lambdas test the image reference at each step.
            expTween = engine::Tween::To<float>([ref] { return ref ? ref->fillAmount() : 0.f; },
                                                [ref](float v) {
                                                    if (ref) ref->SetFillAmount(v);
                                                },
                                                target, 0.2f);
            expTween.SetEase(engine::Ease::OutQuad).SetTarget(bar);
        }
    }
    // Written for both values of LevelUp, and even when the bar image is missing.
    if (level && Level_txt) Level_txt->SetText(std::to_string(level->CurrentLevel));
}

void InfoPanel::SetAvatar() {
    engine::Image* avatar = imgAvatar.get();
    if (!avatar) return;
    Tarnwick::PlayerProfiles* profile = Profile();
    avatar->gameObject()->SetActive(true);
    // A missing profile falls back to defaultAva; any nonzero avaPlayer selects the other sprite.
    avatar->SetSprite(profile && profile->avaPlayer != 0 ? girlDefaultAva : defaultAva);
}

// Changes only the alpha of a white text and leaves its object active, so UpdateTimeUI keeps
// writing the time while it is invisible.
void InfoPanel::ChangeTimeTextTransparency(bool status) {
    if (timeText) timeText->SetColor(engine::Color(1, 1, 1, status ? 1.f : 0.f));
}

void InfoPanel::ChangeAdsHungerButtonStatus(bool newStatus) {
    // Repeated values stop here, so the popup's existence is checked only when the status changes.
    if (newStatus == adsHungerBtnStatus) return;
    UIMainManager* root = UIMainManager::Instance();
    // The status is kept either way; the button shows only when its popup exists.
    SetShown(btnAdsHunger, newStatus && root && root->addHungerPanel);
    adsHungerBtnStatus = newStatus;
}

void InfoPanel::ActiveButtonOutfit(bool isActive) {
    UIMainManager* root = UIMainManager::Instance();
    SetShown(btnOutFit, isActive && root && root->outfitPanel);
}

void InfoPanel::ClickSound() {
    if (Tarnwick::AudioManager* audio = Tarnwick::AudioManager::Instance()) audio->PlaySound(Tarnwick::SoundType::buttonClick);
}

// Like the other click handlers, plays the sound first and looks the panel up at the click, so a
// missing panel still gives the sound but opens nothing.
void InfoPanel::ClickButtonOutFit() {
    ClickSound();
    if (UIMainManager* root = UIMainManager::Instance(); root && root->outfitPanel) root->outfitPanel->Open();
}

void InfoPanel::ClickButtonSetting() {
    ClickSound();
    if (UIMainManager* root = UIMainManager::Instance(); root && root->settingPanel) root->settingPanel->Open();
}

void InfoPanel::ClickButtonRanking() {
    ClickSound();
    if (UIMainManager* root = UIMainManager::Instance(); root && root->leaderBoardPanel)
        root->leaderBoardPanel->ShowLeaderBoard();
}

void InfoPanel::ClickButtonBooster() {
    ClickSound();
    if (UIMainManager* root = UIMainManager::Instance(); root && root->boosterPanel) root->boosterPanel->OpenBoosterPanel();
}

// Opening the popup leaves the button and adsHungerBtnStatus alone; hiding it again is up to
// ChangeAdsHungerButtonStatus.
void InfoPanel::ClickButtonAdsHunger() {
    ClickSound();
    if (UIMainManager* root = UIMainManager::Instance(); root && root->addHungerPanel)
        root->addHungerPanel->OpenAddHungerPanel();
}
