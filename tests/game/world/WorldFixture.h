/*
 * Builds the scene in layers that the tests stack as they need them. MakeManager comes first,
 * since the item pools and the saved profile are written through gm. MakeCamp wires the map, the
 * fire and the player together and creates the hub and UI if there are none yet. Throughout a test
 * the recorder catches analytics calls in one list, which CountEvents and EventValues read back,
 * while TakeWarning does the same for the banner. The scene objects are held as plain pointers,
 * which stay null until the matching Make function has run.
 */
#pragma once
// A headless game scene for the world and the clock: a game manager with the shipped tables, a
// hub that does not start a run by itself, the UI root with banner and tutorial, and an analytics
// recorder.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Paths.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/services/AnalyticsSdk.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Item/Food.h"
#include "game/core/Item/Fuel.h"
#include "game/world/Bush/BushManager.h"
#include "game/world/Bush/BushScript.h"
#include "game/world/Campfire/CampfireScript.h"
#include "game/world/Map/EnvironmentManager.h"
#include "game/world/Map/MapWallScript.h"
#include "game/core/Data/GameDataLoader.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "packages/tracking/ITracker.h"
#include "packages/tracking/TrackingManager.h"
#include "tests/game/core/GameCoreFixture.h"

namespace worldtest {

// Every analytics call, flattened to its name and first parameter.
struct RecordedEvent {
    // The parameter and value stay empty for an event sent without any, and numbers are kept as
    // decimal text, so 3 is compared as "3".
    std::string name, param, value;
};

// Overrides each form of the tracking call so that, whichever one the game picks, the event ends
// up in the same list. Entries keep the order of the calls.
class RecordingTracker : public Ostrel::Tracking::ITracker {
public:
    // Keeps the pointer without taking ownership, so the list has to outlive the tracker.
    explicit RecordingTracker(std::vector<RecordedEvent>* out) : out_(out) {}
    void Init() override {}
    void TrackScreen(const std::string&) override {}
    void TrackEvent(const std::string& n) override { out_->push_back({n, "", ""}); }
    void TrackEvent(const std::string& n, const std::string& p, const std::string& v) override { out_->push_back({n, p, v}); }
    void TrackEvent(const std::string& n, const std::string& p, int v) override { out_->push_back({n, p, std::to_string(v)}); }
    // From here on the further parameters are dropped. A test that needs a second parameter cannot
    // find it in the record.
    void TrackEvent(const std::string& n, const std::string& p, const std::string& v, const std::string&,
                    const std::string&) override { out_->push_back({n, p, v}); }
    void TrackEvent(const std::string& n, const std::string& p, const std::string& v, const std::string&, int) override {
        out_->push_back({n, p, v});
    }
    void TrackEvent(const std::string& n, const std::string& p, int v, const std::string&, int) override {
        out_->push_back({n, p, std::to_string(v)});
    }
    void TrackEvent(const std::string& n, const std::string& p, const std::string& v, const std::string&, float) override {
        out_->push_back({n, p, v});
    }
    void TrackEvent(const std::string& n, const std::string& p, const std::string& v, const std::string&, const std::string&,
                    const std::string&, const std::string&) override { out_->push_back({n, p, v}); }
    void TrackEvent(const std::string& n, const std::string& p, const std::string& v, const std::string&, const std::string&,
                    const std::string&, int) override { out_->push_back({n, p, v}); }
    // An event sent with a parameter list keeps its name alone, so EventValues gives an empty
    // string for it even when the list had values.
    void TrackEvent(const std::string& n, const std::vector<Ostrel::Tracking::AnalyticsParameter>&) override {
        out_->push_back({n, "", ""});
    }
    // User properties and the level calls below leave no entry, so CountEvents does not see them.
    void TrackUserProperty(const std::string&, const std::string&) override {}
    void SetCollectDataEnabled(bool) override {}
    void TrackLevelStart(int) override {}
    void TrackLevelCompleted(int, int) override {}
    void TrackLevelFail(int, int) override {}

private:
    // Points to the events member of the running test.
    std::vector<RecordedEvent>* out_;
};

// The hub's start-up is driven by the tests, never by the hub's own start.
// Records the tutorials the clock and the cutscenes open, without showing (and pausing).
struct RecordingTutorial : TutorialPanel {
    // The base version is not called, so the panel stays closed and the clock runs on. The types
    // are kept in the order they were opened.
    void OpenTutorial(TutorialType type) override { opened.push_back(type); }
    std::vector<TutorialType> opened;
};

// The empty Start replaces the hub's own, so stepping frames does not set off a run. Tests set the
// hub's partners and call what they need themselves.
struct QuietHub : Tarnwick::GameController {
    void Start() override {}
};

class WorldTest : public coretest::GameCoreTest {
protected:
    // The tracker list is static and shared by all tests in the process, so whatever is in it is
    // removed before this test's recorder goes in.
    WorldTest() {
        Ostrel::Tracking::TrackingManager::trackers.clear();
        Ostrel::Tracking::TrackingManager::trackers.push_back(std::make_unique<RecordingTracker>(&events));
    }
    // The recorder holds a pointer to events, which is destroyed right after this body. Clearing
    // the list here keeps a dangling pointer from staying behind in it.
    ~WorldTest() override { Ostrel::Tracking::TrackingManager::trackers.clear(); }

    // The shipped tables, changed by `edit` before the manager is created.
    Tarnwick::GameManager* MakeManager(const std::function<void(Tarnwick::GameManager&)>& edit = {}) {
        // The tables are loaded first and edit runs on top of them, so a test changes only the
        // rows it cares about. gm is assigned after this callback returns, so edit must use the
        // manager it is handed and not the member.
        gm = MakeGameManager([&](Tarnwick::GameManager& m) {
            std::string error;
            // A failed load marks the test as failed but does not stop it, and edit still runs on
            // whatever was loaded. The loader's message goes into the test output.
            EXPECT_TRUE(GameDataLoader::LoadAll(engine::Paths::ContentDir() / "data", m.data, error)) << error;
            if (edit) edit(m);
        });
        return gm;
    }

    // Sets both hub and ui. It does not look for an existing hub, so a second call would create
    // another pair and leave the first in the scene.
    QuietHub* MakeHub() {
        hub = engine::GameObject::Create("GameController")->AddComponent<QuietHub>();
        ui = engine::GameObject::Create("UIRoot")->AddComponent<UIMainManager>();
        auto* banner = engine::GameObject::Create("Warning", ui->transform());
        banner->AddComponent<engine::CanvasGroup>();
        ui->warningPanel = banner->AddComponent<WarningPanel>();
        ui->warningPanel->warningText = engine::GameObject::Create("Text", banner->transform())->AddComponent<engine::Text>();
        // The recording panel takes the place of the real one, so code that opens a tutorial
        // through the UI adds to its list instead.
        ui->tutorialPanel = engine::GameObject::Create("Tutorial", ui->transform())->AddComponent<RecordingTutorial>();
        return hub;
    }

    // Log and food templates in the pool, as the content authors them.
    void MakeItemPools() {
        MakePoolManager();
        // gm is used here without a check, so MakeManager must have run. The templates loaded with
        // the tables are replaced, not added to.
        gm->objectPool.Fuel.clear();
        for (int i = 0; i < 5; ++i) {
            // Fuel ids start at 0, so the entry at index i has id i.
            const FuelID id = static_cast<FuelID>(i);
            gm->objectPool.Fuel.push_back(ItemTemplate<::Fuel>("Fuel_" + std::to_string(i), [id](::Fuel& f) {
                f.fuelID = id;
                f.itemType = ItemType::Fuel;
            }));
        }
        gm->objectPool.Food.clear();
        // Food ids start at 1 here, so the position in the list is one less than the id: the food
        // with id 1 stands at index 0.
        for (int i = 1; i <= 3; ++i) {
            const FoodID id = static_cast<FoodID>(i);
            gm->objectPool.Food.push_back(ItemTemplate<::Food>("Food_" + std::to_string(i), [id](::Food& f) {
                f.foodID = id;
                f.itemType = ItemType::Food;
            }));
        }
    }

    // The map: environment with seven chunks and the fruit spawner, walls, and a campfire with six
    // models, its lights, zone, bar and obstacle; a player; the hub's partners.
    struct Camp {
        // The pointers refer to objects in the scene and own nothing. Copies of a Camp therefore
        // share the same objects, and a pointer is of no use once its object is destroyed.
        CampfireScript* fire = nullptr;
        engine::Light* light = nullptr;
        engine::Light* fake = nullptr;
        engine::GameObject* zone = nullptr;
        CampfireProgressBar* bar = nullptr;
        std::vector<CampfireModelScript*> models;
        MapWallScript* walls = nullptr;
        std::vector<std::vector<engine::GameObject*>> wallObjects;  // by level - 1
        EnvironmentManager* env = nullptr;
        BushManager* bushes = nullptr;
        engine::NavMeshObstacle* obstacle = nullptr;
        Tarnwick::pThirdPersonController* player = nullptr;
        engine::Collider* playerCollider = nullptr;
    };
    Camp MakeCamp() {
        using engine::GameObject;
        // A hub made earlier by the test is kept, so a test can set it up first.
        if (!hub) MakeHub();
        Camp c;
        auto* map = GameObject::Create("Map")->AddComponent<MapManager>();
        hub->_mapManager = map;
        GameObject* envObject = GameObject::Create("Environment", map->transform());
        c.env = envObject->AddComponent<EnvironmentManager>();
        c.bushes = envObject->AddComponent<BushManager>();
        c.env->bushManager = c.bushes;
        map->environment = c.env;
        // Indices 0 to 6 line up with the campfire levels: opening level 1 takes chunks 0 and 1.
        for (int i = 0; i < 7; ++i)
            c.env->chunkManagers.emplace_back(
                GameObject::Create("Chunk" + std::to_string(i), envObject->transform())->AddComponent<ChunkManager>());

        c.walls = GameObject::Create("Walls", map->transform())->AddComponent<MapWallScript>();
        // Level 0 gets no entry, so wallsToDisappear starts at key 1 while wallObjects starts at
        // index 0. Both receive the same walls in the same order.
        for (int level = 1; level <= 6; ++level) {
            c.wallObjects.emplace_back();
            for (int k = 0; k < 2; ++k) {
                GameObject* wall = GameObject::Create("Wall", c.walls->transform());
                wall->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Primitive(engine::PrimitiveType::Cube));
                auto* r = wall->AddComponent<engine::MeshRenderer>();
                // Each wall gets a material of its own. With a shared one, fading one level would
                // also change the colour of the others.
                r->SetSharedMaterial(std::make_shared<engine::Material>());
                c.walls->wallsToDisappear[level].emplace_back(r);
                c.wallObjects.back().push_back(wall);
            }
        }

        GameObject* fireObject = GameObject::Create("Campfire", map->transform());
        fireObject->SetTag("Campfire");
        // Kinematic, so that gravity does not pull the fire away from the origin.
        fireObject->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        c.fire = fireObject->AddComponent<CampfireScript>();
        map->campfire = c.fire;
        c.fire->mapWallScript = c.walls;
        for (int i = 0; i < 6; ++i) {
            GameObject* model = GameObject::Create("Model" + std::to_string(i), fireObject->transform());
            auto* m = model->AddComponent<CampfireModelScript>();
            m->fireEffect = GameObject::Create("Fire", model->transform())->AddComponent<engine::ParticleSystem>();
            GameObject* logs = GameObject::Create("Logs", model->transform());
            logs->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Primitive(engine::PrimitiveType::Cone));
            logs->AddComponent<engine::MeshRenderer>();
            m->outline = logs->AddComponent<Outline_mainOnly>();
            // All six models start hidden, so a model seen active in a test was switched on by the
            // campfire code.
            model->SetActive(false);
            c.fire->campfireModel.emplace_back(m);
            c.models.push_back(m);
        }
        c.light = GameObject::Create("FireLight", fireObject->transform())->AddComponent<engine::Light>();
        // Both lights start dark, which makes brightness seen later the work of the code under
        // test.
        c.light->SetIntensity(0);
        c.fake = GameObject::Create("FakeLight", fireObject->transform())->AddComponent<engine::Light>();
        c.fake->SetType(engine::LightType::Spot);
        c.fake->SetIntensity(0);
        c.fire->campfireLightSource = c.light;
        c.fire->campfireFakeLight = c.fake;
        c.zone = GameObject::Create("Zone", fireObject->transform());
        // The scale widens the trigger around the fire. The spawn spot at x = 30 and the player at
        // x = 50 lie outside it.
        c.zone->transform()->SetLocalScale(engine::Vector3(10, 10, 10));
        c.zone->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
        c.fire->campfireZone = c.zone;
        GameObject* barObject = GameObject::Create("Bar", fireObject->transform());
        c.bar = barObject->AddComponent<CampfireProgressBar>();
        c.bar->currentCanvas = barObject->AddComponent<engine::CanvasGroup>();
        // Creates a text object under the bar for each label that the progress bar writes to.
        auto text = [&](const char* name) {
            return GameObject::Create(name, barObject->transform())->AddComponent<engine::Text>();
        };
        c.bar->campfireCurrentLevel_Text = text("CampfireCurrentLevel_Text");
        c.bar->campfireCurrentExp_Text = text("CampfireCurrentExp_Text");
        c.bar->campfireRequiredExpForNextLevel_Text = text("CampfireNextLevelRequiredExp_Text");
        c.bar->campfireProgressBar = GameObject::Create("CampfireProgressBar", barObject->transform())->AddComponent<engine::Image>();
        c.fire->progressBar = c.bar;
        c.obstacle = GameObject::Create("Obstacle", fireObject->transform())->AddComponent<engine::NavMeshObstacle>();
        c.fire->obstacle = c.obstacle;
        c.fire->levelup_Effect = GameObject::Create("LevelUp", fireObject->transform())->AddComponent<engine::ParticleSystem>();
        GameObject* spot = GameObject::Create("Spot", fireObject->transform());
        spot->transform()->SetPosition(engine::Vector3(30, 0, 0));  // outside the zone
        // The fire is given a single spot, so a choice among its spots has one possible outcome.
        c.fire->spawnSpots.emplace_back(spot);

        GameObject* playerObject = GameObject::Create("Player");
        playerObject->SetTag("Player");
        // Starts far from the fire, so nothing that depends on being near it happens until a test
        // moves the player.
        playerObject->transform()->SetPosition(engine::Vector3(50, 0, 0));
        c.player = playerObject->AddComponent<Tarnwick::pThirdPersonController>();
        c.player->playerElements = playerObject->AddComponent<Tarnwick::PlayerElements>();
        c.playerCollider = playerObject->AddComponent<engine::BoxCollider>();
        hub->_pThirdPersonController = c.player;
        // The remaining managers hang below the hub as children, one object each. They are created
        // bare, so a test that relies on their contents has to fill them.
        auto child = [&](const char* name) { return GameObject::Create(name, hub->transform()); };
        hub->_chestOnMapManager = child("Chests")->AddComponent<ChestOnMapManager>();
        hub->_flashlightMainManager = child("Flashlights")->AddComponent<FlashlightMainManager>();
        hub->LevelManager = child("Level")->AddComponent<::LevelManager>();
        hub->_boosterManager = child("Boosters")->AddComponent<Hollowmere::BoosterManager>();
        return c;
    }

    // The profile as a saved game would leave it.
    void Save(int level, int exp, bool allowSaving) {
        // Writes straight into the manager's profile without checking ranges, and needs gm to be
        // set. Code that reads the profile once, at its start, sees these values only if Save runs
        // before it.
        auto* p = gm->PlayerProfile();
        p->campfireLevel = level;
        p->campfireExp = exp;
        p->allowCampfireLevelSaving = allowSaving;
    }

    // The banner's text, emptied so that the next message shows.
    std::string TakeWarning() {
        // Without a hub or banner the result is an empty string, the same as when no warning was
        // shown, so an empty result alone does not prove that a banner exists.
        if (!ui || !ui->warningPanel || !ui->warningPanel->warningText) return {};
        std::string text = ui->warningPanel->warningText->text();
        ui->warningPanel->warningText->SetText("");
        // Set below the priorities that warnings use, such as the 2 of the wall detector, so an
        // earlier message of high priority does not hold back a later one.
        ui->warningPanel->currentWarningPriority = -1;
        return text;
    }

    // Names must match exactly. Each match adds 1, so an event that was never sent gives 0.
    int CountEvents(const std::string& name) const {
        int n = 0;
        for (const auto& e : events) n += e.name == name;
        return n;
    }
    // Gives the first value of each matching event in the order sent, with an empty string for
    // those that carried none. The result is as long as CountEvents says.
    std::vector<std::string> EventValues(const std::string& name) const {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e.name == name) out.push_back(e.value);
        return out;
    }

    // Filled by the recorder through its pointer, so this vector has to stay in place for the
    // whole test. Its elements may be cleared between two checks.
    std::vector<RecordedEvent> events;
    // Null until MakeManager has run. Save and MakeItemPools use it without a check.
    Tarnwick::GameManager* gm = nullptr;
    // Null until MakeHub or MakeCamp has run, and MakeCamp uses that null to decide whether to
    // build a hub.
    QuietHub* hub = nullptr;
    UIMainManager* ui = nullptr;
};

}  // namespace worldtest
