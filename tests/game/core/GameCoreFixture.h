#pragma once
// A headless scene with a game manager, a pool manager and a memory store, plus item templates.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/MemoryPreferencesStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/Managers/GameManager.h"
#include "packages/core/FastPool/FastPoolManager.h"
#include "tests/support/EngineTest.h"

namespace coretest {

class GameCoreTest : public testsupport::EngineTest {
protected:
    GameCoreTest() { engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferencesStore>()); }
    ~GameCoreTest() override {
        app.Shutdown();
        engine::PlayerPrefs::SetStore(nullptr);
    }

    // The manager is set up by `configure` before its creation callback runs.
    Tarnwick::GameManager* MakeGameManager(const std::function<void(Tarnwick::GameManager&)>& configure = {}) {
        Tarnwick::GameManager* gm = nullptr;
        {
            engine::Lifecycle::Batch batch;
            gm = engine::GameObject::Create("GameManager")->AddComponent<Tarnwick::GameManager>();
            if (configure) configure(*gm);
        }
        // The manager turns the game's log off; the tests read it.
        engine::Debug::SetLogEnabled(true);
        return gm;
    }
    void MakePoolManager() { engine::GameObject::Create("Pools")->AddComponent<Ostrel::Core::FastPoolManager>(); }

    // A template of one object carrying component T (with a body when `body`).
    template <class T>
    const engine::Prefab* ItemTemplate(const std::string& name, std::function<void(T&)> setup, bool body = true) {
        return engine::Resources::RegisterPrefab(name, [setup, body, name] {
            auto* go = engine::GameObject::Create(name);
            T* item = go->AddComponent<T>();
            if (body) item->itemRb = go->AddComponent<engine::Rigidbody>();
            if (setup) setup(*item);
            return go;
        });
    }
};

}  // namespace coretest
