/*
 * Drives coroutines from start to end. Start files an entry in added_ and runs it to its first
 * wait; the awaiters report the suspended frame and the kind of wait through thread-local pointers
 * that Resume sets around each run. The resume passes then scan entries_ for waits that are over,
 * judged by the clock last given to SetTimes. While a SchedulerAccess is alive, routines are only
 * marked stopped and the lists keep their order; when the outermost one ends, Compact merges
 * added_ into entries_ and recycles finished entries.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>

namespace engine {
namespace detail {
namespace {
thread_local RoutineEntry* g_current = nullptr;
thread_local RoutineScheduler* g_currentScheduler = nullptr;
}  // namespace

RoutineEntry* CurrentEntry() { return g_current; }
void SetCurrentLeaf(std::coroutine_handle<> leaf) {
    // The leaf is the innermost suspended frame and top the outermost, so resuming the leaf
    // continues a nested routine exactly where it waits.
    if (g_current) g_current->leaf = leaf;
}
void SetCurrentWait(WaitKind kind, double param, std::function<bool()> predicate) {
    if (!g_current) return;
    g_current->kind = kind;
    g_current->predicate = std::move(predicate);
    g_current->until = param;  // turned into an absolute time by the scheduler
}
}  // namespace detail

using detail::RoutineEntry;
using detail::WaitKind;

RoutineScheduler::RoutineScheduler() = default;
// Frames are destroyed here, while the members still exist, because their destructors may call
// back into the scheduler.
RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineScheduler* RoutineScheduler::Current() { return detail::g_currentScheduler; }

// Keeps the entry lists still while routines run or die; compacts when the outermost call ends.
struct SchedulerAccess {
    RoutineScheduler& s;
    explicit SchedulerAccess(RoutineScheduler& sched) : s(sched) { ++s.busy_; }
    ~SchedulerAccess() {
        if (--s.busy_ == 0) s.Compact();
    }
};

Coroutine RoutineScheduler::Start(Routine routine, std::uint64_t owner, CancellationToken token) {
    if (!routine.valid() || routine.done()) return {};
    SchedulerAccess guard(*this);
    std::unique_ptr<RoutineEntry> entry;
    if (spare_.empty()) {
        entry = std::make_unique<RoutineEntry>();
    } else {
        // A recycled entry is overwritten with defaults, so no stopped flag or predicate carries
        // over from its last routine.
        entry = std::move(spare_.back());
        spare_.pop_back();
        *entry = RoutineEntry{};
    }
    // Ids keep counting up when entries are reused, so an old handle does not match a later
    // routine in the same storage.
    entry->id = nextId_++;
    entry->owner = owner;
    entry->leaf = routine.handle();
    entry->top = std::move(routine);
    entry->token = std::move(token);
    // The entry lives on the heap, so this reference stays good when the routine starts others and
    // added_ grows.
    RoutineEntry& e = *entry;
    added_.push_back(std::move(entry));
    Resume(e);
    // A routine that ended or was stopped during its first run yields the empty handle. The guard
    // is still held, so the entry has not been recycled yet.
    if (e.stopped) return {};
    return Coroutine{e.id};
}

void RoutineScheduler::Resume(RoutineEntry& e) {
    if (e.stopped) return;
    if (e.token.IsCancellationRequested()) {
        Finish(e);
        return;
    }
    // Saved and restored because a running routine can start another, which nests one Resume
    // inside the other.
    RoutineEntry* prevEntry = detail::g_current;
    RoutineScheduler* prevSched = detail::g_currentScheduler;
    detail::g_current = &e;
    detail::g_currentScheduler = this;
    // Cleared first, so that None after the run shows that no built-in wait was recorded.
    e.kind = WaitKind::None;
    e.running = true;
    e.leaf.resume();
    e.running = false;
    detail::g_current = prevEntry;
    detail::g_currentScheduler = prevSched;

    if (e.top.done()) {
        // An exception in a nested routine is rethrown in its parent, so one that nobody caught
        // ends up in the top promise.
        if (auto ex = e.top.handle().promise().exception) {
            std::string what = "routine threw an exception";
            try {
                std::rethrow_exception(ex);
            } catch (const std::exception& x) {
                what = std::string("routine threw: ") + x.what();
            } catch (...) {
            }
            if (onError_)
                onError_(what);
            else
                std::fprintf(stderr, "error: %s\n", what.c_str());
        }
        Finish(e);
        return;
    }
    // Stopped during its own run, when Finish could only mark it. It is suspended now, so this
    // second call can destroy the frame.
    if (e.stopped) {
        Finish(e);
        return;
    }
    if (e.kind == WaitKind::None) {
        // Suspended on an awaiter of its own (not one of ours): treat as a frame wait.
        e.kind = WaitKind::NextFrame;
    }
    // Make timed waits absolute.
    if (e.kind == WaitKind::ScaledTime) e.until += scaledTime_;
    if (e.kind == WaitKind::RealTime) e.until += realTime_;
    // Timed and next-frame waits need a later frame than this one, so WaitForSeconds{0} still
    // waits for the next frame.
    e.frame = frame_;
}

void RoutineScheduler::Finish(RoutineEntry& e) {
    e.stopped = true;
    anyStopped_ = true;
    // A frame must not be destroyed while it executes. Otherwise top is emptied before the frame
    // dies, so a nested call finds nothing left to destroy.
    if (!e.running && e.top.valid()) {
        // Destroying the frame runs the routine's destructors, which may stop other routines;
        // the caller holds a SchedulerAccess so the lists stay put meanwhile.
        Routine dying = std::move(e.top);
        e.predicate = nullptr;
    }
}

void RoutineScheduler::Stop(Coroutine c) {
    if (!c) return;
    SchedulerAccess guard(*this);
    // Both lists are searched because a routine started during a pass is still in added_. Indexing
    // copes with added_ growing while Finish runs destructors.
    for (auto* list : {&entries_, &added_})
        for (std::size_t i = 0; i < list->size(); ++i) {
            RoutineEntry* e = (*list)[i].get();
            if (e->id == c.id) {
                if (!e->stopped) Finish(*e);
                return;
            }
        }
}

void RoutineScheduler::StopOwner(std::uint64_t owner) {
    // Owner 0 means ungrouped, so it must not match every routine started without an owner.
    if (owner == 0) return;
    SchedulerAccess guard(*this);
    for (auto* list : {&entries_, &added_})
        for (std::size_t i = 0; i < list->size(); ++i) {
            RoutineEntry* e = (*list)[i].get();
            if (e->owner == owner && !e->stopped) Finish(*e);
        }
}

void RoutineScheduler::StopAll() {
    SchedulerAccess guard(*this);
    for (auto* list : {&entries_, &added_})
        for (std::size_t i = 0; i < list->size(); ++i) {
            RoutineEntry* e = (*list)[i].get();
            if (!e->stopped) Finish(*e);
        }
}

bool RoutineScheduler::IsRunning(Coroutine c) const {
    for (const auto* list : {&entries_, &added_})
        for (const auto& e : *list)
            if (e->id == c.id) return !e->stopped;
    return false;
}

std::size_t RoutineScheduler::Count() const {
    std::size_t n = 0;
    for (const auto* list : {&entries_, &added_})
        for (const auto& e : *list)
            if (!e->stopped) ++n;
    return n;
}

void RoutineScheduler::Compact() {
    if (!anyStopped_ && added_.empty()) return;  // the common frame: nothing to tidy
    // Destroying a frame can start or stop routines; keep going until nothing changes.
    ++busy_;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i]->stopped && entries_[i]->top.valid()) Finish(*entries_[i]);
    for (std::size_t i = 0; i < added_.size(); ++i)
        if (added_[i]->stopped && added_[i]->top.valid()) Finish(*added_[i]);
    anyStopped_ = false;
    // Finished entries whose frame is gone are kept for later starts.
    auto retire = [this](std::unique_ptr<RoutineEntry>& e) {
        if (e->top.valid()) {
            e.reset();
            return;
        }
        e->token = {};
        spare_.push_back(std::move(e));
    };
    // Closes gaps in place and keeps the order: with A, stopped B and C, A stays in slot 0 and C
    // moves from slot 2 to slot 1.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i]->stopped)
            retire(entries_[i]);
        else if (kept++ != i)
            entries_[kept - 1] = std::move(entries_[i]);
    }
    entries_.resize(kept);
    // By index: a frame destroyed here may start a routine.
    for (std::size_t i = 0; i < added_.size(); ++i) {
        if (added_[i]->stopped)
            retire(added_[i]);
        else
            entries_.push_back(std::move(added_[i]));
    }
    added_.clear();
    --busy_;
}

void RoutineScheduler::ResumeWhere(bool (*ready)(const RoutineEntry&, const RoutineScheduler&)) {
    SchedulerAccess guard(*this);
    // Routines started meanwhile wait in added_ for the next resume point.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        RoutineEntry* e = entries_[i].get();
        // A pass can be triggered from inside a routine, and a coroutine that is already executing
        // must not be resumed.
        if (e->stopped || e->running) continue;
        // Tested before the wait, so a cancelled routine is dropped at the next pass of whichever
        // kind.
        if (e->token.IsCancellationRequested()) {
            Finish(*e);
            continue;
        }
        if (ready(*e, *this)) Resume(*e);
    }
}
void RoutineScheduler::ResumeAfterFixedStep() {
    ResumeWhere([](const RoutineEntry& e, const RoutineScheduler&) { return e.kind == WaitKind::FixedUpdate; });
}

void RoutineScheduler::ResumeAfterUpdate() {
    ResumeWhere([](const RoutineEntry& e, const RoutineScheduler& s) {
        switch (e.kind) {
            case WaitKind::NextFrame: return s.frame_ > e.frame;
            case WaitKind::ScaledTime: return s.frame_ > e.frame && s.scaledTime_ >= e.until;
            case WaitKind::RealTime: return s.frame_ > e.frame && s.realTime_ >= e.until;
            // Predicates have no frame test, so a wait begun earlier in the same frame can end in
            // this pass. An empty predicate counts as met.
            case WaitKind::Until: return !e.predicate || e.predicate();
            case WaitKind::While: return !e.predicate || !e.predicate();
            default: return false;
        }
    });
}

void RoutineScheduler::ResumeEndOfFrame() {
    // An entry that waits for the end of the frame again has already been visited by the loop, so
    // it resumes at the next such pass.
    ResumeWhere([](const RoutineEntry& e, const RoutineScheduler&) { return e.kind == WaitKind::EndOfFrame; });
}

}  // namespace engine
