/*
 * Assembles the playable forest scene in one pass, from the map file to the culling list. An
 * anonymous-namespace part builds the audio object, and BuildGameScene then creates the hub with
 * its managers as child objects and hands that hub to one builder after another. The hub is the
 * shared state: later builders look up the player, the managers and the campfire through it, so
 * the calls depend on their order. The UI root and the loaded map are passed along in the same
 * way.
 */
#include "content/scenes/GameSceneBuilder.h"

#include <memory>
#include <string>

#include "content/scenes/BotTemplate.h"
#include "content/scenes/CombatTemplates.h"
#include "content/scenes/ConstructionBuilder.h"
#include "content/scenes/CreatureTemplates.h"
#include "content/scenes/GameUIBuilder.h"
#include "content/scenes/LightsAndChestsBuilder.h"
#include "content/scenes/MapData.h"
#include "content/scenes/PhysicsLayers.h"
#include "content/scenes/PlayerBuilder.h"
#include "content/scenes/ProgressPanelsBuilder.h"
#include "content/scenes/QuickBarBuilder.h"
#include "content/scenes/RideBuilder.h"
#include "content/scenes/SoundBank.h"
#include "content/scenes/Visuals.h"
#include "content/scenes/WeatherEventsBuilder.h"
#include "content/scenes/WorldBuilder.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Item/IdConverter.h"
#include "game/core/Item/Item.h"
#include "game/core/Managers/AudioManager.h"
#include "game/core/Managers/GameManager.h"
#include "game/player/Skin/PlayerSkin.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "packages/core/FastPool/FastPoolManager.h"

namespace content {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {
constexpr int kGroundLayer = 3;

// Makes a new object called `name` under `parent`, puts a T on it and returns that component, so a
// hub field can be filled in one expression.
template <class T>
T* Child(Transform* parent, const char* name) {
    return GameObject::Create(name, parent)->AddComponent<T>();
}

// Builds one mixer with two groups and routes each source to one of them, so effects and music
// have separate volumes. The sources are assigned before AuthorSounds receives the manager.
void BuildAudio() {
    GameObject* go = GameObject::Create("AudioManager");
    auto* audio = go->AddComponent<Tarnwick::AudioManager>();
    auto mixer = std::make_shared<engine::AudioMixer>("GameMixer");
    auto sound = mixer->AddGroup("Sound");
    auto music = mixer->AddGroup("Music");
    // The exposed names are the keys by which a volume is addressed on the mixer, so code that
    // sets a volume has to use exactly "sound" or "music".
    mixer->ExposeVolume("sound", sound);
    mixer->ExposeVolume("music", music);
    audio->_audioMixer = mixer;
    // Captures by reference, which is fine here because the lambda is only called inside this
    // function.
    auto source = [&](const char* name, const std::shared_ptr<engine::AudioMixerGroup>& group) {
        auto* s = Child<engine::AudioSource>(go->transform(), name);
        s->SetOutputAudioMixerGroup(group);
        return s;
    };
    audio->_audioSource = source("OneShots", sound);
    audio->_audioBG = source("Music", music);
    audio->_footStepSound = source("FootSteps", sound);
    audio->_footStepSound->SetLoop(true);
    audio->_rainSound = source("Rain", sound);
    audio->_rainSound->SetLoop(true);
    // Rain loops but starts muted, so it stays inaudible until something unmutes it.
    audio->_rainSound->SetMute(true);
    AuthorSounds(*audio);
}

}  // namespace

// Runs the builders in dependency order; moving a call can leave a later one with an empty hub
// field.
void BuildGameScene(engine::Scene&) {
    std::string error;
    auto map = MapData::Load(engine::Paths::ContentDir() / MapData::kPath, error);
    if (!map) {
        engine::EngineLog::Error(error);
        // A map that fails to load is logged and replaced by a default MapData, so `*map` below is
        // valid and the scene still gets built.
        map = MapData{};
    }

    // Layer rules come first, before this function creates its first object.
    SetUpSensorLayers();
    GameObject::Create("Pools")->AddComponent<Ostrel::Core::FastPoolManager>();
    BuildAudio();

    GameObject* hubObject = GameObject::Create("GameController");
    auto* hub = hubObject->AddComponent<Tarnwick::GameController>();
    Transform* h = hubObject->transform();
    // The managers are linked before the builders run, because those look them up on the hub:
    // BuildLightsAndChests, for instance, skips the chests when _chestOnMapManager is empty.
    hub->_skinManager = Child<Tarnwick::SkinManager>(h, "SkinManager");
    hub->_vehicleManager = Child<Tarnwick::VehicleManager>(h, "VehicleManager");
    hub->_petManager = Child<Tarnwick::PetManager>(h, "PetManager");
    hub->_bushListManager = Child<BushListManager>(h, "BushListManager");
    hub->_treeListManager = Child<TreeListManager>(h, "TreeListManager");
    hub->_guardZoneManager = Child<GuardZoneManager>(h, "GuardZoneManager");
    hub->BossController = Child<::BossController>(h, "BossController");
    hub->_timeController = Child<Hollowmere::TimeController>(h, "TimeController");
    hub->_inGameEventController = Child<Hollowmere::InGameEventController>(h, "InGameEventController");
    hub->_spawnManager = Child<AISpawnManager>(h, "AISpawnManager");
    hub->kidManager = Child<KidManager>(h, "KidManager");
    hub->_cutsceneController = Child<Hollowmere::CutsceneController>(h, "CutsceneController");
    hub->_cultistPackManager = Child<CultistPackManager>(h, "CultistPackManager");
    hub->_weatherEffectController = Child<Hollowmere::WeatherEffectController>(h, "WeatherEffectController");
    hub->_chestOnMapManager = Child<ChestOnMapManager>(h, "ChestOnMapManager");
    hub->_contruction = Child<PlayerContruction>(h, "PlayerContruction");
    hub->productManager = Child<ProductManager>(h, "ProductManager");
    hub->_missingBoard = Child<MissingBoard>(h, "MissingBoard");
    hub->ratingManager = BuildRatingGift(*map);
    hub->_ufoSpawnController = Child<UFOSpawnController>(h, "UFOSpawnController");
    hub->_flashlightMainManager = Child<FlashlightMainManager>(h, "FlashlightMainManager");
    hub->playerLevel = Child<PlayerLevel>(h, "PlayerLevel");
    hub->LevelManager = Child<::LevelManager>(h, "LevelManager");
    hub->_boosterManager = Child<Hollowmere::BoosterManager>(h, "BoosterManager");
    hub->IceLand = Child<MapBoundary>(h, "IceLand");

    // The root is needed by the HUD, quick bar and weather builders below, so the interface exists
    // before them.
    UIMainManager* root = BuildGameUI();

    AddDaylight();
    BuildPlayerHud(root);
    BuildQuickBar(root);
    BuildPlayer(*hub, *map);
    // Reads the player from the hub, so it has to follow BuildPlayer.
    ArmPlayer(hub->_pThirdPersonController.get());
    BuildCameraRig(*hub);
    BuildWorld(*hub, *map);
    BuildStands(*hub, *map);
    BuildCampfireProximity(hub->Campfire());
    BuildCreatures(*hub);
    // The bot template goes into the game manager's pool; without a game manager this step is
    // skipped.
    if (auto* gm = Tarnwick::GameManager::Instance()) AuthorBotTemplate(gm->objectPool);
    BuildConstructions(*hub);
    BuildWeatherAndEvents(*hub, root);
    PlaceStarterGun(map->campfire);
    // Comes after BuildPlayer because the beams are attached to flashlights found in the player's
    // skins.
    BuildLightsAndChests(*hub, *map);
    // Last on purpose: objects created after AddAllCullingObjects would not exist yet when it
    // gathers its list. The shop camera is handed over before that call.
    if (OptFrustumCullingManager* culling = hub->frustumCullingManager.get()) {
        if (auto* player = hub->_pThirdPersonController.get()) culling->camShop = player->_shopCamera;
        culling->AddAllCullingObjects();
    }
}

}  // namespace content
