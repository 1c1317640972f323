#pragma once
// Developer logging. The game switches it off at start-up; engine problems that a player
// or developer must see (bad data, a corrupt save) go through EngineLog, which ignores the switch.
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace engine {

enum class LogType { Log = 0, Warning = 1, Error = 2 };

class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

    template <class... Args>
    static void LogFormat(fmt::format_string<Args...> f, Args&&... args) {
        if (Enabled(LogType::Log)) Write(LogType::Log, fmt::format(f, std::forward<Args>(args)...), false);
    }
    template <class... Args>
    static void LogWarningFormat(fmt::format_string<Args...> f, Args&&... args) {
        if (Enabled(LogType::Warning)) Write(LogType::Warning, fmt::format(f, std::forward<Args>(args)...), false);
    }
    template <class... Args>
    static void LogErrorFormat(fmt::format_string<Args...> f, Args&&... args) {
        if (Enabled(LogType::Error)) Write(LogType::Error, fmt::format(f, std::forward<Args>(args)...), false);
    }

    // The engine's global switch ("logEnabled") and minimum level ("filterLogType").
    static bool logEnabled();
    static void SetLogEnabled(bool on);
    static LogType filterLogType();
    static void SetFilterLogType(LogType minimum);
    // A developer override (--log): keeps logging on whatever the game sets.
    static void SetForceEnabled(bool on);

    static bool Enabled(LogType type);

    // Where messages go. The default writes to stderr, with colour tags turned into
    // terminal colours on a terminal and stripped elsewhere. Returns the previous sink.
    using Sink = std::function<void(LogType, std::string_view)>;
    static Sink SetSink(Sink sink);

    // Writes a message; `engine` messages ignore the switch (used by EngineLog).
    static void Write(LogType type, std::string_view message, bool engine);

    // "<color=red>a</color> <b>b</b>" -> "a b" (or with ANSI colours when `ansi`).
    static std::string FormatTags(std::string_view message, bool ansi);
};

// Messages of the engine itself: always shown at warning and error level.
namespace EngineLog {
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
template <class... Args>
void Errorf(fmt::format_string<Args...> f, Args&&... args) { Error(fmt::format(f, std::forward<Args>(args)...)); }
template <class... Args>
void Warningf(fmt::format_string<Args...> f, Args&&... args) { Warning(fmt::format(f, std::forward<Args>(args)...)); }
template <class... Args>
void Infof(fmt::format_string<Args...> f, Args&&... args) { Info(fmt::format(f, std::forward<Args>(args)...)); }
}  // namespace EngineLog

}  // namespace engine
