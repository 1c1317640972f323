/*
 * Builds the scene that event tests start from and logs what its doubles are asked to do. The
 * doubles run the real base behaviour, then append a line through a global pointer to the running
 * fixture's own list. The constructor sets that pointer before it creates objects, and the
 * destructor clears it before the base fixture shuts the application down.
 */
#pragma once
// A hub with the managers that weather, events, cutscenes, boosters and buffs talk to, each a
// recording double, on top of the game-core fixture.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/core/Controllers/GameController.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "tests/game/core/GameCoreFixture.h"
#include "tests/support/RecordingPlayer.h"

namespace eventstest {

// What the doubles were asked to do, in order.
inline std::vector<std::string>* g_calls = nullptr;
// Does nothing while no fixture is alive, so a late call from a double is dropped.
inline void Record(const std::string& what) {
    if (g_calls) g_calls->push_back(what);
}

struct TestHub : Tarnwick::GameController {
    void Start() override {}  // the run's start-up is not under test here
    void UpdateVehicleSpeed() override {
        // The base runs first, so calls it makes on other doubles are listed ahead of this one.
        GameController::UpdateVehicleSpeed();
        Record("UpdateVehicleSpeed");
    }
};

using TestPlayer = testsupport::RecordingPlayer;

struct TestUI : UIMainManager {
    bool joystickShown = true;
    void JoyStick(bool show) override {
        UIMainManager::JoyStick(show);
        joystickShown = show;
        Record(std::string("JoyStick(") + (show ? "true" : "false") + ")");
    }
};

class EventsTest : public coretest::GameCoreTest {
protected:
    EventsTest() {
        g_calls = &calls;
        gm = MakeGameManager();
        MakePoolManager();
        // Holds back the creation callbacks until the constructor ends, when the player, its
        // config and the hub are wired up.
        engine::Lifecycle::Batch batch;
        hub = engine::GameObject::Create("GameController")->AddComponent<TestHub>();
        ui = engine::GameObject::Create("UIRoot")->AddComponent<TestUI>();
        engine::GameObject* playerObject = engine::GameObject::Create("Player");
        playerObject->SetTag("Player");
        player = playerObject->AddComponent<TestPlayer>();
        player->playerElements = playerObject->AddComponent<Tarnwick::PlayerElements>();
        player->_PlayerConfig.MoveSpeed = 4;
        hub->_pThirdPersonController = player;
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        mainCamera = cam->AddComponent<engine::Camera>();
    }
    ~EventsTest() override {
        // The list dies before the base destructor runs Shutdown, so the pointer must not outlive
        // this body.
        g_calls = nullptr;
        engine::Time::SetTimeScale(1);
    }
    int CountOf(const std::string& what) const {
        int n = 0;
        // Adds 1 for an exact match, so JoyStick(true) and JoyStick(false) are counted apart.
        for (const auto& c : calls) n += c == what;
        return n;
    }

    std::vector<std::string> calls;
    Tarnwick::GameManager* gm = nullptr;
    TestHub* hub = nullptr;
    TestUI* ui = nullptr;
    TestPlayer* player = nullptr;
    engine::Camera* mainCamera = nullptr;
};

}  // namespace eventstest
