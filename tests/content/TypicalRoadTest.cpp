// A player's first road, driven only through input: from a fresh save into the forest, chop the
// nearest small tree, loot its logs and those near the camp (more trees if the bots took some),
// and feed the fire to its first level.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputInjector.h"
#include "engine/render/MeshRenderer.h"
#include "engine/services/AdMediationSdk.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Joystick.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Item/Fuel.h"
#include "game/core/Managers/GameManager.h"
#include "game/player/PlayerInventory/PlayerInventory.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "game/world/Campfire/CampfireScript.h"
#include "game/world/Flashlight/PlayerLightController.h"
#include "game/world/Map/MapWallScript.h"
#include "game/world/Tree/TreeScript.h"
#include "tests/content/GameSceneFixture.h"

using namespace engine;
using Tarnwick::GameController;
using Tarnwick::GameManager;

namespace {

constexpr float kDt = 1.0f / 30.0f;
constexpr int kFinger = 5;

class TypicalRoadTest : public testsupport::GameSceneFixture {
protected:
    TypicalRoadTest() : GameSceneFixture(Store::Sqlite, true) {
        // No video fills: the survivor walks past the reward stands, whose videos would pause the
        // road and unlock pets on it.
        engine::AdMediationSdk::settings().fillRate = 0;
        engine::PlayerPrefs::DeleteKey("choosed_skin");  // a fresh save: the first run's choice shows
    }

    // Frames one by one; a tutorial that shows is closed with Esc, as a player would.
    void Step(int frames = 1, float dt = kDt) {
        for (int i = 0; i < frames; ++i) {
            EngineTest::Step(1, dt);
            CloseTutorial();
        }
    }
    void RunFor(double seconds, float dt) { Step(static_cast<int>(seconds / dt + 0.5), dt); }
    void CloseTutorial() {
        UIMainManager* root = UIMainManager::Instance();
        TutorialPanel* tutorial = root ? root->tutorialPanel.get() : nullptr;
        if (!tutorial || !tutorial->IsVisible()) return;
        InputInjector::PressKey(KeyCode::Escape);
        EngineTest::Step(1, kDt);
        InputInjector::ReleaseKey(KeyCode::Escape);
        EngineTest::Step(1, kDt);
        ++tutorialsClosed;
    }

    GameController* Hub() const { return GameController::Instance(); }
    Transform* Player() const { return Hub()->_pThirdPersonController->transform(); }
    static float FlatDistance(const Vector3& a, const Vector3& b) {
        return Vector2::Distance(Vector2(a.x, a.z), Vector2(b.x, b.z));
    }

    // The stick's centre on the screen (its canvas is in screen pixels).
    Vector2 StickCentre() const {
        Joystick* stick = UIMainManager::Instance()->joystickMove.get();
        const Vector3 p = stick->transform()->position();
        return {p.x, p.y};
    }
    // Holds a finger on the stick, pointing it at `target` as seen from the camera, until the
    // player stands within `reach` of it; the positions are only read.
    bool WalkTo(const Vector3& target, float reach, double limit = 40) {
        const Vector2 centre = StickCentre();
        InputInjector::TouchBegin(kFinger, centre);
        Step(1, kDt);
        bool arrived = false;
        for (double t = 0; t < limit; t += kDt) {
            const Vector3 here = Player()->position();
            if (FlatDistance(here, target) <= reach) {
                arrived = true;
                break;
            }
            Transform* cam = Hub()->CameraController_->MainCamera_->transform();
            Vector3 f = cam->forward(), r = cam->right();
            f.y = r.y = 0;
            f = f.normalized();
            r = r.normalized();
            Vector3 d = target - here;
            d.y = 0;
            d = d.normalized();
            InputInjector::TouchMove(kFinger, centre + Vector2(Vector3::Dot(d, r), Vector3::Dot(d, f)) * 90.0f);
            Step(1, kDt);
        }
        InputInjector::TouchEnd(kFinger);
        Step(2, kDt);
        return arrived;
    }
    void Press(KeyCode key, int framesAfter = 2) {
        InputInjector::PressKey(key);
        Step(1, kDt);
        InputInjector::ReleaseKey(key);
        Step(framesAfter, kDt);
    }
    int Logs() const {
        ::PlayerInventory* inventory = Hub()->PlayerInventory();
        auto entry = inventory ? inventory->GetItemByID(GlobalItemID::Log) : nullptr;
        return entry ? entry->number : 0;
    }
    std::vector<Fuel*> LooseLogs() const {
        std::vector<Fuel*> logs;
        for (Fuel* f : FindObjectsOfType<Fuel>())
            if (f->fuelID == FuelID::Log && f->gameObject()->activeInHierarchy()) logs.push_back(f);
        return logs;
    }
    // Walks to each loose log `pick` accepts, nearest first, and loots it with E.
    template <class Pick>
    int LootLogs(Pick pick, int wanted) {
        int looted = 0;
        for (int attempt = 0; attempt < wanted * 3 && looted < wanted; ++attempt) {
            Fuel* nearest = nullptr;
            float best = std::numeric_limits<float>::max();
            for (Fuel* log : LooseLogs()) {
                const float fromPlayer = FlatDistance(log->transform()->position(), Player()->position());
                if (pick(log) && fromPlayer < best) {
                    best = fromPlayer;
                    nearest = log;
                }
            }
            if (!nearest) break;
            const int before = Logs();
            if (!WalkTo(nearest->transform()->position(), 1.0f, 20)) continue;
            Step(3, kDt);
            Press(KeyCode::E, 4);
            if (Logs() > before) ++looted;
        }
        return looted;
    }
    int LootLogsNear(const Vector3& around, float radius, int wanted) {
        return LootLogs([&](Fuel* log) { return FlatDistance(log->transform()->position(), around) <= radius; }, wanted);
    }

    // Walks to the nearest small tree no bot has chosen, swings until it falls and loots the logs
    // it drops; returns how many came into the bag (a bot may take some first).
    int ChopAndLootNearestTree() {
        TreeScript* tree = nullptr;
        float best = std::numeric_limits<float>::max();
        for (TreeScript* t : FindObjectsOfType<TreeScript>()) {
            if (!TreeScript::IsSmallTree(t->treeType) || t->IsSelected() || t->UnValiable()) continue;
            const float d = FlatDistance(t->transform()->position(), Player()->position());
            if (d < best) {
                best = d;
                tree = t;
            }
        }
        if (!tree) return 0;
        const Vector3 at = tree->transform()->position();
        if (!WalkTo(at, 1.6f)) return 0;
        for (int swing = 0; swing < 40 && !tree->UnValiable(); ++swing) {
            // Face the trunk with a nudge of the stick, then swing.
            WalkTo(at, 0.8f, 0.3);
            Press(KeyCode::Q, 12);
        }
        if (!tree->UnValiable()) return 0;
        // The logs come where the felled trunk comes to rest, which may have rolled some way from
        // the stump: they are the logs that were not lying loose before.
        std::set<Fuel*> lying;
        for (Fuel* log : LooseLogs()) lying.insert(log);
        auto fresh = [&](Fuel* log) { return !lying.count(log); };
        auto freshCount = [&] {
            int n = 0;
            for (Fuel* log : LooseLogs()) n += fresh(log);
            return n;
        };
        for (double t = 0; t < 10 && freshCount() < 2; t += 0.1) RunFor(0.1, kDt);
        return LootLogs(fresh, 2);
    }

    std::string step;
    int tutorialsClosed = 0;
};

TEST_F(TypicalRoadTest, FromAFreshSaveToTheCampfiresFirstLevel) {
    step = "scene 0 to 1";
    ASSERT_TRUE(StartGame(30, 1.0, kDt)) << "stopped at: " << step;
    ASSERT_TRUE(hub->_pThirdPersonController && UIMainManager::Instance()) << "stopped at: " << step;
    InGamePanel* hud = UIMainManager::Instance()->inGamePanel.get();
    CampfireScript* campfire = hub->Campfire();
    ASSERT_TRUE(hud && campfire) << "stopped at: " << step;

    step = "a first run: the story's Play (Enter), then the boy (1)";
    RunFor(0.5, kDt);
    ASSERT_TRUE(UIMainManager::Instance()->selectSkinPanel->IsVisible()) << "stopped at: " << step;
    Press(KeyCode::Return, 20);
    Press(KeyCode::Alpha1, 20);
    ASSERT_FALSE(UIMainManager::Instance()->selectSkinPanel->IsVisible()) << "stopped at: " << step;
    EXPECT_EQ(GameManager::Instance()->PlayerProfile()->outfitProfile.choosedSkin, 1);

    step = "take the axe (1)";
    Press(KeyCode::Alpha1);
    ASSERT_TRUE(hud->currentSlot && hud->currentSlot->index == 0) << "stopped at: " << step;
    ASSERT_TRUE(hud->btnAxe && hud->btnAxe->gameObject()->activeInHierarchy()) << "stopped at: " << step;

    step = "chop the nearest small tree (Q) and loot its logs (E)";
    ASSERT_GE(ChopAndLootNearestTree(), 1) << "stopped at: " << step;

    // The bots gather too: for the logs they took by the camp, the survivor chops more trees.
    step = "loot the logs near the camp (E)";
    const Vector3 camp = campfire->transform()->position();
    LootLogsNear(camp, 14.0f, 3);
    step = "chop more trees until five logs";
    for (int tree = 0; tree < 4 && Logs() < 5; ++tree) ChopAndLootNearestTree();
    ASSERT_GE(Logs(), 5) << "stopped at: " << step;

    step = "take the logs (their slot's number)";
    // A weapon in hand stays there when logs come in: the player picks their slot.
    int logSlot = -1;
    for (const auto& slot : hud->quickBarManager->slots)
        if (slot && slot->isUsed && slot->itemID == GlobalItemID::Log) logSlot = slot->index;
    ASSERT_GE(logSlot, 0) << "stopped at: " << step;
    Press(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + logSlot));
    ASSERT_TRUE(hud->currentSlot && hud->currentSlot->itemID == GlobalItemID::Log) << "stopped at: " << step;

    step = "walk into the campfire's range";
    ASSERT_TRUE(WalkTo(camp, 3.0f)) << "stopped at: " << step;
    ASSERT_TRUE(hud->btnFire && hud->btnFire->gameObject()->activeInHierarchy())
        << "stopped at: " << step << " (slot " << (hud->currentSlot ? hud->currentSlot->index : -1) << " holding "
        << (hud->currentSlot ? ToString(hud->currentSlot->itemID) : "nothing") << ", near "
        << hub->_pThirdPersonController->_playerLightViewController->isNearCampfire << ")";

    step = "feed every log (F)";
    for (int i = 0; i < 10 && Logs() > 0; ++i) Press(KeyCode::F, 20);
    ASSERT_EQ(Logs(), 0) << "stopped at: " << step;
    ASSERT_EQ(campfire->campfireLevel, 1) << "stopped at: " << step;

    step = "level 1: banner, rank, walls";
    WarningPanel* banner = UIMainManager::Instance()->warningPanel.get();
    EXPECT_EQ(banner->warningText->text(), "Campfire just leveled up! Map expanded!");
    RunFor(0.5, kDt);
    EXPECT_EQ(hud->txtRankCup->text(), "#975");
    RunFor(3.0, kDt);
    MapWallScript* walls = campfire->mapWallScript.get();
    ASSERT_NE(walls, nullptr) << "stopped at: " << step;
    ASSERT_FALSE(walls->wallsToDisappear[1].empty()) << "stopped at: " << step;
    for (const auto& r : walls->wallsToDisappear[1]) {
        if (!r) continue;
        EXPECT_FALSE(r->enabled() && r->gameObject()->activeInHierarchy()) << r->gameObject()->name();
    }

    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "a tutorial left the game paused";

    step = "quit and read the save";
    app.Quit();
    Step(2, kDt);
    EXPECT_EQ(PlayerPrefs::GetInt("campfire_level"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Cup"), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("Rank"), 975);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerLeaderboardRank"), 975);
    EXPECT_EQ(PlayerPrefs::GetInt("LeaderboardCount"), 31);
    const nlohmann::json inventory = nlohmann::json::parse(PlayerPrefs::GetString("P_I"), nullptr, false);
    ASSERT_TRUE(inventory.is_object() && inventory.contains("Inventory") && inventory["Inventory"].is_array())
        << inventory.dump();
    for (const auto& entry : inventory["Inventory"])  // no Log left
        EXPECT_NE(entry.value("itemID", -1), static_cast<int>(GlobalItemID::Log)) << entry.dump();
    std::ifstream events(dataDir / "analytics.jsonl");
    std::string line;
    int levelLines = 0;
    while (std::getline(events, line))
        if (line.find("\"event\":\"campfire_level\"") != std::string::npos) {
            ++levelLines;
            EXPECT_NE(line.find("\"campfire_level\":\"1\""), std::string::npos) << line;
        }
    EXPECT_EQ(levelLines, 1);
}

}  // namespace
