#pragma once
// The developer log: lines with colours, small symbols and the caller's file and line.
#include <source_location>
#include <string>
#include <string_view>

class DebugSupport {
public:
    // One information line: "{icon:N}" marks become symbols, `colorId` 1..40 colours the text,
    // then the caller's file name and line follow in grey. Nothing is formatted while the log is off.
    static void Log(std::string_view message, int colorId, std::string_view file, int line);
    static void Log(std::string_view message, int colorId,
                    std::source_location where = std::source_location::current()) {
        Log(message, colorId, where.file_name(), static_cast<int>(where.line()));
    }

    // As Log, with "{color:N}" ... "{end}" marks inside the message instead of one colour.
    static void LogHighlight(std::string_view message, std::string_view file, int line);
    static void LogHighlight(std::string_view message, std::source_location where = std::source_location::current()) {
        LogHighlight(message, where.file_name(), static_cast<int>(where.line()));
    }

    static std::string ParseIcons(std::string_view text);
    // "{color:N}" -> "<color=#RRGGBB>" for a known N, "{end}" -> "</color>"; anything else stays.
    static std::string ParseColors(std::string_view text);

    // The colour of a number (empty when none) and the symbol of a number (empty when none).
    static std::string_view ColorOf(long long id);
    static std::string_view IconOf(long long id);
};
