/*
 * Exercises what the player does with items: looting, eating, healing, feeding the fire, cooking,
 * extracting, throwing, and rescuing a kid. The fixture fills the object pools and data tables,
 * then wires player, inventory, stats, campfire and interface together, so an action can be
 * followed from the call to the count, flag, banner, event or save it causes. Many actions finish
 * later than the call, when a tween or delay ends or when an animation clip reports an event. The
 * tests run frames for the first kind and clear the flags by hand for the second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "game/core/Event/AddBurnableToCampfire.h"
#include "game/core/Item/Bag.h"
#include "game/core/Item/Food.h"
#include "game/core/Item/Fuel.h"
#include "game/core/Item/OtherItem.h"
#include "game/core/Item/TradingItem.h"
#include "game/creatures/MissingKid/Kid.h"
#include "game/creatures/MissingKid/KidManager.h"
#include "game/player/CharacterController/PlayerCraftHandle.h"
#include "game/player/CharacterController/PlayerSight.h"
#include "game/player/CharacterController/pThirdPersonAction.h"
#include "game/player/Item/Weapon/AmmoItem.h"
#include "game/player/Item/Weapon/Weapon.h"
#include "game/player/Level/LevelManager.h"
#include "game/player/Level/PlayerLevel.h"
#include "game/ui/Guidance/ScrollingArrow.h"
#include "game/world/Campfire/CampfireScript.h"
#include "tests/game/player/InventoryFixture.h"

namespace {

using namespace playertest;
using engine::GameObject;
using engine::PlayerPrefs;
using engine::Vector3;
using G = GlobalItemID;
using T = ItemType;

// Records what the extract action hands to the crafting handle.
struct RecCraftHandle : PlayerCraftHandle {
    // Keeps the identifier and produces nothing, so an extraction leaves only the used-up item to
    // check.
    void DoExtractItem(GlobalItemID id) override { lastExtracted = id; }
    GlobalItemID lastExtracted = GlobalItemID::None;
};

// Keeps every identifier heard, in order, so that a second event for the same fuel would show up
// as a longer list.
struct FireListener {
    void On(AddBurnableToCampfire& e) { heard.push_back(e.id); }
    std::vector<FuelID> heard;
};

class PlayerActionsTest : public InventoryTest {
protected:
    PlayerActionsTest() {
        auto& pool = gm->objectPool;
        // Templates for every member of each family, in identifier order.
        for (const auto& e : EnumEntries<WeaponID>())
            pool.Weapon.push_back(ItemTemplate<::Weapon>("W" + std::string(e.name), [v = e.value](::Weapon& w) {
                w.weaponID = v;
                w.itemType = T::Weapon;
            }));
        for (const auto& e : EnumEntries<FuelID>())
            pool.Fuel.push_back(ItemTemplate<::Fuel>("F" + std::string(e.name), [v = e.value](::Fuel& f) {
                f.fuelID = v;
                f.itemType = T::Fuel;
            }));
        // None is an entry of the enumeration but names no food, so it gets no template.
        for (const auto& e : EnumEntries<FoodID>())
            if (e.value != FoodID::None)
                pool.Food.push_back(ItemTemplate<::Food>("D" + std::string(e.name), [v = e.value](::Food& f) {
                    f.foodID = v;
                    f.itemType = T::Food;
                }));
        for (const auto& e : EnumEntries<BagID>())
            pool.Bag.push_back(ItemTemplate<::Bag>("B" + std::string(e.name), [v = e.value](::Bag& b) {
                // Bags carry the global identifier, not their own family's, so the value has to be
                // converted here.
                b.itemID = IdConverter::ToGlobalID(v);
                b.itemType = T::Bag;
            }));
        // Ammunition shares this family with ordinary goods but needs its own component, which
        // holds an ammunition type and an amount. Here a box gives 6 rounds.
        for (const auto& e : EnumEntries<OtherItemID>()) {
            const G id = IdConverter::ToGlobalID(e.value);
            if (Tarnwick::GameManager::isAmmo(id))
                pool.Other.push_back(ItemTemplate<::AmmoItem>("O" + std::string(e.name), [id](::AmmoItem& a) {
                    a.ItemID = id;
                    a.itemType = T::Other;
                    a.AmmoType = ::AmmoType::Shotgun_Ammo;
                    a.Amount = 6;
                }));
            else
                pool.Other.push_back(ItemTemplate<::OtherItem>("O" + std::string(e.name), [id](::OtherItem& o) {
                    o.ItemID = id;
                    o.itemType = T::Other;
                }));
        }
        // The steak's row reads: restores 10 hunger, is raw, cooks into CookedSteak and costs 30
        // HP when eaten raw. The tests below take their expected numbers from these rows, so
        // changing a value here changes their results.
        gm->data.rawFoodData.rawFoods = {{FoodID::Apple, 20, false, FoodID::None, 0},
                                         {FoodID::Berry, 10, false, FoodID::None, 0},
                                         {FoodID::Steak, 10, true, FoodID::CookedSteak, 30},
                                         {FoodID::CookedSteak, 40, false, FoodID::None, 0}};
        // 12 and 24 are the slot counts of the two bags; the loot test uses them to tell a larger
        // bag from a smaller one.
        gm->data.rawBagData.rawBags = {{G::Pouch_I, 12, 0}, {G::Backpack_I, 24, 0}};
        gm->data.rawExpData.rawExps = {{EventExpID::Campfire_Add_Wood, 15}, {EventExpID::Campfire_Add_Coal, 25}};
        gm->data.rawLevelData.rawLevels = {{1, 100}, {2, 200}};
        {
            // The batch ends with this block, so all the wiring is done before the first frame
            // runs below.
            engine::Lifecycle::Batch batch;
            action = playerObject->AddComponent<Tarnwick::pThirdPersonAction>();
            player->_pThirdPersonAction = action;
            sight = playerObject->AddComponent<PlayerSight>();
            player->_playerSight = sight;
            craftHandle = playerObject->AddComponent<RecCraftHandle>();
            player->_craftHandle = craftHandle;
            player->itemSpawnPoint = GameObject::Create("SpawnPoint", playerObject->transform());
            player->itemSpawnPoint->transform()->SetLocalPosition(Vector3(0, 1, 1));
            auto* arrowObject = GameObject::Create("Arrow");
            player->_scrollingArrow = arrowObject->AddComponent<ScrollingArrow>();
            // Starts hidden, so a guide arrow that becomes visible was switched on by the player's
            // action.
            arrowObject->SetActive(false);
            auto* map = GameObject::Create("Map")->AddComponent<MapManager>();
            campfire = GameObject::Create("Campfire", map->transform())->AddComponent<CampfireScript>();
            campfire->transform()->SetPosition(Vector3(10, 0, 0));
            map->campfire = campfire;
            hub->_mapManager = map;
            hub->playerLevel = GameObject::Create("Level")->AddComponent<PlayerLevel>();
            hub->LevelManager = GameObject::Create("Levels")->AddComponent<LevelManager>();
            hub->kidManager = GameObject::Create("Kids")->AddComponent<KidManager>();
            auto* bannerObject = GameObject::Create("Banner");
            ui->warningPanel = bannerObject->AddComponent<WarningPanel>();
            ui->warningPanel->warningText = GameObject::Create("Text", bannerObject->transform())->AddComponent<engine::Text>();
        }
        // Stats, level and inventory are loaded only after the scene is wired and one frame has
        // run.
        Step();
        stats->SetInfor();
        hub->playerLevel->SetInfor();
        inventory->LoadInventory();
        Ostrel::Core::EventManager::Instance().AddListener<AddBurnableToCampfire>(&fire, &FireListener::On);
    }
    ~PlayerActionsTest() override {
        // The event manager is shared between tests while `fire` dies with this fixture, so the
        // listener must be removed here, before the members are destroyed.
        Ostrel::Core::EventManager::Instance().RemoveListener<AddBurnableToCampfire>(&fire, &FireListener::On);
    }

    // An item of `id` lying in reach and highlighted.
    Item* Highlight(Item* item) {
        EXPECT_NE(item, nullptr);
        // An item reports its pick-up only while this is set, so it is switched on for each
        // highlighted item.
        item->allowSendingTrackingMessage = true;
        // Fills both places the controller would fill in a frame: the list of items in range and
        // the current selection.
        sight->_itemsInRange.emplace_back(item);
        player->_currentSelected = item;
        return item;
    }
    Item* Spawn(G id) {
        // Bags come from their own pool call. The conversion yields no value for any other
        // identifier, which then takes the general route.
        if (auto bag = IdConverter::TryConvert<BagID>(id)) return gm->objectPool.GetBag(*bag, Vector3(0, 0, 2));
        return gm->GetItem(id, IdConverter::GetItemType(id), Vector3(0, 0, 2));
    }
    std::string Banner() const { return ui->warningPanel->warningText->text(); }
    // Adds one coal for each free slot, so the total lands exactly on the maximum whatever was
    // there before.
    void FillBackpack() { inventory->AddItemMore(G::Coal, T::Fuel, inventory->MaxSlot() - inventory->TotalSlot()); }

    Tarnwick::pThirdPersonAction* action = nullptr;
    PlayerSight* sight = nullptr;
    RecCraftHandle* craftHandle = nullptr;
    CampfireScript* campfire = nullptr;
    FireListener fire;
};

// One loot must do everything together: count the item, switch its object off, clear list and
// selection, save, and report. The selection is what stops a second press from taking the item
// twice.
TEST_F(PlayerActionsTest, LootingTakesTheItemOnceSavesOnceAndReportsTheFirstPickUp) {
    Item* log = Highlight(Spawn(G::Log));
    // Setting up has already written to the store, so only the difference counts.
    const int flushes = Store().flushCount();
    player->LootItem();
    EXPECT_EQ(Store().flushCount(), flushes + 1);  // "P_I" and "Q_b" in one transaction
    EXPECT_EQ(inventory->GetCount(G::Log), 1);
    EXPECT_FALSE(log->gameObject()->activeSelf());
    EXPECT_TRUE(sight->_itemsInRange.empty());
    EXPECT_FALSE(player->_currentSelected);
    EXPECT_TRUE(action->_IsPutItem);
    auto events = Events("player_collect_map_fuel");
    ASSERT_EQ(events.size(), 1u);
    const std::vector<engine::AnalyticsParameter> expected = {{"picked_up_item_type", "Fuel"},
                                                              {"picked_up_item_id", "Log"}};
    EXPECT_EQ(events[0].parameters, expected);
    // Pressing again takes nothing: the selection was cleared.
    player->LootItem();
    EXPECT_EQ(inventory->GetCount(G::Log), 1);
    // The same object back from the pool reports nothing more.
    Item* again = Spawn(G::Log);
    ASSERT_EQ(again, log);
    // Selected directly and not through Highlight, which would switch the item's reporting on
    // again and hide what is being checked.
    player->_currentSelected = again;
    player->LootItem();
    EXPECT_EQ(inventory->GetCount(G::Log), 2);
    EXPECT_EQ(Events("player_collect_map_fuel").size(), 1u);
    // A selection that went back to its pool is not taken.
    Item* pooled = Spawn(G::Log);
    player->_currentSelected = pooled;
    // Switched off while still selected, as happens when something else sends it back. The loot
    // must take nothing and must also let go of the selection.
    pooled->gameObject()->SetActive(false);
    player->LootItem();
    EXPECT_EQ(inventory->GetCount(G::Log), 2);
    EXPECT_FALSE(player->_currentSelected);
}

// A full backpack stops ordinary goods, with a banner and the item left lying and selected.
// Weapons and bags do not use its slots, so they are still taken.
TEST_F(PlayerActionsTest, AFullBackpackRefusesGoodsButNotWeaponsOrBags) {
    FillBackpack();
    Item* apple = Highlight(Spawn(G::Apple));
    player->LootItem();
    EXPECT_EQ(inventory->GetCount(G::Apple), 0);
    EXPECT_EQ(Banner(), "Your backpack is full!");
    EXPECT_TRUE(apple->gameObject()->activeSelf());
    EXPECT_EQ(player->_currentSelected.get(), apple);
    // The refused apple is still in range and is removed, so that the next pick-ups stand alone.
    sight->_itemsInRange.clear();
    Highlight(Spawn(G::Spear));
    player->LootItem();
    EXPECT_TRUE(inventory->WeaponContant(G::Spear));
    EXPECT_EQ(player->currItemRH, G::Spear);
    Highlight(Spawn(G::Shield_1));
    player->LootItem();
    EXPECT_EQ(player->currItemLH, G::Shield_1);
    // A bigger bag raises the capacity; a smaller one changes none but still saves and reports.
    Highlight(Spawn(G::Backpack_I));
    player->LootItem();
    EXPECT_EQ(inventory->SlotNumber, 24);
    EXPECT_EQ(hud->upgradeEffectCalls, 1);
    // With the key gone, loading 24 slots afterwards is possible only if picking up the smaller
    // bag saved the inventory again.
    PlayerPrefs::DeleteKey("P_I");
    Highlight(Spawn(G::Pouch_I));
    player->LootItem();
    EXPECT_EQ(inventory->SlotNumber, 24);
    EXPECT_EQ(Tarnwick::InventoryProfile::Load().SlotNumber, 24);
    EXPECT_EQ(Events("player_collect_map_bag").size(), 2u);
}

// The 6 rounds in the box join the 2 already counted, giving 8. No inventory entry is made and no
// pick-up event is sent.
TEST_F(PlayerActionsTest, AmmunitionGoesToItsCounterOnly) {
    auto& ammo = gm->PlayerProfile()->ammoProfile;
    ammo.SetAmmo(::AmmoType::Shotgun_Ammo, 2);
    Item* box = Highlight(Spawn(G::ShotGun_Ammo));
    player->LootItem();
    EXPECT_EQ(ammo.GetAmmo(::AmmoType::Shotgun_Ammo), 8);
    EXPECT_TRUE(inventory->Inventory.empty());
    EXPECT_TRUE(Events("player_collect_map_other").empty());
    EXPECT_TRUE(sight->_itemsInRange.empty());
    EXPECT_FALSE(box->gameObject()->activeSelf());
}

TEST_F(PlayerActionsTest, FoodGoesIntoAHandThatHoldsNoBagItem) {
    Highlight(Spawn(G::Apple));
    player->LootItem();
    EXPECT_EQ(player->currItemRH, G::Axe_1);  // the axe stays in hand
    // Puts a log in the hand without adding one to the inventory. A hand like this is free for new
    // food, whereas the axe, which the player does own, stayed in place above.
    player->CustomItemOnRightHand(T::Fuel, G::Log);
    Highlight(Spawn(G::Berry));
    player->LootItem();
    EXPECT_EQ(player->currItemRH, G::Berry);
    Highlight(Spawn(G::Key));
    player->LootItem();
    EXPECT_EQ(player->KeyNumber, 1);
    // The loot does not take a key into hand; the quick bar does, the hand holding only food.
    EXPECT_EQ(player->currItemRH, G::Key);
}

// A meal has two separate ends: hunger rises through a short tween, and the unit leaves the
// inventory only after the clip's consume event. The second call changes nothing because a meal is
// already running, so 50 becomes 70 and not 90.
TEST_F(PlayerActionsTest, EatingTwiceEatsOnceAndTheUnitGoesWithTheClip) {
    inventory->AddItem(Entry(T::Food, G::Apple, 2));
    stats->_hungerPoint = 50;
    player->EatFood(G::Apple);
    player->EatFood(G::Apple);
    RunFor(0.35);
    EXPECT_FLOAT_EQ(stats->_hungerPoint, 70);
    EXPECT_FALSE(stats->eating);
    EXPECT_EQ(inventory->GetCount(G::Apple), 2);  // not before the consume event
    // Clearing this flag is the signal; the unit is taken on the next frame, which brings the
    // count from 2 to 1.
    player->eating = false;                       // the clip's consume event
    Step();
    EXPECT_EQ(inventory->GetCount(G::Apple), 1);
    // Until this flag is cleared too, the next meal would be refused.
    action->_IsEating = false;  // the clip's end event
    // 95 + 20 would be 115, so the result has to be cut to 100.
    stats->_hungerPoint = 95;
    player->EatFood(G::Apple);
    RunFor(0.35);
    EXPECT_FLOAT_EQ(stats->_hungerPoint, 100);  // capped at the maximum
    // A meal cut short (death) still takes its unit and frees eating.
    player->Die();
    EXPECT_FALSE(player->eating);
    EXPECT_FALSE(action->_IsEating);
    EXPECT_EQ(inventory->GetCount(G::Apple), 0);
    Step(3);
    EXPECT_EQ(inventory->GetCount(G::Apple), 0);
    // A food without a row does nothing.
    player->EatFood(G::Carrot);
    // The carrot has a template but no row in the food table, so no meal may start, or the eating
    // flag would stay set.
    EXPECT_FALSE(player->eating);
    EXPECT_TRUE(logs.Contains("Food is null"));
}

// Hunger falls from 6 to 5 in the first second and the warning starts. The berry brings it to 15,
// above ten, which stops the warning as soon as the meal begins. One second later it is 14, which
// is below twenty, so the regular check starts the warning again.
TEST_F(PlayerActionsTest, AMealAboveTenStopsTheHungerWarningUntilTheNextTickAtTwenty) {
    inventory->AddItem(Entry(T::Food, G::Berry, 1));
    stats->_hungerPoint = 6;
    auto tick = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            // Four steps of 0.25 add up to exactly one second with no rounding, so each group of
            // four gives one hunger step.
            Step(1, 0.25f);
            stats->UpdateState();
        }
    };
    tick(4);
    EXPECT_TRUE(ui->hungryWarningPanel->isHungry);
    player->EatFood(G::Berry);
    EXPECT_FALSE(ui->hungryWarningPanel->isHungry);
    tick(2);  // the clock waits while the meal's tween runs
    EXPECT_FLOAT_EQ(stats->_hungerPoint, 15);
    // Whatever the clock had gathered is dropped, so that the next four steps make one full
    // second.
    stats->_timer = 0;
    tick(4);
    EXPECT_FLOAT_EQ(stats->_hungerPoint, 14);
    EXPECT_TRUE(ui->hungryWarningPanel->isHungry);
}

// The harm of 30 is spread over the tween, and death is decided only at its end: with 30 HP the
// player is still alive at 0.25 seconds and dead at 0.35.
TEST_F(PlayerActionsTest, RawMeatHurtsAndKillsOnceAtTheEndOfItsTween) {
    inventory->AddItem(Entry(T::Food, G::Steak, 3));
    stats->SetHP(50);
    player->EatFood(G::Steak);
    RunFor(0.35);
    EXPECT_FLOAT_EQ(stats->HP(), 20);
    EXPECT_EQ(Banner(), "Eating raw meat is harmful!");
    EXPECT_EQ(player->dieCalls, 0);
    auto endMeal = [&] {  // the clip's consume and end events
        player->eating = false;
        Step();
        action->_IsEating = false;
    };
    endMeal();
    // A bite during the meal counts on top of the harm.
    stats->SetHP(50);
    // The bite takes 5 and the meal 30, so 50 ends at 15. A tween that wrote absolute values
    // toward 20 would wipe out the bite.
    player->EatFood(G::Steak);
    RunFor(0.15);
    player->TakeDamage(5, EnemyID::Wolf);
    RunFor(0.2);
    EXPECT_FLOAT_EQ(stats->HP(), 15);
    endMeal();
    stats->SetHP(30);
    player->EatFood(G::Steak);
    RunFor(0.25);
    EXPECT_EQ(player->dieCalls, 0);
    RunFor(0.1);
    EXPECT_FLOAT_EQ(stats->HP(), 0);
    EXPECT_EQ(player->dieCalls, 1);
    // Already dead: no second death.
    player->EatFood(G::Steak);
    RunFor(0.5);
    EXPECT_EQ(player->dieCalls, 1);
}

// The bite of 60 kills at 0.1 seconds, while the meal's tween is still running. The rest of the
// meal must neither change the HP of a dead player nor cause a second death or the raw meat
// banner.
TEST_F(PlayerActionsTest, AKillingBlowDuringTheMealLeavesTheDeadAtZeroWithoutTheWarning) {
    inventory->AddItem(Entry(T::Food, G::Steak, 1));
    stats->SetHP(50);
    player->EatFood(G::Steak);
    RunFor(0.1);
    player->TakeDamage(60, EnemyID::Wolf);
    ASSERT_TRUE(player->IsDead());
    RunFor(0.5);
    EXPECT_FLOAT_EQ(stats->HP(), 0);
    EXPECT_NE(Banner(), "Eating raw meat is harmful!");
    EXPECT_EQ(player->dieCalls, 1);
    EXPECT_EQ(inventory->GetCount(G::Steak), 0) << "the meal cut short took its unit";
}

// None of these units is in the inventory, so each action has to stop before its effect: no
// healing, no event or experience, nothing thrown.
TEST_F(PlayerActionsTest, HealFeedAndCookNeedTheirUnit) {
    stats->SetHP(50);
    player->ButtonHeal(G::Bandage);
    EXPECT_FALSE(stats->IsHealing);
    RunFor(0.6);
    EXPECT_FLOAT_EQ(stats->HP(), 50);
    player->AddFuel(G::Log);
    EXPECT_TRUE(fire.heard.empty());
    EXPECT_EQ(hub->playerLevel->CurrentXP, 0);
    // The fire is made to burn, so the missing steak is the only reason left for the refusal.
    campfire->campfireExperience = 50;
    player->CookFood(G::Steak);
    EXPECT_FALSE(action->_IsPutItem) << "nothing thrown";
}

// One call uses one chair, raises one event and then grants the 15 experience of the wood row. An
// identifier that is not a fuel raises nothing.
TEST_F(PlayerActionsTest, FeedingTheFireConsumesRaisesOnceThenGrantsExperience) {
    inventory->AddItem(Entry(T::Fuel, G::OldChair, 2));
    player->AddFuel(G::OldChair);
    EXPECT_EQ(fire.heard, std::vector<FuelID>{FuelID::OldChair});
    EXPECT_EQ(inventory->GetCount(G::OldChair), 1);
    EXPECT_EQ(hub->playerLevel->CurrentXP, 15);  // a chair burns as wood
    EXPECT_TRUE(action->_IsPutItem);
    player->AddFuel(G::Apple);  // not a fuel
    EXPECT_EQ(fire.heard.size(), 1u);
}

TEST_F(PlayerActionsTest, CookingNeedsABurningFireAndThrowsOutOneCookedSteak) {
    inventory->AddItem(Entry(T::Food, G::Steak, 2));
    // With no experience the fire counts as out, so cooking must refuse before it uses a steak:
    // both are still there afterwards.
    campfire->campfireExperience = 0;
    player->CookFood(G::Steak);
    EXPECT_EQ(Banner(), "Start the fire first!");
    EXPECT_EQ(inventory->GetCount(G::Steak), 2);
    player->CookFood(G::Apple);  // no cooked product either way
    campfire->campfireExperience = 50;
    // Tried with the fire out and again with it burning, because the apple has no cooked product
    // and must do nothing in either case.
    player->CookFood(G::Apple);
    EXPECT_EQ(inventory->GetCount(G::Apple), 0);
    player->CookFood(G::Steak);
    EXPECT_EQ(inventory->GetCount(G::Steak), 1);
    // Counts only foods active in the scene, which leaves out objects that are switched off, such
    // as those resting in a pool.
    auto cooked = [] {
        int n = 0;
        for (::Food* f : engine::FindObjectsOfType<::Food>())
            if (f->foodID == FoodID::CookedSteak && f->gameObject()->activeInHierarchy()) ++n;
        return n;
    };
    // The cooked steak appears between 0.5 and 0.65 seconds after the throw, so the two checks
    // bracket that delay.
    RunFor(0.5);
    EXPECT_EQ(cooked(), 0);
    RunFor(0.15);
    EXPECT_EQ(cooked(), 1);
    // The raw steak thrown into the fire must be gone by then, or cooking would leave two pieces
    // of food behind.
    for (::Food* f : engine::FindObjectsOfType<::Food>()) {
        if (f->foodID == FoodID::Steak) {
            EXPECT_FALSE(f->gameObject()->activeInHierarchy());
        }
    }
}

// The second press falls into the running heal, so one bandage is used and 50 HP becomes 80, not
// 110.
TEST_F(PlayerActionsTest, HealExtractAndThrow) {
    inventory->AddItem(Entry(T::Other, G::Bandage, 2));
    stats->SetHP(50);
    player->ButtonHeal(G::Bandage);
    player->ButtonHeal(G::Bandage);  // ignored while healing
    EXPECT_EQ(inventory->GetCount(G::Bandage), 1);
    RunFor(0.6);
    EXPECT_FLOAT_EQ(stats->HP(), 80);
    inventory->AddItem(Entry(T::Trading, G::Bolt, 1));
    // Extract takes no argument and works on whatever the right hand holds, so the bolt has to be
    // put there first.
    player->CustomItemOnRightHand(T::Trading, G::Bolt);
    player->Extract();
    EXPECT_EQ(inventory->GetCount(G::Bolt), 0);
    EXPECT_EQ(craftHandle->lastExtracted, G::Bolt);
    // Without a body it is only placed in front of the player.
    auto* plain = GameObject::Create("Plain")->AddComponent<::OtherItem>();
    player->ThrowItem(plain);
    EXPECT_EQ(plain->transform()->position(), player->transform()->position() + Vector3(0, 1.5f, 0.5f));
    // A null item must simply be ignored; the test passes if the call returns.
    player->ThrowItem(nullptr);
}

// The arrow follows the state of the rescue: it stays hidden while there is no kid to find, points
// at the kid once there is one, and turns to the campfire when the kid starts to follow.
TEST_F(PlayerActionsTest, RescueAndTheGuideArrow) {
    player->RecuseKid();  // no kid in reach
    EXPECT_FALSE(player->IsRecusingKid);
    player->FindTheKid();  // none left to find
    EXPECT_FALSE(player->_scrollingArrow->gameObject()->activeSelf());
    auto* kid = GameObject::Create("Kid")->AddComponent<Kid>();
    kid->type = KidType::Koala;
    kid->outLine = kid->gameObject()->AddComponent<Outline>();
    hub->kidManager->_kids = {kid};
    player->FindTheKid();
    EXPECT_TRUE(player->_scrollingArrow->gameObject()->activeSelf());
    EXPECT_EQ(player->_scrollingArrow->target.get(), kid->transform());
    // Sets the kid in reach by hand. Without it the rescue does nothing, as the first call in this
    // test shows.
    player->_currentKid = kid;
    player->RecuseKid();
    EXPECT_TRUE(player->IsRecusingKid);
    EXPECT_TRUE(kid->_isRescued);
    EXPECT_TRUE(kid->states().IsCurrent<KidFollowState>());
    EXPECT_FALSE(kid->outLine->enabled());
    EXPECT_EQ(player->_scrollingArrow->target.get(), campfire->transform());
    EXPECT_EQ(hub->kidManager->_rescuedKids, std::vector<int>{static_cast<int>(KidType::Koala)});
    auto events = Events("kid_save");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].parameters, (std::vector<engine::AnalyticsParameter>{{"saved_kid", "Koala"}}));
    // The rescued mark on the kid blocks a repeat, so the event count must stay at one.
    player->RecuseKid();  // already rescued
    EXPECT_EQ(Events("kid_save").size(), 1u);
}

}  // namespace
