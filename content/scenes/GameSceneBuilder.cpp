#include "content/scenes/GameSceneBuilder.h"

#include <memory>
#include <string>

#include "content/scenes/CombatTemplates.h"
#include "content/scenes/CreatureTemplates.h"
#include "content/scenes/GameUIBuilder.h"
#include "content/scenes/MapData.h"
#include "content/scenes/PlayerBuilder.h"
#include "content/scenes/QuickBarBuilder.h"
#include "content/scenes/SoundBank.h"
#include "content/scenes/Visuals.h"
#include "content/scenes/WeatherEventsBuilder.h"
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
#include "game/player/Skin/PlayerSkin.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "packages/core/FastPool/FastPoolManager.h"

namespace content {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {
constexpr int kGroundLayer = 3;

template <class T>
T* Child(Transform* parent, const char* name) {
    return GameObject::Create(name, parent)->AddComponent<T>();
}

void BuildAudio() {
    GameObject* go = GameObject::Create("AudioManager");
    auto* audio = go->AddComponent<Tarnwick::AudioManager>();
    auto mixer = std::make_shared<engine::AudioMixer>("GameMixer");
    auto sound = mixer->AddGroup("Sound");
    auto music = mixer->AddGroup("Music");
    mixer->ExposeVolume("sound", sound);
    mixer->ExposeVolume("music", music);
    audio->_audioMixer = mixer;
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
    audio->_rainSound->SetMute(true);
    AuthorSounds(*audio);
}

void BuildMap(Tarnwick::GameController& hub, const MapData& map) {
    GameObject* root = GameObject::Create("Map");
    auto* manager = root->AddComponent<MapManager>();

    GameObject* ground = GameObject::Create("Ground", root->transform());
    ground->SetLayer(kGroundLayer);
    auto* groundBox = ground->AddComponent<engine::BoxCollider>();
    groundBox->SetSize(Vector3(map.groundSize, 1, map.groundSize));
    ground->transform()->SetPosition(Vector3(0, -0.5f, 0));
    manager->mapGround = groundBox;
    AddBody(ground->transform(), "GroundBody", engine::PrimitiveType::Plane, Vector3(0, 0.5f, 0),
            Vector3(map.groundSize / 10, 1, map.groundSize / 10), engine::Color(0.28f, 0.55f, 0.24f));

    GameObject* camp = GameObject::Create("Camp", root->transform());
    camp->transform()->SetPosition(map.campfire);
    auto* campfire = Child<CampfireScript>(camp->transform(), "Campfire");
    campfire->gameObject()->SetTag("Campfire");
    manager->campfire = campfire;
    AddBody(campfire->transform(), "Stones", engine::PrimitiveType::Cylinder, Vector3(0, 0.1f, 0), Vector3(1.6f, 0.1f, 1.6f),
            engine::Color(0.45f, 0.43f, 0.4f));
    AddBody(campfire->transform(), "Logs", engine::PrimitiveType::Cone, Vector3(0, 0.5f, 0), Vector3(0.9f, 0.8f, 0.9f),
            engine::Color(0.45f, 0.27f, 0.12f));

    auto* bench = Child<Craft_Bench>(root->transform(), "CraftBench");
    bench->transform()->SetPosition(map.craftBench);
    hub.craftBench = bench;
    AddBody(bench->transform(), "Table", engine::PrimitiveType::Cube, Vector3(0, 0.45f, 0), Vector3(1.8f, 0.9f, 0.9f),
            engine::Color(0.55f, 0.36f, 0.18f));

    GameObject* trees = GameObject::Create("Trees", root->transform());
    for (const auto& tree : map.trees) {
        GameObject* t = GameObject::Create(ToString(tree.type), trees->transform());
        t->transform()->SetPosition(tree.position);
        t->SetTag("Tree");
        auto* box = t->AddComponent<engine::BoxCollider>();
        bool big = static_cast<int>(tree.type) < static_cast<int>(TreeType::Small_Tree_1);
        box->SetSize(big ? Vector3(2, 8, 2) : Vector3(1, 4, 1));
        float h = big ? 8.0f : 4.0f, w = big ? 0.6f : 0.35f;
        AddBody(t->transform(), "Trunk", engine::PrimitiveType::Cylinder, Vector3(0, h * 0.25f, 0), Vector3(w, h * 0.25f, w),
                engine::Color(0.4f, 0.26f, 0.14f));
        AddBody(t->transform(), "Crown", engine::PrimitiveType::Cone, Vector3(0, h * 0.6f, 0), Vector3(w * 5, h * 0.7f, w * 5),
                engine::Color(0.12f, 0.38f, 0.16f));
    }

    auto* respawner = Child<ItemRespawner>(root->transform(), "ItemRespawner");
    manager->itemRespawner = respawner;
    for (const auto& placed : map.items) {
        const engine::Prefab* templ = engine::Resources::LoadPrefab("Item_" + ToString(placed.id));
        GameObject* go = templ ? engine::Instantiate(templ, respawner->transform()) : nullptr;
        if (!go) {
            engine::EngineLog::Errorf("{}: no template for the placed item {}", MapData::kPath, ToString(placed.id));
            continue;
        }
        go->transform()->SetPosition(placed.position + Vector3(0, 0.5f, 0));
        if (auto* item = go->GetComponent<Item>()) item->itemRespawner = respawner;
    }
    hub._mapManager = manager;
}

}  // namespace

void BuildGameScene(engine::Scene&) {
    std::string error;
    auto map = MapData::Load(engine::Paths::ContentDir() / MapData::kPath, error);
    if (!map) {
        engine::EngineLog::Error(error);
        map = MapData{};
    }

    GameObject::Create("Pools")->AddComponent<Ostrel::Core::FastPoolManager>();
    BuildAudio();

    GameObject* hubObject = GameObject::Create("GameController");
    auto* hub = hubObject->AddComponent<Tarnwick::GameController>();
    Transform* h = hubObject->transform();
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
    hub->ratingManager = Child<RatingManager>(h, "RatingManager");
    hub->_ufoSpawnController = Child<UFOSpawnController>(h, "UFOSpawnController");
    hub->_flashlightMainManager = Child<FlashlightMainManager>(h, "FlashlightMainManager");
    hub->playerLevel = Child<PlayerLevel>(h, "PlayerLevel");
    hub->LevelManager = Child<::LevelManager>(h, "LevelManager");
    hub->_boosterManager = Child<Hollowmere::BoosterManager>(h, "BoosterManager");
    hub->IceLand = Child<MapBoundary>(h, "IceLand");

    UIMainManager* root = BuildGameUI();

    AddDaylight();
    BuildPlayerHud(root);
    BuildQuickBar(root);
    BuildPlayer(*hub, *map);
    ArmPlayer(hub->_pThirdPersonController.get());
    BuildCameraRig(*hub);
    BuildMap(*hub, *map);
    BuildCampfireProximity(hub->Campfire());
    BuildCreatures(*hub);
    BuildWeatherAndEvents(*hub, root);
    PlaceStarterGun(map->campfire);
}

}  // namespace content
