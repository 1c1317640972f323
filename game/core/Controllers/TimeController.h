#pragma once
// The in-game clock: turns scaled real time into in-game seconds, minutes, hours and days, starts
// the day phase at 05:00 and the night phase at 19:00, and drives the sun, sky, ambient and fog.
// Only the day number is saved.
#include <optional>
#include <vector>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/tween/Tween.h"
#include "game/core/ScriptData/SpecialEvent.h"
#include "game/core/ScriptData/WeatherType.h"

namespace engine {
class Light;
class Material;
}  // namespace engine
struct WeatherDataUpdate;
struct SpecialEventUpdate;
struct PlayerDie;
struct PlayerRevive;
struct DebugSkipDay;

namespace Hollowmere {

class TimeController : public engine::Component {
public:
    enum class TimeNames { Noon = 1, Day = 2, Night = 3 };
    enum class SunPhases { Noon = 1, Day = 2, Night = 3 };

    engine::Ref<engine::Light> sunLight;
    std::shared_ptr<engine::Material> skyboxMaterial;
    float dayTimeExposureValue = 0.9f;
    float noonTimeExposureValue = 1.3f;
    float nightTimeExposureValue = 0.05f;
    float sunDayTimeLightIntensityValue = 0.9f;
    float sunNoonTimeLightIntensityValue = 1.2f;
    float sunNightTimeLightIntensityValue = 0.0f;
    int day = 1;
    float hours = 0;
    float minutes = 0;
    float seconds = 0;
    float realTimeSecondsToCalculate_InSeconds = 1;
    float inGameTimeFromRealTime_InSeconds = 600;
    bool skipWeatherChangeTillNextDay = false;
    bool weatherIsActive = false;
    float weatherStartTimeHour = 0;
    float weatherEndTimeHour = 0;
    engine::Tween skyboxAnimation;
    engine::Tween dayNightAnimation;
    engine::Tween dayNightFogAnimation;
    engine::Tween sunIntensityAnimation;
    engine::Tween sunMoonAnimation;
    engine::Tween fogRangeAnimation;
    engine::Coroutine clockCoroutine;
    bool dayEventsStarted = false;
    bool nightEventsStarted = false;
    bool nightWarning = false;
    bool clockIsActivated = true;
    bool allowBossSpawn = false;
    bool finishedSetup = false;
    bool skipUFOSpawn = false;
    float hourForUFOSpawn = 0;
    float skyboxAnimationdelayValue = 0;
    float exposureValue = 0;
    float skyboxAnimationDuration = 0;
    std::function<void()> nextSkyboxAnimationLoopCall;
    std::function<void()> nextSunAnimationStartCall;
    float sunIntensityAnimationDelay = 0;
    float sunIntensityValue = 0;
    float sunIntensityAnimationDuration = 0;
    std::function<void()> nextSunIntensityAnimationLoopCall;
    engine::Color dayTimeSkyColor{0.7777778f, 0.7777778f, 0.7777778f, 1};
    engine::Color nightTimeSkyColor{0.33333334f, 0.33333334f, 0.33333334f, 1};
    engine::Color dayTimeFogColor{0.7777778f, 0.7777778f, 0.7777778f, 0.5377778f};
    engine::Color nightTimeFogColor{0, 0, 0, 0.5377778f};
    float fogDayRange = 250;
    float fogNightRange = 30;
    engine::Vector3 sunMoonStartingRotationAngle{-90, -90, 0};
    int cultistPack = -1;
    SpecialEvent currentSpecialEvent = SpecialEvent::None;
    WeatherType currentWeather = WeatherType::Clear;
    int dayIncrementBonus = 0;
    int skyboxExposureValue = 0;
    bool playerDie = false;
    int skipToDay = 1;
    bool pauseTime = false;

    TimeController();

    // The property setters run the matching step.
    int _day() const { return day; }
    void _day(int value) { ProcessDayChange(value); }
    float _hours() const { return hours; }
    void _hours(float value) { ProcessHourChange(value); }
    float _minutes() const { return minutes; }
    void _minutes(float value) { ProcessMinuteChange(value); }
    float _seconds() const { return seconds; }
    void _seconds(float value) { ProcessSecondChange(value); }

    // Called once by the hub's start-up.
    virtual void Init();
    // The running day once set up; before that the saved one.
    int GetDay() const;
    float GetHour() const { return hours; }
    bool IsNight() const { return nightEventsStarted; }
    bool AllowBossSpawn() const { return allowBossSpawn; }
    void ChangeAllowBossSpawnStatus(bool newStatus) { allowBossSpawn = newStatus; }
    // A cutscene's own look holds while it plays: the sky, sun, fog and ambient tweens wait.
    void PauseLookTweens(bool pause);
    void ChangeDayIncrementBonus(int value, bool reverseEffect);
    void PauseOrUnpauseTime(bool specifiedState);
    // Jumps to 05:00 of `specificDay` (a revive) or of `skipToDay`.
    void SkipDay(bool playerReviveEvent, int specificDay);
    bool ClockRunning() const;

    // Developer operations.
    void SkipToDayTime();
    void SkipToNightTime();
    void PauseOrUnpauseTime();

    void ProcessSecondChange(float newValue);
    void ProcessMinuteChange(float newValue);
    void ProcessHourChange(float newValue);
    void ProcessDayChange(int newValue);

    // Look (day and night).
    void SunMoonAnimation();
    void SunLightIntensityAnimation(SunPhases sunPhase, bool skipDelay);
    void SkyBoxAnimation(TimeNames timeName, bool skipDelay);
    void DayNightAnimation(bool dayTime);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Bus listeners. The day's weather plan and special event (TimeControllerEvents.cpp).
    void UpdateDayWeather(WeatherDataUpdate& e);
    void UpdateDayEvents(SpecialEventUpdate& e);
    // Starts a phase's special event 3 s (scaled) later, if the phase is still the same then.
    engine::Routine DelayedNightSpecialEvent(bool eventIsMorningOnly, SpecialEvent specialEvent, int cultistPackId);
    void OnPlayerDie(PlayerDie& e);
    void OnPlayerRevive(PlayerRevive& e);
    void OnDebugSkipDay(DebugSkipDay& e);

protected:
    // Steps of the hour step and the phases for weather and special events (TimeControllerEvents.cpp).
    virtual void ProcessWeatherWindow();
    virtual void ProcessAlienHour();
    virtual void ProcessSpecialEvent(bool isDayTime);
    // A day change ends a spell still running, so nothing that halves or darkens for it sticks.
    virtual void EndRunningWeatherSpell();

private:
    std::vector<engine::Tween*> pausedLookTweens_;
    // The clock set to 05:00 of the same day, or of `newDay` after its day change.
    void JumpToMorning(std::optional<int> newDay);
    void ActivateDayEvents();
    void ActivateNightEvents();
    void StartClock();
    void StopClock();
    void KillLoopingLook();
    void RestartLoopingLook(bool skipDelay);
    void ApplySunRotation(float x);
    engine::Routine ClockRoutine();

    float sunAngle_ = -90;
    bool subscribed_ = false;
};

}  // namespace Hollowmere
