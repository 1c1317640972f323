#pragma once
// One row of the local leaderboard.
#include <string>
#include <utility>

struct LeaderboardEntry {
    std::string playerName;
    int cupPoints = 0;
    int rank = 0;
    // A language number of the platform's list; generated rows keep 0.
    int country = 0;
    bool isPlayer = false;

    LeaderboardEntry() = default;
    LeaderboardEntry(std::string name, int cups, int rank_, bool player)
        : playerName(std::move(name)), cupPoints(cups), rank(rank_), isPlayer(player) {}
};
