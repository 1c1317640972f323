#pragma once
// The top bar of the head-up display: gold, hunger, experience and level, avatar, clock, day,
// sun and moon, and the menu buttons (outfits, settings, leaderboard, boosters, food video).
// It only shows things and opens other panels. A button whose screen the scene lacks stays
// hidden rather than doing nothing.
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Event/GoldEvent.h"
#include "game/core/Event/UpdateDay.h"
#include "game/core/Event/UpdateDayIcon.h"
#include "game/core/Event/UpdateTime.h"
#include "game/core/ScriptData/Sprite.h"
#include "game/core/ScriptData/WeatherType.h"
#include "game/ui/InGamePanel/HudKeys.h"
#include "packages/ui/BaseUI.h"

namespace Tarnwick {
class PlayerElements;
}

class InfoPanel : public Ostrel::UI::BaseUI {
public:
    engine::Ref<engine::Button> btnOutFit;
    engine::Ref<engine::Button> btnSetting;
    engine::Ref<engine::Button> btnLeaderboard;
    engine::Ref<engine::Button> btnBooster;
    engine::Ref<engine::Button> btnAdsHunger;
    engine::Ref<engine::Text> txtGold;
    engine::Ref<engine::Image> imgAvatar;
    Sprite defaultAva;
    Sprite girlDefaultAva;
    engine::Ref<engine::Image> HungerBar;
    engine::Ref<engine::Image> HPBar;
    engine::Ref<engine::Text> HP_text;
    // The HP bar's fill, written by the stats' HP text.
    float hpBarFill = 1.f;
    engine::Ref<engine::Text> Hunger_text;
    engine::Ref<engine::Image> ExpSlide;
    engine::Ref<engine::Text> Level_txt;
    engine::Ref<engine::Text> timeText;
    // The Christmas event's countdown; empty while the event is off.
    engine::Ref<engine::Text> CountDown;
    engine::Ref<engine::Text> dayText;
    engine::Ref<engine::Image> dayTimeIcon;
    engine::Ref<engine::Image> nightTimeIcon;
    float dayIconOG_yPos = 60.f;
    float nightIconOG_yPos = 60.f;
    engine::Ref<engine::Image> clearWeatherIcon;
    engine::Ref<engine::Image> rainyWeatherIcon;
    engine::Ref<engine::Image> snowyWeatherIcon;
    engine::Ref<Tarnwick::PlayerElements> playerElements;
    WeatherType previousWeather = WeatherType::Clear;
    engine::Ref<engine::Image> previousWeatherIcon;
    engine::Tween dayIconAnimation;
    engine::Tween nightIconAnimation;
    bool adsHungerBtnStatus = false;
    engine::Tween expTween;

    virtual void SetInfo();
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void ChangeTextGold(GoldEvent& e);
    void UpdateTimeUI(UpdateTime& e);
    void UpdateDayUI(UpdateDay& e);
    void UpdateDayIcon(::UpdateDayIcon& e);
    virtual void UpdateStateBar();
    virtual void UpdateExpBar(bool LevelUp);
    void SetAvatar();
    void ChangeTimeTextTransparency(bool status);
    virtual void ChangeAdsHungerButtonStatus(bool newStatus);
    void ActiveButtonOutfit(bool isActive);

    void ClickButtonOutFit();
    void ClickButtonSetting();
    void ClickButtonRanking();
    void ClickButtonBooster();
    void ClickButtonAdsHunger();

    // The texts the top bar writes, for the event handlers and their tests.
    static std::string TimeText(int hour, int minute);
    static std::string DayText(int day);

private:
    static void ClickSound();
    void SetShown(const engine::Ref<engine::Button>& button, bool shown);
    HudKeys keys_;
    bool listening_ = false;
};
