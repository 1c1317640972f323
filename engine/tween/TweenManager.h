#pragma once
// The tween engine of an Application: owns every tween and sequence and moves them on once per
// frame in Phase::Tween, in creation order (so of two tweens on one property the newer writes
// last). Scaled tweens use Time::deltaTime(), independent ones Time::unscaledDeltaTime().
//
// A tween with a target dies quietly once the target is destroyed: no setter, no callback.
// Tweens created while the tweens update (from a callback) make their first step next frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Application.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class TweenManager final : public Subsystem {
public:
    explicit TweenManager(Application& app);
    ~TweenManager() override;

    // The current Application's tween engine, made on first use; nullptr without an Application.
    static TweenManager* Current();

    // The ease new tweens get, and what Ease::Unset stands for (OutQuad unless changed).
    Ease defaultEase() const { return defaultEase_; }
    void SetDefaultEase(Ease ease) { defaultEase_ = ease == Ease::Unset ? Ease::OutQuad : ease; }

    // Live tweens and sequences at the top level (nested ones are counted with their sequence).
    int activeCount() const;

private:
    friend class Tween;
    friend class Sequence;

    // Plumbing of the handles.
    Tween Add(std::unique_ptr<TweenCore> core);
    TweenCore* Resolve(std::uint32_t slot, std::uint32_t generation) const;
    std::uint64_t serial() const { return serial_; }
    // Kills a tween and the tweens nested in it. Quiet kills send no OnKill.
    void Kill(TweenCore& core, bool quiet);
    // Completes (when asked and possible), then kills.
    void Finish(TweenCore& core, bool complete);
    void Complete(TweenCore& core);
    // Takes a top-level tween out of the update list: a sequence drives it from now on.
    void Nest(TweenCore& core);
    // Top-level tweens matching `pred`; returns how many were killed.
    int KillWhere(const std::function<bool(const TweenCore&)>& pred, bool complete);
    int CountWhere(const std::function<bool(const TweenCore&)>& pred) const;

    static constexpr std::uint32_t kRemoved = 0xFFFFFFFFu;  // an order_ entry taken out mid-update
    struct Slot {
        std::unique_ptr<TweenCore> core;
        std::uint32_t generation = 1;
    };
    void Update();
    void Sweep();
    void Free(TweenCore* core);

    Application& app_;
    Application::HookId hook_ = 0;
    std::uint64_t serial_ = 0;
    Ease defaultEase_ = Ease::OutQuad;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<std::uint32_t> order_;  // top-level tweens in creation order
    bool updating_ = false;
    bool needsSweep_ = false;
};

}  // namespace engine
