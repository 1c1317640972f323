#pragma once
// The settings popup: sound, music and vibration switches over the game manager's settings
// record, and a close button. The game is paused while it is open.
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/core/Managers/SettingData.h"
#include "game/ui/Setting/ButtonSetting.h"
#include "packages/ui/BaseUI.h"

class SettingPanel : public Ostrel::UI::BaseUI {
public:
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnSound;
    engine::Ref<engine::Button> btnMusic;
    engine::Ref<engine::Button> btnVibrate;
    engine::Ref<ButtonSetting> btnSettingSound;
    engine::Ref<ButtonSetting> btnSettingMusic;
    engine::Ref<ButtonSetting> btnSettingVibrate;

    virtual void SetInfo();
    virtual void Open();
    virtual void Close();
    void ClickButtonClose();
    void ChangeSound();
    void ChangeMusic();
    void ChangeVibrate();
    void SoundClick();

private:
    // Flips one switch of the settings record, tells its listeners, then moves the switch.
    void Flip(bool Tarnwick::SettingData::*value, Tarnwick::SettingData::Notification Tarnwick::SettingData::*changed,
              const engine::Ref<ButtonSetting>& button);
};
