#pragma once
// The map alone as a headless game scene, for benchmarks: the game manager with the shipped tables,
// pools, the hub (inactive) and the world, a few seconds in.
#include <memory>
#include <string>

#include "content/scenes/MapData.h"
#include "content/scenes/Templates.h"
#include "content/scenes/WorldBuilder.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/storage/MemoryPreferencesStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Data/GameDataLoader.h"
#include "game/core/Managers/GameManager.h"
#include "packages/core/FastPool/FastPoolManager.h"

namespace benchsupport {

using engine::GameObject;

struct World {
    engine::Application app;
    Tarnwick::GameController* hub = nullptr;

    explicit World(const content::MapData& map) {
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferencesStore>());
        {
            engine::Lifecycle::Batch batch;
            auto* gm = GameObject::Create("GameManager")->AddComponent<Tarnwick::GameManager>();
            std::string error;
            GameDataLoader::LoadAll(engine::Paths::ContentDir() / "data", gm->data, error);
        }
        GameObject::Create("Pools")->AddComponent<Ostrel::Core::FastPoolManager>();
        content::AuthorObjectPool(Tarnwick::GameManager::Instance()->objectPool);
        GameObject* hubObject = GameObject::Create("GameController");
        hubObject->SetActive(false);
        hub = hubObject->AddComponent<Tarnwick::GameController>();
        hub->_treeListManager = GameObject::Create("TreeListManager", hubObject->transform())->AddComponent<TreeListManager>();
        hub->_bushListManager = GameObject::Create("BushListManager", hubObject->transform())->AddComponent<BushListManager>();
        content::BuildWorld(*hub, map);
        app.Step(1.0f / 60);
        if (hub->_mapManager) hub->_mapManager->Init();
        // A few seconds in: tweens of the start-up have ended, pools and lists are warm.
        for (int i = 0; i < 240; ++i) app.Step(1.0f / 60);
    }
    ~World() {
        app.Shutdown();
        engine::PlayerPrefs::SetStore(nullptr);
    }
};

// The authored forest map; an empty map when it cannot be read.
inline content::MapData Authored() {
    std::string error;
    auto map = content::MapData::Load(engine::Paths::ContentDir() / content::MapData::kPath, error);
    return map ? *map : content::MapData{};
}

}  // namespace benchsupport
