#pragma once
// The real game scene, started as the executable starts it: the loading scene, then the forest.
// Seed the store before StartGame(); the outside services are the stand-ins, reset around each test.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

#include "content/scenes/ContentScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/services/AdMediationSdk.h"
#include "engine/services/AnalyticsSdk.h"
#include "engine/services/RemoteConfigSdk.h"
#include "engine/services/StoreReviewSdk.h"
#include "engine/services/UrlOpener.h"
#include "engine/storage/MemoryPreferencesStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SqlitePreferencesStore.h"
#include "game/core/Controllers/GameController.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "tests/support/EngineTest.h"

namespace testsupport {

// A survivor who neither starves nor falls in a test's time.
inline constexpr const char* kHardyStats = R"({"atk":0.0,"hp":100000.0,"speed":8.0,"hunger":100000.0})";

class GameSceneFixture : public EngineTest {
protected:
    enum class Store { Memory, Sqlite };

    // A memory store unless the test asks for SQLite (then in a data folder of its own, removed after).
    explicit GameSceneFixture(Store store = Store::Memory, bool analyticsFile = false) {
        if (store == Store::Sqlite) {
            dataDir = engine::Paths::DataDir() / ("scene-" + std::to_string(::getpid()) + "-" +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
            std::filesystem::remove_all(dataDir);
            std::filesystem::create_directories(dataDir);
            engine::Paths::SetDataDir(dataDir);
            engine::PlayerPrefs::SetStore(std::make_unique<engine::SqlitePreferencesStore>(dataDir));
        } else {
            engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferencesStore>());
        }
        // A returning player: the first run's outfit choice is made (tests of that choice delete it).
        engine::PlayerPrefs::SetInt("choosed_skin", 1);
        engine::AnalyticsSdk::Reset();
        engine::AnalyticsSdk::settings().writeFile = analyticsFile;
        engine::RemoteConfigSdk::Reset();
        engine::AdMediationSdk::Reset();
        engine::StoreReviewSdk::Reset();
        engine::UrlOpener::Reset();
        content::RegisterScenes();
    }
    ~GameSceneFixture() override {
        engine::Time::SetTimeScale(1);
        app.Shutdown();
        engine::PlayerPrefs::SetStore(nullptr);
        engine::AnalyticsSdk::Reset();
        engine::RemoteConfigSdk::Reset();
        engine::AdMediationSdk::Reset();
        engine::StoreReviewSdk::Reset();
        engine::UrlOpener::Reset();
        if (!dataDir.empty()) std::filesystem::remove_all(dataDir);
    }

    // Steps in slices of `slice` seconds (frames of `dt`) until done() or the limit.
    bool RunUntil(const std::function<bool()>& done, double limit, double slice = 0.1, float dt = 0.05f) {
        for (double t = 0; t < limit; t += slice) {
            RunFor(slice, dt);
            if (done()) return true;
        }
        return false;
    }

    // Loads the loading scene and runs until the game scene is active, then `settle` seconds more.
    bool StartGame(double limit = 25, double settle = 1.0, float settleDt = 1.0f / 60.0f) {
        app.LoadSceneNow(0);
        return RunToGameScene(limit, settle, settleDt);
    }
    // The second half of StartGame, for a test that looks at the loading scene first.
    bool RunToGameScene(double limit = 25, double settle = 1.0, float settleDt = 1.0f / 60.0f) {
        if (!RunUntil([] { return engine::SceneManager::GetActiveScene()->buildIndex() == 1; }, limit)) return false;
        if (settle > 0) RunFor(settle, settleDt);
        hub = Tarnwick::GameController::Instance();
        // Without a finger to claim them, ad breaks would stop a long test at scale 0.
        if (!adBreaks)
            if (UIMainManager* root = UIMainManager::Instance(); root && root->adsBonusRewardPanel) {
                root->adsBonusRewardPanel->isSkipInter = true;
                root->adsBonusRewardPanel->StopCrtShowInterPopup();
            }
        return hub != nullptr;
    }

    engine::Transform* PlayerTransform() const {
        return hub && hub->_pThirdPersonController ? hub->_pThirdPersonController->transform() : nullptr;
    }
    void Teleport(const engine::Vector3& at, double settle = 0.2) {
        if (engine::Transform* t = PlayerTransform()) t->SetPosition(at);
        if (settle > 0) RunFor(settle, 0.05f);
    }

    Tarnwick::GameController* hub = nullptr;
    std::filesystem::path dataDir;
    // Whether the run's ad breaks stay on (set before StartGame).
    bool adBreaks = false;
};

}  // namespace testsupport
