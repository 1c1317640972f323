/*
 * Checks how the controller picks the item to highlight from the list kept by the sight, and how
 * the campfire area reports the player's coming and going. Items are put straight into that list;
 * on the next frame the controller drops the inactive ones, selects the nearest, moves the outline
 * to it and shows or hides the loot button. The campfire test uses real trigger contacts instead
 * and walks the player through the area.
 */
#include <gtest/gtest.h>

#include "engine/physics/SphereCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "game/core/Item/Item.h"
#include "game/core/Others/Outline.h"
#include "game/player/CharacterController/CheckNearCampFire.h"
#include "game/world/Flashlight/PlayerLightController.h"
#include "tests/game/player/CharacterController/ControllerFixture.h"

namespace controllertest {
namespace {

// Counts the refreshes without passing them on, so the base panel's own button logic cannot
// disturb the loot button under test.
struct RecordingPanel : InGamePanel {
    void ActivateButton() override { ++calls; }
    int calls = 0;
};

class HighlightTest : public ControllerTest {
protected:
    HighlightTest() {
        engine::Lifecycle::Batch batch;
        panel = GameObject::Create("InGamePanel")->AddComponent<RecordingPanel>();
        ui->inGamePanel = panel;
        panel->btnLoot = GameObject::Create("Loot")->AddComponent<engine::Button>();
    }
    // An item with an outlined body, listed by the sight.
    Item* AddItem(const Vector3& at) {
        // Adding to the list by hand fixes its order to the order of the calls, which the tie test
        // depends on. The renderer sits on a child while the outline is on the root, so the
        // outline has to look for it below itself.
        GameObject* go = GameObject::Create("Item");
        go->transform()->SetPosition(at);
        auto* item = go->AddComponent<Item>();
        GameObject* body = GameObject::Create("Body", go->transform());
        body->AddComponent<engine::MeshRenderer>();
        auto* outline = go->AddComponent<Outline>();
        item->SetOutLine(outline);
        item->UnSelected();  // as a fresh item from its template
        sight->_itemsInRange.emplace_back(item);
        return item;
    }
    bool LootShown() const { return panel->btnLoot->gameObject()->activeSelf(); }
    // Being enabled is not enough: the outline must also have put its material on the renderer.
    static bool Outlined(Item* item) { return item->outLineOf()->enabled() && item->outLineOf()->applied(); }

    RecordingPanel* panel = nullptr;
};

// Both tied items are 2 from the player at the origin, so list order decides for the first. The
// item at 3 was listed before either, which shows that distance comes before order.
TEST_F(HighlightTest, TheNearestItemIsOutlinedAndTheEarlierWinsATie) {
    Step();
    Item* far = AddItem(Vector3(3, 0, 0));
    Item* tieA = AddItem(Vector3(0, 0, 2));
    Item* tieB = AddItem(Vector3(0, 0, -2));
    Step();
    EXPECT_EQ(player->_currentSelected.get(), tieA);
    EXPECT_TRUE(Outlined(tieA));
    EXPECT_FALSE(Outlined(tieB));
    EXPECT_FALSE(Outlined(far));
    EXPECT_TRUE(LootShown());
    // The fill material sits on the item's renderer only while it is outlined.
    auto* renderer = tieA->GetComponentInChildren<engine::MeshRenderer>();
    ASSERT_EQ(renderer->sharedMaterials().size(), 1u);
    EXPECT_EQ(renderer->sharedMaterials()[0]->name(), "OutlineFill");
    // Now 1 away against 2, so the selection moves, and the old item's renderer must return to the
    // empty material list it started with.
    tieB->transform()->SetPosition(Vector3(0, 0, -1));
    Step();
    EXPECT_EQ(player->_currentSelected.get(), tieB);
    EXPECT_FALSE(Outlined(tieA));
    EXPECT_TRUE(renderer->sharedMaterials().empty());
}

// With nothing in range only the button reacts; the selection and its outline stay on the last
// item.
TEST_F(HighlightTest, AnEmptyListHidesTheLootButtonAndKeepsTheHighlight) {
    Step();
    Item* item = AddItem(Vector3(1, 0, 0));
    Step();
    ASSERT_TRUE(LootShown());
    sight->_itemsInRange.clear();
    Step();
    EXPECT_FALSE(LootShown());
    EXPECT_EQ(player->_currentSelected.get(), item);
    EXPECT_TRUE(Outlined(item));
}

// An item going back to its pool raises no trigger exit, so the controller has to remove inactive
// entries itself. The item at 4 then takes over from the one at 1, and once both are gone the
// selection must be null.
TEST_F(HighlightTest, APooledItemIsDroppedFromTheListAndUnselected) {
    Step();
    Item* near = AddItem(Vector3(1, 0, 0));
    Item* other = AddItem(Vector3(4, 0, 0));
    Step();
    ASSERT_EQ(player->_currentSelected.get(), near);
    // Back to the pool: switched off with no trigger exit.
    near->gameObject()->SetActive(false);
    Step();
    EXPECT_EQ(sight->_itemsInRange.size(), 1u);
    EXPECT_EQ(player->_currentSelected.get(), other);
    other->gameObject()->SetActive(false);
    Step();
    EXPECT_TRUE(sight->_itemsInRange.empty());
    EXPECT_EQ(player->_currentSelected.get(), nullptr) << "looting must not take a pooled object again";
    EXPECT_FALSE(LootShown());
    // One more frame after the real destruction shows that neither the list nor the selection
    // still reaches for the object.
    engine::Object::Destroy(near->gameObject());
    Step();
}

TEST_F(HighlightTest, TheCampfireAreaTellsTheLightAndRefreshesTheButtons) {
    auto* light = GameObject::Create("Light", player->transform())->AddComponent<PlayerLightController>();
    player->_playerLightViewController = light;
    GameObject* area = GameObject::Create("NearCampfire");
    area->transform()->SetPosition(Vector3(10, 0, 0));
    auto* body = area->AddComponent<engine::Rigidbody>();
    // A kinematic body is not moved by forces, so the area stays at x = 10.
    body->SetIsKinematic(true);
    auto* sphere = area->AddComponent<engine::SphereCollider>();
    sphere->SetIsTrigger(true);
    sphere->SetRadius(Tarnwick::CheckNearCampFire::kRadius);
    area->AddComponent<Tarnwick::CheckNearCampFire>();
    // An untagged body passing through changes nothing.
    GameObject* stranger = GameObject::Create("Stranger");
    stranger->AddComponent<engine::CharacterController>();
    // Placed at the very centre, so the contact is certain and only the missing tag can explain
    // why nothing changes.
    stranger->transform()->SetPosition(Vector3(10, 0, 0));
    Step(3);
    EXPECT_FALSE(light->isNearCampfire);
    EXPECT_EQ(panel->calls, 0);
    engine::Object::Destroy(stranger);

    // Stick right walks from x = 0 through the area and out on the far side, which gives one entry
    // and one exit and so two refreshes.
    input->move = engine::Vector2(1, 0);
    ASSERT_GT(StepUntil([&] { return light->isNearCampfire; }), 0);
    EXPECT_EQ(panel->calls, 1);
    // The capsule touches the area 0.4 before its centre gets there, and a frame of walking covers
    // about 0.13, so a slack of 1 is enough while still ruling out a report from deep inside. The
    // exit is checked the same way.
    EXPECT_LT(Position().x, 10.0f - Tarnwick::CheckNearCampFire::kRadius + 1.0f) << "at the edge of the area";
    ASSERT_GT(StepUntil([&] { return !light->isNearCampfire; }), 0);
    EXPECT_EQ(panel->calls, 2);
    EXPECT_GT(Position().x, 10.0f + Tarnwick::CheckNearCampFire::kRadius - 1.0f);
}

}  // namespace
}  // namespace controllertest
