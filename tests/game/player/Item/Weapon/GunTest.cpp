/*
 * Fires a revolver in a small combat scene and follows what one shot sets off: the round spent
 * from the profile, the counter's text and colour, the bullet's flight and hit, and the kick of
 * the camera. The fixture registers a bullet and an impact prefab, hangs the gun and its muzzle on
 * the player and makes it the current gun. Tests load ammunition first, since a gun at zero rounds
 * does nothing, then shoot directly or through an animation message and step time by hand to see
 * the result.
 */
#include <gtest/gtest.h>

#include "engine/physics/SphereCollider.h"
#include "engine/ui/Text.h"
#include "game/core/Others/Effect.h"
#include "game/creatures/PlayerAI/PlayerAI.h"
#include "game/player/Item/BulletCount.h"
#include "game/player/Item/Weapon/Bullet.h"
#include "game/player/Item/Weapon/Gun.h"
#include "tests/game/player/CombatFixture.h"

namespace {

using namespace combattest;
using engine::Quaternion;

class GunTest : public CombatTest {
protected:
    GunTest() {
        auto& pool = gm->objectPool;
        // The pools are looked up by the numeric value of the bullet or effect id, so the list
        // gets its size first and then just the revolver's place is filled.
        pool.bullets.assign(6, nullptr);
        pool.bullets[static_cast<int>(BulletID::Revolver)] = engine::Resources::RegisterPrefab("TestBullet", [] {
            GameObject* go = GameObject::Create("Bullet");
            auto* body = go->AddComponent<engine::Rigidbody>();
            // Without gravity the flight stays straight, so targets centred at height 1.5 lie in
            // the bullet's path.
            body->SetUseGravity(false);
            auto* sphere = go->AddComponent<engine::SphereCollider>();
            sphere->SetIsTrigger(true);
            sphere->SetRadius(0.15f);
            auto* b = go->AddComponent<Bullet>();
            b->id = BulletID::Revolver;
            b->rb = body;
            b->effectType = Tarnwick::EffectType::vfx_Revolver;
            return go;
        });
        pool.Effects.assign(9, nullptr);
        pool.Effects[static_cast<int>(Tarnwick::EffectType::vfx_Revolver)] = engine::Resources::RegisterPrefab("TestImpact", [] {
            GameObject* go = GameObject::Create("Impact");
            go->AddComponent<Tarnwick::Effect>()->effectType = Tarnwick::EffectType::vfx_Revolver;
            return go;
        });

        GameObject* lookAt = GameObject::Create("LookAtGunPoint", player->transform());
        lookAt->transform()->SetLocalPosition(Vector3(0, 1.6f, 0));
        controller->_lookAtGunPoint = lookAt->transform();
        GameObject* model = GameObject::Create("Revolver", player->transform());
        gun = model->AddComponent<Gun>();
        gun->weaponID = WeaponID::Revolver;
        gun->bulletID = BulletID::Revolver;
        gun->ammoType = AmmoType::Revolver_Ammo;
        gun->muzzleForce = 20;
        gun->recoilAmount = 2;
        GameObject* muzzle = GameObject::Create("ShootPoint", model->transform());
        muzzle->transform()->SetLocalPosition(Vector3(0, 1.5f, 1.2f));
        gun->ShootPoint = muzzle->transform();
        controller->CurrentGun = gun;

        camera->transform()->SetPosition(Vector3(0, 3, -5));
        camera->SetFieldOfView(60);

        GameObject* hud = GameObject::Create("BulletCount");
        counter = hud->AddComponent<BulletCount>();
        counter->count = GameObject::Create("Text", hud->transform())->AddComponent<engine::Text>();
        // The same 7 has to come back as the damage recorded by the enemy that is hit.
        stats->_damage = 7;
        Step();
    }
    Hollowmere::AmmoProfiles& Ammo() { return gm->PlayerProfile()->ammoProfile; }
    // The scene is searched anew at each call, so a bullet drops out of the list once it has gone
    // back to its pool.
    std::vector<Bullet*> Flying() const { return engine::FindObjectsOfType<Bullet>(); }
    int Impacts() const { return static_cast<int>(engine::FindObjectsOfType<Tarnwick::Effect>().size()); }

    Gun* gun = nullptr;
    BulletCount* counter = nullptr;
};

TEST_F(GunTest, TheLastRoundTurnsTheCounterRedAndAnEmptyGunFiresNothing) {
    Ammo().SetAmmo(AmmoType::Revolver_Ammo, 1);
    // The counter takes its number from the profile here, so the amount must be set before. The
    // later change to x0 comes from the shot itself, with no call from the test.
    counter->LoadCount();
    EXPECT_EQ(counter->count->text(), "x1");
    EXPECT_EQ(counter->count->color(), engine::Color::white());
    EXPECT_TRUE(counter->CanShoot());

    gun->Shoot();
    EXPECT_EQ(Ammo().GetAmmo(AmmoType::Revolver_Ammo), 0);
    EXPECT_EQ(counter->count->text(), "x0") << "the spend refreshes the counter";
    EXPECT_EQ(counter->count->color(), engine::Color::red());
    EXPECT_FALSE(counter->CanShoot());
    EXPECT_EQ(Flying().size(), 1u);

    // No time passes between the two shots, so the first bullet is still in the air. A count that
    // stays at 1 shows the second shot was refused, not merely kept from going below zero.
    gun->Shoot();
    EXPECT_EQ(Ammo().GetAmmo(AmmoType::Revolver_Ammo), 0) << "never below zero";
    EXPECT_EQ(Flying().size(), 1u);
}

// The gun asks the profile about its own ammoType, while the counter shows whichever kind its type
// names. The two can differ, so the counter's answer must not decide whether the gun fires.
TEST_F(GunTest, TheGunTestsItsOwnKindAndAnEmptyPoolSpendsNothing) {
    // The counter still shows another kind with rounds left; the revolver is empty.
    Ammo().SetAmmo(AmmoType::Shotgun_Ammo, 5);
    counter->type = AmmoType::Shotgun_Ammo;
    counter->UpdateAmmo();
    ASSERT_TRUE(counter->CanShoot());
    gun->Shoot();
    EXPECT_TRUE(Flying().empty());
    EXPECT_EQ(Ammo().GetAmmo(AmmoType::Shotgun_Ammo), 5);
    EXPECT_EQ(Ammo().GetAmmo(AmmoType::Revolver_Ammo), 0);

    // And the other way round: a counter at 0 for another kind does not stop a loaded gun.
    Ammo().SetAmmo(AmmoType::Shotgun_Ammo, 0);
    counter->UpdateAmmo();
    Ammo().SetAmmo(AmmoType::Revolver_Ammo, 3);
    gun->Shoot();
    EXPECT_EQ(Ammo().GetAmmo(AmmoType::Revolver_Ammo), 2);

    // With the list empty there is no entry for the revolver's bullet. The gun therefore has to
    // get hold of a bullet before it takes a round, or this shot would lower the count from 2 to
    // 1.
    gm->objectPool.bullets.clear();
    gun->Shoot();
    EXPECT_EQ(Ammo().GetAmmo(AmmoType::Revolver_Ammo), 2) << "no bullet, no round used";
}

// Everything the bullet must pass stands before the first enemy: z 4, 6 and 7.5 against 9. A hit
// on that enemy thus proves that all three were passed.
TEST_F(GunTest, ABulletPassesLayersSixAndEightAndTriggersAndHitsOneEnemyOnce) {
    GameObject* own = GameObject::Create("PlayerPart");
    // This box is solid, not a trigger, so its layer is the one thing that lets the bullet
    // through.
    own->SetLayer(6);
    own->transform()->SetPosition(Vector3(0, 1.5f, 4));
    own->AddComponent<engine::BoxCollider>()->SetSize(Vector3(2, 2, 0.5f));
    GameObject* sense = GameObject::Create("Sensing");
    sense->SetLayer(8);
    sense->transform()->SetPosition(Vector3(0, 1.5f, 6));
    auto* senseBox = sense->AddComponent<engine::BoxCollider>();
    senseBox->SetSize(Vector3(2, 2, 0.5f));
    senseBox->SetIsTrigger(true);
    GameObject* area = GameObject::Create("Area");  // a trigger volume on the default layer
    area->transform()->SetPosition(Vector3(0, 1.5f, 7.5f));
    auto* areaBox = area->AddComponent<engine::BoxCollider>();
    areaBox->SetSize(Vector3(3, 3, 1));
    areaBox->SetIsTrigger(true);
    RecEnemy* first = MakeEnemy("First", Vector3(0, 1.5f, 9));
    // The second enemy stands 0.6 behind the first. At a speed near 20 a bullet that flew on after
    // its hit would reach it about 0.03 s later, well within the run below.
    RecEnemy* second = MakeEnemy("Second", Vector3(0, 1.5f, 9.6f));

    Ammo().SetAmmo(AmmoType::Revolver_Ammo, 5);
    gun->Shoot();
    ASSERT_EQ(Flying().size(), 1u);
    Bullet* bullet = Flying()[0];
    // The muzzle sits 0.1 below the aim point, so a little of the 20 from muzzleForce goes into
    // height; the bound of 19 leaves room for that.
    EXPECT_GT(bullet->rb->velocity().z, 19.0f) << "toward the point 20 ahead of the aim target";
    // From the muzzle to the first enemy is about 7.8, or 0.4 s of flight. One second is enough
    // for the hit and still short of the three-second return, so an empty list afterwards means
    // the hit ended the flight.
    RunFor(1.0);

    ASSERT_EQ(first->plain.size(), 1u);
    EXPECT_FLOAT_EQ(first->plain[0], 7) << "the player's attack";
    EXPECT_TRUE(first->melee.empty());
    EXPECT_TRUE(second->plain.empty());
    EXPECT_TRUE(Flying().empty()) << "back in its pool";
    EXPECT_EQ(Impacts(), 1);
}

TEST_F(GunTest, ABulletThatMeetsNothingReturnsAfterThreeSeconds) {
    Ammo().SetAmmo(AmmoType::Revolver_Ammo, 5);
    gun->Shoot();
    // The two runs close in on the limit from both sides: still flying at 2.9 s, gone at 3.1 s.
    RunFor(2.9);
    EXPECT_EQ(Flying().size(), 1u);
    RunFor(0.2);
    EXPECT_TRUE(Flying().empty());
    EXPECT_EQ(Impacts(), 0) << "no impact effect for a spent bullet";
}

TEST_F(GunTest, TheRecoilKicksAndReturnsAndOverlappingShotsEndAtTheBase) {
    const Quaternion base = camera->transform()->localRotation();
    Ammo().SetAmmo(AmmoType::Revolver_Ammo, 5);
    const float dt = 0.01f;
    Step(1, dt);
    gun->Shoot();
    std::vector<float> fov;
    // Entry i is taken after i + 1 steps of 0.01 s, so fov[4] is the view at 0.05 s, fov[9] at 0.1
    // s, fov[15] at 0.16 s and the last one at 0.25 s.
    for (int i = 0; i < 25; ++i) {
        Step(1, dt);
        fov.push_back(camera->fieldOfView());
    }
    // Up over the first 0.05 s, held to 0.1 s, back to the base over the next 0.1 s.
    EXPECT_GT(fov[1], 60);
    // Equal neighbours are allowed because the view stands still while the kick is held.
    for (int i = 1; i < 9; ++i) EXPECT_GE(fov[i], fov[i - 1]) << i;
    EXPECT_GE(fov[4], 64);
    EXPECT_LE(*std::max_element(fov.begin(), fov.end()), 65);
    EXPECT_LT(fov[15], fov[9]);
    EXPECT_FLOAT_EQ(fov.back(), 60);
    EXPECT_LT(Quaternion::Angle(camera->transform()->localRotation(), base), 1e-3f);
    EXPECT_FALSE(gun->recoilRunning());

    gun->Shoot();
    // The second shot comes 0.05 s after the first, when the camera is still kicked up. If it took
    // that pose as its base, the camera would come to rest above 60 and turned away from where it
    // began.
    RunFor(0.05, dt);
    gun->Shoot();
    RunFor(0.5, dt);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 60);
    EXPECT_LT(Quaternion::Angle(camera->transform()->localRotation(), base), 1e-3f);
}

TEST_F(GunTest, OnlyThePlayersModelFiresThePlayersGun) {
    Ammo().SetAmmo(AmmoType::Revolver_Ammo, 5);
    GameObject* bot = GameObject::Create("Bot");
    auto* botAction = bot->AddComponent<pThirdPersonAction>();
    // The AI link is what sets this model apart from the player's; its messages must leave the
    // player's gun and eating state alone.
    botAction->AIAction = bot->AddComponent<PlayerAI>();
    GameObject* botBody = GameObject::Create("Body", bot->transform());
    auto* botAnimation = botBody->AddComponent<Tarnwick::PlayerAnimation>();
    botAnimation->actions = botAction;
    // Eating starts as true so that a ConsumeFood that gets through can be seen clearing it.
    controller->eating = true;

    botAnimation->OnMessage("Shoot");
    botAnimation->OnMessage("ConsumeFood");
    EXPECT_EQ(Ammo().GetAmmo(AmmoType::Revolver_Ammo), 5);
    EXPECT_TRUE(controller->eating);

    animation->OnMessage("Shoot");
    animation->OnMessage("ConsumeFood");
    EXPECT_EQ(Ammo().GetAmmo(AmmoType::Revolver_Ammo), 4);
    EXPECT_FALSE(controller->eating);
}

}  // namespace
