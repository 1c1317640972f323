/*
 * Records analytics events and user properties as JSON lines in a file and as entries in memory.
 * The LogEvent overloads stamp the wall clock and meet in Record, which, like SetUserProperty,
 * drops its input while collection is off, writes through AppendLine and then updates memory. A
 * failed write is logged once and does not keep the entry out of memory. All calls share one
 * State, whose generation number lets Reset cancel dependency checks that still wait for their
 * frame.
 */
#include "engine/services/AnalyticsSdk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/MainThread.h"
#include "engine/core/Paths.h"
#include "engine/core/Time.h"
#include "engine/storage/JsonUtility.h"

namespace engine {
namespace {
struct State {
    AnalyticsSdk::Settings settings;
    bool collect = true;
    // Goes up by one with each Reset; a waiting dependency check compares the value it captured
    // with this one.
    int generation = 0;
    std::vector<AnalyticsEvent> events;
    std::map<std::string, std::string> properties;
    bool fileErrorReported = false;
};
State& S() {
    static State s;
    return s;
}

void AppendLine(const nlohmann::ordered_json& line) {
    State& s = S();
    if (!s.settings.writeFile) return;
    auto path = AnalyticsSdk::FilePath();
    // Taking the error code keeps create_directories from throwing; if the folder is still
    // missing, the open below fails and reports it.
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    // Without blocking, and only to a regular file: a pipe in its place would hold the main
    // thread in open() for ever.
    const int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    struct stat st {};
    // Asks the open descriptor, not the path, so the answer holds for the very file that is
    // written to.
    const bool regular = fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (!regular) {
        if (fd >= 0) ::close(fd);
        // Once per run: a read-only data folder must not flood the log.
        if (!s.fileErrorReported)
            EngineLog::Errorf("analytics: cannot append to {} ({}); records are not written", path.string(),
                              fd >= 0 ? "not a regular file" : std::strerror(errno));
        s.fileErrorReported = true;
        return;
    }
    std::string text = JsonUtility::Dump(line, false) + '\n';
    // A last line cut short (a kill, a full disk) would swallow this record.
    char last = '\n';
    // Reading the last byte is why the file is opened for reading too. If it ends in {"a":1
    // without a newline, the text gets one in front, so only the broken line is lost.
    if (st.st_size > 0 && ::pread(fd, &last, 1, st.st_size - 1) == 1 && last != '\n') text.insert(text.begin(), '\n');
    // A write may take fewer bytes than asked: if 60 of 100 go out, the next round sends the last
    // 40.
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            // A signal came before any byte was written, so the same part is tried again.
            continue;
        } else {
            if (!s.fileErrorReported) EngineLog::Errorf("analytics: cannot append to {} ({})", path.string(), std::strerror(errno));
            s.fileErrorReported = true;
            break;
        }
    }
    ::close(fd);
}

void Record(AnalyticsEvent e) {
    if (!S().collect) return;
    nlohmann::ordered_json line;
    line["time"] = e.time;
    line["event"] = e.name;
    // Starts as an object so that an event without parameters is written as {} and not as null.
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // The visit keeps the stored type: the integer 3 is written as 3, the text 3 in quotes. If a
    // name occurs twice, the line keeps the last value, while the event in memory keeps both.
    for (const auto& p : e.parameters) std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    line["params"] = std::move(params);
    AppendLine(line);
    // Moved last, since the line above is built from the same event.
    S().events.push_back(std::move(e));
}
}  // namespace

const char* ToString(AnalyticsDependencyStatus status) {
    switch (status) {
        case AnalyticsDependencyStatus::Available: return "Available";
        case AnalyticsDependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case AnalyticsDependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case AnalyticsDependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case AnalyticsDependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case AnalyticsDependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
        case AnalyticsDependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case AnalyticsDependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "UnavailableOther";
}

AnalyticsSdk::Settings& AnalyticsSdk::settings() { return S().settings; }

void AnalyticsSdk::CheckAndFixDependenciesAsync(std::function<void(AnalyticsDependencyStatus)> done) {
    // Captured now and compared when the frame comes: a check posted at generation 0 is dropped if
    // a Reset has made it 1. The status is read only then, so a change to the settings in between
    // still counts.
    const int gen = S().generation;
    MainThread::PostAfterFrames(S().settings.dependencyCheckFrames, [gen, done = std::move(done)] {
        if (gen != S().generation || !done) return;
        done(S().settings.dependencyStatus);
    });
}

void AnalyticsSdk::LogEvent(const std::string& name) { Record({WallClock::NowSeconds(), name, {}}); }
void AnalyticsSdk::LogEvent(const std::string& name, const std::string& p, const std::string& v) {
    Record({WallClock::NowSeconds(), name, {AnalyticsParameter(p, v)}});
}
void AnalyticsSdk::LogEvent(const std::string& name, const std::string& p, std::int64_t v) {
    Record({WallClock::NowSeconds(), name, {AnalyticsParameter(p, v)}});
}
void AnalyticsSdk::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& params) {
    Record({WallClock::NowSeconds(), name, params});
}

void AnalyticsSdk::SetUserProperty(const std::string& name, const std::string& value) {
    if (!S().collect) return;
    nlohmann::ordered_json line;
    line["time"] = WallClock::NowSeconds();
    line["user_property"] = name;
    line["value"] = value;
    AppendLine(line);
    // Memory holds the latest value of a name; the file gets a line for every change.
    S().properties[name] = value;
}

void AnalyticsSdk::SetAnalyticsCollectionEnabled(bool enabled) { S().collect = enabled; }
bool AnalyticsSdk::analyticsCollectionEnabled() { return S().collect; }

const std::vector<AnalyticsEvent>& AnalyticsSdk::events() { return S().events; }
const std::map<std::string, std::string>& AnalyticsSdk::userProperties() { return S().properties; }

std::filesystem::path AnalyticsSdk::FilePath() {
    const auto& f = S().settings.file;
    return f.empty() ? Paths::DataDir() / "analytics.jsonl" : f;
}

void AnalyticsSdk::Reset() {
    // Read before the state is replaced. A fresh State starts at 0, which could match a check
    // posted before the Reset.
    const int gen = S().generation + 1;
    S() = State{};
    S().generation = gen;
}

}  // namespace engine
