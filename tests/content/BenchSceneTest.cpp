// The crafting bench, its craft screen, the crate's shop and the Christmas spot on the game scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/DebugMenu.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/InputInjector.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Screen.h"
#include "engine/services/AnalyticsSdk.h"
#include "engine/storage/MemoryPreferencesStore.h"
#include "game/core/Item/TradingItem.h"
#include "game/core/Managers/GameManager.h"
#include "game/player/CharacterController/PlayerCraftHandle.h"
#include "game/player/CharacterController/pThirdPersonAction.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "game/world/CraftBench/Craft_Bench.h"
#include "game/world/NoelEvent/NoelEventManager.h"
#include "game/world/NoelEvent/PresentNoel.h"
#include "packages/core/EventManager/EventManager.h"
#include "tests/content/GameSceneFixture.h"
#include "tests/content/LayoutCheck.h"
#include "tools/Debug/DebugMenuOptions.h"

namespace {

using engine::KeyCode;
using engine::PlayerPrefs;
using engine::Vector3;

// Logs 14, bolts 4, sheet metal 1 and a broken radio; slot 3 of the quick bar holds the radio.
constexpr const char* kCarried =
    R"({"SlotNumber":40,"SlotBonus":0,"Inventory":[{"itemType":2,"itemID":22,"number":14},)"
    R"({"itemType":3,"itemID":26,"number":4},{"itemType":3,"itemID":27,"number":1},)"
    R"({"itemType":3,"itemID":29,"number":1}],"Weapon":[{"itemType":0,"itemID":0,"number":16}],"Contruction":[]})";
// Counted from zero, position 2 holds 29, the itemID of the last Inventory stack in kCarried. The
// key test presses Alpha3 and expects the radio in hand, so the two strings must change together.
constexpr const char* kBar = R"({"slotIDs":[0,43,29,43,43,43,43]})";

// Shared ground for the bench tests. The constructor stores the preferences, a test may add its
// own, then it calls StartGame() and only after that uses the accessors, which go through hub and
// the UI singleton. The helpers drive the game by key presses, teleports and direct calls, and
// read results back from preferences, analytics events and live objects.
class BenchSceneTest : public testsupport::GameSceneFixture {
protected:
    // Runs before the test body, so these preferences are in place when the body calls
    // StartGame().
    BenchSceneTest() {
        PlayerPrefs::SetString("st", testsupport::kHardyStats);
        PlayerPrefs::SetInt("choosed_skin", 1);
    }
    // The resolution is static engine state. The layout test changes it, and without this reset
    // the next test in the same process would start at 2560x1080.
    ~BenchSceneTest() override { engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight); }

    // The four accessors hand out plain pointers that the scene's objects own. They look the
    // object up on each call, so nothing is cached across a scene start.
    UIMainManager* Root() const { return UIMainManager::Instance(); }
    CraftPanel* Panel() const { return Root()->craftPanel.get(); }
    Craft_Bench* Bench() const { return hub->craftBench.get(); }
    PlayerInventory* Inventory() const { return hub->PlayerInventory(); }
    // One step runs with the key held, so the game sees the press, and the remaining time runs
    // with it released. The length of `after` decides which moment a test sees: 0.05 looks at the
    // state before a delayed effect, 3.0 lets a whole extraction finish.
    void Key(KeyCode key, double after = 0.3) {
        engine::InputInjector::PressKey(key);
        Step();
        engine::InputInjector::ReleaseKey(key);
        RunFor(after, 0.05f);
    }
    // The offset is along the world's axes and does not follow the bench's rotation. The half
    // second gives the bench's proximity check time to notice the player.
    void AtBench() { Teleport(Bench()->transform()->position() + Vector3(-1.5f, 0.1f, -1.2f), 0.5); }
    // Gives the inventory exactly these stacks.
    void Carry(std::initializer_list<std::pair<GlobalItemID, int>> stacks) {
        // Only the ids listed here are cleared. A test that carries another material must add its
        // id to this list, or what was left from before stays in the inventory beside the new
        // stack.
        for (auto id : {GlobalItemID::Log, GlobalItemID::Bolt, GlobalItemID::SheetMetal, GlobalItemID::BrokenEngine,
                        GlobalItemID::Cultist_Gem, GlobalItemID::Carrot, GlobalItemID::Christmast_Ball})
            if (auto entry = Inventory()->GetItemByID(id)) Inventory()->RemoveItem(entry);
        for (const auto& [id, count] : stacks)
            Inventory()->AddItemMore(id, IdConverter::GetItemType(id), count);
    }
    // Selects through the slot itself, so the panel updates as it does for a chosen row. The
    // ASSERT only leaves this helper, not the calling test: with no matching slot the failure is
    // recorded and the test goes on with the former selection.
    void Select(ProductID id) {
        for (const auto& slot : Panel()->allSlot)
            if (slot && slot->tempProduct.productID == id) slot->Selected();
        ASSERT_EQ(Panel()->currentProductID, id);
    }
    // The sprite's name is how the tests read the button's state: ui_button_Green when the
    // selected product can be made, ui_button_Gray when it cannot.
    std::string CraftSprite() const { return Panel()->CraftBtn->GetComponent<engine::Image>()->sprite(); }
    // The count runs on from earlier writes, so callers take a reading first and compare the
    // difference. The reference cast throws std::bad_cast if the store in use is not the in-memory
    // one.
    int Flushes() const { return dynamic_cast<engine::MemoryPreferencesStore&>(PlayerPrefs::Store()).flushCount(); }
    // Counts the craft_item events whose first parameter equals the given family, such as "Weapon"
    // or "Bag". Events without parameters are skipped before index 0 is read. The tests compare
    // with absolute numbers, so the event list must hold no such events when a test begins.
    int Crafted(const std::string& what) const {
        int n = 0;
        for (const auto& e : engine::AnalyticsSdk::events())
            if (e.name == "craft_item" && !e.parameters.empty() && e.parameters[0].value == engine::AnalyticsParameter::Value(what)) ++n;
        return n;
    }
    // The crafted count of a construction in "mQty" (pairs of product and count).
    static int Counted(ProductID id) {
        // Splits the text at its commas and then walks it in pairs. With "7,2,9,1" the list is 7,
        // 2, 9, 1, so product 9 gives 1 and product 8 gives 0. An empty text skips the loop and
        // gives 0 as well. A piece that is not a number makes std::stoi throw.
        const std::string text = PlayerPrefs::GetString("mQty");
        std::vector<int> v;
        std::size_t at = 0;
        while (at < text.size()) {
            const std::size_t comma = text.find(',', at);
            v.push_back(std::stoi(text.substr(at, comma == std::string::npos ? std::string::npos : comma - at)));
            if (comma == std::string::npos) break;
            at = comma + 1;
        }
        // The bound i + 1 < size leaves out a last value without a partner, so v[i + 1] stays
        // inside the list.
        for (std::size_t i = 0; i + 1 < v.size(); i += 2)
            if (v[i] == static_cast<int>(id)) return v[i + 1];
        return 0;
    }
    // Takes only objects that are active at the moment of the call. The pointers are not owned, so
    // callers fetch a new list after frames have run and do not keep an old one to dereference.
    template <class T>
    std::vector<T*> Active() const {
        std::vector<T*> out;
        for (T* t : engine::FindObjectsOfType<T>())
            if (t->gameObject()->activeInHierarchy()) out.push_back(t);
        return out;
    }

    // As a member it exists from before the test body until the fixture is destroyed, which spans
    // the DebugMenu::Press calls of the two Christmas users.
    DebugMenuOptions options;
};

// Walk in, C, the next bench level, Return; Down to the torch, Return; V a broken radio and loot
// its bolts; at the crate E, 1.
TEST_F(BenchSceneTest, APlayerCraftsExtractsAndBuysAmmunitionByKeys) {
    // Written before StartGame() so that the scene starts from them. P_I is read again at the end
    // of the test, which then shows what the game itself saved.
    PlayerPrefs::SetString("P_I", kCarried);
    PlayerPrefs::SetString("Q_b", kBar);
    PlayerPrefs::SetString("PdM", "57,300,0,-900,0");
    ASSERT_TRUE(StartGame());
    EXPECT_EQ(Bench()->currentLevel, 1);
    AtBench();
    ASSERT_TRUE(hub->_pThirdPersonController->_craftHandle->Crafting);
    ASSERT_TRUE(Root()->inGamePanel->btnCraft->gameObject()->activeSelf());

    // The screen's keys wait for the screen.
    Key(KeyCode::DownArrow);
    Key(KeyCode::Return);
    // Neither key acted on the closed screen: Down left the selection on its starting product, and
    // Return spent none of the 14 logs.
    EXPECT_EQ(Panel()->currentProductID, ProductID::Crafting_Bench_2);
    EXPECT_EQ(Inventory()->GetCount(GlobalItemID::Log), 14);
    Key(KeyCode::C);
    ASSERT_TRUE(Panel()->IsVisible());
    EXPECT_FALSE(Root()->inGamePanel->IsVisible()) << "the screen takes the display";
    EXPECT_EQ(Panel()->currentProductID, ProductID::Crafting_Bench_2);
    EXPECT_EQ(CraftSprite(), "ui_button_Green");
    // Only 0.05 s pass after the key, well inside the 0.5 s delay of the upgrade. The saved level
    // is therefore checked before the bench itself has risen, and the longer run below brings the
    // level to 2.
    Key(KeyCode::Return, 0.05);
    EXPECT_EQ(PlayerPrefs::GetInt("CrB"), 2) << "saved with the craft";
    EXPECT_FALSE(Panel()->IsVisible());
    RunFor(0.8, 0.05f);
    EXPECT_EQ(Bench()->currentLevel, 2);
    EXPECT_TRUE(Root()->inGamePanel->IsVisible());

    Key(KeyCode::C);
    ASSERT_TRUE(Panel()->IsVisible());
    EXPECT_EQ(Panel()->currentProductID, ProductID::Crafting_Bench_2) << "the selection is kept";
    EXPECT_EQ(CraftSprite(), "ui_button_Gray") << "built already";
    Key(KeyCode::DownArrow);
    EXPECT_EQ(Panel()->currentProductID, ProductID::Torch);
    // The carried logs are exactly enough: 14 less 10 for the bench level leaves 4, and the torch
    // takes those 4. The saved inventory at the end relies on this when it expects no logs.
    Key(KeyCode::Return);
    EXPECT_EQ(Inventory()->GetCountContruction(GlobalItemID::Torch), 1);
    EXPECT_EQ(Crafted("Crafting"), 1);
    Key(KeyCode::Escape);
    EXPECT_FALSE(Panel()->IsVisible());
    EXPECT_FALSE(Root()->settingPanel->IsVisible()) << "one Esc closes the screen and opens nothing";

    // The radio in hand, thrown on the bench: four bolts land in front of it.
    Key(KeyCode::Alpha3);
    ASSERT_EQ(hub->_pThirdPersonController->currItemRH, GlobalItemID::BrokenRadio);
    ASSERT_TRUE(Root()->inGamePanel->btnExtract->gameObject()->activeSelf());
    // Parts leave the bench 0.5 s apart, so the four bolts appear within about 1.5 s. The rest of
    // the 3 s lets the last one land before the looting starts.
    Key(KeyCode::V, 3.0);
    EXPECT_EQ(Inventory()->GetCount(GlobalItemID::BrokenRadio), 0);
    // Each try stands the player beside one bolt near the product point and presses E once. The
    // limit of 12 keeps the test from hanging when a bolt cannot be picked up, and the expectation
    // after the loop then reports it. The 1.5 radius leaves out bolts that lie elsewhere in the
    // scene.
    for (int i = 0; i < 12 && Inventory()->GetCount(GlobalItemID::Bolt) < 4; ++i) {
        for (TradingItem* t : Active<TradingItem>())
            if (t->tradingItemID == TradingItemID::Bolt &&
                (t->transform()->position() - Bench()->productPoint->position()).magnitude() < 1.5f) {
                Teleport(t->transform()->position() + Vector3(0, 0.1f, -0.7f), 0.3);
                // Teleport runs frames, so the list being walked may be out of date by now. The
                // next try fetches a new one.
                break;
            }
        Key(KeyCode::E, 0.25);
    }
    EXPECT_EQ(Inventory()->GetCount(GlobalItemID::Bolt), 4);

    // At the crate: E opens the shop, 1 buys revolver rounds and leaves the hand as it was.
    Teleport(Vector3(3, 0.1f, -7.6f), 0.5);
    ASSERT_TRUE(Root()->inGamePanel->btnBuyAmmo->gameObject()->activeSelf());
    Key(KeyCode::E);
    ASSERT_TRUE(Root()->ammoCratePanel->IsVisible());
    EXPECT_TRUE(Root()->inGamePanel->IsVisible()) << "the shop keeps the display";
    // The number keys also choose quick bar slots, as Alpha3 did above. The hand is remembered to
    // show that the open shop takes Alpha1 for itself.
    const GlobalItemID hand = hub->_pThirdPersonController->currItemRH;
    Key(KeyCode::Alpha1);
    EXPECT_EQ(PlayerPrefs::GetInt("revolver_ammo"), 12);
    EXPECT_EQ(hub->_pThirdPersonController->currItemRH, hand);
    Key(KeyCode::Escape);
    EXPECT_FALSE(Root()->ammoCratePanel->IsVisible());

    // Parsed from the saved text and not from the live inventory, so these checks cover what a
    // later start would load. at() throws on a missing key, which fails the test instead of
    // passing unnoticed.
    const nlohmann::json carried = nlohmann::json::parse(PlayerPrefs::GetString("P_I"));
    for (const auto& e : carried.at("Inventory")) EXPECT_NE(e.at("itemID"), 22) << "the logs are spent";
    // This has to be an ASSERT: indexing element 0 of an empty const array below would be
    // undefined behaviour.
    ASSERT_EQ(carried.at("Contruction").size(), 1u);
    EXPECT_EQ(carried["Contruction"][0].at("itemID"), 59);
    EXPECT_EQ(carried["Contruction"][0].at("number"), 1);
    EXPECT_EQ(Counted(ProductID::Torch), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("CrB"), 2);
}

// Follows an upgrade through three separate moments: the preference is written at once,
// currentLevel rises after a real-time delay, and the models change only when game time runs. The
// second half checks what UpgradeBench() does with its level argument.
TEST_F(BenchSceneTest, TheBenchRisesOneLevelPerCraftAfterItsDelay) {
    ASSERT_TRUE(StartGame());
    Craft_Bench* bench = Bench();
    // One model per level, so level n shows levelObjects[n - 1].
    ASSERT_EQ(bench->levelObjects.size(), 5u);
    EXPECT_TRUE(bench->levelObjects[0]->activeSelf());
    Root()->craftPanel->Show();
    RunFor(0.3, 0.05f);

    // At time scale 0: saved at the craft, the level after 0.5 s of real time, the models once
    // time runs again. A second craft within the delay is refused.
    Carry({{GlobalItemID::Log, 20}, {GlobalItemID::Bolt, 6}});
    Select(ProductID::Crafting_Bench_2);
    engine::Time::SetTimeScale(0);
    // Read after Select(), so that only writes made by Craft() fall into the difference.
    const int flushes = Flushes();
    Panel()->Craft();
    EXPECT_EQ(Flushes(), flushes + 1) << "one flush for the whole craft";
    EXPECT_EQ(PlayerPrefs::GetInt("CrB"), 2);
    EXPECT_EQ(bench->currentLevel, 1);
    // The bench still reports level 1 here, so the level alone would allow this craft. The refusal
    // has to come from the upgrade already under way: 20 logs less 10 leaves 10, and a second
    // payment would leave none.
    Panel()->Craft();
    EXPECT_EQ(Inventory()->GetCount(GlobalItemID::Log), 10) << "paid once";
    // 0.6 s is just past the 0.5 s delay. The time scale is still 0, so a delay counted in scaled
    // time would leave the bench at level 1.
    RunFor(0.6, 0.05f);
    EXPECT_EQ(bench->currentLevel, 2);
    EXPECT_TRUE(bench->levelObjects[0]->activeSelf()) << "the models wait for time";
    engine::Time::SetTimeScale(1);
    RunFor(1.0, 0.05f);
    EXPECT_FALSE(bench->levelObjects[0]->activeSelf());
    EXPECT_TRUE(bench->levelObjects[1]->activeSelf());
    // The swap is animated, so the scale is compared with a tolerance once the animation has had
    // its second to end.
    EXPECT_NEAR(bench->levelObjects[1]->transform()->localScale().x, 1.0f, 1e-3f);
    EXPECT_EQ(PlayerPrefs::GetInt("CrB"), 2);

    // The level argument only guards: level 4 asked at 2 gives 3; the top ignores more.
    bench->UpgradeBench(4);
    RunFor(1.5, 0.05f);
    EXPECT_EQ(bench->currentLevel, 3);
    // Sets the level directly, without the upgrade's save or model change. The screen is then
    // opened because a successful upgrade closes it, which makes a screen that stays open the sign
    // that the call was ignored.
    bench->currentLevel = 5;
    Root()->craftPanel->Show();
    RunFor(0.3, 0.05f);
    bench->UpgradeBench(5);
    EXPECT_TRUE(Panel()->IsVisible()) << "no hide at the top";
    RunFor(1.0, 0.05f);
    EXPECT_EQ(bench->currentLevel, 5);
}

// Runs all product families in one scene, and the order matters: the large stock pays for the
// bench, weapon and bag checks, then Carry() cuts it to the price of a single torch. That torch
// stays selected for the visibility checks at the end.
TEST_F(BenchSceneTest, TheCraftScreenTellsWhatCanBeMadeAndMakesEachFamily) {
    ASSERT_TRUE(StartGame());
    Root()->craftPanel->Show();
    RunFor(0.3, 0.05f);
    // Bench products: built levels never, the next levels when paid for and reached.
    Carry({{GlobalItemID::Log, 60}, {GlobalItemID::Bolt, 20}, {GlobalItemID::SheetMetal, 20},
           {GlobalItemID::BrokenEngine, 3}, {GlobalItemID::Cultist_Gem, 3}});
    // With level 3 set directly, levels 2 and 3 count as built, 4 is next, and 5 is refused for
    // want of level 4 although the materials would pay for it.
    Bench()->currentLevel = 3;
    struct Case {
        ProductID id;
        bool craftable;
    } cases[] = {{ProductID::Crafting_Bench_2, false}, {ProductID::Crafting_Bench_3, false},
                 {ProductID::Crafting_Bench_4, true}, {ProductID::Crafting_Bench_5, false}};
    for (const Case& c : cases) {
        Select(c.id);
        EXPECT_EQ(Panel()->CheckCanCraft(), c.craftable) << ToString(c.id);
    }
    // The longest recipe shows every material.
    Select(ProductID::Crafting_Bench_5);
    ASSERT_EQ(Panel()->requireMat.size(), 4u);
    for (const auto& row : Panel()->requireMat) EXPECT_TRUE(row->gameObject()->activeSelf());
    // The text is the amount held over the amount needed: three are carried and three are asked
    // for.
    EXPECT_EQ(Panel()->requireMat[3]->qty->text(), "3/3");
    EXPECT_TRUE(Panel()->Alert->gameObject()->activeSelf()) << "needs level 4";
    EXPECT_EQ(Panel()->Alert->text(), "REQUIRE CRAFTING BENCH LV.4");
    // A material without a construction of its name has no description.
    Select(ProductID::Farm_Plot);
    EXPECT_EQ(Panel()->requireMat[0]->toolTip_Text->text(), "Wood for the fire and for building.");
    EXPECT_EQ(Panel()->requireMat[1]->toolTip_Text->text(), "");
    EXPECT_EQ(Panel()->requireMat[1]->qty->color(), engine::Color(1, 0, 0, 1));
    EXPECT_FALSE(Panel()->requireMat[2]->gameObject()->activeSelf());

    // A weapon and a bag fall from 5 above and 5 along the world's z, whatever the bench's turn.
    Bench()->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    const Vector3 drop = Bench()->transform()->position() + Vector3(0, 5, 5);
    // Compares each axis on its own within 0.001. That only works because no frame runs between
    // the craft and the check, so gravity has not yet moved the item from its start height.
    auto near = [&](Item* item) {
        const Vector3 p = item->transform()->position();
        return std::abs(p.x - drop.x) < 1e-3f && std::abs(p.z - drop.z) < 1e-3f && std::abs(p.y - drop.y) < 1e-3f;
    };
    for (ProductID id : {ProductID::Axe_1, ProductID::Pouch_I}) {
        // Rebuilt for each product. Both fall from the same point, so without the new set the axe
        // could be counted again in the bag's turn.
        std::set<Item*> before;
        for (Item* i : Active<Item>()) before.insert(i);
        Select(id);
        ASSERT_TRUE(Panel()->CheckCanCraft()) << ToString(id);
        Panel()->Craft();
        int dropped = 0;
        for (Item* i : Active<Item>())
            if (!before.count(i) && near(i)) ++dropped;
        EXPECT_EQ(dropped, 1) << ToString(id) << " is not in the world at the drop point";
    }
    EXPECT_EQ(Crafted("Weapon"), 1);
    EXPECT_EQ(Crafted("Bag"), 1);

    // A construction: into the list, counted, one flush; the button greys when the materials end.
    Carry({{GlobalItemID::Log, 4}, {GlobalItemID::Bolt, 1}});
    Select(ProductID::Torch);
    EXPECT_EQ(CraftSprite(), "ui_button_Green");
    const int flushes = Flushes();
    Panel()->Craft();
    EXPECT_EQ(Flushes(), flushes + 1);
    EXPECT_EQ(Inventory()->GetCountContruction(GlobalItemID::Torch), 1);
    EXPECT_EQ(Crafted("Crafting"), 1);
    EXPECT_EQ(Counted(ProductID::Torch), 1);
    // The four carried logs paid for one torch that needs four, so 0 of 4 remain and the button
    // turns grey without a new selection.
    EXPECT_EQ(Panel()->requireMat[0]->qty->text(), "0/4");
    EXPECT_EQ(CraftSprite(), "ui_button_Gray");
    // Calls Craft() directly and so passes by the button. The refusal must come from Craft()
    // itself.
    Panel()->Craft();
    EXPECT_EQ(Inventory()->GetCountContruction(GlobalItemID::Torch), 1) << "a grey button does nothing";

    // Closed, the display comes back; not while a cutscene runs, nor over death.
    Panel()->Hide();
    RunFor(0.3, 0.05f);
    EXPECT_TRUE(Root()->inGamePanel->IsVisible());
    Panel()->Show();
    RunFor(0.3, 0.05f);
    EXPECT_EQ(Panel()->currentProductID, ProductID::Torch) << "a reopen keeps the selection";
    Root()->cutsceneIsRunning = true;
    Panel()->Hide();
    RunFor(0.3, 0.05f);
    EXPECT_FALSE(Root()->inGamePanel->IsVisible());
    // Cleared before the death case, so that there only _IsDie can keep the in-game display away.
    Root()->cutsceneIsRunning = false;
    Panel()->Show();
    RunFor(0.3, 0.05f);
    hub->_pThirdPersonController->_pThirdPersonAction->_IsDie = true;
    Panel()->Hide();
    RunFor(0.3, 0.05f);
    EXPECT_FALSE(Root()->inGamePanel->IsVisible());
    hub->_pThirdPersonController->_pThirdPersonAction->_IsDie = false;
}

// Throws two goods in quick succession and samples the scene every 0.05 s, noting when each new
// part appears and where it comes down. From that it checks that the second throw waits its turn,
// that parts come 0.5 s apart, and that they end at rest close to the product point.
TEST_F(BenchSceneTest, ThrownGoodsComeBackAsPartsOneThrowAfterAnother) {
    ASSERT_TRUE(StartGame());
    // A fixed seed makes the random draws, and with them the landing points, the same in every
    // run.
    engine::Random::InitState(7);
    Craft_Bench* bench = Bench();
    // Parts already lying in the scene are remembered by address so that sample() and parts()
    // count only what the bench throws.
    std::set<TradingItem*> old;
    for (TradingItem* t : Active<TradingItem>()) old.insert(t);
    // One thrown part as the sampling saw it. landing has a meaning only once landed is true.
    struct Part {
        TradingItem* item;
        double appeared;
        bool landed = false;
        Vector3 landing;
    };
    std::vector<Part> flown;
    double now = 0;
    // The first sight of a part only records its time, and landing is looked for from the next
    // sample on. A part counts as flying while its body is kinematic. The first sample that finds
    // it non-kinematic stores the position, once, so later rolling does not change it.
    auto sample = [&] {
        for (TradingItem* t : Active<TradingItem>()) {
            if (old.count(t)) continue;
            auto it = std::find_if(flown.begin(), flown.end(), [&](const Part& p) { return p.item == t; });
            if (it == flown.end()) {
                flown.push_back({t, now});
                continue;
            }
            if (!it->landed && !t->itemRb->isKinematic()) {
                it->landed = true;
                it->landing = t->transform()->position();
            }
        }
    };
    bench->Extract(GlobalItemID::Bolt);  // not extractable
    bench->Extract(GlobalItemID::BrokenEngine);
    // Taken before a frame has run, so a part that Extract() makes at once is recorded at time 0.
    sample();
    for (; now < 0.1; now += 0.05) {
        RunFor(0.05, 0.05f);
        sample();
    }
    // Thrown about 0.1 s after the engine, while sheets are still due at 0.5 and 1.0. The radio's
    // first bolt must wait until 1.5 and may not mix with them.
    bench->Extract(GlobalItemID::BrokenRadio);
    // The last bolt is due at 3.0, which leaves it 1.5 s to land and come to rest. now is raised
    // after sample(), so the recorded times run up to one step early.
    for (; now < 4.5; now += 0.05) {
        RunFor(0.05, 0.05f);
        sample();
    }
    // Must stop the test when it fails, since the loop below indexes flown up to 6.
    ASSERT_EQ(flown.size(), 7u) << "three sheets, then four bolts";
    // The engine's three sheets take 0 to 1.0 and the radio's four bolts 1.5 to 3.0. The tolerance
    // of 0.11 below is a little over two sampling steps.
    const double expected[] = {0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0};
    for (std::size_t i = 0; i < 7; ++i) {
        const Part& p = flown[i];
        EXPECT_EQ(p.item->tradingItemID, i < 3 ? TradingItemID::SheetMetal : TradingItemID::Bolt) << i;
        EXPECT_NEAR(p.appeared, expected[i], 0.11) << i;
        ASSERT_TRUE(p.landed) << i;
        const Vector3 d = p.landing - bench->productPoint->position();
        // The axes are checked one by one, so the allowed area is a square reaching 0.5 to each
        // side of the product point, not a circle.
        EXPECT_LE(std::abs(d.x), 0.5f + 1e-3f) << i;
        EXPECT_LE(std::abs(d.z), 0.5f + 1e-3f) << i;
        EXPECT_LT(p.item->itemRb->velocity().magnitude(), 0.2f) << i << " is not at rest";
        EXPECT_TRUE(p.item->coll->enabled()) << i << " cannot be looted";
    }
    auto parts = [&] {
        int n = 0;
        for (TradingItem* t : Active<TradingItem>())
            if (!old.count(t)) ++n;
        return n;
    };
    // A pause holds the queue.
    const int landed = parts();
    engine::Time::SetTimeScale(0);
    bench->Extract(GlobalItemID::BrokenFan);
    RunFor(0.1, 0.05f);
    // The baseline is read after 0.1 s because the first part of a throw may appear even while
    // paused. What the pause must hold back is the next one.
    const int first = parts();
    RunFor(1.5, 0.05f);
    EXPECT_EQ(parts(), first) << "nothing more while paused";
    engine::Time::SetTimeScale(1);
    RunFor(1.5, 0.05f);
    // The fan gives two parts in all, counted from before the throw, so the result is the same
    // whether or not the first came out during the pause.
    EXPECT_EQ(parts(), landed + 2);
}

// Five bolts and three sheets pay for exactly one purchase in each of the two rows: the revolver
// takes 2 bolts and the shotgun the other 3. After both, nothing is left and both buttons must be
// off.
TEST_F(BenchSceneTest, TheShopSellsForExactCostsAndRefreshesEveryRow) {
    ASSERT_TRUE(StartGame());
    AmmoCratePanel* shop = Root()->ammoCratePanel.get();
    ASSERT_EQ(shop->spawnedSlots.size(), 5u);
    AmmoBuySlot* revolver = shop->spawnedSlots[0].get();
    AmmoBuySlot* shotgun = shop->spawnedSlots[1].get();
    EXPECT_EQ(revolver->txtAmmoTypeName->text(), "Revolver Ammo");
    Carry({{GlobalItemID::Bolt, 5}, {GlobalItemID::SheetMetal, 3}});
    shop->Show();
    RunFor(0.3, 0.05f);
    EXPECT_TRUE(revolver->btnBuy->IsInteractable());
    EXPECT_TRUE(shotgun->btnBuy->IsInteractable());
    // The amount held comes first, green while it covers the need and red when it does not,
    // followed by the amount needed. So 5 of 2 is green, 3 of 3 is still green, and 0 of 3 turns
    // red below.
    EXPECT_EQ(revolver->spawnedAmmoCosts[0]->requiredAmountText->text(),
              "<color=#00FF00>5</color><color=#FFEB04>/2</color>");
    ASSERT_TRUE(revolver->btnBuy->Tap());
    EXPECT_EQ(hub->PlayerInventory()->GetCount(GlobalItemID::Bolt), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("revolver_ammo"), 12) << "saved with the purchase";
    // Bolts are shared: the other row shows what is left.
    EXPECT_EQ(shotgun->spawnedAmmoCosts[0]->requiredAmountText->text(),
              "<color=#00FF00>3</color><color=#FFEB04>/3</color>");
    ASSERT_TRUE(shotgun->btnBuy->Tap());
    EXPECT_EQ(hub->PlayerInventory()->GetCount(GlobalItemID::Bolt), 0);
    EXPECT_EQ(hub->PlayerInventory()->GetCount(GlobalItemID::SheetMetal), 0);
    EXPECT_FALSE(revolver->btnBuy->IsInteractable());
    EXPECT_FALSE(shotgun->btnBuy->IsInteractable());
    EXPECT_EQ(shotgun->spawnedAmmoCosts[0]->requiredAmountText->text(),
              "<color=#FF0000>0</color><color=#FFEB04>/3</color>");
    // A button left enabled buys nothing without the materials.
    revolver->btnBuy->SetInteractable(true);
    // Called directly with the button forced on, so the function has to check the materials
    // itself. It also switches the button off again.
    revolver->BuyAmmoFunction();
    EXPECT_EQ(PlayerPrefs::GetInt("revolver_ammo"), 12);
    EXPECT_FALSE(revolver->btnBuy->IsInteractable());
    // Materials looted while it shows refresh the rows.
    hub->PlayerInventory()->AddItemMore(GlobalItemID::Bolt, ItemType::Trading, 2);
    hub->PlayerInventory()->AddItemMore(GlobalItemID::SheetMetal, ItemType::Trading, 1);
    EXPECT_TRUE(revolver->btnBuy->IsInteractable());
}

// One scene goes through the event in order: nothing offered, the switch, the countdown, the
// trades, the warning and the way back by Esc. The later parts need the switch left on by the
// earlier ones.
TEST_F(BenchSceneTest, ChristmasTradesPresentsAndCountdown) {
    ASSERT_TRUE(StartGame());
    NoelEventManager* noel = engine::FindObjectOfType<NoelEventManager>();
    ASSERT_NE(noel, nullptr);
    NoelEventPanel* panel = Root()->noelEventPanel.get();
    EXPECT_FALSE(noel->Christmas_tree->activeSelf());
    EXPECT_FALSE(noel->col->enabled());
    for (const auto& slot : panel->slots) EXPECT_FALSE(slot->gameObject()->activeSelf()) << "no offer before a draw";

    // The present opens only with the hub's switch, and is gone 3 s later.
    PresentNoel* present = noel->Present->GetComponent<PresentNoel>();
    ChangeNoelEvent on(true);
    Ostrel::Core::EventManager::Instance().Raise(on);
    // The event was raised without changing hub->isNoelEvent, so the present must stay shut and
    // the rows hidden.
    EXPECT_FALSE(present->anim->GetBool("isOpen"));
    for (const auto& slot : panel->slots) EXPECT_FALSE(slot->gameObject()->activeSelf()) << "the record is not the switch";
    // The debug entry sets the hub's switch, and the tree, its trigger, the present and the rows
    // follow within the same call: no frame runs before the checks.
    ASSERT_TRUE(engine::DebugMenu::Press("Christmas_Mode"));
    EXPECT_TRUE(hub->isNoelEvent);
    EXPECT_TRUE(noel->Christmas_tree->activeSelf());
    EXPECT_TRUE(noel->col->enabled());
    EXPECT_TRUE(present->anim->GetBool("isOpen"));
    for (const auto& slot : panel->slots) EXPECT_TRUE(slot->gameObject()->activeSelf());
    RunFor(3.2, 0.05f);
    EXPECT_FALSE(noel->Present->activeSelf());

    // The countdown texts.
    noel->UpdateCountdownUI(125.7f);
    // 125.7 counts as 125 whole seconds, which is 2 minutes and 5 seconds. The fraction is
    // dropped, not rounded up to 6. This text leaves the minutes unpadded, while the info panel
    // writes both parts with two digits.
    EXPECT_EQ(panel->Timer->text(), "End in : 2m05s");
    EXPECT_EQ(Root()->infoPanel->CountDown->text(),
              "<color=#FFFFFF>Event starts in :</color> <color=#E9332F>02:05</color>");
    hub->isNoelEvent = false;
    // A negative time, NaN and infinity must all read 00:00. Converting NaN or infinity to an
    // integer is undefined in C++, so they have to be caught before the time is split into minutes
    // and seconds.
    for (float t : {-3.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        noel->UpdateCountdownUI(t);
        EXPECT_EQ(noel->present_Text->text(), "<color=#FFFFFF>Event starts in :</color> <color=#00FA26>00:00</color>");
    }
    // Switched on again because the trading checks below need the running event.
    hub->isNoelEvent = true;

    // Walking into the tree's trigger opens the trading screen.
    Teleport(noel->transform()->position() + Vector3(1, 0.1f, 1), 0.5);
    ASSERT_TRUE(panel->IsVisible());
    EXPECT_FALSE(Root()->inGamePanel->IsVisible());

    // The trades, one offer per case on the first row.
    TradingNoelSlot* row = panel->slots[0].get();
    PlayerInventory* inv = Inventory();
    // Kept in a named string because the case table stores only the pointer from c_str(), which
    // must stay valid while the loop runs.
    const std::string capacity = "Your inventory does not have enough capacity for this quantity.";
    struct Case {
        const char* what;
        // In each offer the fifth value is the amount given and the sixth the price in balls. The
        // torch offer with 2 and 3 adds two torches and takes the balls from 6 to 3.
        RawTradingNoel offer;
        int balls;
        int ballsAfter;
        const char* warning;
        bool success;
    } cases[] = {
        {"too few balls", {1, GlobalItemID::CookedSteak, "", ItemType::Food, 5, 5, 1}, 4, 4, "", false},
        {"stacks", {1, GlobalItemID::CookedSteak, "", ItemType::Food, 5, 5, 1}, 6, 1, "", true},
        {"a smaller bag", {1, GlobalItemID::Pouch_I, "", ItemType::Bag, 1, 2, 1}, 6, 6, "You already own this bag.", false},
        {"an owned weapon", {1, GlobalItemID::Axe_1, "", ItemType::Weapon, 1, 2, 1}, 6, 6, "You can't receive any more", false},
        {"a new weapon", {1, GlobalItemID::ForzenShuriken, "", ItemType::Weapon, 1, 2, 1}, 6, 4, "", true},
        {"the owned shuriken", {1, GlobalItemID::ForzenShuriken, "", ItemType::Weapon, 1, 2, 1}, 6, 6,
         "You can't receive any more", false},
        {"a bigger bag", {1, GlobalItemID::Backpack_II, "", ItemType::Bag, 1, 2, 1}, 6, 4, "", true},
        {"a construction", {1, GlobalItemID::Torch, "", ItemType::Product, 2, 3, 1}, 6, 3, "", true},
        {"no room", {1, GlobalItemID::Apple, "", ItemType::Food, 100, 1, 1}, 6, 6, capacity.c_str(), false},
    };
    // The cases run in order and build on each other. With 30 slots Pouch_I is refused and
    // Backpack_II still accepted, which leaves 44. The shuriken bought in the fifth case is the
    // owned one of the sixth, and the 100 apples come last, when the larger bag is already worn.
    inv->SlotNumber = 30;
    for (const Case& c : cases) {
        Carry({{GlobalItemID::Christmast_Ball, c.balls}});
        // The warning text and the success popup are cleared before each trade, since otherwise
        // the outcome of the case before could answer for this one.
        panel->Warning_txt->SetText("");
        Root()->traddingSucessPanel->Hide();
        RunFor(0.3, 0.05f);
        const int shuriken = Tarnwick::GameManager::Instance()->PlayerProfile()->ammoProfile.frozenShurikenAmmo;
        row->SetInfor(c.offer);
        row->Trading();
        EXPECT_EQ(inv->GetCount(GlobalItemID::Christmast_Ball), c.ballsAfter) << c.what;
        EXPECT_EQ(panel->Warning_txt->text(), c.warning) << c.what;
        EXPECT_EQ(Root()->traddingSucessPanel->IsVisible(), c.success) << c.what;
        // Converted to std::string because comparing the two char pointers with == would compare
        // addresses, not text.
        if (std::string(c.what) == "the owned shuriken") {
            EXPECT_EQ(Tarnwick::GameManager::Instance()->PlayerProfile()->ammoProfile.frozenShurikenAmmo, shuriken) << "no refill";
        }
    }
    EXPECT_EQ(inv->GetCountContruction(GlobalItemID::Torch), 2);
    EXPECT_EQ(inv->SlotNumber, 44);
    EXPECT_FALSE(inv->Inventory.empty());
    // A row without an offer is hidden and trades nothing.
    Carry({{GlobalItemID::Christmast_Ball, 6}});
    row->ClearOffer();
    row->Trading();
    EXPECT_EQ(inv->GetCount(GlobalItemID::Christmast_Ball), 6);
    EXPECT_FALSE(row->gameObject()->activeSelf());

    // A second refusal while the first blinks restarts the blink with its own text.
    panel->ShowWarning("first", 3, 0.2f);
    RunFor(0.5, 0.05f);
    panel->ShowWarning("second", 3, 0.2f);
    // The first warning would now be 1.4 s old and the second is 0.9 s old. The second is gone 1.4
    // s after its own start, as checked below, so a blink that had not been restarted would
    // already have ended here.
    RunFor(0.9, 0.05f);
    EXPECT_TRUE(panel->Warning_txt->gameObject()->activeSelf());
    EXPECT_EQ(panel->Warning_txt->text(), "second");
    // Title and warning take turns in the panel: the title is hidden while a warning blinks and
    // returns when it ends.
    EXPECT_FALSE(panel->Title->activeSelf());
    RunFor(0.5, 0.05f);
    EXPECT_FALSE(panel->Warning_txt->gameObject()->activeSelf());
    EXPECT_TRUE(panel->Title->activeSelf());

    // Esc closes the popup, then the screen; the display comes back.
    Root()->traddingSucessPanel->Show();
    RunFor(0.3, 0.05f);
    Key(KeyCode::Escape);
    EXPECT_FALSE(Root()->traddingSucessPanel->IsVisible());
    EXPECT_TRUE(panel->IsVisible());
    Key(KeyCode::Escape);
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_TRUE(Root()->inGamePanel->IsVisible());
}

// Every button of the four screens stays on the screen and clear of the others, at every size.
TEST_F(BenchSceneTest, TheScreensFitFromFourByThreeToUltraWide) {
    ASSERT_TRUE(StartGame());
    // The list's type is spelled out because the three pointers have different types and a plain
    // braced list could not deduce a common one.
    for (auto* p : std::initializer_list<Ostrel::UI::BaseUI*>{Root()->craftPanel.get(), Root()->ammoCratePanel.get(),
                                                              Root()->noelEventPanel.get()}) {
        if (p == Root()->noelEventPanel.get()) {
            // Rows without an offer are hidden, and hidden buttons are skipped below. The event
            // has to be on for the rows' buttons to be measured at all.
            ASSERT_TRUE(engine::DebugMenu::Press("Christmas_Mode"));
        }
        p->Show();
        // The three sizes have ratios of about 1.33, 1.78 and 2.37. Only the first pair names its
        // type, and the list takes its element type from it.
        for (auto [w, h] : {std::pair{800, 600}, {1280, 720}, {2560, 1080}}) {
            engine::Screen::SetResolution(w, h);
            RunFor(0.4, 0.05f);
            std::vector<std::pair<std::string, engine::Rect>> rects;
            for (engine::Button* b : p->gameObject()->GetComponentsInChildren<engine::Button>()) {
                // The recipe rows scroll inside their view, which is checked instead.
                if (!b->gameObject()->activeInHierarchy() || b->GetComponent<CraftSlot>()) continue;
                engine::Rect r = testsupport::ScreenRect(b->GetComponent<engine::RectTransform>());
                // The half pixel on each side allows for rounding when the layout is scaled to the
                // resolution.
                EXPECT_GE(r.xMin(), -0.5f) << b->gameObject()->name() << " at " << w << "x" << h;
                EXPECT_GE(r.yMin(), -0.5f) << b->gameObject()->name() << " at " << w << "x" << h;
                EXPECT_LE(r.xMax(), w + 0.5f) << b->gameObject()->name() << " at " << w << "x" << h;
                EXPECT_LE(r.yMax(), h + 0.5f) << b->gameObject()->name() << " at " << w << "x" << h;
                rects.emplace_back(b->gameObject()->name(), r);
            }
            // The recipe list joins the overlap check as one rectangle, standing in for the rows
            // skipped above. It applies to the craft screen only, and a missing scroll view adds
            // nothing.
            if (engine::ScrollRect* view = Root()->craftPanel->scroll.get(); view && p == Root()->craftPanel.get())
                rects.emplace_back("Recipes", testsupport::ScreenRect(view->GetComponent<engine::RectTransform>()));
            // j starts after i, so each pair is compared once and no rectangle with itself.
            for (std::size_t i = 0; i < rects.size(); ++i)
                for (std::size_t j = i + 1; j < rects.size(); ++j)
                    EXPECT_FALSE(testsupport::Overlap(rects[i].second, rects[j].second))
                        << rects[i].first << " and " << rects[j].first << " at " << w << "x" << h;
        }
        // Closed before the next screen is shown, so that each one is laid out and measured on its
        // own.
        p->Hide();
        RunFor(0.3, 0.05f);
    }
}

}  // namespace
