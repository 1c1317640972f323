// The lost children's camps on the real game scene: walls and a locked door between the child and
// the survivor, and a way out for the child once the door stands open.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Object.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/ui/Button.h"
#include "game/core/Item/Item.h"
#include "game/creatures/MissingKid/Kid.h"
#include "game/creatures/MissingKid/KidManager.h"
#include "game/player/CharacterController/pThirdPersonController.h"
#include "game/player/PlayerInventory/PlayerInventory.h"
#include "game/ui/InGamePanel/InGamePanel.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "game/world/Constructions/DoorScript.h"
#include "tests/content/GameSceneFixture.h"

namespace {

using engine::Vector3;

class KidCampSceneTest : public testsupport::GameSceneFixture {
protected:
    KidCampSceneTest() { engine::PlayerPrefs::SetString("st", testsupport::kHardyStats); }

    static DoorScript* DoorOf(const Kid& kid) {
        for (auto* d : engine::FindObjectsOfType<DoorScript>()) {
            engine::Transform* camp = d->transform()->parent();
            if (camp && camp->gameObject()->name() == "Camp_" + ToString(kid.type)) return d;
        }
        return nullptr;
    }
    // A point `out` metres straight out of the doorway.
    static Vector3 InFrontOf(const DoorScript& door, float out) {
        engine::Transform* camp = door.transform()->parent();
        return camp->position() + camp->TransformDirection(Vector3(0, 0, -1)) * (3.0f + out);
    }
    static bool WayOut(const Kid& kid, const DoorScript& door) {
        engine::NavMeshPath path;
        return engine::NavMesh::CalculatePath(kid.transform()->position(), InFrontOf(door, 3), engine::NavMesh::AllAreas,
                                              path) &&
               path.status() == engine::NavMeshPathStatus::PathComplete;
    }
    bool RescueOffered() const {
        UIMainManager* ui = UIMainManager::Instance();
        return ui && ui->inGamePanel && ui->inGamePanel->btnRecuse->gameObject()->activeInHierarchy();
    }
};

TEST_F(KidCampSceneTest, EveryChildWaitsBehindALockedDoorThatLetsItOutOnceOpen) {
    ASSERT_TRUE(StartGame());
    const auto& kids = hub->kidManager->_kids;
    ASSERT_EQ(kids.size(), 4u);
    for (const auto& kid : kids) {
        SCOPED_TRACE(ToString(kid->type));
        DoorScript* door = DoorOf(*kid);
        ASSERT_NE(door, nullptr);
        EXPECT_TRUE(door->NeedKey);
        EXPECT_FALSE(door->doorState);
        EXPECT_FALSE(WayOut(*kid, *door));
    }

    // At the shut door the survivor is too far to be offered the child, and without the key it stays shut.
    Kid* dino = kids[0].get();
    DoorScript* door = DoorOf(*dino);
    ASSERT_EQ(dino->type, KidType::Dino);
    Teleport(InFrontOf(*door, 0.8f) + Vector3(0, 0.5f, 0), 0.5);
    EXPECT_FALSE(door->doorState);
    EXPECT_FALSE(RescueOffered());

    // With the key in hand the walk up opens it and uses the key.
    auto* inventory = hub->PlayerInventory();
    inventory->AddItem(std::make_shared<Tarnwick::InventoryItem>(Tarnwick::InventoryItem{ItemType::Other, GlobalItemID::Key, 1}));
    hub->_pThirdPersonController->CustomItemOnRightHand(ItemType::Other, GlobalItemID::Key);
    Teleport(InFrontOf(*door, 8) + Vector3(0, 0.5f, 0), 0.3);
    Teleport(InFrontOf(*door, 0.8f) + Vector3(0, 0.5f, 0), 1.0);
    ASSERT_TRUE(door->doorState);
    EXPECT_EQ(inventory->GetCount(GlobalItemID::Key), 0);
    EXPECT_TRUE(WayOut(*dino, *door));

    // Inside, the child is offered; rescued, it follows the survivor out through the doorway.
    Teleport(dino->transform()->position() + Vector3(0, 0.5f, -1.0f), 0.5);
    ASSERT_TRUE(RescueOffered());
    hub->_pThirdPersonController->RecuseKid();
    Teleport(InFrontOf(*door, 6) + Vector3(0, 0.5f, 0), 0);
    engine::Transform* camp = door->transform()->parent();
    EXPECT_TRUE(RunUntil(
        [&] { return camp->InverseTransformPoint(dino->transform()->position()).z < -4.0f; }, 15));
}

}  // namespace
