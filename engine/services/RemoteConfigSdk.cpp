/*
 * Plays the remote-configuration service from a local JSON file, with process-wide state behind
 * S(). Values move in two steps: FetchAsync reads the file into `fetched` and ActivateAsync copies
 * that to `active`, so GetValue sees new values only after activation and falls back to the
 * defaults for keys without one. State changes during the call itself, while the completion is
 * posted to the main thread for later. Each completion carries the generation current at its call;
 * Reset raises the generation, so answers still waiting at that moment are dropped.
 */
#include "engine/services/RemoteConfigSdk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/MainThread.h"
#include "engine/core/Paths.h"
#include "engine/services/NetworkReachability.h"
#include "engine/storage/JsonUtility.h"

namespace engine {
namespace {
struct State {
    RemoteConfigSdk::Settings settings;
    std::deque<RemoteConfigSdk::FetchOutcome> script;
    std::map<std::string, std::string> defaults;
    std::map<std::string, std::string> fetched;  // waiting for Activate
    std::map<std::string, std::string> active;
    // Not the same as `fetched` being non-empty: a missing file is a successful fetch of no
    // values.
    bool hasFetched = false;
    ConfigInfo info;
    int fetches = 0;
    int generation = 0;
};
State& S() {
    static State s;
    return s;
}

std::string Trim(std::string_view v) {
    auto b = v.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return {};
    auto e = v.find_last_not_of(" \t\r\n");
    return std::string(v.substr(b, e - b + 1));
}

// Reads the "service": false when the file exists but is not a JSON object of plain values.
bool ReadRemoteFile(std::map<std::string, std::string>& out) {
    out.clear();
    auto path = RemoteConfigSdk::FilePath();
    std::error_code ec;
    // A missing, unopenable or non-regular file still counts as a successful fetch, with no
    // values. Only a failed read or content that is not a JSON object makes the fetch fail.
    if (!std::filesystem::exists(path, ec)) return true;
    // Opened without blocking and read only when regular: a pipe or device in its place would
    // hold the main thread in open() or read() for ever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        EngineLog::Errorf("remote config: {} cannot be opened; no remote values", path.string());
        return true;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        EngineLog::Errorf("remote config: {} is not a regular file; no remote values", path.string());
        return true;
    }
    std::string text;
    bool readOk = true;
    char buf[4096];
    // A read may return less than asked for, so it repeats until 0 marks the end; an interrupted
    // read (EINTR) is simply tried again.
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n > 0) {
            text.append(buf, static_cast<std::size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            readOk = false;
            break;
        }
    }
    ::close(fd);
    nlohmann::ordered_json j;
    std::string error;
    if (!readOk || !JsonUtility::Parse(text, j, &error) || !j.is_object()) {
        EngineLog::Errorf("remote config: {} is not a JSON object {}", path.string(), error);
        return false;
    }
    // Every kept value becomes text: true is stored as "true", 12 as "12" and 12.0 as "12.0",
    // which LongValue still reads as 12 in its second attempt.
    for (auto it = j.begin(); it != j.end(); ++it) {
        const auto& v = it.value();
        if (v.is_string())
            out[it.key()] = v.get<std::string>();
        else if (v.is_boolean())
            out[it.key()] = v.get<bool>() ? "true" : "false";
        else if (v.is_number())
            out[it.key()] = v.dump();
        else
            EngineLog::Warningf("remote config: {}: value of \"{}\" is not a text, number or boolean; skipped", path.string(),
                                it.key());
    }
    return true;
}

// The generation is compared when the posted call runs, not when it is posted, so a Reset during
// the latency silences it. An empty `done` is allowed.
void Finish(int gen, std::function<void(RemoteTaskStatus)> done, RemoteTaskStatus st) {
    MainThread::PostAfterSeconds(S().settings.latencySeconds, [gen, done = std::move(done), st] {
        if (gen == S().generation && done) done(st);
    });
}

// Touches only the status: `fetched`, `active` and the time of the last good fetch stay, so a
// failure loses no values.
void Fail(FetchFailureReason reason) {
    S().info.lastFetchStatus = LastFetchStatus::Failure;
    S().info.lastFetchFailureReason = reason;
}
}  // namespace

const char* ToString(LastFetchStatus s) {
    switch (s) {
        case LastFetchStatus::Success: return "Success";
        case LastFetchStatus::Failure: return "Failure";
        case LastFetchStatus::Pending: return "Pending";
    }
    return "Pending";
}

std::int64_t ConfigValue::LongValue() const {
    std::string t = Trim(text);
    std::int64_t v = 0;
    const char* b = t.data();
    // from_chars does not accept a leading plus, so "+5" is parsed from the 5.
    if (!t.empty() && t.front() == '+') ++b;
    auto [p, ec] = std::from_chars(b, t.data() + t.size(), v);
    // The parse must reach the end of the text, so "12abc" is not taken as 12.
    if (ec == std::errc() && p == t.data() + t.size()) return v;
    // A whole number written with a fraction ("12.0") still reads.
    double d = 0;
    auto [p2, ec2] = std::from_chars(b, t.data() + t.size(), d);
    // The limits lie just inside the 64-bit range of about 9.22e18, because casting a double
    // beyond it is undefined. The cast drops the fraction, so "12.7" gives 12; "nan" fails the
    // comparisons and gives 0.
    if (ec2 == std::errc() && p2 == t.data() + t.size() && d >= -9.2e18 && d <= 9.2e18) return static_cast<std::int64_t>(d);
    return 0;
}

bool ConfigValue::BooleanValue() const {
    std::string t = Trim(text);
    // tolower needs a value in the unsigned char range; a negative char passed straight in would
    // be undefined.
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return t == "true" || t == "1" || t == "yes" || t == "on";
}

RemoteConfigSdk::Settings& RemoteConfigSdk::settings() { return S().settings; }
void RemoteConfigSdk::ScriptFetch(FetchOutcome o) { S().script.push_back(o); }

void RemoteConfigSdk::SetDefaultsAsync(std::map<std::string, std::string> defaults, std::function<void(RemoteTaskStatus)> done) {
    // The new map replaces the old one whole and at once; only the completion waits a frame.
    S().defaults = std::move(defaults);
    const int gen = S().generation;
    MainThread::PostAfterFrames(1, [gen, done = std::move(done)] {
        if (gen == S().generation && done) done(RemoteTaskStatus::Completed);
    });
}

void RemoteConfigSdk::FetchAsync(double cacheExpirationSeconds, std::function<void(RemoteTaskStatus)> done) {
    State& s = S();
    const int gen = s.generation;
    const auto now = WallClock::Now();
    // With a limit of 60, a call 59 s after the last good fetch is answered from what is held and
    // a call at 60 s goes on. A limit of 0 or less skips the cache.
    if (s.hasFetched && cacheExpirationSeconds > 0 &&
        std::chrono::duration<double>(now - s.info.fetchTime).count() < cacheExpirationSeconds) {
        s.info.lastFetchStatus = LastFetchStatus::Success;
        Finish(gen, std::move(done), RemoteTaskStatus::Completed);
        return;
    }
    // Throttled at second 100 with a throttle of 3600, calls that get this far are refused until
    // second 3700. They use up no scripted outcome.
    if (s.info.lastFetchStatus == LastFetchStatus::Failure && s.info.lastFetchFailureReason == FetchFailureReason::Throttled &&
        now < s.info.throttledEndTime) {
        Finish(gen, std::move(done), RemoteTaskStatus::Faulted);
        return;
    }
    FetchOutcome outcome = FetchOutcome::Success;
    // A scripted outcome skips the network check and so plays out the same offline. With no script
    // left, an unreachable network leaves the fetch unanswered.
    if (!s.script.empty()) {
        outcome = s.script.front();
        s.script.pop_front();
    } else if (!NetworkReachability::IsReachable()) {
        // A real service stays silent until its own time-out; the caller's limit ends the wait.
        outcome = FetchOutcome::NoAnswer;
    }
    // Cached and refused calls returned above and are not counted.
    ++s.fetches;
    switch (outcome) {
        case FetchOutcome::Success: {
            std::map<std::string, std::string> values;
            if (!ReadRemoteFile(values)) {
                Fail(FetchFailureReason::Error);
                Finish(gen, std::move(done), RemoteTaskStatus::Faulted);
                return;
            }
            // Waits here for ActivateAsync; another successful fetch before that replaces it
            // whole.
            s.fetched = std::move(values);
            s.hasFetched = true;
            s.info.lastFetchStatus = LastFetchStatus::Success;
            s.info.fetchTime = now;
            Finish(gen, std::move(done), RemoteTaskStatus::Completed);
            return;
        }
        case FetchOutcome::FailureInvalid: Fail(FetchFailureReason::Invalid); break;
        case FetchOutcome::FailureThrottled:
            Fail(FetchFailureReason::Throttled);
            s.info.throttledEndTime =
                now + std::chrono::duration_cast<WallClock::TimePoint::duration>(std::chrono::duration<double>(s.settings.throttleSeconds));
            break;
        case FetchOutcome::FailureError: Fail(FetchFailureReason::Error); break;
        // The task reports Completed although the fetch is still pending, so a caller has to look
        // at Info() to tell this from success.
        case FetchOutcome::Pending:
            s.info.lastFetchStatus = LastFetchStatus::Pending;
            Finish(gen, std::move(done), RemoteTaskStatus::Completed);
            return;
        // `done` is never called and Info() keeps its earlier status.
        case FetchOutcome::NoAnswer: return;
    }
    Finish(gen, std::move(done), RemoteTaskStatus::Faulted);
}

void RemoteConfigSdk::ActivateAsync(std::function<void(RemoteTaskStatus, bool)> done) {
    State& s = S();
    // Compared before the copy below, which makes the two maps equal. Fetching the same values
    // again therefore answers false.
    bool changed = s.hasFetched && s.fetched != s.active;
    if (s.hasFetched) s.active = s.fetched;
    const int gen = s.generation;
    MainThread::PostAfterFrames(1, [gen, done = std::move(done), changed] {
        if (gen == S().generation && done) done(RemoteTaskStatus::Completed, changed);
    });
}

ConfigInfo RemoteConfigSdk::Info() { return S().info; }

// An active value wins over a default. A key in neither map gives empty text marked StaticValue.
ConfigValue RemoteConfigSdk::GetValue(const std::string& key) {
    if (auto it = S().active.find(key); it != S().active.end()) return {it->second, ConfigValueSource::RemoteValue};
    if (auto it = S().defaults.find(key); it != S().defaults.end()) return {it->second, ConfigValueSource::DefaultValue};
    return {};
}

int RemoteConfigSdk::fetchCount() { return S().fetches; }

std::filesystem::path RemoteConfigSdk::FilePath() {
    const auto& f = S().settings.file;
    return f.empty() ? Paths::DataDir() / "remote_config.json" : f;
}

void RemoteConfigSdk::Reset() {
    // The generation is carried across the fresh State. Starting again from 0 could match the
    // number held by a completion still waiting, which would then run.
    const int gen = S().generation + 1;
    S() = State{};
    S().generation = gen;
}

}  // namespace engine
