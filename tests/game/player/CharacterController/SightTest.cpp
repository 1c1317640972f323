/*
 * Checks what the player's sight notices nearby, and what happens to an item sent to the craft
 * bench, in the world built by CombatTest. One fixture hangs a trigger sphere on the player, puts
 * tagged boxes inside or far outside it, and reads the sight's list, the controller's current
 * targets and the UI. The other fills the pool and the extraction rows, asks the handle for an id
 * and follows the item until a recording bench receives it. Contacts and flights need engine time,
 * so the tests set up or ask first, then step, then check.
 */
#include <gtest/gtest.h>

#include "engine/physics/SphereCollider.h"
#include "engine/ui/Button.h"
#include "game/core/Item/TradingItem.h"
#include "game/creatures/MissingKid/Kid.h"
#include "game/player/CharacterController/PlayerCraftHandle.h"
#include "game/player/CharacterController/PlayerSight.h"
#include "game/ui/Guidance/ScrollingArrow.h"
#include "game/world/Constructions/DoorScript.h"
#include "tests/game/player/CombatFixture.h"

namespace {

using namespace combattest;

class SightTest : public CombatTest {
protected:
    SightTest() {
        GameObject* range = GameObject::Create("Sight", player->transform());
        range->SetLayer(6);
        auto* sphere = range->AddComponent<engine::SphereCollider>();
        sphere->SetIsTrigger(true);
        sphere->SetRadius(2);
        range->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        sight = range->AddComponent<PlayerSight>();
        controller->_playerSight = sight;

        arrow = GameObject::Create("Arrow", player->transform())->AddComponent<ScrollingArrow>();
        controller->_scrollingArrow = arrow;
        ui->inGamePanel = GameObject::Create("HUD")->AddComponent<InGamePanel>();
        rescue = GameObject::Create("Rescue")->AddComponent<engine::Button>();
        rescue->gameObject()->SetActive(false);
        ui->inGamePanel->btnRecuse = rescue;
        Step();
    }
    // Tag and position are set before the collider exists, so the box never stands untagged at the
    // origin. At distance 1 it lies well within the sphere's radius of 2.
    GameObject* Tagged(const char* name, const char* tag, const Vector3& at) {
        GameObject* go = GameObject::Create(name);
        go->SetTag(tag);
        go->transform()->SetPosition(at);
        go->AddComponent<engine::BoxCollider>()->SetSize(Vector3(0.5f, 1, 0.5f));
        return go;
    }
    Kid* MakeKid(const Vector3& at, bool rescued) {
        GameObject* go = Tagged("Kid", "KId", at);
        Kid* kid = go->AddComponent<Kid>();
        kid->_isRescued = rescued;
        kid->outLine = go->AddComponent<Outline>();
        kid->outLine->SetEnabled(false);
        return kid;
    }
    // Goes about 70 units off, far beyond the radius of 2, then steps so the sight can notice. The
    // object stays alive, so this is leaving, not destruction.
    void Away(GameObject* go) {
        go->transform()->SetPosition(Vector3(50, 0, 50));
        Step(3);
    }

    PlayerSight* sight = nullptr;
    ScrollingArrow* arrow = nullptr;
    engine::Button* rescue = nullptr;
};

TEST_F(SightTest, ADoorOpensOnceAndOneWithoutItsScriptIsIgnored) {
    struct CountingDoor : DoorScript {
        void Open() override { ++openCalls; }
        int openCalls = 0;
    };
    // Five steps inside the sphere must still give one Open call, so staying in range doesn't
    // count as entering again.
    auto* door = Tagged("Door", "Door", Vector3(0, 0, 1))->AddComponent<CountingDoor>();
    Tagged("BareDoor", "Door", Vector3(1, 0, 0));
    Step(5);
    EXPECT_EQ(door->openCalls, 1);
    EXPECT_TRUE(sight->_itemsInRange.empty());
}

TEST_F(SightTest, AChildIsOfferedUntilItLeavesUnlessItIsRescued) {
    Kid* kid = MakeKid(Vector3(0, 0, 1), false);
    Step(3);
    EXPECT_TRUE(kid->outLine->enabled());
    EXPECT_TRUE(rescue->gameObject()->activeSelf());
    EXPECT_EQ(controller->_currentKid.get(), kid);
    EXPECT_FALSE(arrow->gameObject()->activeSelf());

    Away(kid->gameObject());
    EXPECT_EQ(controller->_currentKid.get(), nullptr);
    EXPECT_FALSE(kid->outLine->enabled());
    EXPECT_FALSE(rescue->gameObject()->activeSelf());

    // The first child turned the arrow off. It is switched on by hand so the last check can tell
    // that neither a rescued child nor a bare tagged box touches it.
    arrow->gameObject()->SetActive(true);
    Kid* home = MakeKid(Vector3(1, 0, 0), true);
    Tagged("BareKid", "KId", Vector3(-1, 0, 0));
    Step(3);
    EXPECT_FALSE(home->outLine->enabled());
    EXPECT_FALSE(rescue->gameObject()->activeSelf());
    EXPECT_EQ(controller->_currentKid.get(), nullptr);
    EXPECT_TRUE(arrow->gameObject()->activeSelf());
}

TEST_F(SightTest, AnItemLeavingTakesItsHighlightAlong) {
    GameObject* go = Tagged("Log", "Item", Vector3(0, 0, 1));
    Item* item = go->AddComponent<Item>();
    Step(3);
    ASSERT_EQ(sight->_itemsInRange.size(), 1u);
    // Selected by hand, so the null check after Away shows that leaving clears the selection as
    // well as the list.
    controller->_currentSelected = item;
    Away(go);
    EXPECT_TRUE(sight->_itemsInRange.empty());
    EXPECT_EQ(controller->_currentSelected.get(), nullptr);
    // Returned to its pool and reused in range between two steps: a second enter, listed once,
    // so one leave ends it.
    go->transform()->SetPosition(Vector3(0, 0, 1));
    Step(3);
    ASSERT_EQ(sight->_itemsInRange.size(), 1u);
    sight->OnTriggerEnter(go->GetComponent<engine::Collider>());
    EXPECT_EQ(sight->_itemsInRange.size(), 1u);
    Away(go);
    EXPECT_TRUE(sight->_itemsInRange.empty());
}

// Records what lands on it instead of breaking it into parts.
class RecordingBench : public Craft_Bench {
public:
    // Leaves out the base call, so an id is only noted, in order of arrival. Comparing the whole
    // list then also catches a duplicate or a swap.
    void Extract(GlobalItemID id) override { extractRequests.push_back(id); }
    std::vector<GlobalItemID> extractRequests;
};

class ExtractTest : public CombatTest {
protected:
    ExtractTest() {
        // Bolt may be extracted, BrokenFan may not, and SheetMetal has no row of its own. A later
        // test flips BrokenFan by index 1, so the order of the rows matters.
        gm->data.RawTradingItemData.rawTradingItems = {
            {TradingItemID::Bolt, true, TradingItemID::SheetMetal, 2},
            {TradingItemID::BrokenFan, false, TradingItemID::Bolt, 1},
        };
        auto& pool = gm->objectPool;
        for (const auto& e : EnumEntries<TradingItemID>()) {
            if (e.value == TradingItemID::None) continue;
            const TradingItemID id = e.value;
            // Every id but None gets a template, SheetMetal included, so its refusal comes from
            // the missing row and not from an empty pool.
            pool.Trading.push_back(ItemTemplate<TradingItem>("Trading_" + std::string(e.name), [id](TradingItem& t) {
                t.tradingItemID = id;
                t.coll = t.gameObject()->AddComponent<engine::BoxCollider>();
            }, false));
        }
        GameObject* benchObject = GameObject::Create("Bench");
        bench = benchObject->AddComponent<RecordingBench>();
        GameObject* point = GameObject::Create("ExtractPoint", benchObject->transform());
        point->transform()->SetPosition(Vector3(5, 0, 0));
        bench->extractPoint = point->transform();
        hub->craftBench = bench;
        handle = player->AddComponent<PlayerCraftHandle>();
    }
    // Templates aren't counted, and an item that has landed drops out although its object lives
    // on: the first test still reads its collider afterwards.
    std::vector<TradingItem*> Flying() const { return engine::FindObjectsOfType<TradingItem>(); }

    RecordingBench* bench = nullptr;
    PlayerCraftHandle* handle = nullptr;
};

TEST_F(ExtractTest, AnExtractableItemFliesToTheBenchAndIsQueued) {
    EXPECT_FALSE(handle->Crafting) << "not at the bench until its trigger says so";
    handle->DoExtractItem(GlobalItemID::Bolt);
    ASSERT_EQ(Flying().size(), 1u);
    TradingItem* item = Flying()[0];
    EXPECT_FALSE(item->coll->enabled()) << "no pick-up on the way";
    // 0.2 s catches the item in mid-air; the 0.3 s further down make 0.5 s in all, by which time
    // it must have landed.
    RunFor(0.2);
    EXPECT_GT(item->transform()->position().y, 2.0f) << "a jump, not a slide";
    RunFor(0.3);
    EXPECT_TRUE(Flying().empty());
    EXPECT_TRUE(item->coll->enabled());
    EXPECT_EQ(bench->extractRequests, std::vector<GlobalItemID>{GlobalItemID::Bolt});
}

TEST_F(ExtractTest, ForbiddenOrNonTradingItemsDoNothingAndTwoFlyInOrder) {
    handle->DoExtractItem(GlobalItemID::BrokenFan);
    handle->DoExtractItem(GlobalItemID::Log);
    handle->DoExtractItem(GlobalItemID::SheetMetal);  // a trading item without a row
    EXPECT_TRUE(Flying().empty());
    RunFor(0.5);
    EXPECT_TRUE(bench->extractRequests.empty());

    gm->data.RawTradingItemData.rawTradingItems[1].CanExtract = true;
    handle->DoExtractItem(GlobalItemID::Bolt);
    // Requests one step apart overlap, so both items are in the air at once; the 0.6 s below has
    // to cover both flights.
    Step();
    handle->DoExtractItem(GlobalItemID::BrokenFan);
    EXPECT_EQ(Flying().size(), 2u);
    RunFor(0.6);
    EXPECT_EQ(bench->extractRequests, (std::vector<GlobalItemID>{GlobalItemID::Bolt, GlobalItemID::BrokenFan}));
}

}  // namespace
