/*
 * Turns the profile's cups into a rank through a fixed table, surrounds the player with bots that
 * fit it and mirrors the rows in PlayerPrefs. Awake handles the time away using the stored rows;
 * Start subscribes to cup events and builds the board. Each event passes through AddPlayerCups to
 * one of two builders: UpdateLeaderboardForRank1 from 2500 cups, RebuildAroundPlayer below. Both
 * read the cups from playerEntry and not from the profile, so it must be updated before they run,
 * and SaveLeaderboard follows them.
 */
#include "game/ui/LeaderBoard/LeaderBoardManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/services/DeviceInfo.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/Profiles/SaturatingAdd.h"
#include "game/core/Managers/GameManager.h"
#include "game/core/Profiles/PrefsFlushScope.h"
#include "game/ui/LeaderBoard/LocalDateText.h"
#include "game/ui/LeaderBoard/RegionNames.h"
#include "packages/core/EventManager/EventManager.h"

using engine::PlayerPrefs;

namespace {
// Must equal the first threshold in kRanks, or isPlayerRank1 and the rank from the table would
// disagree.
constexpr int kRank1Cups = 2500;
// CalculateRankFromCup in the header returns the same 1000 as a literal, so the two change
// together.
constexpr int kUnranked = 1000;
constexpr double kReturnSeconds = 10.0 * 60.0;
// Thirty bots and the player make 31 rows.
constexpr int kMaxStoredRows = LeaderBoardManager::TOTAL_BOTS + 1;

// `cups` is the smallest total that earns `rank`.
struct Threshold {
    int cups;
    int rank;
};
// Must stay in falling order of cups, because the lookup takes the first threshold that is met.
constexpr std::array<Threshold, 74> kRanks{{
    {2500, 1},  {2250, 2},  {2000, 3},  {1850, 4},  {1725, 5},  {1625, 6},  {1525, 7},  {1450, 8},  {1375, 9},
    {1300, 10}, {1250, 11}, {1200, 12}, {1150, 13}, {1100, 14}, {1050, 15}, {1000, 20}, {850, 25},  {750, 30},
    {675, 35},  {600, 40},  {550, 45},  {500, 50},  {470, 55},  {450, 60},  {435, 65},  {400, 75},  {370, 80},
    {335, 90},  {300, 99},  {290, 110}, {280, 120}, {270, 129}, {260, 138}, {250, 152}, {240, 160}, {230, 169},
    {220, 182}, {210, 191}, {200, 201}, {190, 218}, {180, 240}, {170, 258}, {165, 269}, {160, 282}, {150, 303},
    {140, 320}, {130, 342}, {125, 350}, {120, 362}, {110, 382}, {100, 398}, {90, 442},  {85, 458},  {80, 481},
    {75, 502},  {70, 530},  {65, 562},  {60, 598},  {55, 622},  {50, 654},  {45, 682},  {40, 710},  {35, 745},
    {32, 776},  {29, 795},  {26, 805},  {23, 825},  {20, 863},  {17, 885},  {14, 905},  {11, 928},  {8, 953},
    {5, 975},   {1, 990},
}};

// Uniform over [lo, hi], both ends included.
int Draw(int lo, int hi) { return hi <= lo ? lo : engine::Random::Range(lo, hi + 1); }

// Row 0 gives "Leaderboard_0_", to which the field name is added, as in "Leaderboard_0_Name".
// Changing this makes saved boards unreadable.
std::string RowKey(std::size_t i) { return "Leaderboard_" + std::to_string(i) + "_"; }

// The sort is stable, so rows with equal cups keep their order; SortLeaderboard relies on this to
// hold the player's place. The rows must not be null.
void SortByCups(std::vector<std::shared_ptr<LeaderboardEntry>>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->cupPoints > b->cupPoints; });
}
}  // namespace

int LeaderBoardManager::CalculatePlayerRankFromCups(int cups) {
    // Ranks are not interpolated: 1000 cups give rank 20, while 999 fall through to the 850
    // threshold and give 25.
    for (const Threshold& t : kRanks)
        if (cups >= t.cups) return t.rank;
    return kUnranked;
}

// The base is the gain for eight hours away and shrinks as the rank number grows; shorter absences
// earn a proportional part.
int LeaderBoardManager::CalculateBotCupIncrease(int rank, double hoursAway) {
    int base;
    if (rank <= 1) base = 125;
    else if (rank <= 15) {
        // Covers ranks 2 to 15, so the index is rank - 2: rank 2 reads 113 and rank 15 reads the
        // last value, 53.
        static constexpr int kTop[] = {113, 100, 93, 87, 82, 77, 73, 69, 65, 63, 60, 58, 55, 53};
        base = kTop[rank - 2];
    } else if (rank <= 20) base = 50;
    else if (rank <= 25) base = 43;
    else if (rank <= 30) base = 38;
    else if (rank <= 35) base = 34;
    else if (rank <= 40) base = 30;
    else if (rank <= 45) base = 28;
    else if (rank <= 50) base = 25;
    else if (rank <= 55) base = 24;
    else if (rank <= 65) base = 22;
    else if (rank <= 75) base = 20;
    else if (rank <= 80) base = 19;
    else if (rank <= 90) base = 17;
    else if (rank <= 99) base = 15;
    else if (rank <= 120) base = 14;
    else if (rank <= 152) base = 13;
    else if (rank <= 201) base = 11;
    else if (rank <= 240) base = 9;
    else if (rank <= 303) base = 8;
    else if (rank <= 362) base = 6;
    else if (rank <= 481) base = 4;
    else if (rank <= 710) base = 3;
    else if (rank <= 863) base = 2;
    else base = 1;
    const float hours = static_cast<float>(std::min(hoursAway, 8.0));
    const float increase = static_cast<float>(base) * (hours * 0.125f);
    // Rank 1 after four hours gains 125 * 0.5 = 62.5, which the default rounding mode takes to the
    // even 62. A base of 1 gives 0.5 over the same time and rounds to 0, so the lowest bots may
    // gain nothing.
    return static_cast<int>(std::nearbyint(increase));
}

std::string LeaderBoardManager::RegionEnglishName() { return RegionNames::EnglishName(engine::DeviceInfo::countryCode()); }

int LeaderBoardManager::CupsOfProfile() {
    Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance();
    // A missing profile reads as 0 cups, which callers cannot tell from a player who has none.
    return gm && gm->PlayerProfile() ? gm->PlayerProfile()->Cup : 0;
}

std::string LeaderBoardManager::NowText() { return LocalDateText::Format(engine::WallClock::Now()); }

std::optional<double> LeaderBoardManager::SecondsSince(const std::string& text) {
    std::optional<double> then = LocalDateText::Parse(text);
    if (!then) return std::nullopt;
    const double since = engine::WallClock::NowSeconds() - *then;
    if (since < 0) return std::nullopt;
    return since;
}

bool LeaderBoardManager::IsBot(const std::shared_ptr<LeaderboardEntry>& row) const {
    // Tests both identity and flag: a loaded row flagged as the player is no bot even when
    // playerEntry is another object.
    return row && row != playerEntry && !row->isPlayer;
}

// ------------------------------------------------------------------ lifecycle

void LeaderBoardManager::Awake() { CheckOfflineTime(); }

void LeaderBoardManager::Start() {
    const std::string code = engine::DeviceInfo::countryCode();
    engine::Debug::Log("Culture: " + code + ", Region: " + RegionNames::EnglishName(code));
    // Keeps a repeated Start from subscribing twice, which would handle each cup event twice.
    if (!listening_) {
        Ostrel::Core::EventManager::Instance().AddListener<AddCupEvent>(this, &LeaderBoardManager::UpdateRankEvent);
        listening_ = true;
    }
    InitializeLeaderboard();
}

void LeaderBoardManager::OnDestroy() {
    // The bus outlives the scene.
    if (listening_)
        Ostrel::Core::EventManager::Instance().RemoveListener<AddCupEvent>(this, &LeaderBoardManager::UpdateRankEvent);
    listening_ = false;
}

// ------------------------------------------------------------------ start-up

void LeaderBoardManager::InitializePlayerCountry() {
    if (PlayerPrefs::HasKey("PlayerCountry")) return;
    PlayerPrefs::SetString("PlayerCountry", RegionEnglishName());
    PlayerPrefs::Save();
}

void LeaderBoardManager::InitializeLeaderboard() {
    // Runs once, either from Start or from the first request for the rows, whichever comes first.
    if (isInitialized) return;
    InitializePlayerCountry();
    const int cups = CupsOfProfile();
    auto entry = std::make_shared<LeaderboardEntry>(PlayerPrefs::GetString("PlayerName", "You"), cups,
                                                    CalculateRankFromCup(cups), true);
    playerEntry = entry;
    PlayerPrefs::SetInt("PlayerLeaderboardRank", entry->rank);
    if (PlayerPrefs::HasKey("LeaderboardInitialized")) {
        LoadLeaderboard();
        // LoadLeaderboard may have pointed playerEntry at a stored row, so the cups and rank are
        // set again on whichever object it is now.
        playerEntry->cupPoints = cups;
        playerEntry->rank = CalculateRankFromCup(cups);
        PlayerPrefs::SetInt("PlayerLeaderboardRank", playerEntry->rank);
        // Worked out from the current cups, as the stored flag may be older than they are.
        isPlayerRank1 = cups >= kRank1Cups;
        // The start time is written only when none is stored, so a restart does not reset how long
        // the player has held rank 1.
        if (isPlayerRank1 && !PlayerPrefs::HasKey("Rank1StartTime")) {
            rank1StartTime = NowText();
            PlayerPrefs::SetString("Rank1StartTime", rank1StartTime);
        }
    } else {
        leaderboardEntries.push_back(playerEntry);
    }
    if (isPlayerRank1)
        UpdateLeaderboardForRank1();
    else
        RebuildAroundPlayer();
    SaveLeaderboard();
    isInitialized = true;
    lastSessionTime = NowText();
    PlayerPrefs::SetString("LastSessionTime", lastSessionTime);
}

void LeaderBoardManager::CheckOfflineTime() {
    if (PlayerPrefs::HasKey("LastSessionTime")) {
        std::optional<double> away = SecondsSince(PlayerPrefs::GetString("LastSessionTime"));
        // An unreadable time, or one in the future, gives no value and counts as no absence. The
        // time is stamped afresh below in either case.
        if (away && *away >= kReturnSeconds) {
            const double hours = std::min(*away / 3600.0, 8.0);
            // Must come before the steps below, which work on the stored rows and the stored rank
            // 1 flag.
            LoadLeaderboard();
            std::optional<double> sinceRank1;
            if (isPlayerRank1 && PlayerPrefs::HasKey("Rank1StartTime"))
                sinceRank1 = SecondsSince(PlayerPrefs::GetString("Rank1StartTime"));
            // Taken once rank 1 has been held for 28800 seconds. Without a readable start time the
            // bots grow instead.
            if (sinceRank1 && *sinceRank1 >= RANK1_REVERT_HOURS * 3600.0) {
                isPlayerRank1 = false;
                PlayerPrefs::DeleteKey("Rank1StartTime");
                RebuildAroundPlayer();
            } else {
                UpdateBotsAfterOffline(hours);
            }
        }
    }
    lastSessionTime = NowText();
    PlayerPrefs::SetString("LastSessionTime", lastSessionTime);
    SaveLeaderboard();
}

void LeaderBoardManager::UpdateBotsAfterOffline(double hoursAway) {
    // Each gain depends on the rank the row had before the absence. Ranks are renumbered only by
    // the sort afterwards, so the order of this loop does not matter.
    for (auto& row : leaderboardEntries)
        if (IsBot(row)) row->cupPoints = Tarnwick::SaturatingAdd(row->cupPoints, CalculateBotCupIncrease(row->rank, hoursAway));
    SortLeaderboard();
}

// ------------------------------------------------------------------ cups

void LeaderBoardManager::UpdateRankEvent(AddCupEvent&) {
    AddPlayerCups();
    Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance();
    // Comes after AddPlayerCups, which works out the rank that the profile receives.
    if (gm && gm->PlayerProfile()) gm->PlayerProfile()->SetRank(playerEntry->rank);
}

void LeaderBoardManager::AddPlayerCups() {
    // Taken before the rank is overwritten, since the panel animates from the old value to the new
    // one.
    previousRank = playerEntry->rank;
    const int cups = CupsOfProfile();
    playerEntry->cupPoints = cups;
    const bool rank1 = cups >= kRank1Cups;
    // The time is stamped only on crossing 2500 cups and deleted only on falling below; further
    // cups at rank 1 leave it alone.
    if (rank1 && !isPlayerRank1) {
        rank1StartTime = NowText();
        PlayerPrefs::SetString("Rank1StartTime", rank1StartTime);
    } else if (!rank1 && isPlayerRank1) {
        PlayerPrefs::DeleteKey("Rank1StartTime");
    }
    isPlayerRank1 = rank1;
    playerEntry->rank = CalculateRankFromCup(cups);
    newRank = playerEntry->rank;
    PlayerPrefs::SetInt("PlayerLeaderboardRank", newRank);
    if (isPlayerRank1)
        UpdateLeaderboardForRank1();
    else
        RebuildAroundPlayer();
    SaveLeaderboard();
    if (LeaderBoardPanel* panel = leaderboardPanel.get()) {
        // A smaller number is a better rank, so only a climb is animated. Going from 2400 to 2500
        // cups moves the player from rank 2 to 1.
        if (newRank < previousRank) panel->AnimatePlayerRankChange(previousRank, newRank);
        panel->UpdatePlayerCupPoints(playerEntry->cupPoints);
        // UpdateLeaderboardForRank1 does not refresh the panel itself, so the rows are brought up
        // to date here.
        if (leaderboardPanel1 && leaderboardPanel1->activeInHierarchy()) panel->UpdateItemsInfo();
    }
}

const std::vector<std::shared_ptr<LeaderboardEntry>>& LeaderBoardManager::GetLeaderboardEntriesToDisplay() {
    if (!isInitialized) InitializeLeaderboard();
    UpdatePlayerRankIfNeeded();
    // Returns the live vector and not a copy. A later rebuild clears and refills it, so iterators
    // into it do not outlast a cup change.
    return leaderboardEntries;
}

void LeaderBoardManager::UpdatePlayerRankIfNeeded() {
    const int cups = CupsOfProfile();
    // Unchanged cups cost neither a sort nor a save. Changed ones keep the present bots and only
    // reorder them, unlike AddPlayerCups, which draws new ones.
    if (cups == playerEntry->cupPoints) return;
    playerEntry->cupPoints = cups;
    playerEntry->rank = CalculateRankFromCup(cups);
    SortLeaderboard();
    SaveLeaderboard();
}

void LeaderBoardManager::UpdatePlayerName() {
    playerEntry->playerName = PlayerPrefs::GetString("PlayerName", "You");
    SaveLeaderboard();
    if (leaderboardPanel && leaderboardPanel->gameObject()->activeInHierarchy() && leaderboardPanel1 &&
        leaderboardPanel1->activeInHierarchy())
        leaderboardPanel->UpdateItemsInfo();
}

// ------------------------------------------------------------------ building the board

void LeaderBoardManager::RemoveAllRows() {
    // Every row goes: the player's and the bots'.
    leaderboardEntries.clear();
}

void LeaderBoardManager::RebuildAroundPlayer() {
    GenerateBotsAroundPlayerRankImproved();
    EnsurePlayerAtFixedPosition();
}

void LeaderBoardManager::GenerateBotsAroundPlayerRankImproved() { RemoveAllRows(); }

void LeaderBoardManager::EnsurePlayerAtFixedPosition() {
    // Clearing the list does not lose the player's row, because playerEntry also owns it.
    RemoveAllRows();
    const int cups = playerEntry->cupPoints;
    if (cups <= 0) {
        playerEntry->rank = kUnranked;
        std::vector<std::shared_ptr<LeaderboardEntry>> bots;
        for (int i = 0; i < TOTAL_BOTS; ++i) {
            const int botCups = Draw(1, 9);
            bots.push_back(std::make_shared<LeaderboardEntry>(GetRandomBotName(), botCups, 0, false));
        }
        SortByCups(bots);
        // The 30 bots take ranks 970 to 999, best first, directly ahead of the player at 1000.
        for (std::size_t k = 0; k < bots.size(); ++k) bots[k]->rank = kUnranked - TOTAL_BOTS + static_cast<int>(k);
        leaderboardEntries = std::move(bots);
        leaderboardEntries.push_back(playerEntry);
    } else {
        const int rank = CalculatePlayerRankFromCups(cups);
        playerEntry->rank = rank;
        // At rank 25 there are 20 bots above and 10 below. At rank 5 only four places exist above,
        // so 26 go below and the total stays at 30.
        const int above = rank > BOTS_ABOVE_PLAYER ? BOTS_ABOVE_PLAYER : std::max(0, rank - 1);
        const int below = TOTAL_BOTS - above;
        std::vector<std::shared_ptr<LeaderboardEntry>> upper, lower;
        for (int i = 0; i < above; ++i) {
            const int botCups = cups + Draw(1, 49);
            upper.push_back(std::make_shared<LeaderboardEntry>(GetRandomBotName(), botCups, 0, false));
        }
        for (int i = 0; i < below; ++i) {
            // Bots below never drop under 1 cup. With 1 cup the player ties with them and stays
            // ahead, because the row is inserted before them and later sorts are stable.
            const int botCups = std::max(1, cups - Draw(1, 49));
            lower.push_back(std::make_shared<LeaderboardEntry>(GetRandomBotName(), botCups, 0, false));
        }
        SortByCups(upper);
        SortByCups(lower);
        // Numbers the upper bots so that the last one is directly ahead of the player: ranks 5 to
        // 24 for a player at 25, and 1 to 4 for a player at 5.
        for (std::size_t k = 0; k < upper.size(); ++k)
            upper[k]->rank = rank <= BOTS_ABOVE_PLAYER ? static_cast<int>(k) + 1
                                                       : std::max(1, static_cast<int>(k) + rank - BOTS_ABOVE_PLAYER);
        for (std::size_t k = 0; k < lower.size(); ++k) lower[k]->rank = rank + 1 + static_cast<int>(k);
        leaderboardEntries = std::move(upper);
        leaderboardEntries.push_back(playerEntry);
        leaderboardEntries.insert(leaderboardEntries.end(), lower.begin(), lower.end());
    }
    PlayerPrefs::SetInt("PlayerLeaderboardRank", playerEntry->rank);
    UpdateSurroundingItems();
    SortLeaderboard();
}

// Expects at least 2500 cups in playerEntry. The rank preference is not written here; the callers
// save right after.
void LeaderBoardManager::UpdateLeaderboardForRank1() {
    RemoveAllRows();
    const int cups = playerEntry->cupPoints;
    playerEntry->rank = 1;
    leaderboardEntries.push_back(playerEntry);
    for (int i = 0; i < TOTAL_BOTS; ++i) {
        // At 2500 cups the bots get 2000 to 2498, strictly less than the player, so the sort puts
        // the player first.
        const int botCups = Draw(std::max(1, cups - 500), cups - 2);
        leaderboardEntries.push_back(std::make_shared<LeaderboardEntry>(GetRandomBotName(), botCups, 0, false));
    }
    SortByCups(leaderboardEntries);
    int next = 2;
    bool afterPlayer = false;
    for (auto& row : leaderboardEntries) {
        if (row == playerEntry) {
            afterPlayer = true;
            continue;
        }
        // With the player on top, the bots are numbered 2 to 31.
        if (afterPlayer) row->rank = next++;
    }
}

void LeaderBoardManager::UpdateSurroundingItems() {
    if (leaderboardPanel && leaderboardPanel1 && leaderboardPanel1->activeInHierarchy())
        leaderboardPanel->UpdateItemsInfo();
}

// Puts the rows in cup order and renumbers them around the player, whose rank comes from the table
// and not from the position in the list.
void LeaderBoardManager::SortLeaderboard() {
    const int cups = playerEntry->cupPoints;
    std::vector<std::shared_ptr<LeaderboardEntry>> bots;
    for (auto& row : leaderboardEntries)
        if (IsBot(row)) bots.push_back(row);
    if (cups <= 0) {
        playerEntry->rank = kUnranked;
        PlayerPrefs::SetInt("PlayerLeaderboardRank", kUnranked);
        SortByCups(bots);
        const int n = static_cast<int>(bots.size());
        // With 30 bots this gives 970 to 999; the player is then appended behind them without
        // being compared.
        for (int k = 0; k < n; ++k) bots[static_cast<std::size_t>(k)]->rank = kUnranked - n + k;
        leaderboardEntries = std::move(bots);
        leaderboardEntries.push_back(playerEntry);
        return;
    }
    const int rank = CalculatePlayerRankFromCups(cups);
    playerEntry->rank = rank;
    PlayerPrefs::SetInt("PlayerLeaderboardRank", rank);
    // The player's row keeps its place among equal cups.
    std::vector<std::shared_ptr<LeaderboardEntry>> rows;
    bool havePlayer = false;
    for (auto& row : leaderboardEntries) {
        if (row == playerEntry) havePlayer = true;
        // Drops a row flagged as the player that is not playerEntry, so the player cannot appear
        // twice.
        if (row == playerEntry || IsBot(row)) rows.push_back(row);
    }
    // Adds the player when the list came without that row, which also guarantees that the find
    // below succeeds.
    if (!havePlayer) rows.push_back(playerEntry);
    SortByCups(rows);
    const auto it = std::find(rows.begin(), rows.end(), playerEntry);
    const int p = static_cast<int>(it - rows.begin());
    for (int k = 0; k < static_cast<int>(rows.size()); ++k) {
        auto& row = rows[static_cast<std::size_t>(k)];
        if (k < p)
            row->rank = rank <= BOTS_ABOVE_PLAYER ? k + 1 : std::max(1, k + rank - p);
        else if (k > p)
            row->rank = rank + (k - p);
    }
    leaderboardEntries = std::move(rows);
}

// ------------------------------------------------------------------ store

void LeaderBoardManager::SaveLeaderboard() {
    PlayerPrefs::SetInt("LeaderboardInitialized", 1);
    PlayerPrefs::SetInt("PlayerLeaderboardRank", playerEntry->rank);
    PlayerPrefs::SetInt("PlayerCountry", playerEntry->country);
    // Rows of an earlier, longer save stay in the store, but the count keeps them from being read.
    PlayerPrefs::SetInt("LeaderboardCount", static_cast<int>(leaderboardEntries.size()));
    PlayerPrefs::SetInt("IsPlayerRank1", isPlayerRank1 ? 1 : 0);
    for (std::size_t i = 0; i < leaderboardEntries.size(); ++i) {
        const LeaderboardEntry& row = *leaderboardEntries[i];
        const std::string key = RowKey(i);
        PlayerPrefs::SetString(key + "Name", row.playerName);
        PlayerPrefs::SetInt(key + "Cups", row.cupPoints);
        PlayerPrefs::SetInt(key + "Rank", row.rank);
        PlayerPrefs::SetInt(key + "Country", row.country);
        PlayerPrefs::SetInt(key + "IsPlayer", row.isPlayer ? 1 : 0);
    }
    // With the change that paid the cups, when that change writes in one flush.
    Tarnwick::PrefsFlushScope::RequestFlush();
}

// Replaces the rows in memory with the stored ones, and playerEntry as well if one of them carries
// the player flag.
void LeaderBoardManager::LoadLeaderboard() {
    leaderboardEntries.clear();
    int count = PlayerPrefs::GetInt("LeaderboardCount", 0);
    // A damaged count must not allocate or loop without end: the board never holds more rows.
    if (count < 0 || count > kMaxStoredRows) {
        engine::Debug::LogWarning("[LeaderBoardManager] stored row count " + std::to_string(count) + " is outside 0.." +
                                  std::to_string(kMaxStoredRows) + "; reading " +
                                  std::to_string(count < 0 ? 0 : kMaxStoredRows));
        count = count < 0 ? 0 : kMaxStoredRows;
    }
    isPlayerRank1 = PlayerPrefs::GetInt("IsPlayerRank1", 0) == 1;
    for (int i = 0; i < count; ++i) {
        const std::string key = RowKey(static_cast<std::size_t>(i));
        // Each missing key has its own default, so a partly stored row still loads.
        auto row = std::make_shared<LeaderboardEntry>(PlayerPrefs::GetString(key + "Name", "Unknown"),
                                                      PlayerPrefs::GetInt(key + "Cups", 0),
                                                      PlayerPrefs::GetInt(key + "Rank", kUnranked - i),
                                                      PlayerPrefs::GetInt(key + "IsPlayer", 0) == 1);
        row->country = PlayerPrefs::GetInt(key + "Country", 10);
        leaderboardEntries.push_back(row);
        // Makes playerEntry and the list share one object, which the identity tests in the sort
        // and in IsBot depend on. If no row is flagged, the previous object stays.
        if (row->isPlayer) playerEntry = row;
    }
    // Without a profile CupsOfProfile would return 0 and wipe the stored cups, so they are kept in
    // that case.
    if (playerEntry && Tarnwick::GameManager::Instance() && Tarnwick::GameManager::Instance()->PlayerProfile()) {
        playerEntry->cupPoints = CupsOfProfile();
        if (isPlayerRank1 && playerEntry->cupPoints < kRank1Cups) {
            isPlayerRank1 = false;
            PlayerPrefs::SetInt("IsPlayerRank1", 0);
            PlayerPrefs::DeleteKey("Rank1StartTime");
        }
    }
}

// ------------------------------------------------------------------ names and flags

std::string LeaderBoardManager::GetRandomBotName() const {
    Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance();
    if (gm) {
        const auto& rows = gm->data.rawNameAiData.rawNameAiCollections;
        // Names are drawn independently, so two bots can share one. Without a name list the bot
        // gets a number from 1000 to 9998.
        if (!rows.empty()) return rows[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(rows.size())))].Name;
    }
    return std::to_string(Draw(1000, 9998));
}

Sprite LeaderBoardManager::GetCountryFlag() const {
    Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance();
    return gm ? gm->data.flagDataCollection.GetCountryFlag(RegionEnglishName()) : Sprite{};
}

Sprite LeaderBoardManager::GetRandomBotFlag() const {
    Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance();
    // An empty dictionary has to leave here, because the iterator below would otherwise be
    // dereferenced at the end.
    if (!gm || gm->data.flagDataCollection.FlagDictionary.empty()) {
        engine::Debug::LogWarning("FlagDictionary is empty!");
        return {};
    }
    const auto& flags = gm->data.flagDataCollection.FlagDictionary;
    auto it = flags.begin();
    std::advance(it, engine::Random::Range(0, static_cast<int>(flags.size())));
    return it->second;
}
