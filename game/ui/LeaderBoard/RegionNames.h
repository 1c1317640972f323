#pragma once
// English names of regions by their two-letter code, for the leaderboard's flags.
#include <string>
#include <string_view>

namespace RegionNames {
// The English name of `code` ("US" gives "United States"); an unknown code is returned as it is,
// an empty one gives "Unknown".
std::string EnglishName(std::string_view code);
}  // namespace RegionNames
