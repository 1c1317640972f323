/*
 * Builds a scene of recording doubles around one GameController, advances the engine by frames and
 * compares what the doubles wrote with the expected call order. The doubles reach the fixture's
 * call list through one global pointer, which the fixture sets on construction and clears on
 * destruction. The same scene then serves the tests for outfit changes, unlock rewards, cleared
 * references and camera shake. Tests about a later call clear the list after the start-up frames,
 * so that the start-up entries do not mix with the ones under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Event/CraftItemSelfUpdate.h"
#include "game/core/Others/Effect.h"
#include "game/player/Skin/PlayerSkin.h"
#include "game/ui/OutfitPanel/SlotOutfit.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "packages/core/EventManager/EventManager.h"
#include "tests/game/core/GameCoreFixture.h"

namespace {

using engine::GameObject;
using Tarnwick::GameController;

// What the start-up called, in order.
std::vector<std::string>* g_calls = nullptr;
// Does nothing while the pointer is null. The derived fixture clears it before its own vector is
// destroyed, so doubles that are still alive during the base fixture's teardown can call this
// without touching a dead list.
void Record(const std::string& what) {
    if (g_calls) g_calls->push_back(what);
}

// The entry is written before the base method runs, so calls nested inside the base appear after
// their caller. Base is pasted into the new struct's name and must therefore be an unqualified
// name; the types written with a namespace prefix get hand-written doubles below.
#define RECORDING(Base, Method, Name)                 \
    struct Rec##Base : Base {                         \
        void Method() override { Record(Name); Base::Method(); } \
    }

RECORDING(PlayerInventory, LoadInventory, "PlayerInventory.LoadInventory");
RECORDING(ProductManager, LoadData, "ProductManager.LoadData");
RECORDING(KidManager, SetInfor, "KidManager.SetInfor");
// Written out because SetTarget takes an argument, which the macro cannot forward. The base still
// runs, since a test reads the stored target afterwards.
struct RecFollowPlayer : Tarnwick::FollowPlayer {
    void SetTarget(engine::Transform* t) override {
        Record("FollowPlayer.SetTarget");
        FollowPlayer::SetTarget(t);
    }
};
// Records without calling the base, so the manager's real initialisation stays out of these tests
// and just its place in the order is observed.
struct RecVehicleManager : Tarnwick::VehicleManager {
    void Init() override { Record("VehicleManager.Init"); }
};
struct RecPetManager : Tarnwick::PetManager {
    void Init() override { Record("PetManager.Init"); }
};
struct RecSkinManager : Tarnwick::SkinManager {
    void Init() override { Record("SkinManager.Init"); }
};
RECORDING(PlayerContruction, SetInfor, "PlayerContruction.SetInfor");
RECORDING(Craft_Bench, SetInfor, "Craft_Bench.SetInfor");
RECORDING(PlayerLevel, SetInfor, "PlayerLevel.SetInfor");
RECORDING(UIMainManager, SetInfo, "UIMainManager.SetInfo");
// Mixes two kinds of override: SetInfo is recorded and stops there, while OnEnable, SetPlayerType
// and CustomItemOnLeftHand go on to the real controller because the tests depend on the state it
// keeps.
struct RecPlayer : Tarnwick::pThirdPersonController {
    void OnEnable() override {
        Record("player shown");
        pThirdPersonController::OnEnable();
    }
    void SetInfo() override { Record("pThirdPersonController.SetInfo"); }
    void SetPlayerType(PlayerType t) override {
        Record("pThirdPersonController.SetPlayerType");
        // Kept in the double so that a test can read which body was chosen; it is stored before
        // the base runs.
        playerType = t;
        pThirdPersonController::SetPlayerType(t);
    }
    PlayerType playerType{};
    void CustomItemOnLeftHand(ItemType type, GlobalItemID id) override {
        Record("pThirdPersonController.CustomItemOnLeftHand");
        pThirdPersonController::CustomItemOnLeftHand(type, id);
    }
};
RECORDING(SlotOutfit, SetSibling, "SlotOutfit.SetSibling");
struct RecSlotCustom : Tarnwick::SlotCustom {
    // Recorded only: the slot's own equip reaches the hands and the camera, not the hub's order.
    void Select() override { Record("SlotCustom.Select"); }
};
// OnDisable runs when the vehicle's object is deactivated, which turns hiding it into an entry
// that can be ordered against the manager calls.
struct RecVehicle : Tarnwick::VehicleController {
    void OnDisable() override { Record("vehicle hidden"); }
};
RECORDING(RatingManager, Init, "RatingManager.Init");
RECORDING(CampfireScript, Init, "CampfireScript.Init");
RECORDING(ItemRespawner, Init, "ItemRespawner.Init");
struct RecTime : Hollowmere::TimeController {
    void Init() override { Record("TimeController.Init"); }
};
struct RecWeather : Hollowmere::WeatherEffectController {
    void Init() override { Record("WeatherEffectController.Init"); }
};
RECORDING(ChestOnMapManager, Init, "ChestOnMapManager.Init");
RECORDING(UFOSpawnController, Init, "UFOSpawnController.Init");
RECORDING(FlashlightMainManager, Init, "FlashlightMainManager.Init");

// Writes the day carried by the event into the same list as the method calls, so the event's
// position and its payload are checked by one comparison: day 4 gives "CraftItemSelfUpdate(4)".
struct CraftDayListener {
    void On(CraftItemSelfUpdate& e) {
        Record("CraftItemSelfUpdate(" + std::to_string(e.day) + ")");
    }
};

class GameControllerTest : public coretest::GameCoreTest {
protected:
    GameControllerTest() {
        // Set first, so that calls made while the rest of the fixture is built already have a
        // list. The vector is a member and is fully constructed before this body runs.
        g_calls = &calls;
        gm = MakeGameManager();
        MakePoolManager();
        gm->PlayerProfile()->playerDay = 4;
        gm->PlayerProfile()->outfitProfile.skinEquip = CharacterType::Ninja;
        // The tests read three numbers of this row back: 5 as the cups paid for the unlock, 2.5 as
        // the attack bonus and 40 as the health bonus.
        gm->data.rawOutfitData.rawOutfits = {{CharacterType::Ninja, UnlockType::Video, 3, 5, RarityType::Epic, 2.5f, 40}};
        // Maps the outfit to a body type; the start-up test expects Girl for Ninja because of this
        // entry.
        gm->data.gameConfig.entries = {{CharacterType::Ninja, PlayerType::Girl}};
        Ostrel::Core::EventManager::Instance().AddListener<CraftItemSelfUpdate>(&listener, &CraftDayListener::On);
    }
    ~GameControllerTest() override {
        // The event manager is reached through a global instance and was given a pointer to a
        // member of this fixture, so the listener has to be removed before the member is
        // destroyed.
        Ostrel::Core::EventManager::Instance().RemoveListener<CraftItemSelfUpdate>(&listener, &CraftDayListener::On);
        g_calls = nullptr;
    }

    // Every manager the hub refers to, as recording doubles.
    GameController* BuildScene(bool withVehicle = false) {
        // Stays open until the function returns, so its scope covers the creation of the objects
        // and the assignment of the hub's references.
        engine::Lifecycle::Batch batch;
        GameObject* hubObject = GameObject::Create("GameController");
        auto* hub = hubObject->AddComponent<GameController>();
        auto* h = hubObject->transform();
        // Parents an object to the hub. The player, the camera rig and the UI root are created
        // without this helper and stay outside the hub's hierarchy.
        auto child = [&](const char* name) { return GameObject::Create(name, h); };
        hub->_playerInventory = child("Inventory")->AddComponent<RecPlayerInventory>();
        hub->productManager = child("Products")->AddComponent<RecProductManager>();
        hub->kidManager = child("Kids")->AddComponent<RecKidManager>();
        GameObject* playerObject = GameObject::Create("Player");
        // Deactivated before the controller component is added, so OnEnable does not fire during
        // the build. "player shown" then marks the moment when the hub activates the player.
        playerObject->SetActive(false);
        auto* player = playerObject->AddComponent<RecPlayer>();
        player->playerElements = playerObject->AddComponent<Tarnwick::PlayerElements>();
        player->_lookAtPoint = GameObject::Create("LookAt", playerObject->transform())->transform();
        // Two body models, which is why one outfit change produces two
        // pThirdPersonController.SetInfo entries in the expected lists.
        for (const char* body : {"Boy", "Girl"}) {
            auto* skin = GameObject::Create(body, playerObject->transform())->AddComponent<Tarnwick::PlayerSkin>();
            skin->owner = player;
            player->_playerSkin.emplace_back(skin);
        }
        hub->_pThirdPersonController = player;
        auto* rig = GameObject::Create("Rig")->AddComponent<Tarnwick::CameraController>();
        rig->FollowPlayer_ = rig->gameObject()->AddComponent<RecFollowPlayer>();
        hub->CameraController_ = rig;
        hub->_vehicleManager = child("Vehicles")->AddComponent<RecVehicleManager>();
        hub->_petManager = child("Pets")->AddComponent<RecPetManager>();
        hub->_skinManager = child("Skins")->AddComponent<RecSkinManager>();
        hub->_contruction = child("Placement")->AddComponent<RecPlayerContruction>();
        hub->craftBench = child("Bench")->AddComponent<RecCraft_Bench>();
        hub->playerLevel = child("Level")->AddComponent<RecPlayerLevel>();
        // No hub field is filled for this one; the tests get at it through
        // UIMainManager::Instance().
        GameObject::Create("UIRoot")->AddComponent<RecUIMainManager>();
        hub->ratingManager = child("Rating")->AddComponent<RecRatingManager>();
        // A plain MapManager, not a double: the recorded campfire and respawner hang below it, and
        // the hub is given the map alone.
        auto* map = child("Map")->AddComponent<MapManager>();
        map->campfire = GameObject::Create("Campfire", map->transform())->AddComponent<RecCampfireScript>();
        map->itemRespawner = GameObject::Create("Respawner", map->transform())->AddComponent<RecItemRespawner>();
        hub->_mapManager = map;
        hub->_timeController = child("Clock")->AddComponent<RecTime>();
        hub->_weatherEffectController = child("Weather")->AddComponent<RecWeather>();
        hub->_chestOnMapManager = child("Chests")->AddComponent<RecChestOnMapManager>();
        hub->_ufoSpawnController = child("Saucer")->AddComponent<RecUFOSpawnController>();
        hub->_flashlightMainManager = child("Flashlights")->AddComponent<RecFlashlightMainManager>();
        // Off by default, so the reference stays empty and "vehicle hidden" does not occur in the
        // main order test.
        if (withVehicle) hub->_vehicleController = child("Vehicle")->AddComponent<RecVehicle>();
        return hub;
    }

    std::vector<std::string> calls;
    CraftDayListener listener;
    Tarnwick::GameManager* gm = nullptr;
};

TEST_F(GameControllerTest, SetInfoStartsTheRunInItsFixedOrder) {
    GameController* hub = BuildScene();
    Step(1);  // the hub starts after every component of the scene was created
    // Compared as a whole vector, so a missing, repeated, additional or swapped call fails the
    // test. A new start-up step that is recorded must be entered here at its exact position.
    const std::vector<std::string> expected = {
        "PlayerInventory.LoadInventory",
        "ProductManager.LoadData",
        "KidManager.SetInfor",
        "player shown",
        "FollowPlayer.SetTarget",
        "VehicleManager.Init",
        "PetManager.Init",
        "SkinManager.Init",
        "PlayerContruction.SetInfor",
        "Craft_Bench.SetInfor",
        "PlayerLevel.SetInfor",
        "UIMainManager.SetInfo",
        // The equipped outfit: each body model re-initialises the controller, then the body is chosen.
        "pThirdPersonController.SetInfo",
        "pThirdPersonController.SetInfo",
        "pThirdPersonController.SetPlayerType",
        "pThirdPersonController.CustomItemOnLeftHand",
        "RatingManager.Init",
        "CampfireScript.Init",
        "ItemRespawner.Init",
        "TimeController.Init",
        "WeatherEffectController.Init",
        "ChestOnMapManager.Init",
        "UFOSpawnController.Init",
        "FlashlightMainManager.Init",
        "CraftItemSelfUpdate(4)",
    };
    EXPECT_EQ(calls, expected);
    auto* player = hub->_pThirdPersonController.get();
    EXPECT_TRUE(player->gameObject()->activeSelf());
    // The camera has to follow the look-at point below the player, not the player's own transform.
    EXPECT_EQ(hub->CameraController_->FollowPlayer_->target.get(), player->_lookAtPoint.get());
    EXPECT_FALSE(hub->isNoelEvent);
    // The cast is valid because BuildScene put a RecPlayer into this reference; the recorded type
    // exists just in the double.
    EXPECT_EQ(static_cast<RecPlayer*>(player)->playerType, PlayerType::Girl);
    EXPECT_FLOAT_EQ(player->playerElements->_attackBonus_Outfit, 2.5f);
    EXPECT_FLOAT_EQ(player->playerElements->_hpBonus_Outfit, 40.0f);
    for (auto& skin : player->_playerSkin) EXPECT_EQ(skin->characterType, CharacterType::Ninja);
}

TEST_F(GameControllerTest, SetInfoGrantsRetroactiveCupBonuses) {
    // The outfit is put into the saved profile before the hub starts, without going through
    // GetSkin, so the start-up itself has to pay its 5 cups. The old total is read before the
    // scene is built for the same reason.
    gm->PlayerProfile()->outfitProfile.skinUnlocked = {CharacterType::Ninja};
    int cups = gm->PlayerProfile()->Cup;
    BuildScene();
    Step(1);
    EXPECT_EQ(gm->PlayerProfile()->Cup, cups + 5);
}

TEST_F(GameControllerTest, AReferencedVehicleIsHiddenAndNoLongerRidden) {
    GameController* hub = BuildScene(/*withVehicle=*/true);
    // Taken before the step, because the hub's own reference is empty afterwards and could no
    // longer lead to the object.
    GameObject* vehicle = hub->_vehicleController->gameObject();
    Step(1);
    EXPECT_FALSE(vehicle->activeSelf());
    EXPECT_FALSE(hub->_vehicleController);
    // Stops the test before the two index accesses below if the list is too short.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], "vehicle hidden") << "before anything else of the run";
    EXPECT_EQ(calls[1], "PlayerInventory.LoadInventory");
}

TEST_F(GameControllerTest, AMissingManagerSkipsItsStepWithAnError) {
    GameController* hub = BuildScene();
    // Clears references after the build while the components themselves remain in the scene. One
    // belongs to an early step and the other to a late one, so the final event shows that the run
    // continues past both gaps.
    hub->kidManager.Reset();
    hub->_timeController.Reset();
    Step(1);
    EXPECT_TRUE(logs.Contains(engine::LogType::Error, "[GameController] the scene has no kid manager"));
    EXPECT_TRUE(logs.Contains(engine::LogType::Error, "[GameController] the scene has no clock"));
    EXPECT_EQ(calls.back(), "CraftItemSelfUpdate(4)") << "the other steps still run";
}

TEST_F(GameControllerTest, EquippingTheSameOutfitAgainRedoesEverythingAndSmokesNextFrame) {
    // Two slots, of which the first stays null and the second holds the smoke prefab.
    gm->objectPool.Effects.assign(2, nullptr);
    gm->objectPool.Effects[1] = engine::Resources::RegisterPrefab("Smoke", [] {
        auto* go = GameObject::Create("Smoke");
        auto* e = go->AddComponent<Tarnwick::Effect>();
        e->effectType = Tarnwick::EffectType::vfx_Smoke;
        return go;
    });
    GameController* hub = BuildScene();
    // Start-up equips the outfit too, and its smoke follows one frame later. Two frames let that
    // finish before the baseline is taken.
    Step(2);
    calls.clear();
    // A marker value that tells the outcomes apart: adding would give 101.5, skipping the repeated
    // equip would leave 99, and replacing gives 2.5.
    hub->_pThirdPersonController->playerElements->_attackBonus_Outfit = 99;
    hub->EquipSkin(CharacterType::Ninja);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "pThirdPersonController.SetInfo"), 2);
    EXPECT_FLOAT_EQ(hub->_pThirdPersonController->playerElements->_attackBonus_Outfit, 2.5f) << "replaced, not added";
    auto smokeCount = [] { return engine::FindObjectsOfType<Tarnwick::Effect>().size(); };
    // Counted after EquipSkin but before the next frame. Smoke created at once would already be in
    // this number, and the expected increase of one would fail.
    std::size_t before = smokeCount();
    Step(1);
    EXPECT_EQ(smokeCount(), before + 1);
    for (auto* e : engine::FindObjectsOfType<Tarnwick::Effect>())
        EXPECT_EQ(e->transform()->localScale(), engine::Vector3(5, 5, 5));
}

TEST_F(GameControllerTest, EquipSkinSortsTheSlotReselectsTheQuickBarThenShowsTheLeftHand) {
    GameController* hub = BuildScene();
    auto* slot = GameObject::Create("SlotNinja")->AddComponent<RecSlotOutfit>();
    // Registers the slot object under the outfit's type, which lets EquipSkin find the slot to
    // sort.
    gm->objectPool.slotOutfitPool[CharacterType::Ninja] = slot->gameObject();
    auto* ui = UIMainManager::Instance();
    ASSERT_NE(ui, nullptr);
    ui->inGamePanel = GameObject::Create("InGamePanel")->AddComponent<InGamePanel>();
    ui->inGamePanel->currentSlot = GameObject::Create("Slot")->AddComponent<RecSlotCustom>();
    Step(2);
    calls.clear();
    // Set after start-up so that the final check proves the held item survives the equip. The
    // expected list puts the left hand last, after the quick-bar slot was selected again.
    hub->_pThirdPersonController->currItemLH = GlobalItemID::Axe_1;
    hub->EquipSkin(CharacterType::Ninja);
    const std::vector<std::string> expected = {
        "pThirdPersonController.SetInfo",        "pThirdPersonController.SetInfo",
        "pThirdPersonController.SetPlayerType",  "SlotOutfit.SetSibling",
        "SlotCustom.Select",                     "pThirdPersonController.CustomItemOnLeftHand",
    };
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(hub->_pThirdPersonController->currItemLH, GlobalItemID::Axe_1);
}

TEST_F(GameControllerTest, GetSkinUnlocksOnceAndPaysTheCupBonusOnce) {
    GameController* hub = BuildScene();
    // Counts the calls and not what they award, so the test can tell that the experience step is
    // entered on both GetSkin calls while the unlock and the cups happen once.
    struct RecLevelManager : LevelManager {
        void GainExpFromUnlockSkin(CharacterType type) override {
            ++unlockSkinGrants;
            LevelManager::GainExpFromUnlockSkin(type);
        }
        int unlockSkinGrants = 0;
    };
    auto* levels = GameObject::Create("LevelManager")->AddComponent<RecLevelManager>();
    // BuildScene leaves this reference empty, so it is filled here before the hub starts.
    hub->LevelManager = levels;
    Step(1);
    // Read after the start-up frame, so cups paid during start-up cannot be mistaken for those of
    // GetSkin.
    int cups = gm->PlayerProfile()->Cup;
    hub->GetSkin(CharacterType::Ninja);
    hub->GetSkin(CharacterType::Ninja);
    const auto& unlocked = gm->PlayerProfile()->outfitProfile.skinUnlocked;
    EXPECT_EQ(std::count(unlocked.begin(), unlocked.end(), CharacterType::Ninja), 1);
    EXPECT_EQ(gm->PlayerProfile()->Cup, cups + 5);
    EXPECT_EQ(levels->unlockSkinGrants, 2);
    EXPECT_EQ(gm->PlayerProfile()->outfitProfile.skinEquip, CharacterType::Ninja);
}

}  // namespace

namespace {


TEST_F(GameControllerTest, ShakingSwitchesTheFollowStepOffUntilTheLastShakeEnds) {
    GameController* hub = BuildScene();
    auto* rig = hub->CameraController_.get();
    // BuildScene gives the rig just the follow component; the shaker and the collider are added
    // here because this test needs them.
    rig->ShakeCamera_ = rig->gameObject()->AddComponent<Tarnwick::ShakeCamera>();
    rig->CameraCollider_ = rig->gameObject()->AddComponent<Tarnwick::CameraCollider>();
    Step(1);
    hub->ShakeCamera(0.05f, 0.15f);
    EXPECT_FALSE(rig->FollowPlayer_->enabled());
    EXPECT_FALSE(rig->CameraCollider_->enabled());
    Step(1);
    hub->ShakeCamera(0.05f, 0.15f);  // replaces the running one
    // By now three frames have passed since the first shake and two since the second. Follow is
    // still off, so the replaced shake did not switch it back on; after four more frames the
    // second one has ended and both components are enabled again.
    Step(2);
    EXPECT_FALSE(rig->FollowPlayer_->enabled()) << "the first shake's end never runs";
    Step(4);
    EXPECT_TRUE(rig->FollowPlayer_->enabled());
    EXPECT_TRUE(rig->CameraCollider_->enabled());
}

}  // namespace
