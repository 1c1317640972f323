#pragma once
// The campfire. Its fuel is both its burn time and its experience: feeding adds heat, the burn
// takes one away per interval, hits take more. Reaching the next level's running total levels it
// up (0 to 6): a bigger model, zone and light, that level's walls fade, new chunks open and cups
// are paid. Its safe zone regenerates the player and recharges the flashlight while it burns.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/tween/Tween.h"
#include "game/core/Event/ChangePlayerLightEvent.h"
#include "game/world/Campfire/CampfireModelScript.h"
#include "game/world/Campfire/CampfireProgressBar.h"
#include "game/world/Campfire/FireIntensityMode.h"
#include "game/world/Flashlight/EntityAudio.h"
#include "game/world/Map/MapWallScript.h"

struct AddBurnableToCampfire;
struct PlayerDie;
struct PlayerRevive;
struct WeatherChange;
struct RawCampFire;

class CampfireScript : public engine::Component {
public:
    static constexpr int kMaxLevel = 6;

    // Authored references.
    std::vector<engine::Ref<CampfireModelScript>> campfireModel;
    std::vector<engine::Ref<engine::GameObject>> spawnSpots;
    engine::Ref<engine::ParticleSystem> levelup_Effect;
    engine::Ref<CampfireProgressBar> progressBar;
    engine::Ref<engine::Light> campfireLightSource;
    engine::Ref<engine::Light> campfireFakeLight;
    engine::Ref<engine::GameObject> campfireZone;
    engine::Ref<MapWallScript> mapWallScript;
    engine::Ref<EntityAudio> entityAudio;
    engine::Ref<engine::NavMeshObstacle> obstacle;

    // Authored values.
    float highLightIntensity = 250;
    float normalLightIntensity = 175;
    float lowLightIntensity = 50;
    float fakeLightInnerValue = 70;
    float fakeLightOuterValue = 90;
    float fakeLightOGIntensity = 1750;
    int campfireLevel = 0;
    int campfireExperience = 0;
    int nextLevelExpRequirement = 10;
    float fuelDropInterval = 1;
    int reviveCampfireExp = 25;

    // Run-time state.
    float fuelDropOGInterval = 1;
    float fuelDropTimer = 1;  // the current burn wait, rebuilt only when the interval or weather changes
    engine::Coroutine campfireFuelConsumeRoutine;
    bool pauseFuelDrop = false;
    bool _campfireFireGoesOutFaster = false;
    bool playerChecker = false;
    bool bossInside = false;
    bool campfireOutline = false;
    bool torchesStatus = false;
    bool fakeLightCurrentStatus = true;
    bool allowFakeLight = false;
    engine::Vector3 campfireZoneSizeForMultiply = engine::Vector3::one();
    ChangePlayerLightEvent changePlayerLight;
    engine::Ref<CampfireModelScript> currentlyActiveModel;
    float tempFinalIntensityValue = 0;
    std::function<void()> afterChangeBrightness;
    float tempNewFakeLightIntensity = 0;
    engine::Tween receiveBurnableAnimation;
    engine::Ref<engine::Light> burnableLight_;  // the light of the running glow
    engine::Tween changeFireIntensityAnimation;
    engine::Tween campfireZoneAnimation;
    engine::Tween campfireLightRangeAnimation;
    engine::Tween campfireFakeLightAnimation_Intensity;
    engine::Tween campfireFakeLightAnimation_Inner;
    engine::Tween campfireFakeLightAnimation_Outer;

    bool campfireFireGoesOutFaster() const { return _campfireFireGoesOutFaster; }
    void campfireFireGoesOutFaster(bool value);

    // Called once by the map's start-up.
    virtual void Init();
    virtual void CampFireTakeDamge(int n);
    // The clock allows the fake light at night and refuses it by day.
    virtual void ChangeFakeLightStatus(bool status);
    void ChangeCampfireOutline(bool status);

    bool CampfireTurnOff() const { return campfireExperience <= 0; }
    bool GetCampfireStatus() const { return campfireExperience > 0; }
    int GetFireExp() const { return campfireExperience; }
    int GetCampfireLevel() const { return campfireLevel; }
    bool ClockHeld() const;  // a burn routine is held
    // Pauses a held burn, or starts one when none is held; the player's revive resumes it too.
    void PauseOrResumeCampfireProgress(bool resume);

    void ReceiveBurnable(AddBurnableToCampfire& e);
    void PlayerDie(::PlayerDie& e);
    void PlayerRevive(::PlayerRevive& e);
    void ProcessWeatherChange(WeatherChange& e);

    void ChangeCampfireIntensity(FireIntensityMode mode, bool bypassExpCheck);
    void ChangeCampfireFakeLightIntensity(bool lightStatus);
    void ChangeCampfireFakeLightRange();

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    // The player's health regeneration, flashlight recharge and its permission, on or off.
    static void PlayerRegen(bool on);
    // The player stands in the zone while the fire burns.
    bool WarmsPlayer() const { return playerChecker && campfireExperience > 0; }

private:
    static engine::Tween LightIntensityTween(const engine::Ref<engine::Light>& light, float target);
    void ResetCampfireOnStartupAndRevive(bool bootingUp);
    void UpdateLightIntensityValues(bool firstTimeSetup);
    void ChangePlayerLocation();
    void CheckLevelUp();
    void LevelUpUpgrade(bool allowModelUpdate);
    void UpdateModel(int index);
    void StartCampfireFuelConsumptionRoutine();
    void StopBurn();
    void SetFakeLightAngles(const RawCampFire& row);
    void SaveExp() const;
    engine::Routine FuelDropCouroutine();
    // The look row of the current level: L - 1, or 0 at level 0; null without a table.
    const RawCampFire* LookRow() const;
    const RawCampFire* Row(int index) const;

    // Whether a contact is the zone's: other triggers on the campfire's body report here too.
    bool TouchesZone(engine::Collider* other, bool entering) const;

    bool subscribed_ = false;
};
