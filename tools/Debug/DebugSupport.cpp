/*
 * Turns developer messages into rich text for the engine log. Marks in the text are replaced first
 * by one shared scanner, which asks a lookup for each number and leaves unknown marks as they are;
 * the colour tags and the caller's place are added after that. The lookups return views into
 * constant tables, and an empty view means there is no such entry.
 */
#include "tools/Debug/DebugSupport.h"

#include <charconv>
#include <cstdint>

#include <fmt/format.h>

#include "engine/core/Debug.h"

namespace {

// Colour numbers start at 1, so 0 is free to mean no colour; entry 0 here is colour 1.
constexpr std::string_view kColors[] = {
    "#FF0000", "#00FF00", "#FFFF00", "#1E90FF", "#FF1493", "#00FFFF", "#FF8C00", "#ADFF2F", "#FF00FF", "#FFD700",
    "#7FFF00", "#FF4500", "#00CED1", "#FF69B4", "#BA55D3", "#32CD32", "#40E0D0", "#FFA500", "#8A2BE2", "#2E8B57",
    "#00BFFF", "#DC143C", "#DA70D6", "#98FB98", "#F08080", "#FF6347", "#20B2AA", "#FFB6C1", "#9370DB", "#3CB371",
    "#66CDAA", "#6495ED", "#FF7F50", "#7B68EE", "#48D1CC", "#00FA9A", "#FFDEAD", "#FFC0CB", "#FFDAB9", "#90EE90",
};

// Icon numbers start at 0, unlike the colours, so they index this table directly.
constexpr std::string_view kIcons[] = {
    "\u2605",        "\u26A0\uFE0F", "\U0001F525", "\u2705",       "\u274C",     "\u2714",
    "\U0001F4A1",    "\U0001F4CC",   "\U0001F3AF", "\U0001F680",   "\U0001F480", "\U0001F40D",
    "\U0001F30A",    "\U0001F30B",   "\U0001F31F", "\u26A1",       "\U0001F6E1\uFE0F", "\u2694\uFE0F",
    "\U0001F3AE",    "\U0001F3C6",   "\U0001F451", "\U0001F4E6",   "\U0001F511", "\u2764",
};

// Replaces every "{<key>:<digits>}" whose digits parse as a 32-bit integer that `lookup` knows.
template <class Lookup>
std::string ReplaceMarks(std::string_view text, std::string_view key, Lookup lookup) {
    const std::string open = "{" + std::string(key) + ":";
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        // Near the end of the text compare sees a shorter piece, which cannot match, so no length
        // check is needed.
        if (text.compare(i, open.size(), open) == 0) {
            const size_t digits = i + open.size();
            size_t end = digits;
            while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
            if (end > digits && end < text.size() && text[end] == '}') {
                std::int32_t n = 0;
                const char* first = text.data() + digits;
                const char* last = text.data() + end;
                const auto [ptr, ec] = std::from_chars(first, last, n);
                // Digits too large for 32 bits, such as 2147483648, give an error code, and the
                // mark stays as plain text.
                if (ec == std::errc() && ptr == last) {
                    const std::string_view value = lookup(n);
                    if (!value.empty()) {
                        out += value;
                        i = end + 1;
                        continue;
                    }
                }
            }
        }
        // Only one character is copied after a failed match, so a mark inside a broken one is
        // still found: in "{icon:{icon:1}" the first six characters are copied and the rest is
        // replaced.
        out += text[i++];
    }
    return out;
}

std::string_view FileName(std::string_view path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

void AppendPlace(std::string& line, std::string_view file, int lineNo) {
    line += fmt::format(" <color=grey>({0}:{1})</color>", FileName(file), lineNo);
}

}  // namespace

std::string_view DebugSupport::ColorOf(long long id) {
    // With 40 colours, 1 gives the first and 40 the last, while 0 and 41 give an empty view. The
    // wide type is checked before it is used as an index.
    if (id < 1 || id > static_cast<long long>(std::size(kColors))) return {};
    return kColors[id - 1];
}

std::string_view DebugSupport::IconOf(long long id) {
    if (id < 0 || id >= static_cast<long long>(std::size(kIcons))) return {};
    return kIcons[id];
}

std::string DebugSupport::ParseIcons(std::string_view text) {
    return ReplaceMarks(text, "icon", [](std::int32_t n) { return IconOf(n); });
}

std::string DebugSupport::ParseColors(std::string_view text) {
    std::string coloured = ReplaceMarks(text, "color", [](std::int32_t n) -> std::string_view {
        // The lambda returns a view, so the built tag must outlive the call. ReplaceMarks appends
        // it before the next lookup overwrites it, and each thread has its own copy.
        static thread_local std::string tag;
        const std::string_view c = ColorOf(n);
        if (c.empty()) return {};
        tag = "<color=" + std::string(c) + ">";
        return tag;
    });
    std::string out;
    out.reserve(coloured.size());
    constexpr std::string_view end = "{end}";
    for (size_t i = 0; i < coloured.size();) {
        // Every end mark is turned into a closing tag, whether or not a colour was opened:
        // "{color:1}hi{end}" becomes "<color=#FF0000>hi</color>".
        if (coloured.compare(i, end.size(), end) == 0) {
            out += "</color>";
            i += end.size();
        } else {
            out += coloured[i++];
        }
    }
    return out;
}

void DebugSupport::Log(std::string_view message, int colorId, std::string_view file, int line) {
    if (!engine::Debug::Enabled(engine::LogType::Log)) return;
    std::string text = ParseIcons(message);
    if (const std::string_view c = ColorOf(colorId); colorId > 0 && !c.empty())
        text = "<color=" + std::string(c) + ">" + text + "</color>";
    // Added after the closing tag, so the place keeps its own grey.
    AppendPlace(text, file, line);
    engine::Debug::Log(text);
}

void DebugSupport::LogHighlight(std::string_view message, std::string_view file, int line) {
    if (!engine::Debug::Enabled(engine::LogType::Log)) return;
    std::string text = ParseColors(ParseIcons(message));
    AppendPlace(text, file, line);
    engine::Debug::Log(text);
}
