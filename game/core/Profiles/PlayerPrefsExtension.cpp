/*
 * Turns lists, flags and dates into text or numbers for the preferences store and back. Reading is
 * strict about form but tolerant of loss: a bad list piece is logged and skipped, and a bad date
 * reads as missing, so damaged text never stops a load. Both integer parsers go through
 * ParseSigned, which does the work in 64 bits and applies the caller's range. Nothing here
 * flushes; the caller decides when the store is written out.
 */
#include "game/core/Profiles/PlayerPrefsExtension.h"

#include <charconv>
#include <cstdio>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/storage/PlayerPrefs.h"

namespace Tarnwick {
namespace {

// Compares with fixed characters, so the result does not depend on the locale, and bytes outside
// ASCII simply do not count as space.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The result points into the caller's text and lives no longer than it; text made of spaces alone
// becomes empty.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Accepts " -7 " as -7 and refuses "12a", "+-5" and "- 5". `out` is written only on success, so a
// caller's default survives a failure.
bool ParseSigned(std::string_view text, std::int64_t lo, std::int64_t hi, std::int64_t& out) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars would take a second sign; digits only from here.
    if (text.empty() || text.front() < '0' || text.front() > '9') return false;
    std::uint64_t magnitude = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // Both tests are needed: `ec` reports a number too large for 64 bits, and `end` shows whether
    // something other than digits follows.
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    // Keeps the cast and the negation below from overflowing. The one value lost is the lowest
    // 64-bit number, far outside the ranges the two callers ask for.
    if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return false;
    const std::int64_t v = negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    if (v < lo || v > hi) return false;
    out = v;
    return true;
}

// Fixed-width decimal field of a date text.
bool Digits(std::string_view text, std::size_t pos, std::size_t count, int& out) {
    // Does no bounds check of its own: the caller must know that the text reaches pos + count.
    // "27" is built as 2, then 2 * 10 + 7.
    int v = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        v = v * 10 + (text[i] - '0');
    }
    out = v;
    return true;
}

}  // namespace

// Reusing one string keeps its capacity between writes. Its contents last until the next list
// write, so no reference to it should be kept.
std::string& PlayerPrefsExtension::Builder() {
    static std::string builder;
    return builder;
}

void PlayerPrefsExtension::SetListInt(std::string_view key, std::span<const std::int32_t> list) {
    std::string& sb = Builder();
    sb.clear();
    // The longest value, -2147483648, takes 11 characters. to_chars adds no terminator, which is
    // why the text is appended by its end pointer.
    char digits[16];
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) sb += ',';
        auto end = std::to_chars(digits, digits + sizeof digits, list[i]).ptr;
        sb.append(digits, end);
    }
    engine::PlayerPrefs::SetString(key, sb);
}

std::optional<std::vector<std::int32_t>> PlayerPrefsExtension::GetListInt(std::string_view key) {
    const std::string text = engine::PlayerPrefs::GetString(key, "");
    // A list saved while empty also ends up here, so callers that treat it like a missing one use
    // value_or with an empty list.
    if (text.empty()) return std::nullopt;
    std::vector<std::int32_t> list;
    std::string_view rest = text;
    // "4,x,7" gives 4 and 7, with x logged. The loop ends after the piece that has no comma behind
    // it, so "4," still yields a last, empty piece, which is logged and skipped too.
    while (true) {
        const std::size_t comma = rest.find(',');
        const std::string_view piece = rest.substr(0, comma);
        std::int32_t value = 0;
        if (TryParseInt32(piece, value))
            list.push_back(value);
        else
            engine::Debug::LogError("GetListInt error : parse to int failed : " + std::string(piece));
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return list;
}

void PlayerPrefsExtension::SetBool(std::string_view key, bool value) { engine::PlayerPrefs::SetInt(key, value ? 1 : 0); }

bool PlayerPrefsExtension::GetBool(std::string_view key) { return engine::PlayerPrefs::GetInt(key, 0) == 1; }

void PlayerPrefsExtension::SetDateTime(std::string_view key, DateTime value) {
    engine::PlayerPrefs::SetString(key, FormatDateTime(value));
}

std::optional<PlayerPrefsExtension::DateTime> PlayerPrefsExtension::GetDateTime(std::string_view key) {
    if (!engine::PlayerPrefs::HasKey(key)) return std::nullopt;
    return ParseDateTime(engine::PlayerPrefs::GetString(key, ""));
}

std::string PlayerPrefsExtension::FormatDateTime(DateTime value) {
    using namespace std::chrono;
    // floor rounds toward the past, also before 1970, so the time of day is never negative: 1.5
    // seconds before the epoch becomes 23:59:58 of the day before.
    const auto secs = floor<seconds>(value);
    const auto day = floor<days>(secs);
    const year_month_day ymd{day};
    const hh_mm_ss<seconds> tod{secs - day};
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02u%c%02d:%02d:%02dZ", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), 'T',
                  static_cast<int>(tod.hours().count()), static_cast<int>(tod.minutes().count()),
                  static_cast<int>(tod.seconds().count()));
    return buf;
}

std::optional<PlayerPrefsExtension::DateTime> PlayerPrefsExtension::ParseDateTime(std::string_view text) {
    using namespace std::chrono;
    // YYYY-MM-DDTHH:MM:SSZ
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':' || text[19] != 'Z')
        return std::nullopt;
    // The length test above guarantees that all the fixed positions read below exist.
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!Digits(text, 0, 4, y) || !Digits(text, 5, 2, mo) || !Digits(text, 8, 2, d) || !Digits(text, 11, 2, h) ||
        !Digits(text, 14, 2, mi) || !Digits(text, 17, 2, s))
        return std::nullopt;
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // ok() knows the calendar: it refuses month 13, day 0 and February 29 outside leap years. A
    // leap second written as 60 is refused as well.
    if (!ymd.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    return time_point_cast<system_clock::duration>(sys_days{ymd} + hours{h} + minutes{mi} + seconds{s});
}

bool PlayerPrefsExtension::TryParseInt32(std::string_view text, std::int32_t& out) {
    std::int64_t v = 0;
    if (!ParseSigned(text, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), v))
        return false;
    // Cannot lose digits, because ParseSigned has already held the value to the 32-bit range.
    out = static_cast<std::int32_t>(v);
    return true;
}

bool PlayerPrefsExtension::TryParseUInt8(std::string_view text, std::uint8_t& out) {
    std::int64_t v = 0;
    // The sign is still parsed, so "-1" fails by range just as "256" does.
    if (!ParseSigned(text, 0, 255, v)) return false;
    out = static_cast<std::uint8_t>(v);
    return true;
}

}  // namespace Tarnwick
