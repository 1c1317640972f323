#pragma once
// A name for a leaderboard bot.
#include <string>

struct RawNameAiCollection {
    std::string Name;
};
