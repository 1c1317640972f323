/*
 * Ties the popup's buttons to the settings record. SetInfo binds the buttons and shows the stored
 * values; each later tap on a switch goes through Flip, which updates the record, its listeners
 * and the picture in that order. Open and Close pause and resume the game and take the shoot panel
 * away and back.
 */
#include "game/ui/Setting/SettingPanel.h"

#include "engine/core/Time.h"
#include "game/core/Managers/AudioManager.h"
#include "game/core/Managers/GameManager.h"
#include "game/ui/UIMainManager/UIMainManager.h"

namespace {
// Points into the game manager's own record, so changes apply there directly. Null without a
// manager; the switches then stay as they are.
Tarnwick::SettingData* Settings() {
    Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance();
    return gm ? &gm->settingData : nullptr;
}
void Switch(const engine::Ref<ButtonSetting>& button, bool on) {
    if (ButtonSetting* b = button.get()) b->ChangeButton(on);
}
}  // namespace

void SettingPanel::SetInfo() {
    engine::Ref<SettingPanel> self(this);
    // Listeners are added, not replaced, so SetInfo should run once per panel: bound twice, one
    // tap would flip a switch and flip it back.
    auto bind = [&](const engine::Ref<engine::Button>& b, void (SettingPanel::*action)()) {
        if (engine::Button* button = b.get()) button->onClick.AddListener([self, action] {
            if (self) (self.get()->*action)();
        });
    };
    bind(btnClose, &SettingPanel::ClickButtonClose);
    bind(btnSound, &SettingPanel::ChangeSound);
    bind(btnMusic, &SettingPanel::ChangeMusic);
    bind(btnVibrate, &SettingPanel::ChangeVibrate);
    if (Tarnwick::SettingData* s = Settings()) {
        Switch(btnSettingSound, s->IsSoundOn);
        Switch(btnSettingMusic, s->IsMusicOn);
        Switch(btnSettingVibrate, s->IsVibraOn);
    }
}

void SettingPanel::Open() {
    if (UIMainManager* root = UIMainManager::Instance())
        if (auto* shoot = root->shootPanel.get()) shoot->Hide();
    engine::Time::SetTimeScale(0);
    Show();
}

void SettingPanel::Close() {
    // Sets the scale to 1 whatever it was before Open.
    engine::Time::SetTimeScale(1);
    // The shoot panel comes back only if the player holds a gun, even though Open hides it in
    // either case.
    if (UIMainManager* root = UIMainManager::Instance(); root && root->isHoldingGun())
        if (auto* shoot = root->shootPanel.get()) shoot->Show();
    Hide();
}

void SettingPanel::ClickButtonClose() {
    SoundClick();
    Close();
}

void SettingPanel::Flip(bool Tarnwick::SettingData::*value, Tarnwick::SettingData::Notification Tarnwick::SettingData::*changed,
                        const engine::Ref<ButtonSetting>& button) {
    Tarnwick::SettingData* s = Settings();
    if (!s) return;
    // The record changes first, so a listener that reads it sees the same value it is passed.
    s->*value = !(s->*value);
    if ((s->*changed).Count() > 0) (s->*changed).Invoke(s->*value);
    Switch(button, s->*value);
}

// The value, its notification and its switch must belong to the same setting; the compiler would
// accept a mixed set.
void SettingPanel::ChangeSound() { Flip(&Tarnwick::SettingData::IsSoundOn, &Tarnwick::SettingData::OnSoundChange, btnSettingSound); }
void SettingPanel::ChangeMusic() { Flip(&Tarnwick::SettingData::IsMusicOn, &Tarnwick::SettingData::OnMusicChange, btnSettingMusic); }
void SettingPanel::ChangeVibrate() {
    Flip(&Tarnwick::SettingData::IsVibraOn, &Tarnwick::SettingData::OnVibraChange, btnSettingVibrate);
}

void SettingPanel::SoundClick() {
    if (Tarnwick::AudioManager* audio = Tarnwick::AudioManager::Instance()) audio->PlaySound(Tarnwick::SoundType::buttonClick);
}
