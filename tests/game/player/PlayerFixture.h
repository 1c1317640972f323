/*
 * The constructor makes the managers, then the scene objects, and links them through the UI root
 * and the hub, which is how the player's parts reach one another. One frame runs before a test
 * body starts. Tests act on the player, its stats or the panels and read the results from the
 * recording panel and the analytics events.
 */
#pragma once
// A game scene for the player's own parts: game manager, analytics, the UI root with the panels
// the player reaches, and a player object with its stats.
#include <string>
#include <vector>

#include "engine/services/AnalyticsSdk.h"
#include "game/core/Controllers/GameController.h"
#include "game/player/CharacterController/pThirdPersonController.h"
#include "game/player/Elements/PlayerElements.h"
#include "tests/support/RecordingPlayer.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "packages/tracking/TrackingManager.h"
#include "tests/engine/services/StandIns.h"
#include "tests/game/core/GameCoreFixture.h"

namespace playertest {

// The top bar, counting the calls the player's parts make.
struct RecordingInfoPanel : InfoPanel {
    // The count goes up before the real panel does its work, so tests can check both the call and
    // its effect.
    void UpdateStateBar() override {
        ++updateStateBarCalls;
        InfoPanel::UpdateStateBar();
    }
    void UpdateExpBar(bool levelUp) override {
        ++updateExpBarCalls;
        // Holds the value of the latest call alone; a later gain without a level-up sets it back
        // to false.
        lastExpBarLevelUp = levelUp;
        InfoPanel::UpdateExpBar(levelUp);
    }
    void ChangeAdsHungerButtonStatus(bool status) override {
        hungerButtonShown = status;
        InfoPanel::ChangeAdsHungerButtonStatus(status);
    }
    int updateStateBarCalls = 0;
    int updateExpBarCalls = 0;
    bool lastExpBarLevelUp = false;
    bool hungerButtonShown = false;
};

class PlayerTest : public coretest::GameCoreTest {
protected:
    PlayerTest() {
        gm = MakeGameManager();
        MakePoolManager();
        {
            // The inner braces end the batch before the step below, so the links are in place by
            // the first frame.
            engine::Lifecycle::Batch batch;
            auto* tracking = engine::GameObject::Create("Tracking")->AddComponent<Ostrel::Tracking::TrackingManager>();
            (void)tracking;
            ui = engine::GameObject::Create("UIRoot")->AddComponent<UIMainManager>();
            info = engine::GameObject::Create("Info")->AddComponent<RecordingInfoPanel>();
            ui->infoPanel = info;
            ui->hungryWarningPanel = engine::GameObject::Create("Hungry")->AddComponent<HungryWarningPanel>();
            hub = engine::GameObject::Create("GameController")->AddComponent<Tarnwick::GameController>();
            hub->_timeController = engine::GameObject::Create("Clock")->AddComponent<Hollowmere::TimeController>();
            playerObject = engine::GameObject::Create("Player");
            player = playerObject->AddComponent<testsupport::RecordingPlayer>();
            stats = playerObject->AddComponent<Tarnwick::PlayerElements>();
            // Both components sit on one object, but the player reaches its stats through this
            // link, which has to be set by hand.
            player->playerElements = stats;
            hub->_pThirdPersonController = player;
        }
        engine::Debug::SetLogEnabled(true);
        Step();  // analytics answers on a later frame
    }
    RecordingInfoPanel* info = nullptr;
    // The tracker list is static and would otherwise carry this test's trackers into the next one.
    ~PlayerTest() override { Ostrel::Tracking::TrackingManager::trackers.clear(); }

    // Copies the events with exactly this name, in the order they were recorded; the result is
    // empty when there are none.
    std::vector<engine::AnalyticsEvent> Events(const std::string& name) const {
        std::vector<engine::AnalyticsEvent> out;
        for (const auto& e : engine::AnalyticsSdk::events())
            if (e.name == name) out.push_back(e);
        return out;
    }

    testsupport::StandIns standIns;
    Tarnwick::GameManager* gm = nullptr;
    UIMainManager* ui = nullptr;
    Tarnwick::GameController* hub = nullptr;
    engine::GameObject* playerObject = nullptr;
    testsupport::RecordingPlayer* player = nullptr;
    Tarnwick::PlayerElements* stats = nullptr;
};

}  // namespace playertest
