/*
 * Runs the leaderboard against a memory store, a fake clock and a seeded random generator, and
 * checks mostly the rows and dates it saves. Creating the component already loads the saved board
 * and applies the time spent away; the next frame runs the start-up rebuild, which draws new bots
 * and ranks the player. Tests of absence therefore look between creation and Step, while tests of
 * ranking look after Launch. Later cup changes reach the board through AddCupEvent. The store
 * outlives each board, which is how one launch influences the next.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/storage/MemoryPreferencesStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/ui/LeaderBoard/LeaderBoardManager.h"
#include "game/ui/LeaderBoard/LocalDateText.h"
#include "packages/core/EventManager/EventManager.h"
#include "tests/game/core/GameCoreFixture.h"

using engine::PlayerPrefs;

namespace {

class LeaderBoardTest : public coretest::GameCoreTest {
protected:
    LeaderBoardTest() {
        // A fixed time makes stored dates comparable with WallClock::Now(), and absences happen
        // only when a test advances the clock. The fixed seed makes the bot draws repeatable.
        engine::WallClock::SetFake(std::chrono::system_clock::time_point(std::chrono::seconds(1'800'000'000)));
        engine::Random::InitState(7);
        gm = MakeGameManager();
    }
    // The fake clock is static state, so left in place it would leak into later tests.
    ~LeaderBoardTest() override { engine::WallClock::ClearFake(); }

    // This changes the profile alone. The board takes the new number into account at its next
    // start or when an AddCupEvent is raised.
    void SetCups(int cups) { gm->PlayerProfile()->Cup = cups; }
    // A launch of the game scene: the board is created, then started on the next frame.
    LeaderBoardManager* Launch() {
        board = engine::GameObject::Create("LeaderBoard")->AddComponent<LeaderBoardManager>();
        Step();
        return board;
    }
    // The Step lets the destruction take effect before another board is created. The saved rows
    // stay in the store for that next board.
    void Quit() {
        engine::Object::Destroy(board->gameObject());
        Step();
        board = nullptr;
    }
    // The odd default tells a missing key from a stored 0 or 1. Row 3 and field Cups read the key
    // Leaderboard_3_Cups.
    static int Stored(const std::string& row, const char* field) {
        return PlayerPrefs::GetInt("Leaderboard_" + row + "_" + field, -12345);
    }
    static int StoredCups(int i) { return Stored(std::to_string(i), "Cups"); }
    static int StoredRank(int i) { return Stored(std::to_string(i), "Rank"); }

    Tarnwick::GameManager* gm = nullptr;
    LeaderBoardManager* board = nullptr;
};

TEST_F(LeaderBoardTest, BoardsAroundThePlayerFollowTheRankTable) {
    struct Case {
        int cups, rank, above, firstRank, lo, hi;  // bots above: count, first rank, cup range
    };
    // Ranks above the player run from firstRank up to rank - 1. With 600 cups the player is 40th
    // with 20 bots above, so the first row is 40 - 20 = 20 and the last of the 31 rows is 50. At
    // 2500 nobody is above, so the last three numbers are not used.
    const Case cases[] = {
        {0, 1000, 30, 970, 1, 9},
        {1, 990, 20, 970, 2, 50},
        {600, 40, 20, 20, 601, 649},
        {1000, 20, 19, 1, 1001, 1049},
        {2500, 1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cups);
        // A fresh store for each case keeps the previous case's rows and rank 1 dates out of this
        // one.
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferencesStore>());
        SetCups(c.cups);
        Launch();
        ASSERT_EQ(PlayerPrefs::GetInt("LeaderboardCount"), 31);
        EXPECT_EQ(PlayerPrefs::GetInt("PlayerLeaderboardRank"), c.rank);
        EXPECT_EQ(PlayerPrefs::GetInt("LeaderboardInitialized"), 1);
        // Rows count from 0, so the number of bots above is also the player's row. Without cups
        // the player takes the last row, 30.
        const int p = c.cups <= 0 ? 30 : c.above;
        EXPECT_EQ(Stored(std::to_string(p), "IsPlayer"), 1);
        EXPECT_EQ(PlayerPrefs::GetString("Leaderboard_" + std::to_string(p) + "_Name"), "You");
        EXPECT_EQ(StoredRank(p), c.rank);
        for (int i = 0; i < 31; ++i) {
            // Cups may tie but never rise down the list, while ranks go up by exactly one per row,
            // the player's row included.
            if (i + 1 < 31) {
                EXPECT_GE(StoredCups(i), StoredCups(i + 1)) << i;
                EXPECT_EQ(StoredRank(i) + 1, StoredRank(i + 1)) << i;
            }
            if (i == p) continue;
            EXPECT_EQ(Stored(std::to_string(i), "IsPlayer"), 0);
            if (i < p) {
                EXPECT_GE(StoredCups(i), c.lo) << i;
                EXPECT_LE(StoredCups(i), c.hi) << i;
            }
        }
        if (c.above > 0) {
            EXPECT_EQ(StoredRank(0), c.firstRank);
        }
        // Bots below a player with one cup all sit at 1, level with the player, and do not fall to
        // 0.
        if (c.cups == 1) {
            for (int i = p + 1; i < 31; ++i) EXPECT_EQ(StoredCups(i), 1);
        }
        // Bots lie within 49 cups on either side: 551 to 599 below, 601 to 649 above.
        if (c.cups == 600) {
            for (int i = p + 1; i < 31; ++i) {
                EXPECT_GE(StoredCups(i), 551);
                EXPECT_LE(StoredCups(i), 599);
            }
        }
        if (c.cups == 1000) {
            EXPECT_EQ(StoredRank(30), 31);
        }
        if (c.cups == 2500) {
            EXPECT_EQ(StoredRank(30), 31);
            for (int i = 1; i < 31; ++i) {
                EXPECT_GE(StoredCups(i), 2000);
                EXPECT_LE(StoredCups(i), 2498);
            }
            EXPECT_TRUE(PlayerPrefs::HasKey("Rank1StartTime"));
            EXPECT_EQ(PlayerPrefs::GetInt("IsPlayerRank1"), 1);
        }
        Quit();
    }
}

TEST_F(LeaderBoardTest, AFirstLaunchStoresAnEmptyBoardThenThirtyOneRows) {
    board = engine::GameObject::Create("LeaderBoard")->AddComponent<LeaderBoardManager>();
    // No frame has run yet, so this is the state saved by creation alone. The default of -1 shows
    // that the 0 was really stored.
    EXPECT_EQ(PlayerPrefs::GetInt("LeaderboardCount", -1), 0);
    EXPECT_TRUE(PlayerPrefs::HasKey("LastSessionTime"));
    // Written as an int by the creation save, so the region text is never stored.
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerCountry", -1), 0);
    Step();
    EXPECT_EQ(PlayerPrefs::GetInt("LeaderboardCount"), 31);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerLeaderboardRank"), 1000);
    EXPECT_EQ(PlayerPrefs::GetString("LastSessionTime"), LocalDateText::Format(engine::WallClock::Now()));

    // A cup award: the rank follows into the profile and the store.
    SetCups(5);
    AddCupEvent e;
    Ostrel::Core::EventManager::Instance().Raise(e);
    EXPECT_EQ(gm->PlayerProfile()->Rank, 975);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerLeaderboardRank"), 975);
}

TEST_F(LeaderBoardTest, BotsGrowAfterAnAbsenceOfTenMinutesOrMore) {
    SetCups(1000);  // bots above ranked 1 to 19
    Launch();
    Quit();
    // These are read back from the store, since the board that drew them is gone.
    const int top[3] = {StoredCups(0), StoredCups(1), StoredCups(2)};
    ASSERT_EQ(StoredRank(0), 1);

    // 9 minutes away: nothing grows (only the start-up rebuild would draw new bots).
    engine::WallClock::Advance(9 * 60);
    board = engine::GameObject::Create("LeaderBoard")->AddComponent<LeaderBoardManager>();
    EXPECT_EQ(StoredCups(0), top[0]);
    EXPECT_EQ(StoredCups(2), top[2]);
    Step();
    Quit();
    // The Step above drew new bots, so growth has to be measured from these numbers and no longer
    // from top.
    const int again[3] = {StoredCups(0), StoredCups(1), StoredCups(2)};

    // 4 hours away: base x 0.5, rounded half to even: 62, 56, 50.
    engine::WallClock::Advance(4 * 3600);
    board = engine::GameObject::Create("LeaderBoard")->AddComponent<LeaderBoardManager>();
    // Growth is scaled by hours away over 8. Rank 1 gains 125 at the full 8 hours, so 4 hours give
    // 62.5, which rounds to the even 62. The check comes before a Step, because the start-up
    // rebuild would replace the grown rows.
    EXPECT_EQ(StoredCups(0), again[0] + 62);
    EXPECT_EQ(StoredCups(1), again[1] + 56);
    EXPECT_EQ(StoredCups(2), again[2] + 50);
    EXPECT_EQ(LeaderBoardManager::CalculateBotCupIncrease(1, 20.0), 125);  // capped at 8 hours
    // Even far down the table a full absence is worth one cup.
    EXPECT_EQ(LeaderBoardManager::CalculateBotCupIncrease(900, 8.0), 1);
}

TEST_F(LeaderBoardTest, ABotRowNearTheIntMaximumStaysThereAfterAnAbsence) {
    SetCups(1000);
    LeaderBoardManager* manager = Launch();
    // The row is shared with the manager, so writing to it changes the board itself. The loop
    // keeps the last bot it meets.
    std::shared_ptr<LeaderboardEntry> bot;
    for (const auto& row : manager->leaderboardEntries)
        if (!row->isPlayer) bot = row;
    ASSERT_TRUE(bot);
    // Three below the maximum, the growth for 8 hours would pass the int range. Signed overflow is
    // undefined in C++, so the sum has to stop at the maximum.
    bot->cupPoints = std::numeric_limits<int>::max() - 3;
    manager->UpdateBotsAfterOffline(8);
    EXPECT_EQ(bot->cupPoints, std::numeric_limits<int>::max());
}

TEST_F(LeaderBoardTest, RankOneLapsesAfterEightHoursAndComesBackWithANewStartTime) {
    SetCups(2600);
    Launch();
    const std::string firstStart = PlayerPrefs::GetString("Rank1StartTime");
    ASSERT_FALSE(firstStart.empty());
    SetCups(2700);
    AddCupEvent e;
    Ostrel::Core::EventManager::Instance().Raise(e);
    EXPECT_EQ(PlayerPrefs::GetString("Rank1StartTime"), firstStart);  // kept while rank 1
    Quit();

    engine::WallClock::Advance(8 * 3600);
    // Creation alone ends the old rank 1 period, at exactly 8 hours. The following Step ranks the
    // player first again, as 2700 cups still qualify, and stores the current time as the new
    // start.
    board = engine::GameObject::Create("LeaderBoard")->AddComponent<LeaderBoardManager>();
    EXPECT_FALSE(PlayerPrefs::HasKey("Rank1StartTime"));
    EXPECT_EQ(PlayerPrefs::GetInt("IsPlayerRank1"), 0);
    Step();
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerLeaderboardRank"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("Rank1StartTime"), LocalDateText::Format(engine::WallClock::Now()));

    // Falling below 2500 ends rank 1: the start time is really gone.
    SetCups(2400);
    Ostrel::Core::EventManager::Instance().Raise(e);
    EXPECT_FALSE(PlayerPrefs::HasKey("Rank1StartTime"));
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerLeaderboardRank"), 2);
}

TEST_F(LeaderBoardTest, ADamagedRowCountIsBoundedAndBadDatesCountAsAbsent) {
    for (int count : {500, -5}) {
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferencesStore>());
        auto* b = engine::GameObject::Create("LeaderBoard")->AddComponent<LeaderBoardManager>();
        // The bad count is written after creation, which saves a count of its own, and is then
        // read by calling LoadLeaderboard directly. Clearing the logs ties the message to that
        // load.
        PlayerPrefs::SetInt("LeaderboardCount", count);
        logs.Clear();
        b->LoadLeaderboard();
        // 500 is cut to 31 and -5 becomes 0.
        EXPECT_EQ(b->leaderboardEntries.size(), count < 0 ? 0u : 31u) << count;
        EXPECT_TRUE(logs.Contains("outside 0..31")) << count;
        // Immediate destruction avoids a Step, which would start this board and rebuild its rows.
        engine::Object::DestroyImmediate(b->gameObject());
    }

    // An unreadable or future "LastSessionTime" gives no growth.
    for (const char* text : {"yesterday", "2099-01-01T00:00:00+00:00"}) {
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferencesStore>());
        SetCups(1000);
        Launch();
        Quit();
        const int cups0 = StoredCups(0);
        // Written after Quit, so that no running board replaces it. The hour that follows is
        // beyond the ten-minute limit and would make the bots grow if the date were accepted.
        PlayerPrefs::SetString("LastSessionTime", text);
        engine::WallClock::Advance(3600);
        board = engine::GameObject::Create("LeaderBoard")->AddComponent<LeaderBoardManager>();
        EXPECT_EQ(StoredCups(0), cups0) << text;
        Quit();
    }
}

TEST(LocalDateTextTest, TextsCarryTheirOffsetSoDaylightSavingFakesNoAbsence) {
    const char* old = std::getenv("TZ");
    // The text is copied because setenv may invalidate the pointer that getenv returned.
    const std::string saved = old ? old : "";
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    // 2026-03-29 00:30 UTC, one hour before the clocks move forward, and two real hours later.
    const auto before = std::chrono::system_clock::time_point(std::chrono::seconds(1774744200));
    const auto after = before + std::chrono::hours(2);
    const std::string a = LocalDateText::Format(before), b = LocalDateText::Format(after);
    EXPECT_EQ(a, "2026-03-29T01:30:00+01:00");
    EXPECT_EQ(b, "2026-03-29T04:30:00+02:00");
    // The local times look three hours apart, but 01:30 at +01:00 is 00:30 UTC and 04:30 at +02:00
    // is 02:30 UTC, which leaves 7200 seconds.
    EXPECT_DOUBLE_EQ(*LocalDateText::Parse(b) - *LocalDateText::Parse(a), 7200.0);
    EXPECT_FALSE(LocalDateText::Parse("29/03/2026 01:30"));
    EXPECT_FALSE(LocalDateText::Parse("2026-13-29T01:30:00+01:00"));
    // An unset TZ differs from an empty one, so it is removed again instead of being set to an
    // empty text. The final tzset makes the C library take up the restored zone.
    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

}  // namespace
