// The survivor walked as a player would: a finger held up on the stick "Move" in the built game
// scene, then let go.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "content/scenes/CreatureMapData.h"
#include "engine/core/GameObject.h"
#include "engine/memory/BlockLists.h"
#include "engine/input/InputInjector.h"
#include "engine/services/NetworkReachability.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/animation/Animator.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/detail/WorldImpl.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Event/WeatherChange.h"
#include "game/core/Item/Item.h"
#include "game/creatures/Boss/BossController.h"
#include "game/creatures/Enemy/Enemy.h"
#include "game/creatures/GuardZone/GuardZone.h"
#include "game/player/CharacterController/CheckNearCampFire.h"
#include "game/player/Skin/PlayerSkin.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "game/world/Campfire/CampfireScript.h"
#include "packages/core/EventManager/EventManager.h"
#include "game/player/CharacterController/pThirdPersonAction.h"
#include "game/player/CharacterController/PlayerSight.h"
#include "game/player/CharacterController/pThirdPersonController.h"
#include "tests/content/GameSceneFixture.h"

#include "tests/support/AllocationCounter.h"
#include "tests/support/MixedZone.h"

namespace {

using engine::Vector2;
using engine::Vector3;

class PlayerWalkTest : public testsupport::GameSceneFixture {
protected:
    ~PlayerWalkTest() override { engine::InputInjector::ReleaseAll(); }
    static Vector2 ScreenCentre(engine::RectTransform* rt) {
        std::array<Vector3, 4> c;
        rt->GetWorldCorners(c);
        return Vector2((c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f);
    }
    static Vector3 Flat(Vector3 v) {
        v.y = 0;
        return v.normalized();
    }
};

TEST_F(PlayerWalkTest, AFingerHeldUpOnTheStickWalksAlongTheCameraAndLettingGoStops) {
    ASSERT_TRUE(StartGame());
    Tarnwick::pThirdPersonController* player = hub->_pThirdPersonController.get();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(player->isActiveAndEnabled());
    ASSERT_TRUE(player->Grounded);
    engine::Joystick* stick = nullptr;
    for (engine::Joystick* j : engine::Joystick::Active())
        if (j->gameObject()->name() == "Move") stick = j;
    ASSERT_NE(stick, nullptr);
    engine::Camera* cam = hub->CameraController_->MainCamera_.get();
    const Vector3 heading = Flat(cam->transform()->forward());
    const Vector3 start = player->transform()->position();

    const Vector2 centre = ScreenCentre(stick->background());
    engine::InputInjector::TouchBegin(0, centre);
    Step();
    engine::InputInjector::TouchMove(0, centre + Vector2(0, 200));
    Step(60);
    EXPECT_GT(stick->Vertical(), 0.9f);
    EXPECT_TRUE(player->_pThirdPersonAction->_IsMove);
    // The player's part of a steady walking frame (tick, follow, collider) allocates nothing.
    Step(30);
    const long before = g_allocations.load();
    for (int i = 0; i < 30; ++i) {
        player->OnTickableUpdated(1.0f / 60);
        hub->CameraController_->FollowPlayer_->LateUpdate();
        hub->CameraController_->CameraCollider_->LateUpdate();
    }
    EXPECT_EQ(g_allocations.load() - before, 0);
    Step(30);
    const Vector3 walked = player->transform()->position() - start;
    EXPECT_GT(walked.magnitude(), 8.0f);
    EXPECT_GT(Vector3::Dot(Flat(walked), heading), 0.98f) << "along the camera's heading";
    EXPECT_TRUE(player->Grounded);
    EXPECT_NEAR(player->transform()->position().y, start.y, 0.1f);
    const Vector3 rig = hub->CameraController_->transform()->position();
    EXPECT_LT((rig - player->_lookAtPoint->position()).magnitude(), 1.0f) << "the rig follows";

    engine::InputInjector::TouchEnd(0);
    Step(120);
    EXPECT_FALSE(player->_pThirdPersonAction->_IsMove);
    EXPECT_FLOAT_EQ(player->_speed, 0.0f);
    const Vector3 stopped = player->transform()->position();
    Step(30);
    EXPECT_EQ(player->transform()->position(), stopped);
}

// Whole frames of the game scene once warm: engine, packages and game code together, standing,
// walking, then a first spell of each weather. The wall clock is frozen so that its timers
// (advertisement reloads) stay out, and the reachability probe, which asks the machine once a
// second, is asked afresh before each measured frame. Events may allocate: an item coming into or
// out of sight (the loot button shows and starts on the next frame, the item is outlined), the
// physics meeting a new pair of objects (Bullet makes its collision test), a collider coming into
// or leaving the world (a bot's swing opens its hand's hit box; an item a bot loots goes back to
// its pool), and a touch or trigger overlap beginning or ending. Every other frame, standing or
// walking, may not.
TEST_F(PlayerWalkTest, AWarmFrameOfTheGameSceneAllocatesNothing) {
    struct FrozenWallClock {
        FrozenWallClock() { engine::WallClock::SetFake(engine::WallClock::Now()); }
        ~FrozenWallClock() { engine::WallClock::ClearFake(); }
    } frozen;
    ASSERT_TRUE(StartGame(25, 10.0));
    Tarnwick::pThirdPersonController* player = hub->_pThirdPersonController.get();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->_playerSight.get(), nullptr);
    engine::Joystick* stick = nullptr;
    for (engine::Joystick* j : engine::Joystick::Active())
        if (j->gameObject()->name() == "Move") stick = j;
    ASSERT_NE(stick, nullptr);
    engine::detail::WorldImpl& physics = engine::PhysicsWorld::Get()->impl();
    // What the physics holds: a collider switched on or off (a swing's hit box, a looted item
    // leaving the world), a touch or a trigger overlap beginning or ending.
    auto physicsState = [&physics] {
        return std::array<std::size_t, 3>{physics.colliders.size(), physics.contactPairs.size(),
                                          physics.triggerPairs.size()};
    };
    struct Frame {
        long allocations = 0;
        bool event = false;
    };
    auto measure = [&](int frames) {
        std::vector<Frame> out;
        out.reserve(static_cast<std::size_t>(frames));
        std::vector<engine::Ref<Item>> seen;
        seen.reserve(64);
        for (int i = 0; i < frames; ++i) {
            engine::NetworkReachability::SetInterfaceSource(nullptr);  // drops the cached answer
            engine::NetworkReachability::IsReachable();
            seen.assign(player->_playerSight->_itemsInRange.begin(), player->_playerSight->_itemsInRange.end());
            const long long pairs = physics.pairsMet;
            const auto held = physicsState();
            const long before = g_allocations.load();
            Step();
            const long n = g_allocations.load() - before;
            out.push_back({n, seen != player->_playerSight->_itemsInRange || physics.pairsMet != pairs ||
                                  physicsState() != held});
        }
        return out;
    };
    Step(30);
    const std::vector<Frame> standing = measure(30);
    int still = 0;
    for (std::size_t i = 0; i < standing.size(); ++i) {
        if (standing[i].event || (i > 0 && standing[i - 1].event)) continue;
        ++still;
        EXPECT_EQ(standing[i].allocations, 0) << "standing, frame " << i;
    }
    EXPECT_GE(still, 15) << "half the standing frames see no event";

    const Vector2 centre = ScreenCentre(stick->background());
    engine::InputInjector::TouchBegin(0, centre);
    Step();
    engine::InputInjector::TouchMove(0, centre + Vector2(0, 200));
    Step(60);
    ASSERT_TRUE(player->_pThirdPersonAction->_IsMove);
    const std::vector<Frame> walking = measure(120);
    int quiet = 0;
    for (std::size_t i = 0; i < walking.size(); ++i) {
        if (walking[i].event || (i > 0 && walking[i - 1].event)) continue;
        ++quiet;
        EXPECT_EQ(walking[i].allocations, 0) << "walking, frame " << i;
    }
    EXPECT_GE(quiet, 45) << "enough walking frames see no event";
    engine::InputInjector::TouchEnd(0);

    // The first spell of each weather: its effect was placed under the camera and sized when the
    // game began, so neither its start nor its end allocates. The banner rain shows has shown a
    // message as long before, as it has by the first rain of a game.
    UIMainManager* ui = UIMainManager::Instance();
    ASSERT_TRUE(ui && ui->warningPanel);
    ui->warningPanel->ShowWarning(std::string(60, '-'), WarningType::Rain, 0, false, 1, 0.4f);
    Step(180);
    for (WeatherType type : {WeatherType::Rainy, WeatherType::Snowy, WeatherType::Stormy}) {
        WeatherChange start(type, true), end(type, false);
        long before = g_allocations.load();
        Ostrel::Core::EventManager::Instance().Raise(start);
        Step();
        EXPECT_EQ(g_allocations.load() - before, 0) << "start of weather " << static_cast<int>(type);
        Step(30);
        before = g_allocations.load();
        Ostrel::Core::EventManager::Instance().Raise(end);
        Step();
        EXPECT_EQ(g_allocations.load() - before, 0) << "end of weather " << static_cast<int>(type);
        Step(30);
    }
}

// Whole frames of a busy night: the wolf hunting the survivor out of the fire's safe zone and a
// woken zone of creatures fighting him, their bites and swings switching hit boxes on and off,
// the hurt banner showing and hiding, the health text following, the bots at work. The
// reachability answer is dropped before each frame, so the frame's own probe of the machine is
// measured. Only a frame with a physics event may allocate, and the frame after it: a new pair of
// objects met (Bullet makes its collision test), a collider in the world for the first time, or
// a rigid body switched on or off (a chopped tree falls). A frame in which more small blocks
// (routine frames, tweens, physics nodes, a pool's list) are alive at once than ever before takes
// the new ones from the heap; those are few and are not measured.
TEST_F(PlayerWalkTest, AWarmFrameOfABusyNightAllocatesNothing) {
    struct FrozenWallClock {
        FrozenWallClock() { engine::WallClock::SetFake(engine::WallClock::Now()); }
        ~FrozenWallClock() { engine::WallClock::ClearFake(); }
    } frozen;
    engine::PlayerPrefs::SetInt("player_day", 3);
    engine::PlayerPrefs::SetString("st", testsupport::kHardyStats);
    ASSERT_TRUE(StartGame(25, 1.0, 0.05f));
    ASSERT_TRUE(RunUntil([&] { return hub->_timeController->nightEventsStarted; }, 100));
    const Vector3 at(-20, 0, -50);
    GuardZone* zone = testsupport::BuildMixedZone("NightZone", at, 30, 20);
    Teleport(at + Vector3(0, 1, 0));
    RunFor(10, 1.0f / 60);
    int awake = 0;
    for (const auto& e : zone->enemyList) awake += e && e->gameObject()->activeSelf();
    ASSERT_EQ(awake, 20);
    ASSERT_TRUE(hub->BossController->spawned) << "the wolf came";
    auto* stats = hub->_pThirdPersonController->playerElements.get();
    ASSERT_NE(stats, nullptr);

    engine::detail::WorldImpl& physics = engine::PhysicsWorld::Get()->impl();
    int measured = 0, switched = 0, hurt = 0, peaks = 0;
    // The fight is chaotic (a hair's difference in a push changes who bites when), so the night runs
    // on past 600 frames until it has shown what the checks below need.
    const auto seenEnough = [&] { return measured >= 300 && switched >= 10 && hurt >= 5; };
    for (int i = 0; i < 600 || (i < 2400 && !seenEnough()); ++i) {
        engine::NetworkReachability::SetInterfaceSource(nullptr);  // the machine's, asked afresh
        const long long pairs = physics.pairsMet;
        const std::size_t colliders = physics.colliders.size();
        const std::size_t made = colliders + physics.parked.size();
        const std::size_t bodies = physics.bodies.size();
        const float hp = stats->HP();
        const long before = g_allocations.load();
        const std::size_t blocks = engine::memory::BlocksFromHeap();
        Step();
        const long n = g_allocations.load() - before;
        switched += physics.colliders.size() != colliders;
        hurt += stats->HP() < hp;
        if (physics.pairsMet != pairs || physics.bodies.size() != bodies ||
            physics.colliders.size() + physics.parked.size() > made) {
            Step();  // and the frame after it
            ++i;
            continue;
        }
        if (engine::memory::BlocksFromHeap() != blocks) {
            ++peaks;  // more small blocks alive at once than ever before: the lists grew
            continue;
        }
        ++measured;
        EXPECT_EQ(n, 0) << "frame " << i;
    }
    EXPECT_GE(measured, 300) << "most frames see no physics event";
    EXPECT_LE(peaks, 12) << "the block lists reach their peak early";
    EXPECT_GE(switched, 10) << "hit boxes switched on and off";
    EXPECT_GE(hurt, 5) << "the survivor was bitten";
}

TEST_F(PlayerWalkTest, TheBuiltSurvivorAndRigHaveTheirLayersBodiesAndParts) {
    ASSERT_TRUE(StartGame(25, 0));
    Tarnwick::pThirdPersonController* player = hub->_pThirdPersonController.get();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->gameObject()->layer(), Tarnwick::pThirdPersonController::kPlayerLayer);
    EXPECT_EQ(player->_GroundCheckConfig.GroundLayers & (1u << Tarnwick::pThirdPersonController::kPlayerLayer), 0u);
    ASSERT_EQ(player->_playerSkin.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        Tarnwick::PlayerSkin* skin = player->_playerSkin[i].get();
        EXPECT_EQ(static_cast<std::size_t>(skin->playerType), i);
        EXPECT_EQ(skin->gameObject()->activeSelf(), skin->playerType == PlayerType::Boy) << "the default outfit's body";
        EXPECT_FALSE(skin->Weapons.empty());
        EXPECT_FALSE(skin->Shields.empty());
        // The sight would list a held item that had a collider.
        for (Item* item : skin->GetComponentsInChildren<Item>(true))
            EXPECT_TRUE(item->GetComponentsInChildren<engine::Collider>(true).empty()) << item->gameObject()->name();
        auto* animator = skin->GetComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr);
        EXPECT_EQ(animator->runtimeAnimatorController()->parameters.size(), 12u);
        std::vector<std::string> states;
        for (const auto& st : animator->runtimeAnimatorController()->states) states.push_back(st.name);
        for (const char* needed : {"Idle", "Move", "Jump"})
            EXPECT_NE(std::find(states.begin(), states.end(), needed), states.end()) << needed;
    }
    EXPECT_NE(player->_shopCamera.get(), nullptr);
    EXPECT_FALSE(player->_shopCamera->enabled());

    // The rig: root (hub, follow, collider, shake, in that order) -> "po" -> the main camera at -8.
    auto* rig = hub->CameraController_.get();
    const auto& parts = rig->gameObject()->components();
    std::vector<std::string> order;
    for (const auto& c : parts) {
        if (dynamic_cast<Tarnwick::CameraController*>(c.get())) order.push_back("hub");
        else if (dynamic_cast<Tarnwick::FollowPlayer*>(c.get())) order.push_back("follow");
        else if (dynamic_cast<Tarnwick::CameraCollider*>(c.get())) order.push_back("collider");
        else if (dynamic_cast<Tarnwick::ShakeCamera*>(c.get())) order.push_back("shake");
    }
    EXPECT_EQ(order, (std::vector<std::string>{"hub", "follow", "collider", "shake"}));
    engine::Transform* cam = rig->MainCamera_->transform();
    EXPECT_EQ(cam->parent()->gameObject()->name(), "po");
    EXPECT_EQ(cam->parent()->parent(), rig->transform());
    EXPECT_EQ(rig->FollowPlayer_->target.get(), player->_lookAtPoint.get());

    UIMainManager* ui = UIMainManager::Instance();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->joystickMove.get(), nullptr);
    EXPECT_EQ(ui->joystickMove->gameObject()->name(), "Move");
    EXPECT_NE(ui->TouchField_.get(), nullptr);

    for (Item* item : engine::FindObjectsOfType<Item>()) {
        if (!item->coll) continue;
        EXPECT_EQ(item->gameObject()->layer(), 11) << item->gameObject()->name();
    }
    CampfireScript* fire = hub->Campfire();
    ASSERT_NE(fire, nullptr);
    auto* near = fire->GetComponentInChildren<Tarnwick::CheckNearCampFire>();
    ASSERT_NE(near, nullptr);
    EXPECT_FLOAT_EQ(near->GetComponent<engine::SphereCollider>()->radius(), 4.0f);
}

}  // namespace

