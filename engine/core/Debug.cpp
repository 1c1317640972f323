/*
 * Filters log messages and hands those that pass to one output. The Log methods ask Enabled first
 * and then call Write, which gives the message to the installed sink, or to DefaultSink when there
 * is none; DefaultSink runs FormatTags and prints to stderr. The EngineLog functions reach Write
 * without asking Enabled. All settings and the sink sit in one LogState shared by the whole
 * process.
 */
#include "engine/core/Debug.h"

#include <unistd.h>

#include <cstdio>
#include <string>

namespace engine {
namespace {

struct LogState {
    bool enabled = true;
    bool forced = false;
    bool engineInfo = true;
    LogType minimum = LogType::Log;
    Debug::Sink sink;
};

// Built on the first call, so code that logs while other statics are still being initialised finds
// it ready.
LogState& State() {
    static LogState s;
    return s;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#RRGGBB" as a 24-bit terminal colour; false when it is not one.
bool AppendHexAnsi(std::string& out, std::string_view colour) {
    if (colour.size() != 7 || colour[0] != '#') return false;
    int rgb[3];
    for (int k = 0; k < 3; ++k) {
        const int hi = HexDigit(colour[1 + 2 * k]), lo = HexDigit(colour[2 + 2 * k]);
        // Nothing has been appended yet, so after a false the caller can still add a named colour
        // instead.
        if (hi < 0 || lo < 0) return false;
        // For "#ff8000" and k = 1 the digits are at 3 and 4, '8' and '0', which gives 8 * 16 + 0 =
        // 128.
        rgb[k] = hi * 16 + lo;
    }
    out += "\x1b[38;2;" + std::to_string(rgb[0]) + ";" + std::to_string(rgb[1]) + ";" + std::to_string(rgb[2]) + "m";
    return true;
}

const char* AnsiFor(std::string_view colour) {
    struct Entry { std::string_view name; const char* code; };
    static constexpr Entry table[] = {
        {"red", "\x1b[31m"},    {"green", "\x1b[32m"}, {"yellow", "\x1b[33m"}, {"blue", "\x1b[34m"},
        {"magenta", "\x1b[35m"}, {"cyan", "\x1b[36m"},  {"white", "\x1b[37m"},  {"black", "\x1b[30m"},
        {"orange", "\x1b[33m"}, {"grey", "\x1b[90m"},   {"gray", "\x1b[90m"},   {"lime", "\x1b[92m"},
    };
    for (const auto& e : table)
        if (e.name == colour) return e.code;
    // Code 39 is the default foreground, so an unknown name prints in the terminal's own colour.
    return "\x1b[39m";
}

void DefaultSink(LogType type, std::string_view message) {
    // Asked once, on the first message; the answer then holds for the rest of the process.
    static const bool tty = isatty(fileno(stderr)) != 0;
    std::string text = Debug::FormatTags(message, tty);
    const char* prefix = type == LogType::Error ? "error: " : type == LogType::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%s\n", prefix, text.c_str());
}

}  // namespace

void Debug::Log(std::string_view m) {
    if (Enabled(LogType::Log)) Write(LogType::Log, m, false);
}
void Debug::LogWarning(std::string_view m) {
    if (Enabled(LogType::Warning)) Write(LogType::Warning, m, false);
}
void Debug::LogError(std::string_view m) {
    if (Enabled(LogType::Error)) Write(LogType::Error, m, false);
}

bool Debug::logEnabled() { return State().enabled; }
void Debug::SetLogEnabled(bool on) { State().enabled = on; }
LogType Debug::filterLogType() { return State().minimum; }
void Debug::SetFilterLogType(LogType minimum) { State().minimum = minimum; }
void Debug::SetForceEnabled(bool on) { State().forced = on; }

// The override wins over both other settings. Otherwise the enum's order decides: with a minimum
// of Warning (1), Log (0) is dropped and Error (2) passes.
bool Debug::Enabled(LogType type) {
    const auto& s = State();
    if (s.forced) return true;
    return s.enabled && static_cast<int>(type) >= static_cast<int>(s.minimum);
}

// An empty sink brings DefaultSink back, because Write tests for one. The returned sink is empty
// when none was installed, and handing it back later restores that state.
Debug::Sink Debug::SetSink(Sink sink) {
    Sink old = std::move(State().sink);
    State().sink = std::move(sink);
    return old;
}

// Applies no filter of its own: a caller that wants the switch and the minimum level respected
// must ask Enabled first.
void Debug::Write(LogType type, std::string_view message, bool /*engine*/) {
    auto& s = State();
    if (s.sink)
        s.sink(type, message);
    else
        DefaultSink(type, message);
}

std::string Debug::FormatTags(std::string_view m, bool ansi) {
    std::string out;
    out.reserve(m.size());
    size_t i = 0;
    while (i < m.size()) {
        if (m[i] == '<') {
            size_t close = m.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view tag = m.substr(i + 1, close - i - 1);
                bool known = false;
                if (tag.rfind("color=", 0) == 0) {
                    known = true;
                    if (ansi) {
                        std::string_view c = tag.substr(6);
                        // Drops the first and last character of a quoted value; a lone quote has
                        // no last one to drop and becomes empty.
                        if (!c.empty() && (c.front() == '"' || c.front() == '\'')) c = c.substr(1, c.size() >= 2 ? c.size() - 2 : 0);
                        if (!AppendHexAnsi(out, c)) out += AnsiFor(c);
                    }
                } else if (tag == "/color") {
                    known = true;
                    if (ansi) out += "\x1b[39m";
                } else if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i" || tag == "/size" ||
                           tag.rfind("size=", 0) == 0) {
                    known = true;
                }
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // Ordinary text, and also the '<' of an unknown or unclosed tag. Only that one character
        // is copied, so a real tag behind it is still found: "a < b <b>c</b>" gives "a < b c".
        out += m[i++];
    }
    return out;
}

namespace EngineLog {
void Info(std::string_view m) {
    // Neither the enabled switch nor the minimum level is looked at here.
    if (State().engineInfo || State().forced) Debug::Write(LogType::Log, m, true);
}
void Warning(std::string_view m) { Debug::Write(LogType::Warning, m, true); }
void Error(std::string_view m) { Debug::Write(LogType::Error, m, true); }
}  // namespace EngineLog

}  // namespace engine
