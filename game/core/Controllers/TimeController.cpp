/*
 * Runs the game clock and the light that follows it. A coroutine adds a fixed amount of game
 * seconds per tick, which carries upward into minutes, hours and days; minute and day changes are
 * announced on the event bus. Hour changes start the day and night phases, with two flags keeping
 * each phase from starting twice. The sun and skybox tweens run beside the clock on their own
 * timetable, so a jump in time has to stop and restart both together. Init has to come first,
 * since it loads the step sizes that clock and tweens divide by or wait on.
 */
#include "game/core/Controllers/TimeController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Event/ChangePlayerLightEvent.h"
#include "game/core/Event/DebugSkipDay.h"
#include "game/core/Event/NewDayDatasUpdate.h"
#include "game/core/Event/PlayerDie.h"
#include "game/core/Event/PlayerRevive.h"
#include "game/core/Event/SpecialEventUpdate.h"
#include "game/core/Event/UpdateDay.h"
#include "game/core/Event/UpdateDayIcon.h"
#include "game/core/Event/UpdateTime.h"
#include "game/core/Event/WeatherChange.h"
#include "game/core/Event/WeatherDataUpdate.h"
#include "game/core/Managers/GameManager.h"
#include "game/core/Profiles/SaturatingAdd.h"
#include "game/ui/Tutorial/TutorialPanel.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "game/ui/WarningPanel/WarningPanel.h"
#include "packages/core/EventManager/EventManager.h"
#include "packages/tracking/TrackingManager.h"
#include "tools/Optimize/OptFrustumCullingManager.h"

namespace Hollowmere {

namespace {
Ostrel::Core::EventManager& Bus() { return Ostrel::Core::EventManager::Instance(); }

Tarnwick::GameController* Hub() { return Tarnwick::GameController::Instance(); }

// Relative tolerance of one millionth, as the tutorial hour is compared.
bool SameHour(float a, float b) { return std::fabs(a - b) <= 1e-6f * std::fmax(std::fabs(a), std::fabs(b)); }
}  // namespace

// The property id is looked up once here, as the skybox tween uses it on every update.
TimeController::TimeController() : skyboxExposureValue(engine::Shader::PropertyToID("_Exposure")) {}

void TimeController::OnEnable() {
    // The flag keeps a repeated enable from registering the handlers twice, which would run each
    // of them twice per event.
    if (subscribed_) return;
    subscribed_ = true;
    Bus().AddListener<WeatherDataUpdate>(this, &TimeController::UpdateDayWeather);
    Bus().AddListener<SpecialEventUpdate>(this, &TimeController::UpdateDayEvents);
    Bus().AddListener<PlayerDie>(this, &TimeController::OnPlayerDie);
    Bus().AddListener<PlayerRevive>(this, &TimeController::OnPlayerRevive);
    Bus().AddListener<DebugSkipDay>(this, &TimeController::OnDebugSkipDay);
}

void TimeController::OnDisable() {
    if (!subscribed_) return;
    subscribed_ = false;
    Bus().RemoveListener<WeatherDataUpdate>(this, &TimeController::UpdateDayWeather);
    Bus().RemoveListener<SpecialEventUpdate>(this, &TimeController::UpdateDayEvents);
    Bus().RemoveListener<PlayerDie>(this, &TimeController::OnPlayerDie);
    Bus().RemoveListener<PlayerRevive>(this, &TimeController::OnPlayerRevive);
    Bus().RemoveListener<DebugSkipDay>(this, &TimeController::OnDebugSkipDay);
}

// The tween callbacks capture this controller, so none may outlive it.
void TimeController::OnDestroy() {
    KillLoopingLook();
    dayNightAnimation.Kill();
    dayNightFogAnimation.Kill();
    fogRangeAnimation.Kill();
}

// ------------------------------------------------------------------ start-up

void TimeController::Init() {
    // Announces the day held so far, before the profile is read. ProcessDayChange below announces
    // the saved day, so listeners hear this event twice during start-up.
    NewDayDatasUpdate early(day);
    Bus().Raise(early);

    sunLight = engine::RenderSettings::sun();
    if (auto sky = engine::RenderSettings::skybox()) {
        // Works on a copy, so the exposure changes do not alter the material that was set before.
        skyboxMaterial = std::make_shared<engine::Material>(*sky);
        engine::RenderSettings::SetSkybox(skyboxMaterial);
    }

    auto* gm = Tarnwick::GameManager::Instance();
    if (gm && !gm->data.rawTimeData.rawTimes.empty()) {
        const RawTime& row = gm->data.rawTimeData.rawTimes.front();
        realTimeSecondsToCalculate_InSeconds = row.RealLifeTime_InSeconds;
        inGameTimeFromRealTime_InSeconds = row.InGameTime_InSeconds;
    } else {
        engine::EngineLog::Error("[TimeController] no clock row; the clock keeps its own step");
    }
    // A step of zero would spin the clock in one frame and divide the look by zero.
    if (!(realTimeSecondsToCalculate_InSeconds > 0)) realTimeSecondsToCalculate_InSeconds = 1;
    // Written as a negated comparison so that negative values and NaN also fall back. 600 game
    // seconds are ten minutes per tick, or 144 ticks for a day.
    if (!(inGameTimeFromRealTime_InSeconds > 0)) inGameTimeFromRealTime_InSeconds = 600;

    const int savedDay = gm && gm->PlayerProfile() ? gm->PlayerProfile()->playerDay : day;
    // The day comes before the time, because the hour checks run by ProcessSecondChange depend on
    // the day.
    ProcessDayChange(savedDay);

    if (gm && !gm->data.rawTimeData.rawTimes.empty())
        seconds += gm->data.rawTimeData.rawTimes.front().StartingTime_InSeconds;
    // Carries the starting time upward. From midnight, 18000 seconds become 300 minutes and then 5
    // hours, which can already start the day phase here.
    ProcessSecondChange(seconds);

    sunMoonStartingRotationAngle = engine::Vector3(-90, -90, 0);
    if (sunLight) sunLight->SetIntensity(sunDayTimeLightIntensityValue);
    if (skyboxMaterial) skyboxMaterial->SetFloat(skyboxExposureValue, nightTimeExposureValue);

    playerDie = false;
    StartClock();
    RestartLoopingLook(true);
    // Set last: until then GetDay prefers the day in the profile.
    finishedSetup = true;
}

int TimeController::GetDay() const {
    if (finishedSetup) return day;
    auto* gm = Tarnwick::GameManager::Instance();
    return gm && gm->PlayerProfile() ? gm->PlayerProfile()->playerDay : day;
}

// Pass the same value with reverseEffect true to take a bonus back. It takes effect at the next
// ProcessDayChange; the current day does not move.
void TimeController::ChangeDayIncrementBonus(int value, bool reverseEffect) {
    dayIncrementBonus += reverseEffect ? -value : value;
}

// ------------------------------------------------------------------ the clock routine

bool TimeController::ClockRunning() const {
    // A stored handle alone is no proof, as its routine may have ended, so the scheduler is asked
    // too.
    engine::Application* app = engine::Application::Current();
    return clockCoroutine && app && app->routines().IsRunning(clockCoroutine);
}

void TimeController::StartClock() {
    // Keeps a second routine from starting, which would make time run at double speed.
    if (ClockRunning()) return;
    clockCoroutine = StartCoroutine(ClockRoutine());
}

void TimeController::StopClock() {
    if (clockCoroutine) StopCoroutine(clockCoroutine);
    clockCoroutine = {};
}

// The flag is read only between ticks, so a tick already being waited for still runs after the
// flag is cleared.
engine::Routine TimeController::ClockRoutine() {
    // Each tick is due one step after the previous due time, not after the frame it ran in, so
    // frame rounding never makes the clock fall behind the look tweens.
    double due = engine::Time::timeAsDouble();
    while (clockIsActivated) {
        due += realTimeSecondsToCalculate_InSeconds;
        const double wait = due - engine::Time::timeAsDouble();
        // Without a wait the loop goes straight on, so late ticks are caught up in one frame. With
        // a step of 1 second and a frame resuming at 3.5, the ticks due at 1, 2 and 3 all run,
        // then it waits 0.5.
        if (wait > 0) co_await engine::WaitForSeconds{static_cast<float>(wait)};
        seconds += inGameTimeFromRealTime_InSeconds;
        ProcessSecondChange(seconds);
    }
    clockCoroutine = {};
}

// ------------------------------------------------------------------ steps

void TimeController::ProcessSecondChange(float newValue) {
    seconds = newValue;
    if (seconds >= 60) {
        const float carried = std::floor(seconds / 60);
        ProcessMinuteChange(minutes + carried);
        seconds -= carried * 60;
    }
}

void TimeController::ProcessMinuteChange(float newValue) {
    minutes = newValue;
    if (minutes >= 60) {
        const float carried = std::floor(minutes / 60);
        ProcessHourChange(hours + carried);
        minutes -= carried * 60;
    }
    // Raised on every minute change, with or without a carry, after any new hour has been handled.
    UpdateTime time(engine::Mathf::RoundToInt(hours), engine::Mathf::RoundToInt(minutes));
    Bus().Raise(time);
}

void TimeController::ProcessHourChange(float newValue) {
    hours = newValue;
    if (hours >= 24) {
        // 26 hours give 1 day and leave 2 hours. The limit of one million keeps the cast to int
        // within range, however large the float is.
        const float days = std::floor(hours / 24);
        // A saved day near the int maximum stays there instead of wrapping.
        ProcessDayChange(Tarnwick::SaturatingAdd(day, static_cast<int>(std::min(days, 1e6f))));
        skipUFOSpawn = false;
        hours -= days * 24;
        UpdateTime time(engine::Mathf::RoundToInt(hours), engine::Mathf::RoundToInt(minutes));
        Bus().Raise(time);
    }

    // Both run after the rollover, so they see an hour below 24 and the new day.
    ProcessWeatherWindow();
    ProcessAlienHour();

    // The hour step runs only on a carry or a jump, not on every tick, so reaching 10 opens the
    // tutorial once rather than on each tick of that hour.
    if (day == 1 && SameHour(hours, 10)) {
        if (UIMainManager* ui = UIMainManager::Instance(); ui && ui->tutorialPanel)
            ui->tutorialPanel->OpenTutorial(TutorialType::WoodChoppingTutorial);
    }

    // The flag holds the warning to one per evening; ActivateNightEvents and JumpToMorning clear
    // it for the next.
    if (!nightWarning && hours >= 18 && hours < 19) {
        if (auto* hub = Hub(); hub && hub->BossController) hub->BossController->SetTarget();
        if (UIMainManager* ui = UIMainManager::Instance(); ui && ui->warningPanel)
            ui->warningPanel->ShowWarning("Night is coming!", WarningType::NightIsComing, 5, false, 3, 0.6f);
        nightWarning = true;
    }

    // The phases meet at 19. Hours from 0 up to 5 match neither test, so after midnight the
    // running night simply continues.
    if (!dayEventsStarted && hours >= 5 && hours < 19) {
        ActivateDayEvents();
        if (auto* hub = Hub(); hub && hub->frustumCullingManager) hub->frustumCullingManager->SetNightMode(false);
        return;
    }
    if (!nightEventsStarted && hours >= 19) {
        ActivateNightEvents();
        if (auto* hub = Hub(); hub && hub->frustumCullingManager) hub->frustumCullingManager->SetNightMode(true);
    }
}

void TimeController::EndRunningWeatherSpell() {
    // With no spell running there is nothing to stop, so no WeatherChange is raised.
    if (!weatherIsActive) return;
    weatherIsActive = false;
    WeatherChange stop(currentWeather, false);
    Bus().Raise(stop);
}

void TimeController::ProcessDayChange(int newValue) {
    // Stops the old spell while currentWeather still names it, before the new day's plan is asked
    // for.
    EndRunningWeatherSpell();
    // The bonus is added to whatever day is passed in: 5 with a bonus of 2 becomes 7. The sum
    // stops at the int limit.
    day = Tarnwick::SaturatingAdd(newValue, dayIncrementBonus);
    skipWeatherChangeTillNextDay = false;
    auto* gm = Tarnwick::GameManager::Instance();
    // Saved before the events go out, so a listener that reads the profile finds the new day.
    if (gm && gm->PlayerProfile()) gm->PlayerProfile()->playerDay = day;
    NewDayDatasUpdate datas(day);
    Bus().Raise(datas);
    UpdateDay update(day);
    Bus().Raise(update);
    Ostrel::Tracking::TrackingManager::TrackEvent("day_reach", "day", std::to_string(day));
}

// ------------------------------------------------------------------ phases

void TimeController::ActivateDayEvents() {
    // The flags swap before anything else, so a further hour step cannot start this phase again.
    dayEventsStarted = true;
    nightEventsStarted = false;
    auto* hub = Hub();
    if (hub && hub->_missingBoard) hub->_missingBoard->ActiveInfor();
    if (hub && hub->BossController) {
        hub->BossController->spawnedInthisNight = false;
        hub->BossController->BossEscape();
    }
    if (CampfireScript* campfire = hub ? hub->Campfire() : nullptr) campfire->ChangeFakeLightStatus(false);
    DayNightAnimation(true);
    ProcessSpecialEvent(true);
    allowBossSpawn = false;
    ChangePlayerLightEvent light;
    Bus().Raise(light);
    UpdateDayIcon icon(true);
    Bus().Raise(icon);
    // A morning that follows a death skips the rating event and uses up the flag, so the next
    // morning can show it again.
    if (!playerDie) {
        if (hub && hub->ratingManager) hub->ratingManager->ActiveRatingEvent();
    } else {
        playerDie = false;
    }
}

void TimeController::ActivateNightEvents() {
    dayEventsStarted = false;
    nightEventsStarted = true;
    nightWarning = false;
    auto* hub = Hub();
    if (CampfireScript* campfire = hub ? hub->Campfire() : nullptr) campfire->ChangeFakeLightStatus(true);
    DayNightAnimation(false);
    ProcessSpecialEvent(false);
    // Bosses are allowed from day 3 on, except on nights with a cultist attack. The permission
    // lasts until ActivateDayEvents withdraws it.
    if (day > 2 && currentSpecialEvent != SpecialEvent::CultistAttack) allowBossSpawn = true;
    ChangePlayerLightEvent light;
    Bus().Raise(light);
    UpdateDayIcon icon(false);
    Bus().Raise(icon);
}

// ------------------------------------------------------------------ pauses and jumps

void TimeController::PauseOrUnpauseTime(bool specifiedState) {
    // True runs time and false halts it. Clock and looping tweens stop together, or the sun would
    // move on while the hour stands still. The one-second ambient and fog tweens are not touched
    // here.
    if (specifiedState) {
        StartClock();
        sunMoonAnimation.Play();
        sunIntensityAnimation.Play();
        skyboxAnimation.Play();
    } else {
        StopClock();
        sunMoonAnimation.Pause();
        sunIntensityAnimation.Pause();
        skyboxAnimation.Pause();
    }
}

void TimeController::PauseOrUnpauseTime() {
    // pauseTime says whether time is halted now, so passing it on resumes a halted clock and halts
    // a running one; then it flips.
    PauseOrUnpauseTime(pauseTime);
    pauseTime = !pauseTime;
}

void TimeController::SkipDay(bool playerReviveEvent, int specificDay) {
    // specificDay counts only when the first argument is true; otherwise the stored skipToDay is
    // the target.
    JumpToMorning(playerReviveEvent ? specificDay : skipToDay);
}

void TimeController::SkipToDayTime() { JumpToMorning(std::nullopt); }

// Moves to 5:00, on a new day if one is given. Without one the day step is skipped, so no day
// events are raised and the weather plan stays.
void TimeController::JumpToMorning(std::optional<int> newDay) {
    KillLoopingLook();
    StopClock();
    // Made to look like night, so that ProcessHourChange(5) finds the day phase not yet started
    // and runs it.
    dayEventsStarted = false;
    nightEventsStarted = true;
    // A fresh evening: the jump may have skipped the night phase that clears it.
    nightWarning = false;
    // The day changes before the hour, so the checks made at 5:00 already use the new day.
    if (newDay) ProcessDayChange(*newDay);
    ProcessHourChange(5);
    ProcessMinuteChange(0);
    // ProcessMinuteChange does not touch the seconds; clearing them makes the jump land exactly on
    // the hour.
    seconds = 0;
    sunMoonStartingRotationAngle = engine::Vector3(-90, -90, 0);
    if (sunLight) {
        sunLight->SetIntensity(sunDayTimeLightIntensityValue);
        sunLight->SetEnabled(true);
    }
    if (skyboxMaterial) skyboxMaterial->SetFloat(skyboxExposureValue, dayTimeExposureValue);
    StartClock();
    RestartLoopingLook(true);
}

void TimeController::SkipToNightTime() {
    // The jump passes over hour 18, where the boss normally gets its target, so it is done here.
    if (auto* hub = Hub(); hub && hub->BossController) hub->BossController->SetTarget();
    KillLoopingLook();
    StopClock();
    // Made to look like day, so that hour 19 starts the night phase even if it was already night.
    dayEventsStarted = true;
    nightEventsStarted = false;
    ProcessHourChange(19);
    ProcessMinuteChange(0);
    seconds = 0;
    sunMoonStartingRotationAngle = engine::Vector3(223, -90, 0);
    if (sunLight) {
        sunLight->SetIntensity(sunNightTimeLightIntensityValue);
        sunLight->SetEnabled(false);
    }
    if (skyboxMaterial) skyboxMaterial->SetFloat(skyboxExposureValue, nightTimeExposureValue);
    StartClock();
    // The delay is kept: it covers the ten hours from 19:00 to 5:00, after which the light starts
    // to rise.
    RestartLoopingLook(false);
}

void TimeController::OnPlayerDie(PlayerDie&) {
    // Remembered until the next morning, where ActivateDayEvents reads it.
    playerDie = true;
    PauseOrUnpauseTime(false);
}

void TimeController::OnPlayerRevive(PlayerRevive&) {
    // Revival replays the morning through JumpToMorning, which also restarts the clock that the
    // death had stopped.
    SkipDay(true, day);
    PauseOrUnpauseTime(true);
}

void TimeController::OnDebugSkipDay(DebugSkipDay&) { SkipDay(true, day + 1); }

// ------------------------------------------------------------------ look

void TimeController::KillLoopingLook() {
    skyboxAnimation.Kill();
    sunIntensityAnimation.Kill();
    sunMoonAnimation.Kill();
}

// Both chains begin with their noon phase. skipDelay true suits a start at 5:00, false a start at
// 19:00.
void TimeController::RestartLoopingLook(bool skipDelay) {
    SunMoonAnimation();
    SunLightIntensityAnimation(SunPhases::Noon, skipDelay);
    SkyBoxAnimation(TimeNames::Noon, skipDelay);
}

void TimeController::ApplySunRotation(float x) {
    // The angle is kept apart from the light because a rotation cannot tell -90 from 270, and the
    // tween needs a value that rises steadily.
    sunAngle_ = x;
    if (sunLight) sunLight->transform()->SetLocalRotation(engine::Quaternion::Euler(x, -90, 0));
}

void TimeController::SunMoonAnimation() {
    const float D = inGameTimeFromRealTime_InSeconds;
    // One full turn takes 86400 / D seconds, 144 for D = 600. Start and end are the same
    // direction, so restarting the loop shows no jump.
    const float start = sunMoonStartingRotationAngle.x;
    ApplySunRotation(start);
    sunMoonAnimation.Kill();
    sunMoonAnimation = engine::Tween::To<float>([this] { return sunAngle_; }, [this](float v) { ApplySunRotation(v); },
                                                start + 360.0f, 86400.0f / D)
                           .SetEase(engine::Ease::Linear)
                           .SetLoops(-1, engine::LoopType::Restart)
                           .SetTarget(this);
}

// Each phase starts the next on completion: Noon, Day, Night and Noon again. In game time they
// take 7, 4 and 3 hours after a wait of 10, which makes 24. Begun at 5:00 without the wait, they
// end at 12:00, 16:00 and 19:00.
void TimeController::SunLightIntensityAnimation(SunPhases sunPhase, bool skipDelay) {
    const float D = inGameTimeFromRealTime_InSeconds;
    engine::Ref<engine::Light> sun = sunLight;
    switch (sunPhase) {
        case SunPhases::Noon:
            // Night switches the light off when it completes, so the next rise has to switch it on
            // again.
            nextSunAnimationStartCall = [sun] {
                if (sun) sun->SetEnabled(true);
            };
            sunIntensityValue = sunNoonTimeLightIntensityValue;
            sunIntensityAnimationDelay = 36000.0f / D;
            sunIntensityAnimationDuration = 25200.0f / D;
            nextSunIntensityAnimationLoopCall = [this] { SunLightIntensityAnimation(SunPhases::Day, false); };
            break;
        case SunPhases::Day:
            nextSunAnimationStartCall = nullptr;
            sunIntensityValue = sunDayTimeLightIntensityValue;
            sunIntensityAnimationDelay = 0;
            sunIntensityAnimationDuration = 14400.0f / D;
            nextSunIntensityAnimationLoopCall = [this] { SunLightIntensityAnimation(SunPhases::Night, false); };
            break;
        case SunPhases::Night:
            nextSunAnimationStartCall = nullptr;
            sunIntensityValue = sunNightTimeLightIntensityValue;
            sunIntensityAnimationDelay = 0;
            sunIntensityAnimationDuration = 10800.0f / D;
            // Captures only `this` (the light is set once at start-up), so it is held without
            // a heap block, as are the callbacks below.
            nextSunIntensityAnimationLoopCall = [this] {
                if (engine::Light* light = sunLight.get()) light->SetEnabled(false);
                SunLightIntensityAnimation(SunPhases::Noon, false);
            };
            break;
    }
    if (skipDelay) sunIntensityAnimationDelay = 0;
    // Without a sun no tween is made, so the chain does not start; the values set above remain
    // stored.
    if (!sun) return;
    sunIntensityAnimation.Kill();
    // The tween gets copies, because the next phase, started from inside the completion callback,
    // overwrites these members.
    auto start = nextSunAnimationStartCall;
    auto next = nextSunIntensityAnimationLoopCall;
    sunIntensityAnimation =
        engine::Tween::To<float>([sun] { return sun ? sun->intensity() : 0.0f; },
                                 [sun](float v) {
                                     if (sun) sun->SetIntensity(v);
                                 },
                                 sunIntensityValue, sunIntensityAnimationDuration)
            .SetDelay(sunIntensityAnimationDelay)
            .SetTarget(this);
    if (start) sunIntensityAnimation.OnStart(start);
    sunIntensityAnimation.OnComplete(next);
}

// Follows the same timetable as the sun, so exposure and intensity change phase together. With D =
// 600 the noon rise takes 42 seconds, the day phase 24 and the night phase 18.
void TimeController::SkyBoxAnimation(TimeNames timeName, bool skipDelay) {
    const float D = inGameTimeFromRealTime_InSeconds;
    TimeNames following = TimeNames::Day;
    switch (timeName) {
        case TimeNames::Noon:
            exposureValue = noonTimeExposureValue;
            skyboxAnimationdelayValue = 36000.0f / D;
            skyboxAnimationDuration = 25200.0f / D;
            following = TimeNames::Day;
            break;
        case TimeNames::Day:
            exposureValue = dayTimeExposureValue;
            skyboxAnimationdelayValue = 0;
            skyboxAnimationDuration = 14400.0f / D;
            following = TimeNames::Night;
            break;
        case TimeNames::Night:
            exposureValue = nightTimeExposureValue;
            skyboxAnimationdelayValue = 0;
            skyboxAnimationDuration = 10800.0f / D;
            following = TimeNames::Noon;
            break;
    }
    nextSkyboxAnimationLoopCall = [this, following] { SkyBoxAnimation(following, false); };
    if (skipDelay) skyboxAnimationdelayValue = 0;
    // Without a skybox material the chain ends here, as nothing could take the exposure.
    if (!skyboxMaterial) return;
    skyboxAnimation.Kill();
    // The material is made once at start-up and the tween dies with this controller.
    skyboxAnimation = engine::Tween::To<float>(
                          [this] { return skyboxMaterial ? skyboxMaterial->GetFloat(skyboxExposureValue) : 0.0f; },
                          [this](float v) {
                              if (skyboxMaterial) skyboxMaterial->SetFloat(skyboxExposureValue, v);
                          },
                          exposureValue, skyboxAnimationDuration)
                          .SetDelay(skyboxAnimationdelayValue)
                          .SetTarget(this)
                          .OnComplete(nextSkyboxAnimationLoopCall);
}

void TimeController::DayNightAnimation(bool dayTime) {
    // A fade still running is stopped first, or the old and the new one would both write the same
    // render settings.
    dayNightAnimation.Kill();
    dayNightFogAnimation.Kill();
    fogRangeAnimation.Kill();
    using RS = engine::RenderSettings;
    dayNightAnimation = engine::Tween::To<engine::Color>([] { return RS::ambientLight(); },
                                                         [](engine::Color c) { RS::SetAmbientLight(c); },
                                                         dayTime ? dayTimeSkyColor : nightTimeSkyColor, 1.0f)
                            .SetEase(engine::Ease::Linear)
                            .SetTarget(this);
    dayNightFogAnimation = engine::Tween::To<engine::Color>([] { return RS::fogColor(); },
                                                            [](engine::Color c) { RS::SetFogColor(c); },
                                                            dayTime ? dayTimeFogColor : nightTimeFogColor, 1.0f)
                               .SetEase(engine::Ease::Linear)
                               .SetTarget(this);
    fogRangeAnimation = engine::Tween::To<float>([] { return RS::fogEndDistance(); },
                                                 [](float v) { RS::SetFogEndDistance(v); },
                                                 dayTime ? fogDayRange : fogNightRange, 1.0f)
                            .SetEase(engine::Ease::Linear)
                            .SetTarget(this);
}

// Only tweens that are playing now are paused and noted, so resuming does not wake one that was
// already halted elsewhere. A second pause finds nothing new and keeps the first list.
void TimeController::PauseLookTweens(bool pause) {
    if (pause) {
        for (engine::Tween* t : {&skyboxAnimation, &dayNightAnimation, &dayNightFogAnimation, &sunIntensityAnimation,
                                 &sunMoonAnimation, &fogRangeAnimation}) {
            if (!t->IsPlaying()) continue;
            t->Pause();
            pausedLookTweens_.push_back(t);
        }
        return;
    }
    // A tween killed in the meantime is no longer active and is passed over. The list is then
    // emptied for the next pause.
    for (engine::Tween* t : pausedLookTweens_)
        if (t->IsActive()) t->Play();
    pausedLookTweens_.clear();
}

}  // namespace Hollowmere
