/*
 * Equips items and outfits on a player body and reads back which model objects are active, which
 * animation ids, aim target, field of view and damage bonus result, and which materials the meshes
 * carry. Hand tests mostly go through the player, so its record of both hands and of the current
 * gun moves together with the visible models. Outfit tests call the skin directly, because
 * materials and outfit parts depend only on its outfit type and mesh references. Every model
 * starts hidden, so seeing one active shows that the call under test switched it on. Results that
 * take time to settle are read after stepping some frames.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "game/player/Skin/PlayerSkin.h"
#include "game/player/Skin/SkinMaterials.h"
#include "tests/game/player/CharacterController/ControllerFixture.h"

namespace controllertest {
namespace {

using Tarnwick::PlayerSkin;

// One player body with an axe, a spear, a gun that needs both hands and one that does not, a
// shield in the hand and on the back, an apple and a log.
class PlayerSkinTest : public ControllerTest {
protected:
    // The skin has to exist before the first Model or Piece call, since both parent their object
    // to it. The weapon rows feed the expectations of the melee test: the axe's 10 and its fifth
    // value 1 come back as damage bonus and attack id, the spear's 12 and 0 likewise.
    PlayerSkinTest() {
        gm->data.rawWeaponData.rawWPs = {{WeaponID::Axe_1, 1, 10, 0, 1, 2, 0},
                                         {WeaponID::Spear, 1, 12, 0, 0, 0, 0},
                                         {WeaponID::Shield_1, 0, 0, 30, 0, 0, 0},
                                         {WeaponID::Revolver, 1, 20, 0, 0, 0, 0},
                                         {WeaponID::CrossBow, 1, 20, 0, 0, 0, 0}};
        engine::Lifecycle::Batch batch;
        GameObject* follow = GameObject::Create("Follow");
        rig->FollowPlayer_ = follow->AddComponent<Tarnwick::FollowPlayer>();
        player->_lookAtPoint = GameObject::Create("LookAt", player->transform())->transform();
        player->_lookAtGunPoint = GameObject::Create("LookAtGun", player->transform())->transform();
        skin = AddSkin<PlayerSkin>("Body", PlayerType::Boy);
        axe = Model(skin->Weapons, WeaponID::Axe_1);
        spear = Model(skin->Weapons, WeaponID::Spear);
        longGun = Model<Gun>(skin->Weapons, WeaponID::Revolver);
        longGun->NeedStowShield = true;
        // Three different non-zero ids let the gun test tell idle, move and attack apart, and make
        // a reset to 0 visible.
        longGun->BlendIdleID = 3;
        longGun->BlendMoveID = 4;
        longGun->BlendAtkID = 5;
        // The flag that stows the shield stays at its default here, which makes this the gun that
        // leaves the shield in the hand.
        shortGun = Model<Gun>(skin->Weapons, WeaponID::CrossBow);
        shield = Model(skin->Shields, WeaponID::Shield_1);
        shieldOnBack = Model(skin->ShieldsOnBack, WeaponID::Shield_1);
        apple = Piece<Food>(skin->food);
        apple->foodID = FoodID::Apple;
        log = Piece<Fuel>(skin->fuel);
        log->fuelID = FuelID::Log;
        // AddSkin does not do this registration. A body left out of the list, such as the girl in
        // the outfit tests, is only driven by direct calls.
        player->_playerSkin.emplace_back(skin);
        stats = player->gameObject()->AddComponent<Tarnwick::PlayerElements>();
        player->playerElements = stats;
    }

    // Parents the body to the player and sets the owner, but wires no meshes; a test that needs
    // materials assigns them itself.
    template <class S>
    S* AddSkin(const char* name, PlayerType type) {
        GameObject* go = GameObject::Create(name, player->transform());
        S* s = go->AddComponent<S>();
        s->playerType = type;
        s->owner = player;
        return s;
    }
    // Hides the object before the component goes on, so a later true from Shown cannot be a
    // leftover of the set-up. The caller fills in the food or fuel id afterwards.
    template <class T>
    T* Piece(std::vector<engine::Ref<T>>& list) {
        GameObject* go = GameObject::Create("Model", skin->transform());
        go->SetActive(false);
        T* m = go->AddComponent<T>();
        list.emplace_back(m);
        return m;
    }
    // The list always holds Weapon references, while T picks the concrete component, so a Gun can
    // sit among the plain weapons. The same shield id is added to both the hand list and the back
    // list, and the skin has to choose between the two.
    template <class T = Weapon>
    T* Model(std::vector<engine::Ref<Weapon>>& list, WeaponID id) {
        GameObject* go = GameObject::Create("Model", skin->transform());
        go->SetActive(false);
        T* m = go->AddComponent<T>();
        m->weaponID = id;
        list.emplace_back(m);
        return m;
    }
    // Reads the object's own flag, not its parents', so the answer stays right even when the whole
    // body is inactive.
    static bool Shown(engine::Component* c) { return c->gameObject()->activeSelf(); }
    float Fov() const { return rig->MainCamera_->fieldOfView(); }
    // Goes through the player and not the skin, so the player's current item and gun are updated
    // along with the model.
    void Hold(ItemType type, GlobalItemID id) { player->CustomItemOnRightHand(type, id); }

    PlayerSkin* skin = nullptr;
    Tarnwick::PlayerElements* stats = nullptr;
    Weapon* axe = nullptr;
    Weapon* spear = nullptr;
    Gun* longGun = nullptr;
    Gun* shortGun = nullptr;
    Weapon* shield = nullptr;
    Weapon* shieldOnBack = nullptr;
    Food* apple = nullptr;
    Fuel* log = nullptr;
};

// The shield comes first, so the gun has to move one that is already in the hand; the next test
// covers the opposite order.
TEST_F(PlayerSkinTest, FoodWhileAGunIsHeldEndsTheAimingHoldAndBringsTheShieldBack) {
    player->CustomItemOnLeftHand(ItemType::Weapon, GlobalItemID::Shield_1);
    EXPECT_TRUE(Shown(shield));
    Hold(ItemType::Weapon, GlobalItemID::Revolver);
    EXPECT_TRUE(Shown(longGun));
    EXPECT_EQ(player->CurrentGun.get(), longGun);
    EXPECT_TRUE(player->holdingGun);
    EXPECT_FALSE(Shown(shield)) << "a two-handed gun puts the shield on the back";
    EXPECT_TRUE(Shown(shieldOnBack));
    EXPECT_EQ(action->_IdleId, 3);
    EXPECT_EQ(action->_MoveId, 4);
    EXPECT_EQ(action->_AttackId, 5);
    EXPECT_EQ(rig->FollowPlayer_->target.get(), player->_lookAtGunPoint.get());
    // The field of view is compared exactly, so its change must have finished within these 20
    // frames: 50 while the gun is held, 60 once it is gone.
    Step(20);
    EXPECT_FLOAT_EQ(Fov(), 50.0f);

    // Nothing puts the gun away explicitly. Swapping in the food alone has to clear the aiming
    // hold, the ids, the camera target and the stowed shield.
    Hold(ItemType::Food, GlobalItemID::Apple);
    EXPECT_TRUE(Shown(apple));
    EXPECT_FALSE(Shown(longGun));
    EXPECT_FALSE(player->holdingGun);
    EXPECT_TRUE(Shown(shield));
    EXPECT_FALSE(Shown(shieldOnBack));
    EXPECT_EQ(action->_IdleId, 0);
    EXPECT_EQ(action->_MoveId, 0);
    EXPECT_EQ(rig->FollowPlayer_->target.get(), player->_lookAtPoint.get());
    Step(20);
    EXPECT_FLOAT_EQ(Fov(), 60.0f);
}

TEST_F(PlayerSkinTest, AShieldTakenWhileATwoHandedGunIsHeldGoesOnTheBack) {
    Hold(ItemType::Weapon, GlobalItemID::Revolver);
    player->CustomItemOnLeftHand(ItemType::Weapon, GlobalItemID::Shield_1);
    EXPECT_FALSE(Shown(shield));
    EXPECT_TRUE(Shown(shieldOnBack));
    // A one-handed gun keeps it in the hand.
    Hold(ItemType::Weapon, GlobalItemID::CrossBow);
    // Asked for again after the gun change, so the check is about where a newly taken shield goes
    // with this gun, not about what the swap does to the old one.
    player->CustomItemOnLeftHand(ItemType::Weapon, GlobalItemID::Shield_1);
    EXPECT_TRUE(Shown(shield));
    // A gun id in the hand with no gun model known: the shield goes in the hand.
    player->CurrentGun = nullptr;
    // Builds a state in which the item id says gun but the gun reference is null. The shields are
    // hidden first because one is still showing from the step before and would satisfy the check
    // by itself.
    player->currItemRH = GlobalItemID::Revolver;
    skin->UnActiveAllShield();
    skin->ActiveShield(WeaponID::Shield_1);
    EXPECT_TRUE(Shown(shield));
}

TEST_F(PlayerSkinTest, MeleeWeaponsSetTheAttackBlendAndTheDamageBonus) {
    struct Case {
        GlobalItemID id;
        Weapon* model;
        int attackId;
        float damage;
    };
    // Starting from a gun makes the first pass also prove that a melee weapon ends the gun hold.
    Hold(ItemType::Weapon, GlobalItemID::CrossBow);
    // The order matters for what the spear proves. Its attack id 0 must overwrite the axe's 1, and
    // its bonus must read 12: if bonuses were added up instead of replaced, it would be 10 + 12 =
    // 22.
    for (Case c : {Case{GlobalItemID::Axe_1, axe, 1, 10}, Case{GlobalItemID::Spear, spear, 0, 12}}) {
        SCOPED_TRACE(ToString(c.id));
        Hold(ItemType::Weapon, c.id);
        EXPECT_TRUE(Shown(c.model));
        EXPECT_EQ(action->_AttackId, c.attackId);
        EXPECT_FALSE(player->holdingGun);
        EXPECT_FALSE(Shown(shortGun));
        EXPECT_FLOAT_EQ(stats->_damageBonus, c.damage);
    }
    // Food has no weapon row, so the spear's 12 must drop to 0 and not linger.
    Hold(ItemType::Food, GlobalItemID::Apple);
    EXPECT_FLOAT_EQ(stats->_damageBonus, 0.0f);
}

TEST_F(PlayerSkinTest, NoneEmptiesTheHandAndBagsOrConstructionsLeaveIt) {
    Hold(ItemType::Fuel, GlobalItemID::Log);
    ASSERT_TRUE(Shown(log));
    // Calls the skin directly, since the point is that these two item types leave the visible
    // model alone. The id is the same for both, so the item type decides.
    for (ItemType keep : {ItemType::Bag, ItemType::Product}) {
        skin->ActiveItemOnRightHand(keep, GlobalItemID::Backpack_I);
        EXPECT_TRUE(Shown(log));
    }
    // Goes through the player again, because the recorded item has to become None together with
    // the hidden model.
    Hold(ItemType::None, GlobalItemID::None);
    EXPECT_FALSE(Shown(log));
    EXPECT_EQ(player->currItemRH, GlobalItemID::None);
}

TEST_F(PlayerSkinTest, AnIdOfTheWrongFamilyEmptiesTheHandWithAnError) {
    Hold(ItemType::Fuel, GlobalItemID::Log);
    // The item type says weapon while the id names a food. The log held before must not survive
    // the failed change: the hand ends empty and the error names the offending id.
    Hold(ItemType::Weapon, GlobalItemID::Apple);
    EXPECT_TRUE(logs.Contains(engine::LogType::Error, "Apple"));
    EXPECT_FALSE(Shown(log));
    EXPECT_EQ(player->currItemRH, GlobalItemID::None);
    // A saved left hand that is no shield: the set-up carries on with an empty hand.
    gm->PlayerProfile()->CurrleftHand = GlobalItemID::Apple;
    // SetInfo meets the bad id the way it would meet one from a save. Both the live hand and the
    // profile end up as None, so the same id is not there for a later set-up.
    EXPECT_NO_THROW(player->SetInfo());
    EXPECT_EQ(player->currItemLH, GlobalItemID::None);
    EXPECT_EQ(gm->PlayerProfile()->CurrleftHand, GlobalItemID::None);
}

// Gives every outfit a body and a face material whose names are built from the outfit's own name,
// so a slot's material name tells both which outfit and which part was written.
class OutfitTest : public PlayerSkinTest {
protected:
    OutfitTest() {
        for (const auto& e : EnumEntries<CharacterType>()) {
            const std::string n(e.name);
            // The dictionaries hold names, not materials. The same string is the key for the
            // registry below, so the two must match exactly for the lookup to succeed.
            gm->data.materialCollection.charBodyMaterialDict[e.value] = n + "_body";
            gm->data.materialCollection.charFaceMaterialDict[e.value] = n + "_face";
            for (const char* part : {"_body", "_face"}) {
                auto m = std::make_shared<engine::Material>();
                m->SetName(n + part);
                Tarnwick::SkinMaterials::Register(n + part, m);
            }
        }
    }
    // The registry is reached through static calls and outlives the fixture; without clearing it,
    // materials of one test would still be found in the next.
    ~OutfitTest() override { Tarnwick::SkinMaterials::Clear(); }
    // The slots start as null pointers, so an untouched slot reads back as an empty name.
    engine::MeshRenderer* Mesh(engine::Component* parent, const char* name, int slots) {
        auto* r = GameObject::Create(name, parent->transform())->AddComponent<engine::MeshRenderer>();
        r->SetSharedMaterials(std::vector<std::shared_ptr<engine::Material>>(slots));
        return r;
    }
    // An empty string stands for a null slot. The index is not checked, so callers must stay below
    // the slot count they gave to Mesh.
    static std::string Slot(engine::Renderer* r, std::size_t i) {
        return r->sharedMaterials()[i] ? r->sharedMaterials()[i]->name() : "";
    }
};

TEST_F(OutfitTest, OutfitsFiveToSevenShowTheSeparateFace) {
    // The second slot exists only to show that the body material goes into slot 0 and nowhere
    // else.
    auto* body = Mesh(skin, "Torso", 2);
    auto* head = Mesh(skin, "Head", 1);
    skin->bodySkinMesh = body;
    skin->headSkinMesh = head;
    GameObject* face = GameObject::Create("Face", skin->transform());
    skin->headFace = face;
    for (int t = 0; t < 29; ++t) {
        const auto type = static_cast<CharacterType>(t);
        SCOPED_TRACE(t);
        skin->characterType = type;
        skin->SetCharacterMaterial(type);
        Step();
        // Types 5, 6 and 7 show the face object and hide the head; the others do the reverse. The
        // head's material is expected in both cases, so it is written even while the head is
        // hidden.
        const bool own = t >= 5 && t <= 7;
        EXPECT_EQ(face->activeSelf(), own);
        EXPECT_EQ(head->gameObject()->activeSelf(), !own);
        EXPECT_EQ(Slot(body, 0), ToString(type) + "_body");
        EXPECT_EQ(Slot(body, 1), "") << "other slots are left";
        EXPECT_EQ(Slot(head, 0), ToString(type) + "_face");
    }
}

TEST_F(OutfitTest, AnInactiveBodyGetsItsMaterialsToo) {
    Step();  // the hub's start-up equips the saved outfit first
    auto* body = Mesh(skin, "Torso", 1);
    auto* head = Mesh(skin, "Head", 1);
    skin->bodySkinMesh = body;
    skin->headSkinMesh = head;
    // Deactivated before the materials are requested, so neither the request nor the frame after
    // it may depend on the body being active.
    skin->gameObject()->SetActive(false);  // a body model of another player type
    skin->characterType = CharacterType::Hunter;
    skin->SetCharacterMaterial(CharacterType::Hunter);
    Step();
    EXPECT_EQ(Slot(body, 0), "Hunter_body");
    EXPECT_EQ(Slot(head, 0), "Hunter_face");
}

// This body carries everything on a single mesh, so the slot index separates face from body, where
// the other skin uses two meshes.
TEST_F(OutfitTest, AGirlBodyTakesTheFaceInSlotZeroAndTheBodyInOneAndTwo) {
    auto* girl = AddSkin<Tarnwick::GirlSkin>("Girl", PlayerType::Girl);
    auto* mesh = Mesh(girl, "Mesh", 3);
    girl->bodySkinMesh = mesh;
    girl->characterType = CharacterType::Nurse;
    girl->SetCharacterMaterial(CharacterType::Nurse);
    Step();
    EXPECT_EQ(Slot(mesh, 0), "Nurse_face");
    EXPECT_EQ(Slot(mesh, 1), "Nurse_body");
    EXPECT_EQ(Slot(mesh, 2), "Nurse_body");
    // Fewer slots: what exists is written, with an error; no mesh: an error only.
    auto* small = Mesh(girl, "Small", 2);
    girl->bodySkinMesh = small;
    // Called directly and read back without a step, unlike SetCharacterMaterial above, whose
    // result is checked a frame later.
    girl->ChangeSpecificMaterial(CharacterType::Nurse);
    EXPECT_EQ(Slot(small, 0), "Nurse_face");
    EXPECT_EQ(Slot(small, 1), "Nurse_body");
    EXPECT_TRUE(logs.Contains(engine::LogType::Error, "2 material slots of 3"));
    girl->bodySkinMesh = nullptr;
    EXPECT_NO_FATAL_FAILURE(girl->ChangeSpecificMaterial(CharacterType::Nurse));
    EXPECT_TRUE(logs.Contains(engine::LogType::Error, "no body mesh"));
}

TEST_F(OutfitTest, OutfitPartsFollowTheOutfitAndAnUnlistedOutfitChangesNothing) {
    Step();  // the hub's start-up equips the saved outfit first
    GameObject* hat = GameObject::Create("Hat", skin->transform());
    GameObject* cap = GameObject::Create("Cap", skin->transform());
    // Each outfit maps to the list of parts it shows. Switching to one entry must also hide the
    // parts of the others, which is why the hat is expected to go off.
    skin->CharacterTypeSkinDict[CharacterType::Default_Boy] = {hat};
    skin->CharacterTypeSkinDict[CharacterType::Ninja] = {cap};
    skin->characterType = CharacterType::Ninja;
    // Takes no argument and works from characterType, so that field has to be set before the call.
    skin->SetActiveObject();
    EXPECT_FALSE(hat->activeSelf());
    EXPECT_TRUE(cap->activeSelf());
    skin->characterType = CharacterType::Robot;
    skin->SetActiveObject();
    EXPECT_TRUE(cap->activeSelf()) << "no entry: the parts stay as they were";
    // A missing material logs its warning and leaves the meshes.
    gm->data.materialCollection.charBodyMaterialDict.erase(CharacterType::Robot);
    // Only the body entry was erased and the face entry is still there, so one missing half is
    // enough for the warning.
    skin->SetCharacterMaterial(CharacterType::Robot);
    Step();
    EXPECT_TRUE(logs.Contains(engine::LogType::Warning, "Material for Robot not found in collection."));
}

}  // namespace
}  // namespace controllertest
