/*
 * Runs the campfire on one number, campfireExperience: burnables raise it, a routine burns it down
 * one by one and damage cuts it. Init takes level and fuel from the profile and sets up model,
 * zone, lights and bar; a revive repeats the reset without reading the level again. Reaching the
 * requirement raises the level, which resizes the zone and sets a new burn rate. At zero the light
 * dims, the model's fire shrinks and the torches are told to go out. The zone triggers keep
 * playerChecker and bossInside, which steer light strength and obstacle.
 */
#include "game/world/Campfire/CampfireScript.h"
#include "game/world/Constructions/Torch.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/tween/TransformTween.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Event/AddBurnableToCampfire.h"
#include "game/core/Event/PlayerDie.h"
#include "game/core/Event/PlayerRevive.h"
#include "game/core/Event/UpdateTorch.h"
#include "game/core/Event/WeatherChange.h"
#include "game/core/Managers/GameManager.h"
#include "game/core/Profiles/SaturatingAdd.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "game/world/Map/EnvironmentManager.h"
#include "packages/core/EventManager/EventManager.h"
#include "packages/tracking/TrackingManager.h"
#include "tools/Debug/DebugSupport.h"

namespace {
Ostrel::Core::EventManager& Bus() { return Ostrel::Core::EventManager::Instance(); }
Tarnwick::GameController* Hub() { return Tarnwick::GameController::Instance(); }
Tarnwick::pThirdPersonController* Player() {
    auto* hub = Hub();
    return hub ? hub->_pThirdPersonController.get() : nullptr;
}
// Null without a game manager or a loaded profile, so callers test the result.
Tarnwick::PlayerProfiles* Profile() {
    auto* gm = Tarnwick::GameManager::Instance();
    return gm ? gm->PlayerProfile() : nullptr;
}
void RaiseTorch(bool on) {
    UpdateTorch e(on);
    Bus().Raise(e);
}
}  // namespace

// ------------------------------------------------------------------ rows

const RawCampFire* CampfireScript::Row(int index) const {
    auto* gm = Tarnwick::GameManager::Instance();
    // Null for a negative index, one past the table or a missing manager. The pointer leads into
    // the manager's own table, so it is not for keeping or freeing.
    if (!gm || index < 0) return nullptr;
    const auto& rows = gm->data.rawCampFireData.rawCampFires;
    return static_cast<std::size_t>(index) < rows.size() ? &rows[static_cast<std::size_t>(index)] : nullptr;
}

// Level n takes its look from row n - 1, so level 3 reads row 2. Levels 0 and 1 share row 0.
const RawCampFire* CampfireScript::LookRow() const { return Row(campfireLevel > 0 ? campfireLevel - 1 : 0); }

void CampfireScript::SaveExp() const {
    if (auto* p = Profile()) p->campfireExp = campfireExperience;
}

// Only stores the angles; ChangeCampfireFakeLightRange moves the light to them and so has to be
// called afterwards.
void CampfireScript::SetFakeLightAngles(const RawCampFire& row) {
    fakeLightInnerValue = row.FakeLightInner;
    fakeLightOuterValue = row.FakeLightOuter;
}

// ------------------------------------------------------------------ bus

void CampfireScript::OnEnable() {
    // Guards against registering twice, which would count each burnable's heat twice.
    if (subscribed_) return;
    subscribed_ = true;
    Bus().AddListener<AddBurnableToCampfire>(this, &CampfireScript::ReceiveBurnable);
    Bus().AddListener<::PlayerDie>(this, &CampfireScript::PlayerDie);
    Bus().AddListener<::PlayerRevive>(this, &CampfireScript::PlayerRevive);
    Bus().AddListener<WeatherChange>(this, &CampfireScript::ProcessWeatherChange);
}

void CampfireScript::OnDisable() {
    // Removes what OnEnable added; a listener added there needs its counterpart here.
    if (!subscribed_) return;
    subscribed_ = false;
    Bus().RemoveListener<AddBurnableToCampfire>(this, &CampfireScript::ReceiveBurnable);
    Bus().RemoveListener<::PlayerDie>(this, &CampfireScript::PlayerDie);
    Bus().RemoveListener<::PlayerRevive>(this, &CampfireScript::PlayerRevive);
    Bus().RemoveListener<WeatherChange>(this, &CampfireScript::ProcessWeatherChange);
}

// ------------------------------------------------------------------ start-up and reset

void CampfireScript::Init() {
    // Finds the zone's scale per unit of light area, from the level held before the profile is
    // read. A scale of 6 at area 3 gives 2, so a row with area 5 later makes the zone 10. This has
    // to precede the reset, whose LevelUpUpgrade multiplies by it.
    if (campfireZone) {
        const RawCampFire* authored = Row(campfireLevel > 0 ? campfireLevel - 1 : 0);
        const float area = authored && authored->LightArea > 0 ? authored->LightArea : 1.0f;
        campfireZoneSizeForMultiply = campfireZone->transform()->localScale() / area;
    }
    ResetCampfireOnStartupAndRevive(true);
    UpdateLightIntensityValues(true);
    // The reset lit the fire with the authored values; the level's own load only now.
    if (campfireExperience > 0) ChangeCampfireIntensity(playerChecker ? FireIntensityMode::Medium : FireIntensityMode::Low, false);
    fuelDropTimer = fuelDropInterval;
    ChangePlayerLocation();
    // Does nothing at level 0; there the first level-up starts the burn.
    StartCampfireFuelConsumptionRoutine();
    if (UIMainManager* ui = UIMainManager::Instance(); ui && ui->indicatorPanel) ui->indicatorPanel->OpenIndicator();
    if (auto* hub = Hub(); hub && hub->_chestOnMapManager) hub->_chestOnMapManager->maxWallGroupLv = campfireLevel;
}

void CampfireScript::ResetCampfireOnStartupAndRevive(bool bootingUp) {
    // On start-up the level comes from the profile and the walls and zone follow it. A revive
    // keeps the current level and renews only fuel, model, lights, bar and environment.
    Tarnwick::PlayerProfiles* profile = Profile();
    if (bootingUp) {
        // A store written by something else may hold any number.
        campfireLevel = std::clamp(profile ? profile->campfireLevel : 0, 0, kMaxLevel);
        if (mapWallScript) mapWallScript->DisableWalls(campfireLevel, true);
        // The model is left out here because UpdateModel lights it by campfireExperience, which is
        // set further down.
        LevelUpUpgrade(false);
    }
    if (profile && profile->allowCampfireLevelSaving) {
        // A kept fire comes back with at least reviveCampfireExp: if that were 20, a stored 3
        // would become 20 and a stored 50 would stay. Until the first level-up allows saving, the
        // fire starts empty.
        campfireExperience = std::max(profile->campfireExp, reviveCampfireExp);
    } else {
        campfireExperience = 0;
        if (obstacle) obstacle->SetEnabled(false);
    }
    // Level 0 takes both look and requirement from row 0. From level 1 on they come from different
    // rows: level 3 looks like row 2 and needs the fuel of row 3. At kMaxLevel the requirement is
    // read from row 5.
    if (campfireLevel == 0) {
        UpdateModel(0);
        if (const RawCampFire* row = Row(0)) {
            nextLevelExpRequirement = row->FuelRequired;
            SetFakeLightAngles(*row);
        }
    } else {
        UpdateModel(campfireLevel - 1);
        if (const RawCampFire* look = Row(campfireLevel - 1)) {
            fuelDropInterval = look->FuelConsumeInterval;
            SetFakeLightAngles(*look);
        }
        if (const RawCampFire* next = Row(campfireLevel < kMaxLevel ? campfireLevel : 5))
            nextLevelExpRequirement = next->FuelRequired;
    }
    ChangeCampfireFakeLightRange();
    SaveExp();
    if (CampfireProgressBar* bar = progressBar.get()) {
        bar->UpdateCampfireCurrentLevel(campfireLevel, false);
        // Goes in before the fuel, because the bar computes its fill from the requirement it has
        // stored.
        bar->UpdateCampfireNextLevelExpRequirement(nextLevelExpRequirement, false);
        bar->UpdateCampfireCurrentExp(campfireExperience, false);
        bar->UpdateCampfireCurrentLevel(campfireLevel, false);
        bar->FadeProgressBar(playerChecker);
    }
    fuelDropOGInterval = fuelDropInterval;
    // The timer is what the burn routine waits for each unit of fuel; in rain or storm an interval
    // of 10 becomes 5, while fuelDropOGInterval keeps the 10.
    fuelDropTimer = _campfireFireGoesOutFaster ? fuelDropInterval / 2 : fuelDropInterval;
    if (auto* hub = Hub(); hub && hub->_mapManager && hub->_mapManager->environment)
        hub->_mapManager->environment->UpdateEnvironment(campfireLevel, true);
    torchesStatus = campfireExperience > 0;
    RaiseTorch(torchesStatus);

    // The fire shows what the reset left: a revive may relight an emptied fire or empty a lit one.
    if (campfireExperience > 0) {
        // Needed even after UpdateModel, which returns early when the model stays the same and
        // then leaves its fire untouched.
        if (currentlyActiveModel) currentlyActiveModel->ChangeFireEffectStatus(true);
        ChangeCampfireIntensity(playerChecker ? FireIntensityMode::Medium : FireIntensityMode::Low, false);
        if (obstacle && !bossInside) obstacle->SetEnabled(true);
    } else {
        // The bypass is required: with no fuel left, the call would otherwise return before
        // putting anything out.
        ChangeCampfireIntensity(FireIntensityMode::NoFire, true);
    }
}

void CampfireScript::UpdateLightIntensityValues(bool firstTimeSetup) {
    (void)firstTimeSetup;
    const RawCampFire* row = LookRow();
    if (!row) return;
    // The three strengths are only stored and show at the next intensity change or fuel glow; the
    // range alone is animated here.
    lowLightIntensity = row->LowLightValue;
    normalLightIntensity = row->NormalLightValue;
    highLightIntensity = row->HighLightValue;
    campfireLightRangeAnimation.Kill();
    engine::Ref<engine::Light> light = campfireLightSource;
    if (!light) return;
    campfireLightRangeAnimation = engine::Tween::To<float>([light] { return light ? light->range() : 0.0f; },
                                                           [light](float v) {
                                                               if (light) light->SetRange(v);
                                                           },
                                                           row->LightRange, 0.5f)
                                      .SetEase(engine::Ease::Linear)
                                      .SetTarget(light.get());
}

void CampfireScript::ChangePlayerLocation() {
    // The fire's own position is the fallback when there are no spots or the drawn one is null.
    engine::Vector3 spot = transform()->position();
    if (!spawnSpots.empty()) {
        const int i = engine::Random::Range(0, static_cast<int>(spawnSpots.size()));
        if (spawnSpots[static_cast<std::size_t>(i)]) spot = spawnSpots[static_cast<std::size_t>(i)]->transform()->position();
    }
    auto* hub = Hub();
    if (!hub) return;
    // While a vehicle controller is set, it is moved in place of the player controller.
    if (hub->_vehicleController)
        hub->_vehicleController->transform()->SetPosition(spot);
    else if (hub->_pThirdPersonController)
        hub->_pThirdPersonController->transform()->SetPosition(spot);
}

// ------------------------------------------------------------------ feeding and levels

void CampfireScript::ReceiveBurnable(AddBurnableToCampfire& e) {
    auto* gm = Tarnwick::GameManager::Instance();
    campfireExperience = Tarnwick::SaturatingAdd(campfireExperience, gm ? gm->GetHeatAmount(e.id) : 0);
    SaveExp();
    // Told once per relighting: torchesStatus holds the last state raised, so further fuel on a
    // burning fire raises no event.
    if (!torchesStatus) {
        RaiseTorch(true);
        torchesStatus = true;
    }
    // The burn routine ends when the fuel runs out, so fuel on a dead fire has to start it again.
    // With a routine running, or at level 0, this does nothing.
    StartCampfireFuelConsumptionRoutine();
    // Sent before the level check, so the bar first heads for the old requirement.
    if (progressBar) progressBar->UpdateCampfireCurrentExp(campfireExperience, false);
    CheckLevelUp();
    if (playerChecker) {
        PlayerRegen(true);
        if (allowFakeLight) ChangeCampfireFakeLightIntensity(true);
    }

    receiveBurnableAnimation.Kill();
    engine::Ref<engine::Light> light = campfireLightSource;
    if (!light) return;
    // The callbacks hold only `this` (a function object keeps that without the heap): the light
    // the glow began on waits in a member for the fall back.
    burnableLight_ = light;
    // The glow has two halves of 0.1 s. With the player inside it rises to high and falls to
    // normal; with the player away it rises to normal and falls to low.
    receiveBurnableAnimation =
        LightIntensityTween(light, playerChecker ? highLightIntensity : normalLightIntensity)
            .OnStart([this] {
                if (currentlyActiveModel) {
                    // The order matters: on a relit fire this starts the growth, and the pulse on
                    // the next line then stands aside. On a burning fire it changes nothing and
                    // the pulse runs.
                    currentlyActiveModel->ChangeFireEffectStatus(true);
                    currentlyActiveModel->DoReceiveBurnableAnimation();
                }
                // The obstacle went off with the fire and returns with it, unless a boss stands
                // inside; then OnTriggerExit turns it on.
                if (obstacle && !obstacle->enabled() && !bossInside) obstacle->SetEnabled(true);
                if (entityAudio) entityAudio->PlayTakeDamageAudio();
            })
            .OnComplete([this] {
                // playerChecker is read afresh here, so a player who arrived during the rise gets
                // the brighter resting light. Storing the second half in the same member lets one
                // Kill stop either half.
                receiveBurnableAnimation =
                    LightIntensityTween(burnableLight_, playerChecker ? normalLightIntensity : lowLightIntensity);
            });
}

engine::Tween CampfireScript::LightIntensityTween(const engine::Ref<engine::Light>& light, float target) {
    // Starts at the light's current intensity, so one tween picks up where the last stopped.
    return engine::Tween::To<float>([light] { return light ? light->intensity() : 0.0f; },
                                    [light](float v) {
                                        if (light) light->SetIntensity(v);
                                    },
                                    target, 0.1f)
        .SetEase(engine::Ease::Linear)
        .SetTarget(light.get());
}

void CampfireScript::CheckLevelUp() {
    // Raises one level per call, and the fuel is not spent. With a requirement of 50, fuel of 49
    // returns here and 50 goes up; fuel that also covers the following level waits for the next
    // burnable.
    if (campfireLevel > 5 || campfireExperience < nextLevelExpRequirement) return;
    // L is the level just reached: row L - 1 describes how it looks and burns, row L what the next
    // one costs.
    const int L = ++campfireLevel;
    auto* hub = Hub();
    if (hub && hub->_chestOnMapManager) hub->_chestOnMapManager->maxWallGroupLv = L;
    Tarnwick::PlayerProfiles* profile = Profile();
    if (profile) {
        profile->campfireLevel = L;
        // From the first level-up on, a reset restores the stored fuel instead of emptying the
        // fire.
        if (!profile->allowCampfireLevelSaving) profile->allowCampfireLevelSaving = true;
    }
    if (progressBar) {
        progressBar->PauseAnimation();
        progressBar->UpdateCampfireCurrentLevel(L, false);
    }
    if (hub && hub->_mapManager && hub->_mapManager->environment) hub->_mapManager->environment->UpdateEnvironment(L, false);
    const RawCampFire* look = Row(L - 1);
    if (profile && look) profile->SetCup(look->Cup, false);
    Ostrel::Tracking::TrackingManager::TrackEvent("campfire_level", "campfire_level", std::to_string(L));
    if (levelup_Effect) levelup_Effect->Play();
    if (UIMainManager* ui = UIMainManager::Instance(); ui && ui->warningPanel)
        ui->warningPanel->ShowWarning("Campfire just leveled up! Map expanded!", WarningType::Levelup, 15, false, 3, 0.4f);
    const RawCampFire* next = Row(L);
    // When the table has no row L, the previous requirement stays in place.
    if (next) nextLevelExpRequirement = next->FuelRequired;
    if (look) {
        // Both copies change together: the weather setter restores from fuelDropOGInterval, which
        // would otherwise bring back the old level's rate.
        fuelDropInterval = fuelDropOGInterval = look->FuelConsumeInterval;
        fuelDropTimer = _campfireFireGoesOutFaster ? fuelDropInterval / 2 : fuelDropInterval;
        SetFakeLightAngles(*look);
    }
    LevelUpUpgrade(true);
    // Relies on the angles stored just above; called earlier, it would animate to the old level's
    // cone.
    ChangeCampfireFakeLightRange();
    UpdateLightIntensityValues(false);
    if (mapWallScript) mapWallScript->DisableWalls(L, false);
    // Reaching level 1 begins the burning here, as the same call in ReceiveBurnable was refused at
    // level 0. A routine already running goes on and takes the new timer at its next wait.
    StartCampfireFuelConsumptionRoutine();
    if (next && progressBar) progressBar->UpdateCampfireNextLevelExpRequirement(nextLevelExpRequirement, false);
}

void CampfireScript::LevelUpUpgrade(bool allowModelUpdate) {
    const int r = campfireLevel > 0 ? campfireLevel - 1 : 0;
    if (allowModelUpdate) UpdateModel(r);
    campfireZoneAnimation.Kill();
    const RawCampFire* row = Row(r);
    if (!campfireZone || !row) return;
    // Scales from the base found in Init, not from the present size, so interrupted animations
    // leave no error behind.
    campfireZoneAnimation =
        engine::TransformTween::Scale(campfireZone->transform(), campfireZoneSizeForMultiply * row->LightArea, 0.5f);
}

void CampfireScript::UpdateModel(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= campfireModel.size()) return;
    CampfireModelScript* model = campfireModel[static_cast<std::size_t>(index)].get();
    // Levels 0 and 1 share a model, so the first level-up usually passes through here without a
    // swap.
    if (!model || model == currentlyActiveModel.get()) return;
    if (currentlyActiveModel) currentlyActiveModel->gameObject()->SetActive(false);
    model->gameObject()->SetActive(true);
    currentlyActiveModel = model;
    // The outline goes off when a model is disabled, so the wanted state is applied again after
    // activation.
    model->ChangeOutlineStatus(campfireOutline);
    model->ChangeFireEffectStatus(campfireExperience > 0);
}

// ------------------------------------------------------------------ burn

bool CampfireScript::ClockHeld() const {
    engine::Application* app = engine::Application::Current();
    // The handle isn't cleared when the routine ends by itself, so the scheduler has to confirm
    // that it still runs.
    return campfireFuelConsumeRoutine && app && app->routines().IsRunning(campfireFuelConsumeRoutine);
}

void CampfireScript::StartCampfireFuelConsumptionRoutine() {
    if (ClockHeld() || campfireLevel <= 0) return;
    campfireFuelConsumeRoutine = StartCoroutine(FuelDropCouroutine());
}

void CampfireScript::StopBurn() {
    if (campfireFuelConsumeRoutine) StopCoroutine(campfireFuelConsumeRoutine);
    campfireFuelConsumeRoutine = {};
}

engine::Routine CampfireScript::FuelDropCouroutine() {
    // Makes a routine started during a pause end at once, before it burns or puts out anything.
    if (pauseFuelDrop) co_return;
    while (campfireExperience > 0) {
        // The timer is read anew for each unit, so a change of weather or level counts from the
        // next wait. Three units at 10 s last 30 s.
        co_await engine::WaitForSeconds{fuelDropTimer};
        campfireExperience -= 1;
        if (progressBar) progressBar->UpdateCampfireCurrentExp(campfireExperience, false);
        SaveExp();
    }
    // Also reached directly when the routine starts without fuel; the bypass lets the change
    // through at zero.
    ChangeCampfireIntensity(FireIntensityMode::NoFire, true);
    ChangeCampfireFakeLightIntensity(false);
}

void CampfireScript::campfireFireGoesOutFaster(bool value) {
    if (value == _campfireFireGoesOutFaster) return;
    _campfireFireGoesOutFaster = value;
    // An interval of 8 becomes 4 and returns to 8 afterwards. A wait already under way keeps its
    // old length.
    fuelDropTimer = value ? fuelDropInterval / 2 : fuelDropOGInterval;
}

void CampfireScript::ProcessWeatherChange(WeatherChange& e) {
    switch (e.weatherType) {
        case WeatherType::Rainy:
            campfireFireGoesOutFaster(e.weatherStatus);
            DebugSupport::Log(e.weatherStatus ? "Today weather is RAINY" : "RAINY weather stopped", 2);
            break;
        case WeatherType::Stormy:
            campfireFireGoesOutFaster(e.weatherStatus);
            DebugSupport::Log(e.weatherStatus ? "Today weather is STORMY" : "STORMY weather stopped", 2);
            break;
        // Snow is only logged; the burn rate stays as it is.
        case WeatherType::Snowy:
            DebugSupport::Log(e.weatherStatus ? "Today weather is SNOWY" : "SNOWY weather stopped", 2);
            break;
        default:
            break;
    }
}

void CampfireScript::PauseOrResumeCampfireProgress(bool resume) {
    const bool held = ClockHeld();
    if (!resume) {
        if (!held) return;
        // Stopping the routine is not enough: fuel arriving during the pause would start a new
        // one, and this flag makes that one end immediately.
        pauseFuelDrop = true;
        StopBurn();
        return;
    }
    if (held) return;
    // Must be cleared before the start, or the new routine would return on its first line.
    pauseFuelDrop = false;
    campfireFuelConsumeRoutine = StartCoroutine(FuelDropCouroutine());
}

void CampfireScript::PlayerDie(::PlayerDie&) {
    if (auto* hub = Hub()) hub->AllowPetRelocation();
    PauseOrResumeCampfireProgress(false);
}

void CampfireScript::PlayerRevive(::PlayerRevive&) {
    ChangePlayerLocation();
    // Comes before the resume, because the burn loop tests the fuel at once: with the old value at
    // zero it would put out the fire the reset is about to relight.
    ResetCampfireOnStartupAndRevive(false);
    PauseOrResumeCampfireProgress(true);
}

void CampfireScript::CampFireTakeDamge(int n) {
    // A fire already out is put out again; the calls below ignore what is off already.
    if (campfireExperience <= 0) {
        ChangeCampfireFakeLightIntensity(false);
        ChangeCampfireIntensity(FireIntensityMode::NoFire, true);
        return;
    }
    campfireExperience -= n;
    if (campfireExperience <= 0) {
        // Damage can exceed the fuel: 5 less 8 gives -3, which is held at 0.
        campfireExperience = 0;
        // A routine still waiting would take one more unit on waking and bring the fuel to -1.
        StopBurn();
        ChangeCampfireFakeLightIntensity(false);
        ChangeCampfireIntensity(FireIntensityMode::NoFire, true);
    }
    if (progressBar) progressBar->UpdateCampfireCurrentExp(campfireExperience, false);
    SaveExp();
}

// ------------------------------------------------------------------ light

void CampfireScript::PlayerRegen(bool on) {
    // One switch for what the fire's warmth gives the player: health regeneration and flashlight
    // charging. It is used on entering and leaving, on new fuel and when the fire dies.
    Tarnwick::pThirdPersonController* player = Player();
    if (!player) return;
    player->allowRechargingFlashlight = on;
    if (player->playerElements) {
        if (on)
            player->playerElements->StartHpRegen();
        else
            player->playerElements->StopHpRegen();
    }
    if (player->_flashlight)
        if (auto* hub = Hub(); hub && hub->_flashlightMainManager) hub->_flashlightMainManager->RechargeBattery(on);
}

void CampfireScript::ChangeCampfireIntensity(FireIntensityMode mode, bool bypassExpCheck) {
    // Without fuel, a request for a lit mode is ignored, so walking up to a dead fire doesn't
    // brighten it. Callers that put the fire out pass the bypass.
    if (campfireExperience <= 0 && !bypassExpCheck) return;
    switch (mode) {
        case FireIntensityMode::NoFire:
            tempFinalIntensityValue = 0;
            // Runs after the dimming: the model's fire begins to shrink only once the light is
            // down.
            afterChangeBrightness = [this] {
                changeFireIntensityAnimation = {};
                if (currentlyActiveModel) currentlyActiveModel->ChangeFireEffectStatus(false);
            };
            if (obstacle) obstacle->SetEnabled(false);
            PlayerRegen(false);
            // Keeps the event to one per extinction, although several paths may ask for NoFire
            // again.
            if (torchesStatus) {
                RaiseTorch(false);
                torchesStatus = false;
            }
            break;
        case FireIntensityMode::Low:
        case FireIntensityMode::Medium:
        case FireIntensityMode::High:
            tempFinalIntensityValue = mode == FireIntensityMode::Low      ? lowLightIntensity
                                      : mode == FireIntensityMode::Medium ? normalLightIntensity
                                                                          : highLightIntensity;
            afterChangeBrightness = [this] { changeFireIntensityAnimation = {}; };
            break;
    }
    changeFireIntensityAnimation.Kill();
    engine::Ref<engine::Light> light = campfireLightSource;
    if (!light) {
        // With no light to animate, the closing step runs straight away, so the model's fire still
        // goes out.
        afterChangeBrightness();
        return;
    }
    // The tween carries its own copy, since the next intensity change overwrites the member.
    auto done = afterChangeBrightness;
    changeFireIntensityAnimation = engine::Tween::To<float>([light] { return light ? light->intensity() : 0.0f; },
                                                            [light](float v) {
                                                                if (light) light->SetIntensity(v);
                                                            },
                                                            tempFinalIntensityValue, 0.5f)
                                       .SetEase(engine::Ease::Linear)
                                       .SetTarget(light.get())
                                       .OnComplete([done] { done(); });
}

void CampfireScript::ChangeFakeLightStatus(bool status) {
    allowFakeLight = status;
    // Allowing the light is not enough to show it: the player must be inside and the fire must
    // have fuel.
    ChangeCampfireFakeLightIntensity(status && playerChecker && campfireExperience > 0);
}

void CampfireScript::ChangeCampfireFakeLightIntensity(bool lightStatus) {
    // Compares with the last state asked for, so repeated calls don't restart the 0.4 s fade.
    if (lightStatus == fakeLightCurrentStatus) return;
    campfireFakeLightAnimation_Intensity.Kill();
    fakeLightCurrentStatus = lightStatus;
    tempNewFakeLightIntensity = lightStatus ? fakeLightOGIntensity : 0.0f;
    engine::Ref<engine::Light> light = campfireFakeLight;
    if (!light) return;
    campfireFakeLightAnimation_Intensity = engine::Tween::To<float>([light] { return light ? light->intensity() : 0.0f; },
                                                                    [light](float v) {
                                                                        if (light) light->SetIntensity(v);
                                                                    },
                                                                    tempNewFakeLightIntensity, 0.4f)
                                               .SetEase(engine::Ease::Linear)
                                               .SetTarget(light.get());
}

void CampfireScript::ChangeCampfireFakeLightRange() {
    campfireFakeLightAnimation_Inner.Kill();
    campfireFakeLightAnimation_Outer.Kill();
    engine::Ref<engine::Light> light = campfireFakeLight;
    if (!light) return;
    // Inner and outer angle are separate tweens of equal length, so the cone changes as a whole.
    campfireFakeLightAnimation_Inner = engine::Tween::To<float>([light] { return light ? light->innerSpotAngle() : 0.0f; },
                                                                [light](float v) {
                                                                    if (light) light->SetInnerSpotAngle(v);
                                                                },
                                                                fakeLightInnerValue, 0.4f)
                                           .SetEase(engine::Ease::Linear)
                                           .SetTarget(light.get());
    campfireFakeLightAnimation_Outer = engine::Tween::To<float>([light] { return light ? light->spotAngle() : 0.0f; },
                                                                [light](float v) {
                                                                    if (light) light->SetSpotAngle(v);
                                                                },
                                                                fakeLightOuterValue, 0.4f)
                                           .SetEase(engine::Ease::Linear)
                                           .SetTarget(light.get());
}

void CampfireScript::ChangeCampfireOutline(bool status) {
    if (!currentlyActiveModel) return;
    // Remembered so that UpdateModel can hand the outline on to the next model.
    campfireOutline = status;
    currentlyActiveModel->ChangeOutlineStatus(status);
}

// ------------------------------------------------------------------ zone

bool CampfireScript::TouchesZone(engine::Collider* other, bool entering) const {
    auto* sphere = campfireZone ? campfireZone->GetComponent<engine::SphereCollider>() : nullptr;
    // With no sphere to measure against, the trigger event is taken as it comes.
    if (!sphere || !other) return true;
    const engine::Transform* t = sphere->transform();
    const engine::Vector3 centre = t->TransformPoint(sphere->center());
    const engine::Vector3 s = t->lossyScale();
    // The largest axis decides the world radius: 0.5 at a scale of (20, 4, 20) gives 10.
    const float radius = sphere->radius() * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    // Measured from the nearest point of the other collider, not from its centre. At radius 10 an
    // entry counts up to 10.75 and a leave from 9 on, so events at the rim pass both ways.
    const float d = engine::Vector3::Distance(other->ClosestPoint(centre), centre);
    // A leave while still well inside the sphere is another shape's.
    return entering ? d <= radius * 1.05f + 0.25f : d >= radius * 0.9f;
}

void CampfireScript::OnTriggerEnter(engine::Collider* other) {
    if (!other || !TouchesZone(other, true)) return;
    if (other->CompareTag("Player")) {
        // Further entry events from a player already inside are dropped, so lights and
        // regeneration aren't started twice.
        if (playerChecker) return;
        playerChecker = true;
        Bus().Raise(changePlayerLight);
        // Has no effect on an empty fire, while the bar below fades in regardless so the player
        // can see the missing fuel.
        ChangeCampfireIntensity(FireIntensityMode::Medium, false);
        if (allowFakeLight && campfireExperience > 0) ChangeCampfireFakeLightIntensity(true);
        if (progressBar) progressBar->FadeProgressBar(true);
        if (campfireExperience > 0) PlayerRegen(true);
    } else if (other->CompareTag("Boss")) {
        // Holds back turning the obstacle on until the boss has left; an obstacle already on isn't
        // touched here.
        bossInside = true;
    }
}

void CampfireScript::OnTriggerExit(engine::Collider* other) {
    if (!other || !TouchesZone(other, false)) return;
    if (other->CompareTag("Player")) {
        if (!playerChecker) return;
        playerChecker = false;
        // The glow and the dimming below write the same intensity; left running, the glow's second
        // half would pull against the change to low.
        receiveBurnableAnimation.Kill();
        Bus().Raise(changePlayerLight);
        ChangeCampfireIntensity(FireIntensityMode::Low, false);
        ChangeCampfireFakeLightIntensity(false);
        if (progressBar) progressBar->FadeProgressBar(false);
        // A lit torch around the player keeps warming.
        if (!Torch::PlayerInLitTorch()) PlayerRegen(false);
    } else if (other->CompareTag("Boss")) {
        bossInside = false;
        // Makes up for a relighting that skipped the obstacle while the boss was inside.
        if (campfireExperience > 0 && obstacle) obstacle->SetEnabled(true);
    }
}
