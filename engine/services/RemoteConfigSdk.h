#pragma once
// Stand-in for the remote-configuration service. Defaults come from the game; the "remote"
// values come from an optional JSON file in the data folder (an object of key to text, number
// or boolean). Every completion runs on the main thread on a later frame. Tests script the
// outcome of each fetch: success, failure (invalid, throttled, error), pending, or no answer.
#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/core/Time.h"

namespace engine {

enum class RemoteTaskStatus { Completed = 0, Faulted = 1, Canceled = 2 };
enum class LastFetchStatus { Success = 0, Failure = 1, Pending = 2 };
enum class FetchFailureReason { Invalid = 0, Throttled = 1, Error = 2 };
const char* ToString(LastFetchStatus status);

struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;  // nothing fetched yet
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    WallClock::TimePoint fetchTime{};      // last successful fetch
    WallClock::TimePoint throttledEndTime{};
};

enum class ConfigValueSource { StaticValue = 0, DefaultValue = 1, RemoteValue = 2 };

// A key's value as text, read as the kind asked for. Text that does not read as that kind
// answers 0 or false.
struct ConfigValue {
    std::string text;
    ConfigValueSource source = ConfigValueSource::StaticValue;
    const std::string& StringValue() const { return text; }
    std::int64_t LongValue() const;
    bool BooleanValue() const;  // "true"/"1"/"yes"/"on" in any case
};

class RemoteConfigSdk {
public:
    enum class FetchOutcome { Success, FailureInvalid, FailureThrottled, FailureError, Pending, NoAnswer };

    struct Settings {
        double latencySeconds = 0.5;   // unscaled time until a fetch answers
        double throttleSeconds = 3600; // how long a throttled fetch blocks further fetches
        std::filesystem::path file;    // empty: <data folder>/remote_config.json
    };
    static Settings& settings();
    // Outcomes of the next fetches, in order; with none left a fetch succeeds (or fails with an
    // error while the network is unreachable).
    static void ScriptFetch(FetchOutcome outcome);

    static void SetDefaultsAsync(std::map<std::string, std::string> defaults, std::function<void(RemoteTaskStatus)> done);
    // A fetch within `cacheExpirationSeconds` of the last successful one answers from the cache.
    static void FetchAsync(double cacheExpirationSeconds, std::function<void(RemoteTaskStatus)> done);
    // Makes the fetched values current; answers whether anything changed.
    static void ActivateAsync(std::function<void(RemoteTaskStatus, bool activated)> done);
    static ConfigInfo Info();
    static ConfigValue GetValue(const std::string& key);

    static int fetchCount();  // fetches that reached the "service" (tests)
    static std::filesystem::path FilePath();
    static void Reset();
};

}  // namespace engine
