#include "game/world/Chest/ChestOnMapManager.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/core/Controllers/TimeController.h"
#include "game/core/Event/UpdateDay.h"
#include "game/ui/AdBreak/AdsBonusRewardPanel.h"
#include "game/ui/Congratulation/CongratulationPanel.h"
#include "game/ui/Effects/ProgressReward.h"
#include "game/world/Chest/ChestAnimation.h"
#include "game/world/Chest/ChestRewardOnMap.h"
#include "packages/ads/AdManager.h"
#include "packages/core/EventManager/EventManager.h"
#include "packages/core/TickableManager/TickManager.h"
#include "tests/game/world/WorldFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Vantor::Ads::AdsCallback;
using Vantor::Ads::AdsType;

// Rewarded videos answered when the test says so (or never).
class ScriptedAds : public Vantor::Ads::IAdsModule {
public:
    void Init(Vantor::Ads::AdManager*, const Vantor::Ads::AdsUnitIds&, const Vantor::Ads::AdsUnitIds&,
              const std::vector<std::string>&) override {}
    void Update() override {}
    void UpdateBannerPosition() override {}
    void UpdateMRECPosition() override {}
    bool IsLoaded(AdsType) override { return true; }
    void LoadAd(AdsType) override {}
    void ShowAds(AdsType type, AdsCallback cb, const std::string& placement) override {
        // Other ad types are dropped without a callback, so placements and pending hold rewarded
        // requests only.
        if (type != AdsType::Rewarded) return;
        placements.push_back(placement);
        pending.push_back(std::move(cb));
    }
    void Hide(AdsType) override {}
    // Completes the oldest video still showing.
    void Answer() {
        ASSERT_FALSE(pending.empty());
        // The callback is moved out and its entry erased before the call, because it may ask for
        // another video, which would push onto the same vector.
        AdsCallback cb = std::move(pending.front());
        pending.erase(pending.begin());
        if (cb) cb();
    }
    std::vector<std::string> placements;
    std::vector<AdsCallback> pending;
};

struct RecordingCongrats : CongratulationPanel {
    void OpenCongratulationPanel(ChestType type, std::function<void()> more, int cur, int price) override {
        opened.push_back({type, cur, price});
        // Each opening replaces the stored callback, so watchMore belongs to the latest one. Kept
        // here, it can be called long after the chest has closed.
        watchMore = std::move(more);
    }
    void ReportWatchAdsComplete() override { ++reports; }
    struct Opening {
        ChestType type;
        int cur, price;
    };
    std::vector<Opening> opened;
    std::function<void()> watchMore;
    int reports = 0;
};

struct RecordingAdBreak : AdsBonusRewardPanel {
    void ResetShowInter() override { ++resets; }
    int resets = 0;
};

class ChestTest : public worldtest::WorldTest {
protected:
    // Groups of chests by key; every chest throws logs only, unless `edit` says otherwise.
    void SetUpRun(const std::map<int, std::vector<ChestType>>& groups, int day = 5,
                  const std::function<void(Tarnwick::GameManager&)>& edit = {}) {
        MakeManager([&](Tarnwick::GameManager& m) {
            // Every reward row becomes a log, so thrown items can be counted with one type
            // whichever row is drawn. The test's own edit runs afterwards and can override this.
            for (auto& r : m.data.rawChestRewardsData.rawChestRewardss) {
                r.GlobalItemID = GlobalItemID::Log;
                r.ItemType = ItemType::Fuel;
            }
            if (edit) edit(m);
        });
        MakeItemPools();
        // The day has to be set before the manager's Init, which counts its first cooldown from
        // it.
        gm->PlayerProfile()->playerDay = day;
        GameObject::Create("Ticks")->AddComponent<Ostrel::Core::TickManager>();
        camp = MakeCamp();
        hub->_timeController = GameObject::Create("Clock", hub->transform())->AddComponent<Hollowmere::TimeController>();
        congrats = GameObject::Create("Congrats", ui->transform())->AddComponent<RecordingCongrats>();
        ui->congratPanel = congrats;
        adBreak = GameObject::Create("AdBreak", ui->transform())->AddComponent<RecordingAdBreak>();
        ui->adsBonusRewardPanel = adBreak;
        auto* adsObject = GameObject::Create("AdManger");
        auto* adManager = adsObject->AddComponent<Vantor::Ads::AdManager>();
        auto module = std::make_unique<ScriptedAds>();
        // The raw pointer is taken before ownership moves to the ad manager; the test uses it to
        // answer videos and must not delete it.
        ads = module.get();
        adManager->_adsModule = std::move(module);

        manager = hub->_chestOnMapManager.get();
        for (const auto& [key, types] : groups)
            for (ChestType type : types) manager->chests[key].emplace_back(MakeChest(type));
        Step();
    }

    ChestRewardOnMap* MakeChest(ChestType type) {
        GameObject* go = GameObject::Create("Chest_" + std::to_string(chestsMade++), manager->transform());
        // The counter was already raised for the name, so the first chest stands at z = 10 and the
        // next ones 10 apart.
        go->transform()->SetPosition(Vector3(20, 0, static_cast<float>(chestsMade) * 10));
        auto* chest = go->AddComponent<ChestRewardOnMap>();
        chest->chestType = type;
        chest->chestCollider = go->AddComponent<engine::BoxCollider>();
        GameObject* ringObject = GameObject::Create("Ring", go->transform());
        auto* sprite = ringObject->AddComponent<engine::SpriteRenderer>();
        sprite->SetSharedMaterial(std::make_shared<engine::Material>("Sprites/Ring"));
        // Off while the ring component is added and wired, on again afterwards, so that it is
        // activated with its sprite and text already set.
        ringObject->SetActive(false);
        auto* ring = ringObject->AddComponent<ProgressReward>();
        ring->sprite = sprite;
        ring->txtInfoReward = GameObject::Create("Info", ringObject->transform())->AddComponent<engine::TextMesh>();
        ringObject->SetActive(true);
        chest->progressReward = ring;
        GameObject* animObject = GameObject::Create("Animator", go->transform());
        auto* animator = animObject->AddComponent<engine::Animator>();
        auto controller = std::make_shared<engine::RuntimeAnimatorController>();
        controller->parameters = {{"isOpen", engine::AnimatorControllerParameterType::Trigger}};
        engine::AnimatorState closed{"Closed", {"closed", 1, true}};
        closed.transitions = {{"Open", {{engine::AnimatorConditionMode::If, "isOpen"}}}};
        engine::AnimatorState open{"Open", {"open", 1, false}};
        // Half a second into the opening clip the event calls ActivateSpawnReward, so items appear
        // during the animation and not when the chest unlocks.
        open.clip.events = {{0.5f, "ActivateSpawnReward"}};
        controller->states = {closed, open};
        animator->SetRuntimeAnimatorController(controller);
        chest->chestAnimator = animator;
        animObject->AddComponent<ChestAnimation>()->chestScript = chest;
        GameObject* spawn = GameObject::Create("SpawnPoint", go->transform());
        spawn->transform()->SetLocalPosition(Vector3(0, 1, 0));
        chest->itemSpawnPoint = spawn;
        return chest;
    }

    void Day(int d) {
        UpdateDay e(d);
        Ostrel::Core::EventManager::Instance().Raise(e);
    }
    // Walks the groups in key order and skips empty references, so index 0 is the active chest of
    // the lowest group.
    std::vector<ChestRewardOnMap*> Shown() const {
        std::vector<ChestRewardOnMap*> out;
        for (const auto& [key, group] : manager->chests)
            for (const auto& c : group)
                if (c && c->gameObject()->activeSelf()) out.push_back(c.get());
        return out;
    }
    // Slot 0 is the number of chests out in the group, slot 1 its limit. An unknown group throws
    // here and isn't quietly added.
    int Count(int group) const { return manager->chestSpawnCounter.at(group)[0]; }
    int LogsOnMap() const {
        int n = 0;
        // Pooled items exist as inactive objects, so only active ones count as being on the map.
        for (auto* f : engine::FindObjectsOfType<::Fuel>()) n += f->gameObject()->activeInHierarchy();
        return n;
    }
    // Calls the trigger handler directly: the contact is immediate and doesn't depend on where the
    // player stands.
    void StandIn(ChestRewardOnMap* c) { c->OnTriggerEnter(camp.playerCollider); }
    void WalkOut(ChestRewardOnMap* c) { c->OnTriggerExit(camp.playerCollider); }

    Camp camp;
    ChestOnMapManager* manager = nullptr;
    RecordingCongrats* congrats = nullptr;
    RecordingAdBreak* adBreak = nullptr;
    ScriptedAds* ads = nullptr;
    int chestsMade = 0;
};

TEST_F(ChestTest, FromDayFiveChestsShowOnDaysSevenAndNineAndOnlyInOpenedGroups) {
    // A fixed seed makes the choice of groups repeatable, which the last check on groups 0 to 2
    // relies on.
    engine::Random::InitState(11);
    SetUpRun({{0, {ChestType::Common, ChestType::Common}}, {1, {ChestType::Common}}, {2, {ChestType::Common}},
              {3, {ChestType::Common}}},
             5, [](Tarnwick::GameManager& m) {
                 for (auto& l : m.data.rawChestSpawnLimitData.rawChestSpawnLimits) l.MaxChestCount = 1;
             });
    manager->maxWallGroupLv = 0;
    Day(5);  // the clock's own first event sets the manager up before the start-up does
    manager->Init();
    EXPECT_EQ(manager->lastRespawnedDay, 5);
    // Starting on day 5 with a cooldown of 2, the first chest is due on day 7, so day 6 must stay
    // empty.
    EXPECT_EQ(manager->currentCooldown_InGameDay, 2);
    EXPECT_TRUE(Shown().empty()) << "every chest starts hidden";
    Day(6);
    EXPECT_TRUE(Shown().empty());
    Day(7);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0]->wallGroupLevel, 0) << "level 0 opens only group 0";
    EXPECT_EQ(Count(0), 1);

    // Group 0 is full: days pass without a chest and without a new cooldown.
    Day(9);
    Day(10);
    EXPECT_EQ(Shown().size(), 1u);
    EXPECT_EQ(manager->lastRespawnedDay, 7);
    // Stands in for a real opening: the report frees the group's count, and the chest has to be
    // hidden by hand because its own closing never ran.
    manager->ReportChestOpened(0);
    Shown()[0]->gameObject()->SetActive(false);
    Day(11);
    EXPECT_EQ(Shown().size(), 1u) << "the first day after a chest has gone shows one at once";
    EXPECT_EQ(manager->lastRespawnedDay, 11);

    manager->maxWallGroupLv = 2;
    std::set<int> groups;
    // Days two apart match the cooldown, so each can show a chest. Group 0's is still out from day
    // 11, which leaves three chances to fill groups 1 and 2.
    for (int d = 13; d <= 17; d += 2) {
        Day(d);
        for (auto* c : Shown()) groups.insert(c->wallGroupLevel);
    }
    EXPECT_EQ(groups, (std::set<int>{0, 1, 2})) << "level 2 opens groups 0 to 2, never 3";
}

TEST_F(ChestTest, ChestsThatCannotOpenAreLeftOutAndAGroupWithoutALimitGetsNone) {
    SetUpRun({{0, {ChestType::Common}}, {9, {ChestType::Common}}});
    auto* ringless = MakeChest(ChestType::Common);
    ringless->progressReward = nullptr;
    manager->chests[0].emplace_back(ringless);
    // Opens group 9 by wall level, so that only its missing limit, counted as 0, can keep its
    // chest hidden.
    manager->maxWallGroupLv = 9;
    manager->Init();
    manager->Init();  // once only
    // The chest without a ring was taken out of the list, and the second Init neither brought it
    // back nor removed the valid one.
    EXPECT_EQ(manager->chests[0].size(), 1u);
    EXPECT_TRUE(logs.Contains(engine::LogType::Error, ": no ring; left out"));
    EXPECT_TRUE(logs.Contains(engine::LogType::Error, "no spawn limit for wall group 9"));
    EXPECT_EQ(manager->chestSpawnCounter[9][1], 0);
    for (int d = 7; d <= 15; ++d) Day(d);
    for (auto* c : Shown()) EXPECT_EQ(c->wallGroupLevel, 0);
}

TEST_F(ChestTest, AFreeChestOpensWhenItsRingEmptiesThrowsItsItemsAndGoes) {
    engine::Random::InitState(5);
    SetUpRun({{0, {ChestType::Common}}});
    manager->Init();
    Day(7);
    ASSERT_EQ(Shown().size(), 1u);
    ChestRewardOnMap* chest = Shown()[0];
    // The text is views so far over price; a price of 0 marks a chest that opens without a video.
    EXPECT_EQ(chest->progressReward->txtInfoReward->text(), "0/0");
    StandIn(chest);
    // Small steps bracket the moment the ring empties: still closed after 0.30 s, open by 0.37 s.
    // The disabled collider is the sign of an open chest.
    RunFor(0.30, 0.01f);
    EXPECT_TRUE(chest->chestCollider->enabled()) << "the ring is not empty yet";
    RunFor(0.07, 0.01f);
    EXPECT_FALSE(chest->chestCollider->enabled()) << "open";
    // Opening fell between 0.30 and 0.37 s and the clip's event comes 0.5 s later, so nothing is
    // out at 0.82 s and the items are there at 0.92 s.
    RunFor(0.45, 0.01f);
    EXPECT_EQ(LogsOnMap(), 0) << "the items come at the clip's event";
    RunFor(0.1, 0.01f);
    const int thrown = LogsOnMap();
    EXPECT_GE(thrown, 1);
    EXPECT_LE(thrown, 2) << "1 to MaxRewardQty - 1";
    const Vector3 at = chest->itemSpawnPoint->transform()->position();
    RunFor(0.5, 0.01f);
    for (auto* f : engine::FindObjectsOfType<::Fuel>()) {
        if (!f->gameObject()->activeInHierarchy()) continue;
        EXPECT_GT(Vector3::Distance(f->transform()->position(), at), 0.3f) << "thrown";
    }
    // The throw came between 0.82 and 0.92 s. After this run the clock is at 3.72 s, at most 2.9 s
    // later, so the chest is still there; 0.3 s more is past three seconds in either case.
    RunFor(2.3, 0.05f);
    EXPECT_TRUE(chest->gameObject()->activeSelf());
    RunFor(0.3, 0.05f);
    EXPECT_FALSE(chest->gameObject()->activeSelf()) << "hidden 3 s after the throw";
    EXPECT_FALSE(chest->chestIsActive);
    // The chest gives its place back, so the group can show another one.
    EXPECT_EQ(Count(0), 0);
    EXPECT_TRUE(congrats->opened.empty());
    EXPECT_TRUE(ads->placements.empty());
}

TEST_F(ChestTest, AVideoChestOfPriceTwoCountsEachViewAndOpensOnTheSecond) {
    SetUpRun({{0, {ChestType::Good}}}, 5, [](Tarnwick::GameManager& m) {
        for (auto& r : m.data.rawChestData.rawChests)
            if (r.ChestType == ChestType::Good) r.Price = 2;
    });
    manager->Init();
    Day(7);
    ChestRewardOnMap* chest = Shown().at(0);
    EXPECT_EQ(chest->progressReward->txtInfoReward->text(), "0/2");
    StandIn(chest);
    RunFor(0.4, 0.01f);
    ASSERT_EQ(ads->placements, std::vector<std::string>{"watch_ads_chest_Good"});
    // Lets frames pass between request and answer, since a real video doesn't complete within the
    // call that shows it.
    Step(3);
    ads->Answer();  // frames later
    EXPECT_EQ(chest->chestWatchAdsProgress, 1);
    EXPECT_EQ(chest->progressReward->txtInfoReward->text(), "1/2");
    EXPECT_EQ(adBreak->resets, 1);
    ASSERT_EQ(congrats->opened.size(), 1u) << "the first video opens the panel";
    EXPECT_EQ(congrats->opened[0].cur, 1);
    EXPECT_EQ(congrats->opened[0].price, 2);
    EXPECT_TRUE(chest->chestCollider->enabled());
    // One view of two isn't enough, so the ring is reset and the collider left on for another try.
    EXPECT_FLOAT_EQ(chest->progressReward->angle, 360.0f) << "the ring is full again";

    // Out and back in: the ring restarts, the count stays.
    WalkOut(chest);
    // The new contact starts the ring again but must not clear the first view, otherwise a price
    // of 2 could never be reached.
    StandIn(chest);
    RunFor(0.4, 0.01f);
    ASSERT_EQ(ads->placements.size(), 2u);
    ads->Answer();
    EXPECT_EQ(chest->chestWatchAdsProgress, 2);
    EXPECT_FALSE(chest->chestCollider->enabled()) << "open";
    EXPECT_EQ(congrats->opened.size(), 2u);
    // Covers the half second to the clip's event and the three seconds until the chest is hidden.
    RunFor(4.0, 0.05f);
    EXPECT_FALSE(chest->gameObject()->activeSelf());
    EXPECT_EQ(Count(0), 0);
}

TEST_F(ChestTest, LateAnswersAndWatchMoreAfterOpeningOpenOnceAndASkippedVideoCountsNothing) {
    SetUpRun({{0, {ChestType::Good}}}, 5, [](Tarnwick::GameManager& m) {
        for (auto& r : m.data.rawChestData.rawChests)
            if (r.ChestType == ChestType::Good) r.Price = 1;
    });
    manager->Init();
    Day(7);
    ChestRewardOnMap* chest = Shown().at(0);
    StandIn(chest);
    RunFor(0.4, 0.01f);
    // Stepping out doesn't withdraw the video already asked for, so coming back in leaves two
    // requests open at once.
    WalkOut(chest);
    StandIn(chest);
    RunFor(0.4, 0.01f);
    ASSERT_EQ(ads->pending.size(), 2u) << "two videos asked for before either answered";
    // This answer alone pays the price of 1. The two that follow find an open chest and must not
    // open it again, or the throw and the group's count would be doubled.
    ads->Answer();
    EXPECT_FALSE(chest->chestCollider->enabled());
    ASSERT_TRUE(congrats->watchMore);
    congrats->watchMore();  // watch-more during the unlock animation
    ads->Answer();          // the second ring's late answer
    ads->Answer();          // the watch-more's
    RunFor(4.0, 0.05f);
    EXPECT_FALSE(chest->gameObject()->activeSelf());
    // A second return would take the count below 0 and let the group show more chests than its
    // limit.
    EXPECT_EQ(Count(0), 0) << "returned once";
    EXPECT_LE(LogsOnMap(), 2) << "one throw";
    congrats->watchMore();  // the panel outlives the chest
    EXPECT_TRUE(ads->pending.empty());

    // Shown again: a video that never completes counts nothing.
    manager->lastRespawnedDay = 0;
    Day(9);
    // The group has only this one chest, so the earlier pointer is the chest now shown, and its
    // view count has to start again from 0.
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(chest->chestWatchAdsProgress, 0);
    StandIn(chest);
    RunFor(0.4, 0.01f);
    // Drops the callback without calling it, as with a video that is closed early. The chest must
    // stay closed, keep its place in the group and remain ready for another try.
    ads->pending.clear();
    RunFor(2.0, 0.05f);
    EXPECT_EQ(chest->chestWatchAdsProgress, 0);
    EXPECT_TRUE(chest->chestCollider->enabled());
    EXPECT_EQ(Count(0), 1);
}

}  // namespace
