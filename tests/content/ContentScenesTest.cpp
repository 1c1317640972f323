/*
 * Runs the authored scenes and compares what comes alive with the data behind it. The scene tests
 * load the loading scene, run the start sequence into the game scene, and hold the live objects
 * against pointers taken earlier, the authored tables and the map file read a second time from the
 * content folder; the last of them quits and reads the saved preferences back. The map parser's
 * test needs no scene: it feeds in small JSON texts, each with one planted defect, and expects the
 * error to name the spot. The hub is used only after StartGame has succeeded.
 */
#include <gtest/gtest.h>

#include "content/scenes/MapData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/services/AnalyticsSdk.h"
#include "engine/services/StoreReviewSdk.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/Controllers/GameController.h"
#include "game/creatures/PlayerAI/PlayerAI.h"
#include "game/core/Item/Item.h"
#include "game/core/Managers/AudioManager.h"
#include "game/core/Managers/GameManager.h"
#include "game/ui/Rating/AppReviewManager.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "packages/ads/AdManager.h"
#include "packages/core/TickableManager/TickManager.h"
#include "packages/remoteconfig/RemoteConfigManager.h"
#include "packages/tracking/TrackingManager.h"
#include "tests/content/GameSceneFixture.h"

namespace {

using Ostrel::Core::TickManager;
using Ostrel::RemoteConfig::RemoteConfigManager;
using Ostrel::Tracking::TrackingManager;
using Tarnwick::GameController;
using Tarnwick::GameManager;
using Vantor::Ads::AdManager;

class ContentScenesTest : public testsupport::GameSceneFixture {};

// Counts the live objects of one type. The cast to int lets the result be compared with plain
// literals without a signed/unsigned mismatch.
template <class T>
int Count() {
    return static_cast<int>(engine::FindObjectsOfType<T>().size());
}

TEST_F(ContentScenesTest, TheLoadingSceneHoldsThePersistentManagers) {
    app.LoadSceneNow(0);
    // Asserted rather than expected, because the table checks at the end of this test go through
    // the pointer.
    ASSERT_NE(GameManager::Instance(), nullptr);
    EXPECT_NE(TrackingManager::Instance(), nullptr);
    EXPECT_NE(TickManager::Instance(), nullptr);
    EXPECT_NE(AdManager::Instance(), nullptr);
    // The one manager that must still be absent at this point. The next test finds it once the
    // sequence has run, so the null here fixes the order of creation.
    EXPECT_EQ(RemoteConfigManager::Instance(), nullptr) << "its object waits for the sequence";
    EXPECT_FALSE(GameManager::Instance()->data.rawFuelData.rawFuels.empty()) << "the authored tables are loaded";
    EXPECT_FALSE(GameManager::Instance()->objectPool.Fuel.empty());
}

TEST_F(ContentScenesTest, TheSequenceReachesTheGameSceneWithEachSingletonMadeOnce) {
    app.LoadSceneNow(0);
    // Addresses taken before the sequence runs are the reference for the checks after it. The
    // profile and the ads module are taken as well, since a manager set up twice could keep its
    // own address and still hold a new profile or module.
    GameManager* gm = GameManager::Instance();
    Tarnwick::PlayerProfiles* profile = gm->PlayerProfile();
    AdManager* ads = AdManager::Instance();
    Vantor::Ads::IAdsModule* module = ads->adsModule();
    TickManager* ticks = TickManager::Instance();
    TrackingManager* tracking = TrackingManager::Instance();
    AppReviewManager* review = AppReviewManager::Instance();
    ASSERT_NE(review, nullptr);
    ASSERT_TRUE(RunToGameScene(25, 0.5, 0.05f));

    // Survived, one each, set up once: what their Init made is still the same.
    EXPECT_EQ(GameManager::Instance(), gm);
    EXPECT_EQ(gm->PlayerProfile(), profile);
    EXPECT_EQ(AdManager::Instance(), ads);
    EXPECT_EQ(ads->adsModule(), module);
    EXPECT_EQ(TickManager::Instance(), ticks);
    EXPECT_EQ(TrackingManager::Instance(), tracking);
    ASSERT_NE(RemoteConfigManager::Instance(), nullptr);
    EXPECT_TRUE(RemoteConfigManager::Instance()->isFetchSuccess);
    // An unchanged Instance() would not reveal a second copy living beside the first, so the
    // objects themselves are counted too.
    EXPECT_EQ(Count<GameManager>(), 1);
    EXPECT_EQ(Count<AdManager>(), 1);
    EXPECT_EQ(Count<TickManager>(), 1);
    EXPECT_EQ(Count<TrackingManager>(), 1);
    EXPECT_EQ(Count<RemoteConfigManager>(), 1);
    EXPECT_EQ(AppReviewManager::Instance(), review);
    EXPECT_EQ(engine::StoreReviewSdk::requests(), 1) << "one review flow prepared at start";
    EXPECT_EQ(engine::ApplicationSettings::targetFrameRate(), 60);
    EXPECT_FALSE(engine::Debug::logEnabled());
    EXPECT_EQ(engine::AnalyticsSdk::userProperties().at("is_developer"), "false");
}

TEST_F(ContentScenesTest, TheGameSceneStartsARunOnTheForestMap) {
    ASSERT_TRUE(StartGame(25, 0.5, 0.05f));
    ASSERT_NE(hub->Campfire(), nullptr);
    // Row 0 of the authored table supplies the expected value, so retuning that row needs no edit
    // here.
    EXPECT_EQ(hub->Campfire()->nextLevelExpRequirement,
              GameManager::Instance()->data.rawCampFireData.rawCampFires[0].FuelRequired) << "set up by the map start";
    EXPECT_EQ(hub->Campfire()->transform()->position(), engine::Vector3::zero());
    EXPECT_TRUE(hub->_mapManager->itemRespawner->respawningInProgress);
    EXPECT_TRUE(hub->_pThirdPersonController->gameObject()->activeSelf());
    ASSERT_EQ(hub->PlayerInventory()->Weapon.size(), 1u);  // the first axe
    EXPECT_EQ(hub->PlayerInventory()->MaxSlot(), 16);
    ASSERT_NE(UIMainManager::Instance(), nullptr);
    ASSERT_TRUE(UIMainManager::Instance()->inGamePanel);
    EXPECT_EQ(UIMainManager::Instance()->inGamePanel->txtRankCup->text(), "#1000");  // the display was set up
    EXPECT_NE(Tarnwick::AudioManager::Instance(), nullptr);

    std::string error;
    // The same map file is parsed again, apart from the scene, and the item and tree counts below
    // are taken from it. Adding a tree to the file therefore changes both sides of the comparison
    // together.
    auto map = content::MapData::Load(engine::Paths::ContentDir() / content::MapData::kPath, error);
    ASSERT_TRUE(map) << error;
    // The map's items, and the starter revolver with its rounds by the camp (outside the respawner);
    // the weapon models in the player's and the bots' hands are items too.
    std::vector<Item*> placed;
    // An item with a player or a bot among its parents is carried, not placed, and would inflate
    // the count.
    for (Item* item : engine::FindObjectsOfType<Item>())
        if (!item->GetComponentInParent<Tarnwick::pThirdPersonController>(true) && !item->GetComponentInParent<PlayerAI>(true))
            placed.push_back(item);
    // The 2 stands for the revolver and its rounds, which lie in the scene without being in the
    // map's list. With 50 listed items, 52 must be found.
    EXPECT_EQ(static_cast<int>(placed.size()), static_cast<int>(map->items.size()) + 2);
    int unlisted = 0;
    for (Item* item : placed) {
        // Items without a respawner are only counted, and the rest must all point to the hub's
        // single respawner.
        if (!item->itemRespawner) {
            ++unlisted;
            continue;
        }
        EXPECT_EQ(item->itemRespawner.get(), hub->_mapManager->itemRespawner.get());
    }
    // Two of the three are the extra objects counted above, so the third, the flashlight, comes
    // from the map's own list and still has no respawner. Another item of that kind raises this
    // number but not the 2 above.
    EXPECT_EQ(unlisted, 3) << "the starter gun and its rounds, and the flashlight by the camp, do not come back";
    EXPECT_EQ(static_cast<int>(engine::GameObject::FindGameObjectsWithTag("Tree").size()), static_cast<int>(map->TreeCount()));
}

TEST_F(ContentScenesTest, QuittingInTheGameSceneSavesTheProfile) {
    ASSERT_TRUE(StartGame(25, 0));
    // Only the live profile is changed, and no frame is run before Quit, so the 12 can reach the
    // preferences only through the quit itself. The default of -1 in the read below tells a
    // missing key from a saved count.
    GameManager::Instance()->PlayerProfile()->Cup = 12;
    app.Quit();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Cup", -1), 12);
    // The constructions' counts are written even when there are none.
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("mQty"));
}

TEST(MapDataTest, BadPlacementsNameTheirEntry) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The valid opening shared by all but one of the texts. It ends in a comma, so whatever is
    // appended must carry on the same object and close it.
    const std::string head = R"({"campfire":{"x":0,"z":0},"playerSpawn":{"x":0,"z":0},"craftBench":{"x":0,"z":0},)";
    // Six chunks without a trailing comma. One chunk put in front makes the full set of seven;
    // used alone, they are the text that is one chunk short.
    const std::string sixEmpty = R"({"trees":[],"bushes":[]},{"trees":[],"bushes":[]},{"trees":[],"bushes":[]},)"
                                 R"({"trees":[],"bushes":[]},{"trees":[],"bushes":[]},{"trees":[],"bushes":[]})";
    const std::string chunks = R"("chunks":[{"trees":[],"bushes":[]},)" + sixEmpty + "],";
    // These strings own the characters that the table below points into through c_str(), so they
    // must stay in scope until the loop has ended.
    const std::string strings[] = {
        head + R"("chunks":[{"trees":[{"type":"Palm","x":1,"z":1}],"bushes":[]},)" + sixEmpty + R"(],"items":[]})",
        head + R"("chunks":[{"trees":[],"bushes":[{"food":"None","x":1,"z":1}]},)" + sixEmpty + R"(],"items":[]})",
        head + R"("chunks":[)" + sixEmpty + R"(],"items":[]})",
        head + chunks + R"("walls":[{"level":7,"radius":20,"segments":4}],"items":[]})",
        head + chunks + R"("zoneScale":0,"items":[]})",
        head + chunks + R"("items":[{"id":"None","x":1,"z":1}]})",
        R"({"campfire":{"x":0},"playerSpawn":{"x":0,"z":0},"craftBench":{"x":0,"z":0},)" + chunks + R"("items":[]})",
        head + chunks + R"("items":[],"chests":[{"group":7,"type":"Common","x":1,"z":1,"minForce":1,"maxForce":2}]})",
        head + chunks + R"("items":[],"chests":[{"group":0,"type":"Gold","x":1,"z":1,"minForce":1,"maxForce":2}]})",
        head + chunks + R"("items":[],"chests":[{"group":0,"type":"Good","x":1,"z":1,"minForce":3,"maxForce":2}]})",
    };
    // Pairs texts and errors by index, so a text inserted in the middle shifts every later pair.
    // For example, strings[9] has minForce 3 over maxForce 2, and its error names the whole chest
    // because neither field is wrong alone.
    const Case cases[] = {
        {strings[0].c_str(), "chunks[0].trees[0].type"}, {strings[1].c_str(), "chunks[0].bushes[0].food"},
        {strings[2].c_str(), "chunks: one per campfire level"}, {strings[3].c_str(), "walls[0].level"},
        {strings[4].c_str(), "zoneScale"}, {strings[5].c_str(), "items[0].id"}, {strings[6].c_str(), "campfire"},
        {strings[7].c_str(), "chests[0].group"}, {strings[8].c_str(), "chests[0].type"},
        {strings[9].c_str(), "chests[0]: minForce above maxForce"},
    };
    for (const auto& c : cases) {
        // A fresh string for each case, so a message left by the previous one cannot satisfy the
        // search.
        std::string error;
        EXPECT_FALSE(content::MapData::Parse(c.text, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

}  // namespace
