/*
 * Trims and parses the authored texts of a parameter. IsValidDefaultValue uses the same parsers as
 * SetDefaultValue, so a BOOL or INT default that passes the check also gets into the dictionary.
 */
#include "packages/remoteconfig/RemoteConfigEntry.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Ostrel::RemoteConfig {

namespace Text {
namespace {
// The cast matters: std::isspace is undefined for negative char values, which non-ASCII bytes can
// be.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
}  // namespace

std::string Trim(std::string_view v) {
    std::size_t b = 0, e = v.size();
    while (b < e && IsSpace(v[b])) ++b;
    while (e > b && IsSpace(v[e - 1])) --e;
    return std::string(v.substr(b, e - b));
}

// Empty text counts as blank, since all_of is true on an empty range.
bool IsNullOrWhitespace(std::string_view v) { return std::all_of(v.begin(), v.end(), IsSpace); }

std::optional<bool> ParseBool(std::string_view v) {
    std::string t = Lower(Trim(v));
    if (t == "true") return true;
    if (t == "false") return false;
    return std::nullopt;
}

std::optional<std::int32_t> ParseInt32(std::string_view v) {
    std::string t = Lower(Trim(v));
    const char* b = t.data();
    const char* e = t.data() + t.size();
    // from_chars takes a minus but no plus, so the plus is skipped by hand. "+-5" must then be
    // refused, or it would read as -5.
    if (b != e && *b == '+') {
        ++b;
        if (b != e && *b == '-') return std::nullopt;
    }
    std::int32_t out = 0;
    auto [p, ec] = std::from_chars(b, e, out);
    // The whole text must be used up: "12a" fails on p != e, and 2147483648 fails as out of range.
    if (ec != std::errc() || p != e) return std::nullopt;
    return out;
}
}  // namespace Text

bool RemoteConfigEntry::IsValidDefaultValue() const {
    switch (type) {
        case RemoteConfigType::INT: return !Text::IsNullOrWhitespace(defaultValue) && Text::ParseInt32(defaultValue).has_value();
        case RemoteConfigType::BOOL: return !Text::IsNullOrWhitespace(defaultValue) && Text::ParseBool(defaultValue).has_value();
        case RemoteConfigType::STRING: return true;
    }
    // Reached when type holds a number outside the enum.
    return false;
}

}  // namespace Ostrel::RemoteConfig
