/*
 * Runs the frame loop and the life cycle of objects and scenes. Step drives a frame in a fixed
 * order, from main-thread work and hooks through Start, the fixed steps, Update and LateUpdate to
 * rendering, then destruction and scene loading. Lifecycle::Sync switches components on and off
 * and feeds the update lists and start queue that Step consumes. Lists being walked are not
 * reshuffled: removals null a slot and additions wait. Destroyed objects stay allocated in the
 * graveyard until the frame ends, so raw pointers held further up the call stack remain readable.
 */
#include "engine/core/Application.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <map>
#include <unordered_set>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scene.h"
#include "engine/core/ScratchBuffer.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
Application* g_current = nullptr;
// Number of open Lifecycle::Batch scopes. Above 0, refreshes only note object ids in
// g_batchPending; an id whose object is gone by the end of the batch is skipped there.
int g_batchDepth = 0;
std::vector<ObjectId> g_batchPending;

// Work lists of destruction, kept so that destroying objects every few frames (effects, particles)
// does not allocate once they have grown.
ScratchBuffer<ObjectId> g_destroyBatch;
ScratchBuffer<Component*> g_dyingComponents;
ScratchBuffer<Ref<Component>> g_dyingRefs;
ScratchBuffer<GameObject*> g_dyingObjects;

struct SceneEntry {
    std::string name;
    SceneManager::Builder builder;
};
// A function-local static is built on first use, so scenes can be registered from static
// initialisers in other source files.
std::map<int, SceneEntry>& SceneRegistry() {
    static std::map<int, SceneEntry> r;
    return r;
}
std::vector<std::pair<int, SceneManager::LoadedCallback>>& LoadedCallbacks() {
    static std::vector<std::pair<int, SceneManager::LoadedCallback>> v;
    return v;
}
int g_nextLoadedToken = 1;

// Keeps one failing callback from ending the frame: the exception is logged and the caller carries
// on with the next component or hook.
template <class Fn>
void Guarded(const char* where, Component* c, Fn&& fn) {
    try {
        fn();
    } catch (...) {
        Application::ReportException(where, c);
    }
}

// Has no tie-break, so callers need a stable sort to keep components of equal order in hierarchy
// order.
bool ByOrder(const Component* a, const Component* b) {
    int oa = a->ExecutionOrder(), ob = b->ExecutionOrder();
    return oa < ob;
}

// Whether a component should be live (enabled and on an object active in the hierarchy).
bool WantsLive(const Component* c) {
    const GameObject* g = c->gameObject();
    // DestroyNow relies on the dying flags: they turn the answer to false, so Sync disables the
    // component and no later callback can enable it again.
    return g && !c->IsDestroyed() && !g->IsDestroyed() && !c->IsDying() && !g->IsDying() && c->enabled() &&
           g->activeInHierarchy();
}

// Appends depth first, a parent's components before its children's, inactive objects included.
// This order decides between equal execution orders in the sorts that follow.
void CollectSubtree(GameObject* g, std::vector<Component*>& out) {
    for (auto& c : g->components()) out.push_back(c.get());
    Transform* t = g->transform();
    for (int i = 0; i < t->childCount(); ++i) CollectSubtree(t->GetChild(i)->gameObject(), out);
}
}  // namespace

// ---------------------------------------------------------------- Application

Application::Application() {
    // A nested Application hides the outer one until its destructor puts previous_ back.
    previous_ = g_current;
    g_current = this;
    persistent_ = std::make_unique<Scene>(-1, "DontDestroyOnLoad");
    routines_.SetErrorHandler([](std::string_view what) { EngineLog::Error(what); });
    destroyQueue_.reserve(64);
}

Application::~Application() {
    // Must run while g_current still points here: with no current application DestroyNow returns
    // at once, and the loops in Shutdown that empty the roots would not end.
    Shutdown();
    MainThread::Clear();
    if (g_current == this) g_current = previous_;
}

Application* Application::Current() { return g_current; }

void Application::HierarchyChanged(GameObject* go) {
    if (g_current && g_current->observer_ && go) g_current->observer_->OnHierarchyChanged(go);
}

void Application::ReportException(const char* where, const Component* c) {
    std::string what = "unknown exception";
    try {
        // Rethrows the exception being handled to learn its type, so this may only be called from
        // inside a catch block; elsewhere the bare throw terminates the program.
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    std::string who = c ? c->TypeName() : std::string("engine");
    if (c && c->gameObject()) who += " on " + c->gameObject()->name();
    EngineLog::Errorf("exception in {} of {}: {}", where, who, what);
}

Scene* Application::TargetScene() {
    // A scene under construction takes precedence. Otherwise an untitled scene is made on demand,
    // so the result is not null.
    if (building_) return building_;
    if (!active_) active_ = std::make_unique<Scene>(-1, "Untitled");
    return active_.get();
}

std::vector<Scene*> Application::LoadedScenes() const {
    std::vector<Scene*> out;
    if (persistent_) out.push_back(persistent_.get());
    if (active_) out.push_back(active_.get());
    return out;
}

namespace {
void InsertHook(std::vector<Application::Hook>& list, Application::Hook h) {
    // upper_bound puts the hook behind those of equal order, so they run as they were added: a new
    // 500 in 0, 500, 900 lands just before 900.
    auto it = std::upper_bound(list.begin(), list.end(), h.order,
                               [](int o, const Application::Hook& x) { return o < x.order; });
    list.insert(it, std::move(h));
}
}  // namespace

Application::HookId Application::AddHook(Phase phase, std::function<void()> fn, int order) {
    Hook h{nextHook_++, order, std::move(fn), false};
    HookId id = h.id;
    // While hooks run, new ones wait so the running list keeps its indices.
    if (runningHooks_ > 0)
        addedHooks_.emplace_back(static_cast<int>(phase), std::move(h));
    else
        InsertHook(hooks_[static_cast<int>(phase)], std::move(h));
    return id;
}

void Application::RemoveHook(HookId id) {
    // Marked, not cleared: the hook may be the one running.
    for (auto& list : hooks_)
        for (auto& h : list)
            if (h.id == id) h.removed = true;
    // Covers a hook that is added and removed again during the same run, before it reaches its
    // list.
    for (auto& [p, h] : addedHooks_)
        if (h.id == id) h.removed = true;
}

void Application::RunHooks(Phase p) {
    auto& list = hooks_[static_cast<int>(p)];
    ++runningHooks_;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].removed || !list[i].fn) continue;
        Guarded("engine hook", nullptr, list[i].fn);
    }
    --runningHooks_;
    // Hooks can run nested, and only the outermost run may change the lists. Doing it earlier
    // would shift the indices of the outer loops and could destroy a function that is still
    // executing.
    if (runningHooks_ == 0) {
        for (auto& l : hooks_) std::erase_if(l, [](const Hook& h) { return h.removed; });
        for (auto& [phase, h] : addedHooks_)
            if (!h.removed) InsertHook(hooks_[phase], std::move(h));
        addedHooks_.clear();
    }
}

std::size_t Application::UpdateListSize() const { return lists_[0].items.size() + lists_[0].added.size(); }

// Drops nulled slots, sorts the newcomers and merges them into the ordered list. With orders 0, 0,
// 10 listed and 10, 0 added, the result is 0, 0, 0, 10, 10. It moves entries, so it must not run
// while the list is being walked.
void Application::FlushList(int li) {
    UpdateList& l = lists_[li];
    if (!l.dirty) return;
    l.dirty = false;
    std::erase(l.items, nullptr);
    if (!l.added.empty()) {
        std::erase(l.added, nullptr);
        // Sync hands out rising enableSeq_ numbers, so components of equal order run in the order
        // they were enabled.
        auto cmp = [](const Component* a, const Component* b) {
            int oa = a->ExecutionOrder(), ob = b->ExecutionOrder();
            return oa != ob ? oa < ob : a->enableSeq_ < b->enableSeq_;
        };
        for (std::size_t i = 1; i < l.added.size(); ++i)  // stable without a buffer; few are added at once
            for (std::size_t j = i; j > 0 && cmp(l.added[j], l.added[j - 1]); --j) std::swap(l.added[j], l.added[j - 1]);
        l.merged.clear();
        std::merge(l.items.begin(), l.items.end(), l.added.begin(), l.added.end(), std::back_inserter(l.merged), cmp);
        // Swapping keeps the room of both vectors for the next merge.
        l.items.swap(l.merged);
        l.added.clear();
    }
    // Sync uses this index to clear a component's slot without searching. Entries may have moved,
    // so all indices are rewritten.
    for (std::size_t i = 0; i < l.items.size(); ++i) l.items[i]->listIndex_[li] = static_cast<int>(i);
}

// List 0 is Update, 1 LateUpdate and 2 FixedUpdate, the same numbering as in Sync. A component
// enabled during the walk waits in added until a later run; one disabled during it leaves a null
// that is skipped.
void Application::RunList(int li) {
    FlushList(li);
    UpdateList& l = lists_[li];
    for (std::size_t i = 0; i < l.items.size(); ++i) {
        Component* c = l.items[i];
        if (!c) continue;
        switch (li) {
            case 0: Guarded("Update", c, [c] { c->Update(); }); break;
            case 1: Guarded("LateUpdate", c, [c] { c->LateUpdate(); }); break;
            default: Guarded("FixedUpdate", c, [c] { c->FixedUpdate(); }); break;
        }
    }
    FlushList(li);
}

void Application::RunStarts() {
    if (pendingStart_.empty()) return;
    std::vector<Component*> nested;
    // A Start callback may lead back here, and the outer call is still walking startBatch_, so a
    // nested call works on its own vector.
    std::vector<Component*>& batch = runningStarts_ ? nested : startBatch_;
    const bool outer = !runningStarts_;
    runningStarts_ = true;
    batch.clear();
    // Anything queued by a Start callback lands in the emptied queue and waits for the next call.
    batch.swap(pendingStart_);
    // Comes before the sort because ByOrder dereferences its arguments.
    std::erase(batch, nullptr);
    if (batch.size() <= 32) {
        for (std::size_t i = 1; i < batch.size(); ++i)  // stable without stable_sort's buffer
            for (std::size_t j = i; j > 0 && ByOrder(batch[j], batch[j - 1]); --j) std::swap(batch[j], batch[j - 1]);
    } else {
        std::stable_sort(batch.begin(), batch.end(), ByOrder);
    }
    for (Component* c : batch) {
        if (!c) continue;
        c->startQueued_ = false;
        // A component disabled before its turn stays unstarted, and since startQueued_ is already
        // cleared, Sync queues it again when it is next enabled.
        if (c->started_ || !c->live_) continue;
        // Set before the call, so a Start that throws is not repeated.
        c->started_ = true;
        Guarded("Start", c, [c] { c->Start(); });
    }
    batch.clear();
    if (outer) runningStarts_ = false;
}

void Application::FixedSteps() {
    if (timeScale_ <= 0) return;
    // The cap limits how many steps one long frame can cause. A 0.05 s frame with a 0.02 s step
    // runs two steps and carries 0.01 s over to the next frame.
    accumulator_ += std::min<double>(deltaTime_, maximumDeltaTime_);
    const double step = fixedDeltaTime_;
    if (step <= 0) return;
    // The small tolerance lets a sum that rounding left just short of a full step still count as
    // one.
    while (accumulator_ + 1e-9 >= step) {
        accumulator_ -= step;
        fixedTime_ += step;
        inFixed_ = true;
        // Repeated for each step, so objects spawned in one step get Start before their first
        // FixedUpdate in the next.
        RunStarts();
        RunList(2);
        RunHooks(Phase::Physics);
        RunHooks(Phase::PostPhysics);
        routines_.SetTimes(time_, unscaledTime_, frame_);
        routines_.ResumeAfterFixedStep();
        inFixed_ = false;
    }
}

void Application::Step(float dt) {
    if (dt < 0) dt = 0;
    ++frame_;
    unscaledDeltaTime_ = dt;
    // Holding or scaling affects only the scaled clock; unscaled time runs on.
    deltaTime_ = held_ ? 0.0f : dt * timeScale_;
    unscaledTime_ += dt;
    time_ += deltaTime_;

    MainThread::Drain(unscaledTime_, frame_);
    RunHooks(Phase::FrameStart);
    RunStarts();
    FixedSteps();
    // Catches components enabled during the fixed steps, so their Start comes before their first
    // Update.
    RunStarts();
    RunList(0);
    routines_.SetTimes(time_, unscaledTime_, frame_);
    routines_.ResumeAfterUpdate();
    RunHooks(Phase::Navigation);
    RunHooks(Phase::Tween);
    RunHooks(Phase::Animation);
    RunList(1);
    RunHooks(Phase::Render);
    routines_.ResumeEndOfFrame();
    RunHooks(Phase::EndOfFrame);
    // Objects queued for destruction during the frame are still updated and rendered in it. Scene
    // loading follows, when no update list or hook of this frame is being walked.
    ProcessDestroyQueue();
    if (pendingScene_ >= 0) {
        int idx = pendingScene_;
        // Cleared before loading, so a load requested by a sceneLoaded callback is kept for the
        // next frame.
        pendingScene_ = -1;
        DoSceneLoad(idx);
    }
    // Freed last, because earlier loops of the frame may hold raw pointers to these objects.
    graveyard_.clear();
}

// Needs dt above 0, since the end is reached only by advancing unscaled time. The tolerance avoids
// an extra step from rounding: 1 second at 0.25 takes four steps.
void Application::RunFor(double seconds, float dt) {
    double end = unscaledTime_ + seconds;
    while (unscaledTime_ + 1e-9 < end && !quitRequested_) Step(dt);
}

void Application::RunFrames(int frames, float dt) {
    for (int i = 0; i < frames && !quitRequested_; ++i) Step(dt);
}

void Application::BroadcastAll(const std::function<void(Component*)>& fn) {
    std::vector<Component*> all;
    for (Scene* s : LoadedScenes())
        for (GameObject* g : s->GetRootGameObjects()) CollectSubtree(g, all);
    // A callback may destroy or disable components further down the list, so each is held by a
    // checked reference and tested again just before its turn.
    std::vector<Ref<Component>> refs(all.begin(), all.end());
    for (auto& r : refs)
        if (Component* c = r.get(); c && c->live_) fn(c);
}

void Application::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    BroadcastAll([paused](Component* c) { Guarded("OnApplicationPause", c, [&] { c->OnApplicationPause(paused); }); });
}

// Keeps no state, so unlike SetPaused it sends the callback even when the value has not changed.
void Application::SetFocused(bool focused) {
    BroadcastAll([focused](Component* c) { Guarded("OnApplicationFocus", c, [&] { c->OnApplicationFocus(focused); }); });
}

void Application::Quit() {
    if (quitting_) return;
    // Set before the broadcast, so Quit called from OnApplicationQuit returns at once.
    // quitRequested_ then stops RunFor and RunFrames after the current step.
    quitting_ = true;
    quitRequested_ = true;
    BroadcastAll([](Component* c) { Guarded("OnApplicationQuit", c, [&] { c->OnApplicationQuit(); }); });
}

void Application::QuitWithError(int code, std::string message) {
    // An error must not end with the success code, so 0 becomes 1.
    exitCode_ = code != 0 ? code : 1;
    exitMessage_ = std::move(message);
    Quit();
}

void Application::Shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    quitting_ = true;
    // Objects go before routines and subsystems because their callbacks and destructors still use
    // them: AudioSource, for one, unregisters from the AudioSystem in its destructor. That is also
    // why the graveyard is emptied before the subsystems.
    for (auto* scene : {&active_, &persistent_}) {
        if (!*scene) continue;
        while (!(*scene)->roots_.empty()) Lifecycle::DestroyNow((*scene)->roots_.back().get());
    }
    graveyard_.clear();
    routines_.StopAll();
    bySlot_.clear();
    subsystems_.clear();
}

std::size_t Application::NextSubsystemSlot() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

void Application::ProcessDestroyQueue() {
    if (!delayedDestroy_.empty()) {
        // Delays count on the scaled clock, so they stand still while time is held. Due entries
        // move to the queue, and their cleared id marks them for the erase below.
        for (auto& d : delayedDestroy_)
            if (time_ >= d.time) {
                destroyQueue_.push_back(d.id);
                d.id = {};
            }
        std::erase_if(delayedDestroy_, [](const DelayedDestroy& d) { return !d.id; });
    }
    // Destroy callbacks may destroy more; keep going until the queue is empty.
    // Swapping hands the queue the batch's emptied room, so neither loses its capacity.
    auto batch = g_destroyBatch.Take();
    if (batch->capacity() < destroyQueue_.capacity()) batch->reserve(destroyQueue_.capacity());
    while (!destroyQueue_.empty()) {
        batch->swap(destroyQueue_);
        // An id may no longer resolve, for instance when a child was queued along with its parent
        // and went with it.
        for (ObjectId id : *batch)
            if (Object* o = ObjectRegistry::Resolve(id)) Lifecycle::DestroyNow(o);
        // The next swap makes this list the queue again; ids left in it would keep the loop from
        // ending.
        batch->clear();
    }
}

// Call this between steps: loading clears the graveyard, which may hold objects that a running
// callback still uses.
void Application::LoadSceneNow(int buildIndex) { DoSceneLoad(buildIndex); }

void Application::DoSceneLoad(int buildIndex) {
    auto it = SceneRegistry().find(buildIndex);
    // Checked before anything is torn down, so an unknown index leaves the current scene as it
    // was.
    if (it == SceneRegistry().end()) {
        EngineLog::Errorf("scene {} is not registered", buildIndex);
        return;
    }
    if (active_) {
        active_->loaded_ = false;
        while (!active_->roots_.empty()) Lifecycle::DestroyNow(active_->roots_.back().get());
    }
    graveyard_.clear();
    active_ = std::make_unique<Scene>(buildIndex, it->second.name);
    {
        // Holds back Awake and OnEnable until the builder has finished, so components wake with
        // the whole scene in place. The batch ends with this block, before the sceneLoaded
        // callbacks.
        Lifecycle::Batch batch;
        Scene* prev = building_;
        building_ = active_.get();
        try {
            it->second.builder(*active_);
        } catch (...) {
            // What the builder made before it threw stays in the scene and is woken like the rest.
            ReportException("scene builder", nullptr);
        }
        building_ = prev;
        // Queues the roots themselves, so everything under them is synced even if nothing asked
        // for a refresh.
        for (GameObject* g : active_->GetRootGameObjects()) g_batchPending.push_back(g->id());
    }
    // Iterates over a copy, so a callback may add or remove callbacks.
    auto callbacks = LoadedCallbacks();
    for (auto& [token, cb] : callbacks) Guarded("sceneLoaded", nullptr, [&] { cb(*active_); });
}

// ---------------------------------------------------------------- Lifecycle

Lifecycle::Batch::Batch() { ++g_batchDepth; }

// Only the end of the outermost batch does the work: it gathers the components of all pending
// objects, sorts them together and syncs them. Execution order thus holds across the batch, with a
// component of order -10 waking before one of order 0 on another object.
Lifecycle::Batch::~Batch() {
    if (--g_batchDepth > 0) return;
    std::vector<ObjectId> pending;
    pending.swap(g_batchPending);
    std::unordered_set<std::uint64_t> pendingSet;
    for (ObjectId id : pending) pendingSet.insert(id.Packed());
    std::unordered_set<std::uint64_t> walked;
    std::vector<Component*> all;
    for (ObjectId id : pending) {
        auto* g = dynamic_cast<GameObject*>(ObjectRegistry::Resolve(id));
        if (!g || !walked.insert(id.Packed()).second) continue;
        // Only the topmost pending object of a subtree is walked.
        bool covered = false;
        // If an object and its child are both pending, the child finds its parent in the set and
        // is skipped here; walking it too would list its components twice.
        for (Transform* t = g->transform()->parent(); t && !covered; t = t->parent())
            covered = pendingSet.count(t->gameObject()->id().Packed()) > 0;
        if (!covered) CollectSubtree(g, all);
    }
    std::stable_sort(all.begin(), all.end(), ByOrder);
    std::vector<Ref<Component>> refs(all.begin(), all.end());
    for (auto& r : refs)
        if (Component* c = r.get()) RefreshComponent(c);
}

bool Lifecycle::Suspended() { return g_batchDepth > 0; }

namespace {
// Reused lists for Refresh, one pair per nesting level (callbacks may activate other objects),
// so toggling pooled objects allocates nothing once warm.
struct RefreshScratch {
    std::vector<Component*> all;
    std::vector<Ref<Component>> refs;
};
// Held by pointer, so when a nested Refresh grows the vector, the scratch an outer call is using
// stays where it is.
std::vector<std::unique_ptr<RefreshScratch>> g_refreshScratch;
std::size_t g_refreshDepth = 0;

void StableSortByOrder(std::vector<Component*>& v) {
    if (v.size() > 64) {
        std::stable_sort(v.begin(), v.end(), ByOrder);
        return;
    }
    for (std::size_t i = 1; i < v.size(); ++i)  // insertion sort: stable, no buffer
        for (std::size_t j = i; j > 0 && ByOrder(v[j], v[j - 1]); --j) std::swap(v[j], v[j - 1]);
}
}  // namespace

// Syncs the whole subtree, since activating or deactivating an object also changes whether its
// descendants are active.
void Lifecycle::Refresh(GameObject* root) {
    if (!root) return;
    if (g_batchDepth > 0) {
        g_batchPending.push_back(root->id());
        return;
    }
    if (g_refreshScratch.size() <= g_refreshDepth) g_refreshScratch.push_back(std::make_unique<RefreshScratch>());
    RefreshScratch& s = *g_refreshScratch[g_refreshDepth++];
    s.all.clear();
    CollectSubtree(root, s.all);
    StableSortByOrder(s.all);
    s.refs.assign(s.all.begin(), s.all.end());
    for (auto& r : s.refs)
        if (Component* c = r.get()) RefreshComponent(c);
    --g_refreshDepth;
}

void Lifecycle::RefreshComponent(Component* c) {
    if (!c || c->IsDestroyed() || !c->gameObject()) return;
    if (g_batchDepth > 0) {
        // Notes the object rather than the component. Its other components are then visited too,
        // but Sync acts only on those whose state differs.
        g_batchPending.push_back(c->gameObject()->id());
        return;
    }
    Sync(c);
}

// Compares what the component is with what WantsLive says it should be and makes only the change
// needed, so repeated calls do nothing more. Each flag is set before its callback, because the
// callback may lead back here.
void Lifecycle::Sync(Component* c) {
    Application* app = Application::Current();
    if (!app || !c || c->IsDestroyed()) return;
    GameObject* g = c->gameObject();
    if (!g) return;
    Ref<Component> self(c);
    bool active = g->activeInHierarchy();
    // Awake depends on the object alone: a disabled component on an active object is woken too,
    // but not enabled.
    if (active && !c->awoken_) {
        c->awoken_ = true;
        Guarded("Awake", c, [c] { c->Awake(); });
        if (!self) return;
    }
    // Asked after Awake, which may have disabled the component or its object.
    bool want = WantsLive(c);
    if (want && !c->live_) {
        c->live_ = true;
        c->enableSeq_ = ++app->enableSeq_;
        for (int li = 0; li < 3; ++li) {
            std::uint32_t bit = li == 0 ? kCallsUpdate : li == 1 ? kCallsLateUpdate : kCallsFixedUpdate;
            if (c->callbackMask_ & bit) {
                // Goes into added because items may be in the middle of a RunList walk.
                app->lists_[li].added.push_back(c);
                app->lists_[li].dirty = true;
            }
        }
        if (!c->started_ && !c->startQueued_) {
            c->startQueued_ = true;
            app->pendingStart_.push_back(c);
        }
        Guarded("OnEnable", c, [c] { c->OnEnable(); });
    } else if (!want && c->live_) {
        c->live_ = false;
        for (int li = 0; li < 3; ++li) {
            auto& l = app->lists_[li];
            int idx = c->listIndex_[li];
            if (idx >= 0 && idx < static_cast<int>(l.items.size()) && l.items[static_cast<std::size_t>(idx)] == c)
                l.items[static_cast<std::size_t>(idx)] = nullptr;
            // A component enabled and disabled again before the next flush is still here, not in
            // items.
            for (auto& a : l.added)
                if (a == c) a = nullptr;
            c->listIndex_[li] = -1;
            l.dirty = true;
        }
        Guarded("OnDisable", c, [c] { c->OnDisable(); });
    }
    // Routines end when the object becomes inactive; disabling only the component leaves them
    // running.
    if (self && !g->activeInHierarchy() && c->hasRoutines_) app->routines().StopOwner(c->GetInstanceID());
}

// Destroys an object with its subtree, or a single component. Both paths disable first, then call
// OnDestroy, then invalidate, and finally hand ownership to the graveyard instead of freeing,
// because the caller may be a method of the very object being destroyed.
void Lifecycle::DestroyNow(Object* o) {
    Application* app = Application::Current();
    if (!o || o->IsDestroyed() || !app) return;
    if (auto* g = dynamic_cast<GameObject*>(o)) {
        Application::HierarchyChanged(g);
        // Disable the whole subtree, then OnDestroy, then free.
        // OnDestroy may destroy more: a nested call leases lists of its own.
        auto allLease = g_dyingComponents.Take();
        auto refsLease = g_dyingRefs.Take();
        auto objectsLease = g_dyingObjects.Take();
        std::vector<Component*>& all = *allLease;
        std::vector<Ref<Component>>& refs = *refsLease;
        std::vector<GameObject*>& objects = *objectsLease;
        CollectSubtree(g, all);
        refs.assign(all.begin(), all.end());
        // Dying objects can no longer be enabled by the callbacks below. Every object of the
        // subtree has its Transform among the components.
        for (Component* c : all)
            if (dynamic_cast<Transform*>(c)) objects.push_back(c->gameObject());
        for (GameObject* x : objects) x->dying_ = true;
        for (auto& r : refs)
            if (Component* c = r.get(); c && c->live_) Sync(c);  // unlists and disables, even inside a batch
        // A second pass, so every OnDestroy runs after the whole subtree has been disabled.
        for (auto& r : refs) {
            Component* c = r.get();
            if (!c) continue;
            if (c->hasRoutines_) app->routines().StopOwner(c->GetInstanceID());
            // Components that were never woken get no OnDestroy.
            if (c->awoken_) Guarded("OnDestroy", c, [c] { c->OnDestroy(); });
        }
        // A callback may have destroyed this same object through a nested call, which has then
        // done the rest.
        if (g->IsDestroyed()) return;
        for (auto& r : refs)
            if (Component* c = r.get()) {
                // The start queue holds raw pointers that can outlive the graveyard's next
                // clearing, so the entry is nulled.
                for (auto& s : app->pendingStart_)
                    if (s == c) s = nullptr;
                c->Invalidate();
            }
        for (GameObject* x : objects) x->Invalidate();
        std::unique_ptr<GameObject> owned = g->transform()->Detach();
        if (owned) app->graveyard_.push_back(std::move(owned));
        return;
    }
    auto* c = dynamic_cast<Component*>(o);
    if (!c) return;
    if (dynamic_cast<Transform*>(c)) {
        EngineLog::Error("a Transform cannot be destroyed; destroy its GameObject");
        return;
    }
    Ref<Component> self(c);
    Application::HierarchyChanged(c->gameObject());
    c->dying_ = true;
    if (c->live_) Sync(c);
    // OnDisable may already have destroyed the component; the same is checked again after
    // OnDestroy.
    if (!self) return;
    if (c->hasRoutines_) app->routines().StopOwner(c->GetInstanceID());
    if (c->awoken_) Guarded("OnDestroy", c, [c] { c->OnDestroy(); });
    if (!self) return;
    for (auto& s : app->pendingStart_)
        if (s == c) s = nullptr;
    c->Invalidate();
    GameObject* g = c->gameObject();
    auto& comps = g->components_;
    for (std::size_t i = 0; i < comps.size(); ++i)
        if (comps[i].get() == c) {
            // Ownership moves out before the empty slot is erased, so c stays allocated until the
            // graveyard is cleared.
            app->graveyard_.push_back(std::move(comps[i]));
            comps.erase(comps.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
}

// Walks the component and child lists in place, so fn must not add or remove entries in them.
// Disabled components are passed on as well.
void Lifecycle::ForEachComponent(bool includeInactive, const std::function<void(Component*)>& fn) {
    Application* app = Application::Current();
    if (!app) return;
    std::function<void(GameObject*)> walk = [&](GameObject* g) {
        if (g->IsDestroyed()) return;
        // Testing the object's own flag is enough, because the walk starts at the roots and an
        // inactive parent already cuts off its subtree.
        if (!includeInactive && !g->activeSelf()) return;
        for (auto& c : g->components())
            if (!c->IsDestroyed()) fn(c.get());
        Transform* t = g->transform();
        for (int i = 0; i < t->childCount(); ++i) walk(t->GetChild(i)->gameObject());
    };
    for (Scene* s : app->LoadedScenes())
        for (GameObject* root : s->GetRootGameObjects()) walk(root);
}

// ---------------------------------------------------------------- Object destruction

void Object::Destroy(Object* o) {
    Application* app = Application::Current();
    // The pending flag keeps an object from being queued twice.
    if (!o || !app || o->destroyed_ || o->pendingDestroy_) return;
    o->pendingDestroy_ = true;
    app->destroyQueue_.push_back(o->id());
}

void Object::Destroy(Object* o, float delay) {
    Application* app = Application::Current();
    if (!o || !app || o->destroyed_) return;
    if (delay <= 0) {
        Destroy(o);
        return;
    }
    // The pending flag stays unset, so a plain Destroy can still come first; the later id then
    // resolves to nothing. At time 10 a delay of 2 is due at the end of the first frame that
    // reaches 12.
    app->delayedDestroy_.push_back({o->id(), app->time_ + delay});
}

// Runs the callbacks before returning; only the release of the memory waits for the graveyard.
void Object::DestroyImmediate(Object* o) {
    if (!o) return;
    o->pendingDestroy_ = false;
    Lifecycle::DestroyNow(o);
}

void Object::DontDestroyOnLoad(Object* o) {
    Application* app = Application::Current();
    if (!o || !app) return;
    GameObject* g = dynamic_cast<GameObject*>(o);
    if (!g) {
        if (auto* c = dynamic_cast<Component*>(o)) g = c->gameObject();
    }
    if (!g) return;
    // The whole hierarchy moves, so passing a child or a component keeps its root and everything
    // below it.
    Transform* root = g->transform()->root();
    GameObject* rg = root->gameObject();
    if (rg->scene() == app->persistent_.get()) return;
    std::unique_ptr<GameObject> owned = root->Detach();
    if (!owned) return;
    app->persistent_->roots_.push_back(std::move(owned));
    rg->SetSceneRecursive(app->persistent_.get());
}

// ---------------------------------------------------------------- Scenes

Scene::Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}
Scene::~Scene() = default;

// Returns a separate list of pointers, so callers may destroy roots while looping over it.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (const auto& r : roots_)
        if (!r->IsDestroyed()) out.push_back(r.get());
    return out;
}

void SceneManager::Register(int buildIndex, std::string name, Builder builder) {
    // Registering an index again replaces its scene.
    SceneRegistry()[buildIndex] = {std::move(name), std::move(builder)};
}
void SceneManager::ClearRegistry() { SceneRegistry().clear(); }
int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(SceneRegistry().size()); }

void SceneManager::LoadScene(int buildIndex) {
    Application* app = Application::Current();
    if (!app) return;
    if (!SceneRegistry().count(buildIndex)) {
        EngineLog::Errorf("scene {} is not registered", buildIndex);
        return;
    }
    // Only noted here and carried out at the end of the frame; with several requests in one frame
    // the last one wins.
    app->pendingScene_ = buildIndex;
}

void SceneManager::LoadScene(const std::string& name) {
    // Searched by rising build index, so of two scenes with the same name the lower index is
    // loaded.
    for (auto& [idx, e] : SceneRegistry())
        if (e.name == name) {
            LoadScene(idx);
            return;
        }
    EngineLog::Errorf("scene \"{}\" is not registered", name);
}

Scene* SceneManager::GetActiveScene() {
    Application* app = Application::Current();
    // Null until a scene exists; unlike TargetScene, this creates none.
    return app ? app->active_.get() : nullptr;
}

Scene* SceneManager::PersistentScene() {
    Application* app = Application::Current();
    return app ? app->persistent_.get() : nullptr;
}

int SceneManager::AddSceneLoaded(LoadedCallback cb) {
    int t = g_nextLoadedToken++;
    LoadedCallbacks().emplace_back(t, std::move(cb));
    return t;
}

void SceneManager::RemoveSceneLoaded(int token) {
    std::erase_if(LoadedCallbacks(), [token](const auto& p) { return p.first == token; });
}

}  // namespace engine
