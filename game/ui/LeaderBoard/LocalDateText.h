#pragma once
// Local date-and-time texts of the leaderboard: ISO 8601 with the UTC offset of the moment
// ("2026-12-27T17:30:05+01:00"), so a daylight-saving change does not fake an absence.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Time.h"

namespace LocalDateText {
std::string Format(engine::WallClock::TimePoint t);
// Seconds since the Unix epoch; none when the text does not read as the format above.
std::optional<double> Parse(std::string_view text);
}  // namespace LocalDateText
