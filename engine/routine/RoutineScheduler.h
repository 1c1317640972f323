#pragma once
// Runs routines: starts them, resumes them when their wait is over, and stops them by handle,
// by owner or by cancellation. Owned by the Application; one per running game.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/routine/CancellationToken.h"
#include "engine/routine/Routine.h"

namespace engine {

// A started routine; 0 means none.
struct Coroutine {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const Coroutine&) const = default;
};

namespace detail {
struct RoutineEntry {
    std::uint64_t id = 0;
    std::uint64_t owner = 0;
    Routine top;
    std::coroutine_handle<> leaf;
    WaitKind kind = WaitKind::None;
    double until = 0;  // time to resume for timed waits
    std::int64_t frame = 0;  // frame the wait began
    std::function<bool()> predicate;
    CancellationToken token;
    bool stopped = false;
    bool running = false;
};
}  // namespace detail

class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs `routine` at once until its first wait. `owner` groups routines for StopOwner (0: none).
    Coroutine Start(Routine routine, std::uint64_t owner = 0, CancellationToken token = {});
    void Stop(Coroutine c);
    void StopOwner(std::uint64_t owner);
    void StopAll();
    bool IsRunning(Coroutine c) const;
    std::size_t Count() const;

    // Clock the waits compare against; the Application sets these each frame.
    void SetTimes(double scaledTime, double realTime, std::int64_t frame) {
        scaledTime_ = scaledTime;
        realTime_ = realTime;
        frame_ = frame;
    }

    // Resume points of the frame.
    void ResumeAfterFixedStep();
    void ResumeAfterUpdate();
    void ResumeEndOfFrame();

    // Called when a routine throws; the default logs through EngineLog.
    using ErrorHandler = std::function<void(std::string_view)>;
    void SetErrorHandler(ErrorHandler h) { onError_ = std::move(h); }

    static RoutineScheduler* Current();  // the scheduler whose routine is running, if any

private:
    void Resume(detail::RoutineEntry& e);
    void ResumeWhere(bool (*ready)(const detail::RoutineEntry&, const RoutineScheduler&));
    void Compact();
    void Finish(detail::RoutineEntry& e);

    std::vector<std::unique_ptr<detail::RoutineEntry>> entries_;
    std::vector<std::unique_ptr<detail::RoutineEntry>> added_;  // started while resuming
    std::vector<std::unique_ptr<detail::RoutineEntry>> spare_;  // finished, for the next starts
    std::uint64_t nextId_ = 1;
    int busy_ = 0;
    bool anyStopped_ = false;
    double scaledTime_ = 0, realTime_ = 0;
    std::int64_t frame_ = 0;
    ErrorHandler onError_;

    friend struct SchedulerAccess;
};

}  // namespace engine
