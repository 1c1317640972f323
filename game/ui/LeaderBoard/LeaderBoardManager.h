#pragma once
// The local leaderboard: the player and 30 generated bots drawn around the player's cups. Rebuilt
// at every cup change and saved to the preferences store at once; the player's rank goes into
// the profile's `Rank`. A player away for 10 minutes or more comes back to bots that grew.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/Event/AddCupEvent.h"
#include "game/core/ScriptData/Sprite.h"
#include "game/ui/LeaderBoard/LeaderBoardPanel.h"
#include "game/ui/LeaderBoard/LeaderboardEntry.h"

class LeaderBoardManager : public engine::Component {
public:
    static constexpr double RANK1_REVERT_HOURS = 8.0;
    static constexpr int BOTS_ABOVE_PLAYER = 20;
    static constexpr int BOTS_BELOW_PLAYER = 10;
    static constexpr int TOTAL_BOTS = 30;
    static constexpr int PLAYER_POSITION = 21;

    engine::Ref<LeaderBoardPanel> leaderboardPanel;
    engine::Ref<engine::GameObject> leaderboardPanel1;
    // Best first. The player's row is the same object as `playerEntry`.
    std::vector<std::shared_ptr<LeaderboardEntry>> leaderboardEntries;
    std::shared_ptr<LeaderboardEntry> playerEntry = std::make_shared<LeaderboardEntry>();
    std::string lastSessionTime;
    bool isInitialized = false;
    bool isPlayerRank1 = false;
    std::string rank1StartTime;
    int previousRank = 0;
    int newRank = 0;

    // Before the hub's start-up, whose last step raises cup events.
    int ExecutionOrder() const override { return -1; }
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static int CalculatePlayerRankFromCups(int cups);
    static int CalculateRankFromCup(int cups) { return cups <= 0 ? 1000 : CalculatePlayerRankFromCups(cups); }
    static int CalculateBotCupIncrease(int rank, double hoursAway);

    void InitializeLeaderboard();
    void UpdateRankEvent(AddCupEvent& e);
    void AddPlayerCups();
    const std::vector<std::shared_ptr<LeaderboardEntry>>& GetLeaderboardEntriesToDisplay();
    void UpdatePlayerRankIfNeeded();
    void SortLeaderboard();
    void SaveLeaderboard();
    void LoadLeaderboard();
    void CheckOfflineTime();
    void UpdateBotsAfterOffline(double hoursAway);
    void GenerateBotsAroundPlayerRankImproved();
    void EnsurePlayerAtFixedPosition();
    void UpdateLeaderboardForRank1();
    void UpdateSurroundingItems();
    std::string GetRandomBotName() const;
    Sprite GetCountryFlag() const;
    Sprite GetRandomBotFlag() const;
    void UpdatePlayerName();
    void InitializePlayerCountry();

    // The English name of the device's region.
    static std::string RegionEnglishName();

private:
    static int CupsOfProfile();
    static std::string NowText();
    // Seconds since `text`; none when it does not read or lies in the future.
    static std::optional<double> SecondsSince(const std::string& text);
    void RebuildAroundPlayer();
    void RemoveAllRows();
    bool IsBot(const std::shared_ptr<LeaderboardEntry>& row) const;
    bool listening_ = false;
};
