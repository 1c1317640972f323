// The map's chests on the real game scene: one shows two game days after the start, the player
// walks into it with the stick, and its items land around it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Application.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Joystick.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/render/Light.h"
#include "game/core/Controllers/TimeController.h"
#include "game/core/Item/Item.h"
#include "game/player/CharacterController/pThirdPersonController.h"
#include "game/player/Camera/CameraController.h"
#include "game/ui/Effects/ProgressReward.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "game/world/Chest/ChestOnMapManager.h"
#include "game/world/Chest/ChestRewardOnMap.h"
#include "game/world/Flashlight/Flashlight.h"
#include "game/world/Flashlight/Flashlight_Lightzone.h"
#include "game/world/Flashlight/FlashlightMainManager.h"
#include "game/world/Flashlight/PlayerLightController.h"
#include "game/world/Campfire/CampfireScript.h"
#include "tests/content/GameSceneFixture.h"

namespace {

using engine::Vector3;

// Names the injected finger. Begin, move and end must carry the same number to count as one touch.
constexpr int kFinger = 3;

class ChestOnMapContentTest : public testsupport::GameSceneFixture {
protected:
    // The preferences are filled here because the constructor runs before the test body, and so
    // before StartGame. All the tests of this fixture therefore begin on day 5.
    ChestOnMapContentTest() {
        engine::PlayerPrefs::SetInt("player_day", 5);
        engine::PlayerPrefs::SetString("st", testsupport::kHardyStats);
    }
    // Returns the first chest that is switched on, or null when none is. Empty entries in a group
    // are skipped, and activeSelf looks at the chest's own switch, not at its parents.
    ChestRewardOnMap* ShownChest() const {
        for (const auto& [group, chests] : hub->_chestOnMapManager->chests)
            for (const auto& c : chests)
                if (c && c->gameObject()->activeSelf()) return c.get();
        return nullptr;
    }
    // Counts only active items that have an itemRb and lie closer than radius, measured in all
    // three dimensions. The result holds plain pointers that keep nothing alive, so use it before
    // the scene runs on.
    std::vector<Item*> ItemsNear(const Vector3& at, float radius) const {
        std::vector<Item*> out;
        for (Item* i : engine::FindObjectsOfType<Item>())
            if (i->gameObject()->activeInHierarchy() && i->itemRb && Vector3::Distance(i->transform()->position(), at) < radius)
                out.push_back(i);
        return out;
    }
};

TEST_F(ChestOnMapContentTest, AChestShowsOnDaySevenAndThePlayerWalksInAndGetsItsItems) {
    ASSERT_TRUE(StartGame(25, 1.0, 0.05f));
    ChestOnMapManager* manager = hub->_chestOnMapManager.get();
    ASSERT_TRUE(manager);
    ASSERT_EQ(manager->chests.size(), 7u) << "one group per campfire level";
    EXPECT_TRUE(manager->scriptSetupDone);
    EXPECT_EQ(manager->lastRespawnedDay, 5);
    EXPECT_EQ(ShownChest(), nullptr);

    // Day 6 is tried first to show that one day is not enough: starting from 5, the chest is due
    // on 7.
    hub->_timeController->SkipDay(true, 6);
    RunFor(0.5, 0.05f);
    EXPECT_EQ(ShownChest(), nullptr);
    hub->_timeController->SkipDay(true, 7);
    RunFor(0.5, 0.05f);
    ChestRewardOnMap* chest = ShownChest();
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->wallGroupLevel, 0) << "the campfire has opened only its own area";

    // Stand 5 m before it as the camera looks, then walk forward into its trigger.
    const Vector3 at = chest->transform()->position();
    // The camera may look up or down, so the height is removed and the rest brought back to length
    // 1. Otherwise the 5 m would not be a distance along the ground.
    Vector3 ahead = hub->CameraController_->MainCamera_->transform()->forward();
    ahead.y = 0;
    ahead = ahead.normalized();
    Teleport(at - ahead * 5.0f + Vector3(0, 0.5f, 0), 0.5);
    // Moving the player can leave the camera looking another way. The direction is read again and
    // the player placed anew, so that pushing the stick forward really leads to the chest.
    ahead = hub->CameraController_->MainCamera_->transform()->forward();
    ahead.y = 0;
    ahead = ahead.normalized();
    Teleport(at - ahead * 5.0f + Vector3(0, 0.5f, 0), 0.2);
    // Items may already lie around the chest, so the later checks ask for more than this number
    // and not just for any.
    const auto before = ItemsNear(at, 10).size();
    // The stick pushed straight up: forward as the camera looks.
    engine::Joystick* stick = UIMainManager::Instance()->joystickMove.get();
    ASSERT_TRUE(stick);
    const Vector3 c = stick->transform()->position();
    // The finger goes down at the middle of the stick and one step passes before it moves, so the
    // press and the drag arrive as separate events.
    engine::InputInjector::TouchBegin(kFinger, {c.x, c.y});
    Step(1, 0.05f);
    engine::InputInjector::TouchMove(kFinger, {c.x, c.y + 90.0f});
    // The result is kept and not asserted at once, because a failed ASSERT leaves the test
    // immediately and the finger would stay down.
    const bool inside = RunUntil([&] { return chest->progressReward->isFill; }, 6, 0.05, 0.05f);
    engine::InputInjector::TouchEnd(kFinger);
    ASSERT_TRUE(inside) << "the walk reached the chest's trigger: at " << PlayerTransform()->position().x << ","
                        << PlayerTransform()->position().z << " chest " << at.x << "," << at.z << " timescale "
                        << engine::Time::timeScale();

    // Free: open at once; a video chest's one video is answered by the stand-in.
    ASSERT_TRUE(RunUntil([&] { return ItemsNear(at, 10).size() > before; }, 20)) << "items came out";
    // Gives the items two more seconds to come to rest. The wider radius of 12 still takes in
    // those that rolled past the 10 used before.
    RunFor(2.0, 0.05f);
    const auto items = ItemsNear(at, 12);
    EXPECT_GT(items.size(), before);
    for (Item* i : items) EXPECT_GT(i->transform()->position().y, -0.5f) << "landed on the ground, not through it";
    ASSERT_TRUE(RunUntil([&] { return !chest->gameObject()->activeSelf(); }, 3));
    EXPECT_EQ(manager->chestSpawnCounter[0][0], 0);
}

// The real hand models carry their beams: switching the equipped flashlight on lights the spot
// and opens its trigger.
TEST_F(ChestOnMapContentTest, TheHeldFlashlightShinesItsBeam) {
    ASSERT_TRUE(StartGame(25, 1.0, 0.05f));
    FlashlightMainManager* lights = hub->_flashlightMainManager.get();
    ASSERT_EQ(lights->createdFlashlightData.size(), 3u);
    auto* player = hub->_pThirdPersonController.get();
    Flashlight* held = nullptr;
    // The true makes the search include inactive objects, so a hand model that is switched off is
    // found as well. The model itself may be off, but its parent must be active and it must hang
    // below the player; if several fit, the last one is taken.
    for (Flashlight* f : engine::FindObjectsOfType<Flashlight>(true))
        if (f->GetFlashLightID() == FlashLightID::FlashLight_1 && f->transform()->parent()->gameObject()->activeInHierarchy() &&
            f->transform()->IsChildOf(player->transform()))
            held = f;
    ASSERT_NE(held, nullptr);
    ASSERT_TRUE(held->lightzone);
    EXPECT_FALSE(held->lightzone->lightSource->enabled());
    // The model is switched on and handed to the player before the manager equips it and turns it
    // on, so the beam has an active object to shine from.
    held->gameObject()->SetActive(true);
    player->_flashlight = held;
    lights->EquipFlashlight(FlashLightID::FlashLight_1);
    lights->FlashlightTurnOn();
    EXPECT_TRUE(held->lightzone->lightSource->enabled());
    EXPECT_TRUE(held->lightzone->lightZoneCollider->enabled());
    EXPECT_EQ(held->lightzone->gameObject()->layer(), 6);
    // Slightly more than two seconds, so that a drain due at the two-second mark falls inside the
    // run. From a full 100, one point a second leaves 98.
    RunFor(2.05, 0.05f);
    EXPECT_EQ(lights->GetBattery(), 98);
    // Nothing calls a turn-off here; deactivating the model alone has to put out its light.
    held->gameObject()->SetActive(false);
    EXPECT_FALSE(held->lightzone->lightSource->enabled()) << "put away, the beam goes off";
}

// The glow around the player at night: off by the fire, on once outside its zone, off again back
// inside.
TEST_F(ChestOnMapContentTest, AtNightTheGlowShinesOnlyOutsideTheFiresZone) {
    ASSERT_TRUE(StartGame(25, 1.0, 0.05f));
    PlayerLightController* glow = hub->_pThirdPersonController->_playerLightViewController.get();
    ASSERT_TRUE(glow && glow->_playerLightView);
    engine::Light* light = glow->_playerLightView.get();
    CampfireScript* fire = hub->Campfire();
    ASSERT_TRUE(fire);
    const Vector3 camp = fire->transform()->position();
    // This spot is about 4.2 m from the fire on the ground. The one used later, at -12.4 and
    // -13.7, is about 18.5 m away and lies outside the zone.
    Teleport(camp + Vector3(3, 0.5f, -3), 0.5);
    ASSERT_TRUE(fire->playerChecker);
    hub->_timeController->_hours(19);
    RunFor(1.0, 0.05f);
    // Without night the glow could be dark for the wrong reason, so the zero below means something
    // only once the night events have started.
    ASSERT_TRUE(hub->_timeController->nightEventsStarted);
    EXPECT_EQ(light->intensity(), 0.0f) << "by the fire";
    Teleport(camp + Vector3(-12.4f, 0.5f, -13.7f), 1.0);
    EXPECT_FALSE(fire->playerChecker);
    EXPECT_FLOAT_EQ(light->intensity(), 600.0f) << "outside the zone at night";
    Teleport(camp + Vector3(3, 0.5f, -3), 1.0);
    EXPECT_EQ(light->intensity(), 0.0f) << "back by the fire";
}

}  // namespace
