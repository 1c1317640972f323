// The panels of progress on the game scene: level-up and death, the ad break, outfits and the
// start-skin choice, the leaderboard, the rating gift and popup, auto-close.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/input/InputInjector.h"
#include "engine/services/AdMediationSdk.h"
#include "engine/services/StoreReviewSdk.h"
#include "engine/services/UrlOpener.h"
#include "game/core/Controllers/TimeController.h"
#include "game/core/Item/Fuel.h"
#include "game/core/Managers/GameManager.h"
#include "game/player/CharacterController/pThirdPersonAction.h"
#include "game/player/Elements/PlayerElements.h"
#include "game/ui/Guidance/ScrollingArrow.h"
#include "game/player/Level/PlayerLevel.h"
#include "game/player/PlayerInventory/PlayerInventory.h"
#include "game/ui/AdBreak/AdsBonusRewardPanel.h"
#include "game/ui/Congratulation/CongratulationPanel.h"
#include "game/ui/LeaderBoard/LeaderBoardManager.h"
#include "game/ui/LevelUpPanel/DiePanel.h"
#include "game/ui/LevelUpPanel/LevelUpPanel.h"
#include "game/ui/OutfitPanel/OutfitPanel.h"
#include "game/ui/OutfitPanel/SelectSkinPanel.h"
#include "game/ui/Panels/PanelRegistry.h"
#include "game/ui/Panels/TreasureChestPanel.h"
#include "game/ui/Rating/Rating.h"
#include "game/ui/Rating/RatingManager.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "game/world/Campfire/CampfireScript.h"
#include "packages/ads/AdManager.h"
#include "tests/content/GameSceneFixture.h"

namespace {

using engine::InputInjector;
using engine::KeyCode;
using engine::PlayerPrefs;
using engine::Time;

// A tile that notes its index when it grants.
struct RecordingTile : SlotBonusReward {
    void GetReward() override { granted->push_back(index); }
    std::vector<int>* granted = nullptr;
    int index = 0;
};

class ProgressPanelsTest : public testsupport::GameSceneFixture {
protected:
    ProgressPanelsTest() {
        adBreaks = true;
        PlayerPrefs::SetString("st", testsupport::kHardyStats);
        PlayerPrefs::SetInt("choosed_skin", 1);
        // Past the first day's tutorials.
        PlayerPrefs::SetInt("player_day", 2);
    }
    ~ProgressPanelsTest() override { PanelRegistry::SetAutoClose(false); }

    // The game scene, with the ad stand-in reloading as soon as a show is over (its checks go
    // by the wall clock, which a test barely moves).
    bool Start() {
        if (!StartGame()) return false;
        auto& config = Vantor::Ads::AdManager::Instance()->adsConfig;
        config.checkLoadAdsInterval = 0;
        config.checkReloadAdsInterval = 0;
        // The day stays, so that no day start's event interrupts.
        hub->_timeController->PauseOrUnpauseTime(false);
        // The start's app-open advertisement goes first.
        return RunUntil([] { return !engine::AdMediationSdk::fullscreen().showing; }, 10, 0.1, 0.05f);
    }
    UIMainManager* Root() const { return UIMainManager::Instance(); }
    Tarnwick::PlayerElements* Elements() const { return hub->_pThirdPersonController->playerElements.get(); }
    void Press(KeyCode key, double after = 0.3) {
        InputInjector::PressKey(key);
        Step(1, 1.0f / 60);
        InputInjector::ReleaseKey(key);
        RunFor(after, 1.0f / 60);
    }
    // Seconds of real time; a paused game still advances its real clock.
    void Real(double seconds) { RunFor(seconds, 0.05f); }
};

TEST_F(ProgressPanelsTest, LevelUpCardsOneFreeTwoForVideosThenContinue) {
    ASSERT_TRUE(Start());
    LevelUpPanel* panel = Root()->levelUpPanel.get();
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->Buffs.size(), 3u);
    Tarnwick::PlayerElements* e = Elements();
    const float atk = e->_damage, maxHp = e->_maxHp, speed = e->Speed, hunger = e->maxHunger;
    auto gained = [&] {
        return std::vector<bool>{e->_damage > atk, e->_maxHp > maxHp, e->Speed > speed, e->maxHunger > hunger};
    };
    auto count = [](const std::vector<bool>& v) { return std::count(v.begin(), v.end(), true); };

    hub->playerLevel->LevelUp();
    RunFor(0.3);
    ASSERT_TRUE(panel->IsVisible());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FALSE(Root()->inGamePanel->IsVisible());
    EXPECT_FALSE(panel->ContinueBtn->gameObject()->activeSelf());
    std::vector<BuffStatsType> types;
    for (auto& c : panel->Buffs) {
        EXPECT_TRUE(c->gameObject()->activeSelf());
        EXPECT_EQ(c->StateText->text(), "Select");
        EXPECT_EQ(c->BtnBuff->sprite(), "ui_button_Green");
        types.push_back(c->Type);
    }
    std::sort(types.begin(), types.end());
    EXPECT_EQ(std::unique(types.begin(), types.end()), types.end()) << "three different stats";

    // The free card (key 1): its buff, and the other two turn into video offers.
    Press(KeyCode::Alpha1);
    EXPECT_EQ(count(gained()), 1);
    EXPECT_TRUE(panel->Buffs[0]->Tick->activeSelf());
    for (int i : {1, 2}) {
        EXPECT_EQ(panel->Buffs[i]->StateText->text(), "   Free");
        EXPECT_EQ(panel->Buffs[i]->BtnBuff->sprite(), "ui_button_Yellow_two");
        EXPECT_TRUE(panel->Buffs[i]->IconAdd->activeSelf());
    }
    EXPECT_TRUE(panel->ContinueBtn->gameObject()->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0.0f);

    // A skipped video grants nothing; two completed ones take the rest, the stand-in answering on
    // real time while the game stays paused.
    engine::AdMediationSdk::ScriptShow(engine::AdFormat::Rewarded, engine::AdMediationSdk::ShowOutcome::Skipped);
    Press(KeyCode::Alpha2);
    Real(8);
    EXPECT_EQ(count(gained()), 1) << "a skipped video";
    EXPECT_FALSE(panel->Buffs[1]->Tick->activeSelf());
    Press(KeyCode::Alpha2);
    Real(8);
    Press(KeyCode::Alpha3);
    Real(8);
    EXPECT_EQ(count(gained()), 3);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // Saved with the stats.
    EXPECT_NE(PlayerPrefs::GetString("st", ""), testsupport::kHardyStats);

    Press(KeyCode::Return);
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(Root()->inGamePanel->IsVisible());
    EXPECT_TRUE(Vantor::Ads::AdManager::Instance()->isFakeBanner ||
                !engine::AdMediationSdk::adViews().empty())
        << "the banner is back";

    // Tables with two stat types and with none.
    auto& rows = Tarnwick::GameManager::Instance()->data.rawLvBuffData.rawLvBuffs;
    const auto all = rows;
    std::erase_if(rows, [](const RawLvBuff& r) { return r.buffStatsType != BuffStatsType::Atk && r.buffStatsType != BuffStatsType::Hp; });
    hub->playerLevel->LevelUp();
    RunFor(0.3);
    EXPECT_TRUE(panel->Buffs[0]->gameObject()->activeSelf());
    EXPECT_TRUE(panel->Buffs[1]->gameObject()->activeSelf());
    EXPECT_FALSE(panel->Buffs[2]->gameObject()->activeSelf()) << "a card without a buff hides";
    Press(KeyCode::Alpha1);
    Press(KeyCode::Return);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    rows.clear();
    hub->playerLevel->LevelUp();
    RunFor(0.3);
    EXPECT_TRUE(panel->ContinueBtn->gameObject()->activeSelf()) << "nothing to choose: Continue at once";
    Press(KeyCode::Return);
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    rows = all;
}

TEST_F(ProgressPanelsTest, DeathShowsTheDayAndAReviveCompletingAfterReplayDoesNothing) {
    PlayerPrefs::SetInt("player_day", 7);
    ASSERT_TRUE(Start());
    DiePanel* panel = Root()->diePanel.get();
    ASSERT_TRUE(panel);
    auto* player = hub->_pThirdPersonController.get();
    player->Die();
    RunFor(1.3);
    ASSERT_TRUE(panel->IsVisible());
    EXPECT_EQ(panel->DayReplay->text(), "Day 7");
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FALSE(Root()->inGamePanel->IsVisible());

    // Revive (1): the game runs on at once while the video plays; Replay (Enter) before it ends.
    Press(KeyCode::Alpha1, 0.5);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(panel->IsVisible());
    Press(KeyCode::Return, 0.5);
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_FALSE(player->_pThirdPersonAction->_IsDie);
    Elements()->_hp = 10;
    RunFor(8);
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_LT(Elements()->_hp, 20) << "the late revive restored nothing";

    // A completed revive: back where the player fell.
    player->Die();
    RunFor(1.3);
    ASSERT_TRUE(panel->IsVisible());
    Press(KeyCode::Alpha1);
    RunFor(8);
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_FALSE(player->_pThirdPersonAction->_IsDie);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(ProgressPanelsTest, AdBreakTimelineClaimsCyclingAndTheNoAdsBoard) {
    ASSERT_TRUE(Start());
    AdsBonusRewardPanel* panel = Root()->adsBonusRewardPanel.get();
    ASSERT_TRUE(panel);
    // The run's first wait, from now (the start-up played a few seconds of it).
    panel->ResetShowInter();
    Step(2);
    RunFor(56, 0.1f);
    EXPECT_FALSE(panel->IsVisible());
    Time::SetTimeScale(0);
    Real(10);
    Time::SetTimeScale(1);
    RunFor(3.5);
    EXPECT_FALSE(panel->IsVisible()) << "paused time is not counted";
    // A popup at the end of the wait holds it back until it closes.
    Root()->settingPanel->Show();
    Time::SetTimeScale(1);
    RunFor(2);
    EXPECT_FALSE(panel->IsVisible());
    Root()->settingPanel->Hide();
    RunFor(0.3);
    ASSERT_TRUE(panel->IsVisible()) << "the first break, 60 s of play after the start";
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(panel->txtCount->text(), "3");
    Real(1.05);
    EXPECT_EQ(panel->txtCount->text(), "2");
    Real(1.0);
    EXPECT_EQ(panel->txtCount->text(), "1");
    EXPECT_FALSE(panel->takeReward->activeSelf());
    EXPECT_FALSE(panel->btnGetBonus->IsInteractable());
    Real(8);
    ASSERT_TRUE(panel->takeReward->activeSelf()) << "after the interstitial, the claim";
    EXPECT_EQ(Time::timeScale(), 0.0f);

    // Claims take tiles in turn, cycling; a double tap claims once.
    std::vector<int> granted;
    std::vector<engine::Ref<SlotBonusReward>> tiles;
    for (int i = 0; i < 3; ++i) {
        auto* tile = engine::GameObject::Create("Tile")->AddComponent<RecordingTile>();
        tile->granted = &granted;
        tile->index = i;
        tiles.emplace_back(tile);
    }
    panel->listSlotBonus = tiles;
    panel->ClickGetAward();
    panel->ClickGetAward();
    RunFor(0.3);
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(granted, std::vector<int>{0});
    RunFor(89, 0.1f);
    EXPECT_FALSE(panel->IsVisible()) << "the next break waits 90 s";
    RunFor(1.5);
    ASSERT_TRUE(panel->IsVisible());
    // The stand-in is capped now (wall clock): the declined show still reaches the claim.
    Real(10);
    ASSERT_TRUE(panel->takeReward->activeSelf());
    panel->waitForSecondsFrequency = 2;
    Press(KeyCode::Return);
    // A faked interstitial and a failed one reach the claim as well.
    Vantor::Ads::AdManager::Instance()->isFakeInter = true;
    ASSERT_TRUE(RunUntil([&] { return panel->IsVisible(); }, 5));
    Real(10);
    ASSERT_TRUE(panel->takeReward->activeSelf());
    Press(KeyCode::Return);
    Vantor::Ads::AdManager::Instance()->isFakeInter = false;
    engine::AdMediationSdk::ScriptShow(engine::AdFormat::Interstitial, engine::AdMediationSdk::ShowOutcome::DisplayFailed);
    ASSERT_TRUE(RunUntil([&] { return panel->IsVisible(); }, 5));
    Real(8);
    ASSERT_TRUE(panel->takeReward->activeSelf());
    EXPECT_EQ(granted, (std::vector<int>{0, 1, 2}));

    // An unlock view elsewhere restarts the wait.
    Press(KeyCode::Return);
    RunFor(1.5);
    panel->ResetShowInter();
    RunFor(1.5);
    EXPECT_FALSE(panel->IsVisible());
    ASSERT_TRUE(RunUntil([&] { return panel->IsVisible(); }, 2));
    Real(10);
    ASSERT_TRUE(panel->takeReward->activeSelf());
    EXPECT_EQ(granted, (std::vector<int>{0, 1, 2, 0}));

    // Ten no-ads videos: each grants a tile; then no break comes again in the run.
    Vantor::Ads::AdManager::Instance()->isFakeReward = true;
    Press(KeyCode::Tab);
    ASSERT_TRUE(panel->boardRemoveAds->activeSelf());
    for (int i = 0; i < 10; ++i) Press(KeyCode::Alpha1, 0.1);
    EXPECT_EQ(panel->countRemoveAds, 0);
    EXPECT_TRUE(panel->isSkipInter);
    EXPECT_FALSE(panel->boardRemoveAds->activeSelf());
    Press(KeyCode::Return);
    EXPECT_EQ(granted, (std::vector<int>{0, 1, 2, 0, 1})) << "the claim still works";
    RunFor(10);
    EXPECT_FALSE(panel->IsVisible());
}

TEST_F(ProgressPanelsTest, TheDeathPanelHoldsTheBreakBack) {
    ASSERT_TRUE(Start());
    AdsBonusRewardPanel* panel = Root()->adsBonusRewardPanel.get();
    panel->ResetShowInter();
    Step(2);
    RunFor(57, 0.1f);
    hub->_pThirdPersonController->Die();
    RunFor(1.3);
    ASSERT_TRUE(Root()->diePanel->IsVisible());
    // The death pauses the game: give the wait its remaining seconds while the panel shows.
    Time::SetTimeScale(1);
    RunFor(4);
    EXPECT_FALSE(panel->IsVisible());
    Press(KeyCode::Return);
    ASSERT_TRUE(RunUntil([&] { return panel->IsVisible(); }, 1));
}

TEST_F(ProgressPanelsTest, OutfitVideosCountToThePriceAndUnlockOnce) {
    // Far from the next level: the unlock's experience raises no cards over the screen.
    PlayerPrefs::SetString("Lv", R"({"Level":50,"CurrentXP":0})");
    ASSERT_TRUE(Start());
    OutfitPanel* panel = Root()->outfitPanel.get();
    ASSERT_TRUE(panel);
    auto* gm = Tarnwick::GameManager::Instance();
    ASSERT_EQ(panel->contentOutfit->childCount(), 29);
    // The equipped outfit's row comes first.
    SlotOutfit* first = panel->contentOutfit->GetChild(0)->gameObject()->GetComponent<SlotOutfit>();
    EXPECT_EQ(first->rawOutfit.CharacterType, CharacterType::Default_Boy);
    EXPECT_TRUE(first->imgFrameChoose->activeSelf());

    // A locked video outfit of price 3.
    SlotOutfit* row = nullptr;
    for (auto& [type, go] : gm->objectPool.slotOutfitPool) {
        SlotOutfit* s = go->GetComponent<SlotOutfit>();
        if (!row && !s->isUnlock && s->rawOutfit.UnlockType == UnlockType::Video) row = s;
    }
    ASSERT_TRUE(row);
    row->rawOutfit.Price = 3;
    row->CheckUnlock();
    EXPECT_EQ(row->txtAds->text(), "0/3");
    auto* level = hub->playerLevel.get();
    Root()->infoPanel->btnOutFit->Tap();
    RunFor(0.4);
    ASSERT_TRUE(panel->IsVisible());
    Vantor::Ads::AdManager::Instance()->isFakeReward = true;
    const int xp = level->CurrentXP, lv = level->CurrentLevel;
    // The first view from the row, the others from the popup that then covers the screen.
    CongratulationPanel* congrats = Root()->congratPanel.get();
    ASSERT_TRUE(row->slotButton->Tap());
    EXPECT_EQ(row->txtAds->text(), "1/3");
    RunFor(0.5);
    ASSERT_TRUE(congrats->IsVisible());
    ASSERT_TRUE(congrats->btnWatchMoreAds->Tap());
    EXPECT_EQ(row->txtAds->text(), "2/3");
    EXPECT_EQ(level->CurrentXP, xp);
    RunFor(0.5);
    ASSERT_TRUE(congrats->btnWatchMoreAds->Tap());
    EXPECT_TRUE(row->isUnlock);
    EXPECT_EQ(gm->PlayerProfile()->outfitProfile.skinEquip, row->rawOutfit.CharacterType);
    EXPECT_EQ(row->transform()->GetSiblingIndex(), 0);
    EXPECT_TRUE(level->CurrentXP != xp || level->CurrentLevel != lv) << "the unlock's experience";
    // Views past the price count, but the unlock is not granted again.
    const int xpAfter = level->CurrentXP, lvAfter = level->CurrentLevel;
    panel->CheckRewardOutfitComplete(row->rawOutfit);
    EXPECT_EQ(level->CurrentXP, xpAfter);
    EXPECT_EQ(level->CurrentLevel, lvAfter);

    RunFor(1.5);
    ASSERT_TRUE(congrats->btnOk->Tap());
    RunFor(0.5);
    EXPECT_FALSE(congrats->IsVisible());

    // Tapping another owned outfit equips it; the equipped one does nothing.
    RunFor(0.2);
    ASSERT_TRUE(first->slotButton->Tap());
    EXPECT_EQ(gm->PlayerProfile()->outfitProfile.skinEquip, CharacterType::Default_Boy);
    EXPECT_EQ(first->transform()->GetSiblingIndex(), 0);
    RunFor(0.2);
    ASSERT_TRUE(first->slotButton->Tap());
    EXPECT_EQ(gm->PlayerProfile()->outfitProfile.skinEquip, CharacterType::Default_Boy);
    Press(KeyCode::Escape);
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_TRUE(Root()->inGamePanel->IsVisible());
}

TEST_F(ProgressPanelsTest, LeaderboardRowsAreReusedAndAFarRankUpHidesRow21Only) {
    ASSERT_TRUE(Start());
    LeaderBoardPanel* panel = Root()->leaderBoardPanel.get();
    ASSERT_TRUE(panel && panel->leaderboardManager);
    Press(KeyCode::P, 1.0);
    ASSERT_TRUE(panel->IsVisible());
    ASSERT_EQ(panel->items.size(), 31u);
    const auto rows = panel->items;
    EXPECT_EQ(panel->txtRank->text(), "#" + std::to_string(panel->leaderboardManager->playerEntry->rank));
    Press(KeyCode::Escape);
    EXPECT_FALSE(panel->IsVisible());
    Press(KeyCode::P, 1.0);
    EXPECT_EQ(panel->items, rows) << "the same row objects";

    // A rise to a rank of 900 or more scrolls to the first bot below the player, hiding it.
    RunFor(1.0);
    panel->AnimatePlayerRankChange(1000, 950);
    ASSERT_GT(panel->items.size(), 21u);
    LeaderBoardItem* row21 = panel->items[21].get();
    EXPECT_FALSE(row21->gameObject()->activeSelf());
    RunFor(0.1);
    // A second rise first ends the running one, giving its rows back.
    panel->AnimatePlayerRankChange(960, 940);
    EXPECT_FALSE(panel->items[21]->gameObject()->activeSelf());
    RunFor(4);
    for (auto& item : panel->items) EXPECT_TRUE(item->gameObject()->activeSelf());
    EXPECT_FALSE(panel->externalPlayerItem->gameObject()->activeSelf());
    Press(KeyCode::Escape);
}

// The rating gift, walked into, then five stars: the store's review and its page.
TEST_F(ProgressPanelsTest, DayThreeGiftTheFiveStarsAndAReviewError) {
    ASSERT_TRUE(Start());
    RatingManager* rating = hub->ratingManager.get();
    ASSERT_TRUE(rating && rating->Crowbar);
    EXPECT_FALSE(rating->Crowbar->activeSelf()) << "day 2";
    // A run on day 3 (without its morning's cutscene).
    hub->_timeController->day = 3;
    rating->Init();
    EXPECT_TRUE(rating->Crowbar->activeSelf()) << "shown at the start of a run after day 2";
    EXPECT_TRUE(rating->ratingCollider->enabled());
    auto* arrow = hub->_pThirdPersonController->_scrollingArrow.get();
    ASSERT_TRUE(arrow);
    EXPECT_TRUE(arrow->gameObject()->activeSelf());
    // The review error of the launch: the page opens in any case.
    engine::StoreReviewSdk::ScriptLaunch(engine::ReviewErrorCode::ErrorLaunchingFlow);

    // Walked into twice in quick succession: granted once.
    engine::Vector3 at = rating->transform()->position();
    at.y = 1;
    Teleport(at, 0.1);
    Teleport(at + engine::Vector3(3, 0, 0), 0.1);
    Teleport(at, 0.1);
    RunFor(1.5);
    auto* inventory = hub->PlayerInventory();
    ASSERT_TRUE(inventory->GetWeaponByID(GlobalItemID::ShotGun));
    EXPECT_EQ(inventory->GetWeaponByID(GlobalItemID::ShotGun)->number, 1);
    EXPECT_EQ(Tarnwick::GameManager::Instance()->PlayerProfile()->ammoProfile.GetAmmo(AmmoType::Shotgun_Ammo), 28);
    EXPECT_FALSE(rating->Crowbar->activeSelf());
    Rating* popup = Root()->ratingPanel.get();
    ASSERT_TRUE(popup->IsVisible());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(popup->Congratulation->activeSelf());
    Real(4);
    EXPECT_TRUE(popup->RatingPanel->activeSelf());
    Press(KeyCode::Alpha5);
    Press(KeyCode::Alpha5, 2);
    EXPECT_EQ(PlayerPrefs::GetInt("Rfs", 0), 1);
    EXPECT_FALSE(popup->IsVisible());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(engine::StoreReviewSdk::launches(), 1) << "five stars rate once";
    ASSERT_GE(engine::UrlOpener::opened().size(), 2u) << "the page, and again after the review error";
    EXPECT_NE(engine::UrlOpener::opened().front().find("/store/apps/details?id="), std::string::npos);
    // Rated: no popup on day 6.
    hub->_timeController->_day(6);
    rating->SetInfo();
    RunFor(0.3);
    EXPECT_FALSE(popup->IsVisible());
}

// The day rules as a table: the gift on day 3 (and at a run start after day 2 without a shotgun),
// the popup on later days divisible by 3; Close lights four stars and leaves the game unrated.
TEST_F(ProgressPanelsTest, RatingDayRulesAndClose) {
    ASSERT_TRUE(Start());
    RatingManager* rating = hub->ratingManager.get();
    Rating* popup = Root()->ratingPanel.get();
    struct Case {
        int day;
        bool gift, popup;
    };
    for (Case c : {Case{2, false, false}, {3, true, false}, {4, false, false}, {5, false, false}, {6, false, true}}) {
        SCOPED_TRACE("day " + std::to_string(c.day));
        rating->Crowbar->SetActive(false);
        hub->_timeController->day = c.day;
        rating->Init();
        EXPECT_EQ(rating->Crowbar->activeSelf(), c.day > 2);
        rating->Crowbar->SetActive(false);
        rating->ActiveRatingEvent();
        RunFor(2);
        EXPECT_FALSE(popup->IsVisible()) << "the run's first day start only clears the mark";
        rating->ActiveRatingEvent();
        RunFor(2);
        EXPECT_EQ(rating->Crowbar->activeSelf(), c.gift);
        ASSERT_EQ(popup->IsVisible(), c.popup);
        if (!c.popup) continue;
        EXPECT_EQ(Time::timeScale(), 0.0f);
        EXPECT_TRUE(popup->RatingPanel->activeSelf());
        Press(KeyCode::Alpha2, 0.1);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(popup->star[i]->activeSelf(), i < 4);
        Real(1);
        EXPECT_FALSE(popup->IsVisible());
        EXPECT_EQ(Time::timeScale(), 1.0f);
    }
    EXPECT_EQ(PlayerPrefs::GetInt("Rfs", 0), 0);
    hub->_timeController->day = 9;
    rating->ActiveRatingEvent();
    RunFor(2);
    EXPECT_TRUE(popup->IsVisible()) << "back on day 9";
    Press(KeyCode::Escape, 1);
    EXPECT_FALSE(popup->IsVisible());
}

TEST_F(ProgressPanelsTest, AutoCloseAnswersEachPanelOnce) {
    PanelRegistry::SetAutoClose(true);
    ASSERT_TRUE(Start());
    UIMainManager* root = Root();
    auto shownFor = [&](Ostrel::UI::BaseUI* p, double limit) {
        double t = 0;
        for (; t < limit && p->IsVisible(); t += 0.1) Real(0.1);
        return t;
    };
    // Level-up: the first card, then Continue.
    Tarnwick::PlayerElements* e = Elements();
    const float atk = e->_damage, maxHp = e->_maxHp, speed = e->Speed, hunger = e->maxHunger;
    hub->playerLevel->LevelUp();
    RunFor(0.2);
    EXPECT_NEAR(shownFor(root->levelUpPanel.get(), 6), 2.2, 0.8);
    const int taken = (e->_damage > atk) + (e->_maxHp > maxHp) + (e->Speed > speed) + (e->maxHunger > hunger);
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // Death: Replay.
    hub->_pThirdPersonController->Die();
    RunFor(1.3);
    ASSERT_TRUE(root->diePanel->IsVisible());
    EXPECT_LT(shownFor(root->diePanel.get(), 4), 2);
    EXPECT_FALSE(hub->_pThirdPersonController->_pThirdPersonAction->_IsDie);
    // Rating: Close.
    hub->ratingManager->ShowRating(true);
    RunFor(0.2);
    EXPECT_LT(shownFor(root->ratingPanel.get(), 4), 2.5);
    EXPECT_EQ(PlayerPrefs::GetInt("Rfs", 0), 0);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // The ad break: the claim.
    AdsBonusRewardPanel* adBreak = root->adsBonusRewardPanel.get();
    adBreak->waitForSecondsFrequency = 1;
    adBreak->isFirstInter = false;
    adBreak->ResetShowInter();
    ASSERT_TRUE(RunUntil([&] { return adBreak->IsVisible(); }, 4));
    EXPECT_LT(shownFor(adBreak, 20), 14);
    EXPECT_EQ(adBreak->countInter, 1);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(ProgressPanelsTest, TheTreasureChestsDoubledClaimRestartsTheBreakAndThePlainOneDoesNot) {
    ASSERT_TRUE(Start());
    AdsBonusRewardPanel* adBreak = Root()->adsBonusRewardPanel.get();
    auto chests = engine::FindObjectsOfType<TreasureChestPanel>();
    ASSERT_EQ(chests.size(), 1u);
    TreasureChestPanel* chest = chests.front();
    Vantor::Ads::AdManager::Instance()->isFakeReward = true;
    Vantor::Ads::AdManager::Instance()->isFakeInter = true;
    adBreak->isFirstInter = false;
    adBreak->waitForSecondsFrequency = 4;
    adBreak->ResetShowInter();
    RunFor(3);
    chest->Open();
    RunFor(0.3);
    ASSERT_TRUE(chest->claimX1->Tap());
    RunFor(1.2);
    EXPECT_FALSE(chest->IsVisible());
    ASSERT_TRUE(adBreak->IsVisible()) << "a plain claim leaves the wait running";
    Real(5);
    Press(KeyCode::Return);
    ASSERT_FALSE(adBreak->IsVisible());
    RunFor(3);
    chest->Open();
    RunFor(0.3);
    ASSERT_TRUE(chest->claimX2->Tap());
    RunFor(2);
    EXPECT_FALSE(chest->IsVisible());
    EXPECT_FALSE(adBreak->IsVisible()) << "the doubled claim restarted the wait";
    RunFor(2.5);
    EXPECT_TRUE(adBreak->IsVisible());
}

// A first run: the start-skin choice and the story until a choice; with one made, neither.
class StartSkinTest : public testsupport::GameSceneFixture {
protected:
    StartSkinTest() {
        adBreaks = true;
        PlayerPrefs::DeleteKey("choosed_skin");
    }
    ~StartSkinTest() override { PanelRegistry::SetAutoClose(false); }
};

TEST_F(StartSkinTest, TheChoiceShowsUntilMadeAndHoldsBackTheBreak) {
    PlayerPrefs::SetString("st", testsupport::kHardyStats);
    PlayerPrefs::SetInt("player_day", 2);
    ASSERT_TRUE(StartGame());
    UIMainManager* root = UIMainManager::Instance();
    ASSERT_TRUE(root->selectSkinPanel->IsVisible());
    ASSERT_TRUE(root->lineStoryPanel->IsVisible());
    EXPECT_TRUE(root->IsAnyPopupActive());
    // The story lies over the choice: its keys wait.
    engine::InputInjector::PressKey(KeyCode::Alpha2);
    Step(1);
    engine::InputInjector::ReleaseKey(KeyCode::Alpha2);
    RunFor(0.3);
    EXPECT_TRUE(root->selectSkinPanel->IsVisible());
    RunFor(70, 0.1f);
    EXPECT_FALSE(root->adsBonusRewardPanel->IsVisible()) << "an open choice holds the break back";
    engine::InputInjector::PressKey(KeyCode::Return);
    Step(1);
    engine::InputInjector::ReleaseKey(KeyCode::Return);
    RunFor(0.5);
    EXPECT_FALSE(root->lineStoryPanel->IsVisible());
    engine::InputInjector::PressKey(KeyCode::Alpha2);
    Step(1);
    engine::InputInjector::ReleaseKey(KeyCode::Alpha2);
    RunFor(0.5);
    EXPECT_FALSE(root->selectSkinPanel->IsVisible());
    auto* profile = Tarnwick::GameManager::Instance()->PlayerProfile();
    EXPECT_EQ(profile->outfitProfile.choosedSkin, 1);
    EXPECT_EQ(profile->avaPlayer, 1);
    EXPECT_EQ(profile->outfitProfile.skinEquip, CharacterType::Default_Girl);
    EXPECT_EQ(root->infoPanel->imgAvatar->sprite(), "ui_avatar_girl");
}

// A first run of a player one log short of level 2 on day 3, by keys only: the choice, a log for
// the fire, a card, the gift and five stars; all of it is in the store afterwards.
class FirstRunEndToEndTest : public ProgressPanelsTest {
protected:
    FirstRunEndToEndTest() {
        adBreaks = false;
        PlayerPrefs::DeleteKey("choosed_skin");
        PlayerPrefs::SetString("Lv", R"({"Level":1,"CurrentXP":99})");
        PlayerPrefs::SetInt("player_day", 3);
    }
    // Stands on the nearest loose log and loots it (E); the quick-bar slot it went to, or -1.
    int LootALog() {
        Fuel* nearest = nullptr;
        float best = 1e9f;
        const engine::Vector3 here = PlayerTransform()->position();
        for (Fuel* f : engine::FindObjectsOfType<Fuel>()) {
            if (f->fuelID != FuelID::Log || !f->gameObject()->activeInHierarchy()) continue;
            const float d = (f->transform()->position() - here).magnitude();
            if (d < best) best = d, nearest = f;
        }
        if (!nearest) return -1;
        Teleport(nearest->transform()->position() + engine::Vector3(0, 1, 0), 0.3);
        Press(KeyCode::E, 0.5);
        for (const auto& slot : Root()->inGamePanel->quickBarManager->slots)
            if (slot && slot->isUsed && slot->itemID == GlobalItemID::Log) return slot->index;
        return -1;
    }
};

TEST_F(FirstRunEndToEndTest, ChoiceLevelUpGiftAndFiveStarsReachTheStore) {
    PlayerPrefs::SetString("st", testsupport::kHardyStats);
    ASSERT_TRUE(Start());
    UIMainManager* root = Root();
    ASSERT_TRUE(root->selectSkinPanel->IsVisible());
    Press(KeyCode::Return);  // the story's Play
    Press(KeyCode::Alpha2);  // the girl
    ASSERT_FALSE(root->selectSkinPanel->IsVisible());
    // Day 3's morning cutscene takes the screen (and the HUD's keys) a few seconds in.
    ASSERT_TRUE(RunUntil([root] { return root->cutsceneIsRunning; }, 10)) << "the morning's cutscene";
    ASSERT_TRUE(RunUntil([root] { return !root->cutsceneIsRunning; }, 30));

    const int slot = LootALog();
    ASSERT_GE(slot, 0) << "no log came into the quick bar";
    Press(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + slot));
    Teleport(hub->Campfire()->transform()->position() + engine::Vector3(2, 1, 0), 0.5);
    Press(KeyCode::F, 0.5);
    ASSERT_TRUE(root->levelUpPanel->IsVisible()) << "the log's experience levels up";
    Press(KeyCode::Alpha1);  // the free card
    Press(KeyCode::Return);  // continue
    ASSERT_FALSE(root->levelUpPanel->IsVisible());
    EXPECT_EQ(Time::timeScale(), 1.0f);

    RatingManager* rating = hub->ratingManager.get();
    ASSERT_TRUE(RunUntil([rating] { return rating->Crowbar->activeSelf(); }, 5)) << "the day-3 gift";
    Teleport(rating->transform()->position() + engine::Vector3(0, 1, 0), 1.5);
    Rating* popup = root->ratingPanel.get();
    ASSERT_TRUE(popup->IsVisible());
    Real(4);
    Press(KeyCode::Alpha5, 1);  // the stars light, then half a second to the review
    EXPECT_FALSE(popup->IsVisible());

    Tarnwick::GameManager::Instance()->OnApplicationPause(true);
    EXPECT_EQ(PlayerPrefs::GetInt("choosed_skin", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("ava_player", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("skin_equip", 0), static_cast<int>(CharacterType::Default_Girl));
    EXPECT_NE(PlayerPrefs::GetString("Lv", "").find("\"Level\":2"), std::string::npos) << PlayerPrefs::GetString("Lv", "");
    EXPECT_NE(PlayerPrefs::GetString("st", ""), testsupport::kHardyStats) << "the card's buff is saved";
    EXPECT_EQ(PlayerPrefs::GetInt("Rfs", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("shotgun_ammo", 0), 28);
    ASSERT_FALSE(engine::UrlOpener::opened().empty());
    EXPECT_NE(engine::UrlOpener::opened().back().find("/store/apps/details?id="), std::string::npos);
}

// A later run of a survivor with hardly any food: starved, then revived with a video (1).
TEST_F(FirstRunEndToEndTest, AStarvingRunDiesAndRevivesWithAVideo) {
    PlayerPrefs::SetInt("choosed_skin", 1);
    PlayerPrefs::SetString("st", R"({"atk":0.0,"hp":100.0,"speed":8.0,"hunger":3.0})");
    ASSERT_TRUE(Start());
    DiePanel* panel = Root()->diePanel.get();
    // Day 3: the fall comes during the morning's cutscene, the panel after it.
    ASSERT_TRUE(RunUntil([panel] { return panel->IsVisible(); }, 10)) << "starved within a few seconds";
    EXPECT_EQ(Time::timeScale(), 0.0f);
    auto* player = hub->_pThirdPersonController.get();
    // Its opening starts a frame after it is marked shown; until then a key finds the look pad.
    Real(0.5);
    Press(KeyCode::Alpha1);
    EXPECT_TRUE(panel->IsVisible()) << "while the video plays";
    ASSERT_TRUE(RunUntil([&] { return !panel->IsVisible() && !player->IsDead(); }, 10, 0.05)) << "revived";
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Elements()->_hp, Elements()->_maxHp);
}

}  // namespace
