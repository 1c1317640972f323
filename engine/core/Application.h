#pragma once
// The running game: scenes, objects' lifecycle, the frame loop and engine subsystems.
//
// One frame (Step), in this order:
//   1. main-thread queue, FrameStart hooks (input), pending Start calls
//   2. fixed steps while the accumulator allows: FixedUpdate, Physics hooks, PostPhysics hooks
//      (trigger and collision callbacks), routines waiting for the fixed step
//   3. pending Start calls, Update (by execution order, then enable order)
//   4. routines resumed after Update (frames, seconds, conditions)
//   5. Navigation hooks, Tween hooks, Animation hooks
//   6. LateUpdate
//   7. Render hooks; the UI updates its canvases first (once a frame: it lays out only the
//      canvases in which something changed, and hit tests at the next frame start read that)
//   8. routines waiting for the end of the frame, EndOfFrame hooks
//   9. deferred destruction, then a requested scene load
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

class Component;
class GameObject;

enum class Phase {
    FrameStart,
    Physics,      // once per fixed step, after FixedUpdate
    PostPhysics,  // once per fixed step
    Navigation,
    Tween,
    Animation,
    Render,
    EndOfFrame,
};

// Told when an object is activated, deactivated, moved in the hierarchy or destroyed, or when a
// component is added, enabled, disabled or destroyed (the UI lays out again from it); enabling a
// component whose kind no canvas reads (`CanAffectUi`) is not told.
class HierarchyObserver {
public:
    virtual ~HierarchyObserver() = default;
    virtual void OnHierarchyChanged(GameObject* go) = 0;
};

// An engine module attached to the Application (physics world, tween engine, ...).
class Subsystem {
public:
    virtual ~Subsystem() = default;
};

class Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* Current();

    // Loads a registered scene now (used to enter scene 0 at start).
    void LoadSceneNow(int buildIndex);
    // One frame of `dt` unscaled seconds.
    void Step(float dt);
    // Steps frames of `dt` until `seconds` of unscaled time have passed or quit was requested.
    void RunFor(double seconds, float dt = 1.0f / 60.0f);
    void RunFrames(int frames, float dt = 1.0f / 60.0f);

    // Application pause and quit, as the platform reports them.
    void SetPaused(bool paused);
    bool paused() const { return paused_; }
    void SetFocused(bool focused);
    // While held, frames pass no scaled time (the clock, scaled routines, tweens and fixed steps
    // stand still) and the time scale stays as the game set it; unscaled time, the main-thread
    // queue and real-time routines go on. A full-screen advertisement holds the game.
    void SetHeld(bool held) { held_ = held; }
    bool held() const { return held_; }
    // Sends OnApplicationQuit and asks the loop to end.
    void Quit();
    bool quitRequested() const { return quitRequested_; }
    bool isQuitting() const { return quitting_; }
    // Quits as a failed run: the platform shows `message` to the player and exits with `code` (not 0).
    void QuitWithError(int code, std::string message);
    int exitCode() const { return exitCode_; }
    const std::string& exitMessage() const { return exitMessage_; }
    // Destroys every object (OnDisable, OnDestroy). The destructor does it too.
    void Shutdown();

    RoutineScheduler& routines() { return routines_; }

    using HookId = int;
    struct Hook {
        HookId id;
        int order;
        std::function<void()> fn;
        bool removed = false;
    };
    HookId AddHook(Phase phase, std::function<void()> fn, int order = 0);
    void RemoveHook(HookId id);

    template <class S> S& GetSubsystem() {
        if (S* found = FindSubsystem<S>()) return *found;
        auto s = std::make_unique<S>(*this);
        S& ref = *s;
        const std::size_t slot = SlotOf<S>();
        if (slot >= bySlot_.size()) bySlot_.resize(slot + 1, nullptr);
        bySlot_[slot] = &ref;
        subsystems_.emplace(typeid(S), std::move(s));
        subsystemOrder_.push_back(typeid(S));
        return ref;
    }
    // Asked many times a frame (the screen size, input, the physics world): an index, not a hash of
    // the type's name.
    template <class S> S* FindSubsystem() {
        const std::size_t slot = SlotOf<S>();
        return slot < bySlot_.size() ? static_cast<S*>(bySlot_[slot]) : nullptr;
    }

    // Every loaded scene, persistent scene first.
    std::vector<Scene*> LoadedScenes() const;
    Scene* activeScene() const { return active_.get(); }
    Scene* persistentScene() const { return persistent_.get(); }
    std::int64_t frameCount() const { return frame_; }
    // Where GameObject::Create puts new objects: the scene being built, else the active scene.
    Scene* TargetScene();

    void SetHierarchyObserver(HierarchyObserver* o) { observer_ = o; }
    // Tells the current application's observer, if any.
    static void HierarchyChanged(GameObject* go);

    // Components whose lifecycle the engine drives; counts for the debug panel and tests.
    std::size_t UpdateListSize() const;

    // Exceptions caught at a callback boundary are logged with where they happened.
    static void ReportException(const char* where, const Component* c);

private:
    friend class Lifecycle;
    friend class Time;
    friend class SceneManager;
    friend class Object;
    friend class GameObject;
    friend class Component;

    struct UpdateList {
        std::vector<Component*> items;
        std::vector<Component*> added;
        std::vector<Component*> merged;  // reused by the merge
        bool dirty = false;
    };
    struct DelayedDestroy { ObjectId id; double time; };

    void RunHooks(Phase p);
    void RunStarts();
    void RunList(int list);
    void FlushList(int list);
    void FixedSteps();
    void ProcessDestroyQueue();
    void DoSceneLoad(int buildIndex);
    void BroadcastAll(const std::function<void(Component*)>& fn);

    RoutineScheduler routines_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> active_;
    Scene* building_ = nullptr;
    int pendingScene_ = -1;

    std::vector<Hook> hooks_[8];
    std::vector<std::pair<int, Hook>> addedHooks_;  // added while a phase's hooks run
    int runningHooks_ = 0;
    HookId nextHook_ = 1;
    UpdateList lists_[3];
    std::vector<Component*> pendingStart_;
    std::vector<Component*> startBatch_;  // swapped with pendingStart_, so both keep their room
    bool runningStarts_ = false;
    std::vector<ObjectId> destroyQueue_;
    std::vector<DelayedDestroy> delayedDestroy_;
    std::vector<std::unique_ptr<Object>> graveyard_;  // destroyed now, freed at frame end
    std::int64_t enableSeq_ = 0;

    // Time.
    float deltaTime_ = 0, unscaledDeltaTime_ = 0;
    float fixedDeltaTime_ = 0.02f, maximumDeltaTime_ = 1.0f / 3.0f;
    float timeScale_ = 1;
    double time_ = 0, unscaledTime_ = 0, fixedTime_ = 0, accumulator_ = 0;
    std::int64_t frame_ = 0;
    bool inFixed_ = false;

    bool paused_ = false;
    bool held_ = false;
    bool quitRequested_ = false;
    int exitCode_ = 0;
    std::string exitMessage_;
    bool quitting_ = false;
    bool shutDown_ = false;

    std::unordered_map<std::type_index, std::unique_ptr<Subsystem>> subsystems_;
    // A number per subsystem class, handed out on its first lookup in any application.
    static std::size_t NextSubsystemSlot();
    template <class S> static std::size_t SlotOf() {
        static const std::size_t slot = NextSubsystemSlot();
        return slot;
    }
    std::vector<Subsystem*> bySlot_;  // by SlotOf; null where the application has none
    std::vector<std::type_index> subsystemOrder_;
    Application* previous_ = nullptr;
    HierarchyObserver* observer_ = nullptr;
};

// Object lifecycle operations shared by GameObject, Component and Application.
class Lifecycle {
public:
    // Holds back creation and enable callbacks until the outermost scope ends, then runs them
    // sorted by execution order (scene builds, Instantiate).
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };
    static void Refresh(GameObject* root);  // after activation changes of a subtree
    static void RefreshComponent(Component* c);  // held back inside a Batch
    static void DestroyNow(Object* o);
    static bool Suspended();

private:
    // Brings one component's callbacks in line with its state now, batch or not.
    static void Sync(Component* c);

public:
    // Finds active components of T in every loaded scene, in scene order.
    static void ForEachComponent(bool includeInactive, const std::function<void(Component*)>& fn);
};

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    Lifecycle::ForEachComponent(includeInactive, [&](Component* c) {
        if (auto* t = ComponentCast<T>(c)) out.push_back(t);
    });
    return out;
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    Lifecycle::ForEachComponent(includeInactive, [&](Component* c) {
        if (!found) found = ComponentCast<T>(c);
    });
    return found;
}

}  // namespace engine
