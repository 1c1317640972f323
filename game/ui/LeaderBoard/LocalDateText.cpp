/*
 * Turns a time point into local text with its UTC offset, and such text back into seconds since
 * the epoch. Parsing subtracts the offset written in the text, so the result does not depend on
 * the time zone of the device that reads it.
 */
#include "game/ui/LeaderBoard/LocalDateText.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace LocalDateText {
namespace {
// Days from 1970-01-01 to the civil date (proleptic Gregorian).
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
    y -= m <= 2;
    // Division truncates towards zero, so negative years are shifted to round down: January of
    // year 0 becomes y = -1, era -1 and yoe 399.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}
}  // namespace

std::string Format(engine::WallClock::TimePoint t) {
    const std::time_t secs = std::chrono::system_clock::to_time_t(t);
    std::tm local{};
    localtime_r(&secs, &local);
    char body[32];
    std::strftime(body, sizeof body, "%Y-%m-%dT%H:%M:%S", &local);
    const long offset = local.tm_gmtoff;
    const long abs = offset < 0 ? -offset : offset;
    char zone[16];
    // The sign is written separately from the magnitude: an offset of -12600 seconds gives
    // "-03:30".
    std::snprintf(zone, sizeof zone, "%c%02ld:%02ld", offset < 0 ? '-' : '+', (abs / 3600) % 100, (abs / 60) % 60);
    return std::string(body) + zone;
}

std::optional<double> Parse(std::string_view text) {
    if (text.size() != 25) return std::nullopt;
    std::string s(text);
    int y, mo, d, h, mi, se, oh, om, consumed = 0;
    char sign;
    // The %n count is not among the nine conversions; it must reach 25 to show that the whole text
    // was read.
    if (std::sscanf(s.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c%2d:%2d%n", &y, &mo, &d, &h, &mi, &se, &sign, &oh, &om,
                    &consumed) != 9 ||
        consumed != 25)
        return std::nullopt;
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || se > 60 || oh > 18 || om > 59 ||
        (sign != '+' && sign != '-'))
        return std::nullopt;
    if (y < 0 || h < 0 || mi < 0 || se < 0 || oh < 0 || om < 0) return std::nullopt;
    const long long days = DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d));
    long long local = days * 86400LL + h * 3600LL + mi * 60LL + se;
    // 17:30:05+01:00 has an offset of 3600, which leaves 16:30:05 UTC.
    const long long offset = (oh * 3600LL + om * 60LL) * (sign == '-' ? -1 : 1);
    return static_cast<double>(local - offset);
}
}  // namespace LocalDateText
