/*
 * Plays one fight from the first swing to the replay after death, in a single running scene. The
 * stages build on each other: the swing ends before the gun comes out, the shot fixes the
 * ammunition count that is checked again after quitting, and death and replay act on the same
 * player. Between actions the scene runs in steps of a sixtieth of a second, so that animations
 * and physics can do their part.
 */
#include <gtest/gtest.h>
#include "game/ui/UIMainManager/UIMainManager.h"
#include "engine/input/InputInjector.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Managers/GameManager.h"
#include "game/creatures/Enemy/Enemy.h"
#include "game/player/CharacterController/PlayerTakeDamage.h"
#include "game/player/CharacterController/pThirdPersonAction.h"
#include "game/player/CharacterController/pThirdPersonController.h"
#include "game/player/Item/Weapon/Bullet.h"
#include "game/player/Item/Weapon/Gun.h"
#include "game/player/PlayerInventory/PlayerInventory.h"
#include "tests/content/GameSceneFixture.h"

namespace {

using engine::Vector3;
using Tarnwick::GameController;
using Tarnwick::GameManager;

// A creature that only records the melee hits it takes.
struct Dummy : Enemy {
    int hits = 0;
    // Does not call the base version, so a hit costs no health here and the target stays up to
    // count further hits.
    void TakeDamage(float, engine::Transform*, bool) override { ++hits; }
};

class CombatEndToEndTest : public testsupport::GameSceneFixture {
protected:
    // The false leaves out inactive objects. The loop returns on its first pass, so the result is
    // the first active box, or null when there is none.
    Tarnwick::PlayerTakeDamage* ActiveHitBox(Tarnwick::pThirdPersonController* player) {
        for (auto* box : player->GetComponentsInChildren<Tarnwick::PlayerTakeDamage>(false)) return box;
        return nullptr;
    }
};

TEST_F(CombatEndToEndTest, SwingShootDieAndReplay) {
    ASSERT_TRUE(StartGame());
    Tarnwick::pThirdPersonController* player = hub->_pThirdPersonController.get();
    ASSERT_NE(player, nullptr);
    Tarnwick::pThirdPersonAction* action = player->_pThirdPersonAction.get();
    ASSERT_NE(action, nullptr);

    // A swing through the body's animator opens the hand box and hurts what stands in reach.
    Tarnwick::PlayerTakeDamage* box = ActiveHitBox(player);
    ASSERT_NE(box, nullptr);
    engine::GameObject* target = engine::GameObject::Create("Target");
    target->SetTag("Enemy");
    target->SetLayer(8);
    // Stands right where the hand box is, so the result does not depend on the reach of the swing.
    target->transform()->SetPosition(box->transform()->position());
    target->AddComponent<engine::BoxCollider>()->SetSize(Vector3(1, 2, 1));
    Dummy* dummy = target->AddComponent<Dummy>();
    action->SetAttack();
    RunFor(1.0, 1.0f / 60);
    // Exactly one: the box can overlap the target for many steps, but a single swing must hurt it
    // once.
    EXPECT_EQ(dummy->hits, 1);
    EXPECT_FALSE(action->_IsAttack);
    EXPECT_FALSE(box->IsOpen());
    engine::Object::Destroy(target);

    // A revolver in hand: the shot clip fires it and uses one round.
    PlayerInventory* inventory = hub->PlayerInventory();
    inventory->AddWeapon(std::make_shared<Tarnwick::InventoryItem>(Tarnwick::InventoryItem{ItemType::Weapon, GlobalItemID::Revolver, 1}));
    player->CustomItemOnRightHand(ItemType::Weapon, GlobalItemID::Revolver);
    RunFor(0.3, 1.0f / 60);
    ASSERT_NE(player->CurrentGun.get(), nullptr);
    auto& ammo = GameManager::Instance()->PlayerProfile()->ammoProfile;
    const int rounds = ammo.GetAmmo(AmmoType::Revolver_Ammo);
    ASSERT_GE(rounds, 1);
    action->SetAttack();
    player->Shoot();
    // Fired at the fire, inside its areas: the bullet still flies on.
    float farthest = 0;
    // A copy of the muzzle's position, since the hand goes on moving. The loop keeps the greatest
    // distance seen, because a bullet may be gone before the 30 steps are over.
    const Vector3 from = player->CurrentGun->ShootPoint->position();
    for (int i = 0; i < 30; ++i) {
        Step(1, 1.0f / 60);
        for (Bullet* b : engine::FindObjectsOfType<Bullet>())
            farthest = std::max(farthest, (b->transform()->position() - from).magnitude());
    }
    EXPECT_GT(farthest, 2.0f);
    EXPECT_EQ(ammo.GetAmmo(AmmoType::Revolver_Ammo), rounds - 1);
    EXPECT_FALSE(action->_IsAttack) << "the shot clip ends the attack";

    // Death saves the inventory; the panel's second freezes the game; the replay brings it back.
    engine::PlayerPrefs::DeleteKey("P_I");
    // P_I was deleted just before, so finding it afterwards shows that this death wrote it.
    player->TakeDamage(100000, EnemyID::Bear);
    EXPECT_TRUE(action->_IsDie);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("P_I"));
    RunFor(1.4, 1.0f / 60);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    ASSERT_TRUE(UIMainManager::Instance()->diePanel->IsVisible());
    engine::InputInjector::PressKey(engine::KeyCode::Return);
    // The key stays down for one step so that a frame sees it pressed. Time scale is 0 here, yet
    // the input must still work.
    Step(1, 1.0f / 60);
    engine::InputInjector::ReleaseKey(engine::KeyCode::Return);
    RunFor(1.0, 1.0f / 60);
    EXPECT_FALSE(action->_IsDie);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);

    app.Quit();
    // The default of -1 tells a key that was never written from a count of 0.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("revolver_ammo", -1), rounds - 1);
}

}  // namespace
