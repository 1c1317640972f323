#pragma once
// Stand-in for the analytics service. The dependency check answers on a later frame; events and
// user properties are appended as JSON lines to a file in the data folder and kept in memory.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

enum class AnalyticsDependencyStatus { Available = 0, UnavailableDisabled, UnavailableInvalid, UnavailableMissing,
                                       UnavailablePermission, UnavailableUpdateRequired, UnavailableUpdating, UnavailableOther };
const char* ToString(AnalyticsDependencyStatus status);

// One named parameter of an event: a text, a 64-bit integer or a double.
struct AnalyticsParameter {
    using Value = std::variant<std::string, std::int64_t, double>;
    std::string name;
    Value value;

    AnalyticsParameter(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
    AnalyticsParameter(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}
    AnalyticsParameter(std::string n, std::int64_t v) : name(std::move(n)), value(v) {}
    AnalyticsParameter(std::string n, int v) : name(std::move(n)), value(std::int64_t{v}) {}
    AnalyticsParameter(std::string n, double v) : name(std::move(n)), value(v) {}
    bool operator==(const AnalyticsParameter&) const = default;
};

struct AnalyticsEvent {
    double time = 0;  // wall clock, seconds since the epoch
    std::string name;
    std::vector<AnalyticsParameter> parameters;
};

class AnalyticsSdk {
public:
    struct Settings {
        AnalyticsDependencyStatus dependencyStatus = AnalyticsDependencyStatus::Available;
        int dependencyCheckFrames = 1;  // frames until the check answers
        bool writeFile = true;
        std::filesystem::path file;  // empty: <data folder>/analytics.jsonl
    };
    static Settings& settings();

    static constexpr const char* kEventScreenView = "screen_view";
    static constexpr const char* kParameterScreenName = "screen_name";

    // Answers on the main thread after settings().dependencyCheckFrames frames.
    static void CheckAndFixDependenciesAsync(std::function<void(AnalyticsDependencyStatus)> done);

    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const std::string& parameterName, const std::string& value);
    static void LogEvent(const std::string& name, const std::string& parameterName, std::int64_t value);
    static void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters);
    static void SetUserProperty(const std::string& name, const std::string& value);
    // While off, events and user properties are dropped.
    static void SetAnalyticsCollectionEnabled(bool enabled);
    static bool analyticsCollectionEnabled();

    // What was recorded since the last Reset, for tests.
    static const std::vector<AnalyticsEvent>& events();
    static const std::map<std::string, std::string>& userProperties();
    static std::filesystem::path FilePath();

    // Settings back to defaults, memory cleared, pending checks dropped (the file is kept).
    static void Reset();
};

}  // namespace engine
