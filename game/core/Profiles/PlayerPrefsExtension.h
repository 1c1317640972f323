#pragma once
// Value encodings shared by every writer of the preferences store: integer lists as decimal
// numbers joined by ",", booleans as 1/0, dates as ISO-8601 text, and the number parsing the
// readers of saved text use.
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tarnwick {

class PlayerPrefsExtension {
public:
    using DateTime = std::chrono::system_clock::time_point;

    PlayerPrefsExtension() = delete;

    // An empty list writes the empty text (the key then exists). Does not flush.
    static void SetListInt(std::string_view key, std::span<const std::int32_t> list);
    // Null when the text is empty or missing; pieces that are not numbers are logged and skipped,
    // so the list can be empty (",").
    static std::optional<std::vector<std::int32_t>> GetListInt(std::string_view key);

    // Only a stored 1 reads as true.
    static void SetBool(std::string_view key, bool value);
    static bool GetBool(std::string_view key);

    // UTC, to the second, as "2026-12-27T12:43:34Z", whatever the user's locale. Anything else
    // under the key reads as missing.
    static void SetDateTime(std::string_view key, DateTime value);
    static std::optional<DateTime> GetDateTime(std::string_view key);
    static std::string FormatDateTime(DateTime value);
    static std::optional<DateTime> ParseDateTime(std::string_view text);

    // Decimal with an optional sign and surrounding white space; false on anything else or overflow.
    static bool TryParseInt32(std::string_view text, std::int32_t& out);
    static bool TryParseUInt8(std::string_view text, std::uint8_t& out);

private:
    // One builder for every list write, cleared at the start of each.
    static std::string& Builder();
};

}  // namespace Tarnwick
