/*
 * Owns tweens in numbered slots and steps the top-level ones once per frame in the order they were
 * added. Add fills a slot and returns a handle holding the manager's serial, the slot and its
 * generation; Resolve gives the tween back only while that generation matches. Kill marks a tween
 * and bumps the generation but frees nothing, since it may be called from a callback in the middle
 * of the tween's own step. Sweep, at the end of Update, frees the memory and makes the slots
 * reusable.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/tween/SequenceCore.h"

namespace engine {

namespace {
std::uint64_t g_nextSerial = 1;
}

TweenManager::TweenManager(Application& app) : app_(app), serial_(g_nextSerial++) {
    hook_ = app_.AddHook(Phase::Tween, [this] { Update(); });
    slots_.reserve(64);
    order_.reserve(64);
}

TweenManager::~TweenManager() { app_.RemoveHook(hook_); }

TweenManager* TweenManager::Current() {
    Application* app = Application::Current();
    return app ? &app->GetSubsystem<TweenManager>() : nullptr;
}

int TweenManager::activeCount() const {
    return CountWhere([](const TweenCore&) { return true; });
}

Tween TweenManager::Add(std::unique_ptr<TweenCore> core) {
    std::uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    core->slot = slot;
    if (core->ease == Ease::Unset) core->ease = defaultEase_;
    // Growing slots_ moves only the owning pointers, so a TweenCore* held by Update stays valid
    // when a callback adds tweens.
    slots_[slot].core = std::move(core);
    order_.push_back(slot);
    return Tween(serial_, slot, slots_[slot].generation);
}

TweenCore* TweenManager::Resolve(std::uint32_t slot, std::uint32_t generation) const {
    if (slot >= slots_.size() || slots_[slot].generation != generation) return nullptr;
    TweenCore* c = slots_[slot].core.get();
    return c && !c->killed ? c : nullptr;
}

void TweenManager::Kill(TweenCore& core, bool quiet) {
    if (core.killed) return;
    // Set before any callback runs, so a Kill made from onKill returns at once.
    core.killed = true;
    ++slots_[core.slot].generation;  // handles die now; the memory goes at the next sweep
    needsSweep_ = true;
    if (core.IsSequence())
        for (auto& item : static_cast<SequenceCore&>(core).items)
            if (item.tween) Kill(*item.tween, true);
    if (!quiet && core.TargetAlive()) FireCallback(core.onKill);
}

void TweenManager::Complete(TweenCore& core) {
    if (core.killed || core.nested) return;
    if (!core.TargetAlive()) {
        Kill(core, true);
        return;
    }
    // With 2 loops done and a duration of 1.5, loops becomes 3 and the total 4.5, a finite
    // position to go to.
    if (core.infinite()) core.loops = core.completedLoops + 1;  // finish the cycle it is in
    core.delayElapsed = core.delay;
    core.GotoPosition(core.TotalDuration(), true);
    if (core.complete) Kill(core, false);
}

void TweenManager::Finish(TweenCore& core, bool complete) {
    if (core.killed) return;
    if (complete) Complete(core);
    // Does nothing when Complete has already killed the tween; a nested one, which Complete leaves
    // alone, is killed here.
    Kill(core, false);
}

// Only the order_ entry goes; the slot and generation stay, so handles to the tween still resolve.
void TweenManager::Nest(TweenCore& core) {
    core.nested = true;
    auto it = std::find(order_.begin(), order_.end(), core.slot);
    if (it == order_.end()) return;
    if (updating_) {
        // Erasing would shift the entries the update loop has yet to visit.
        *it = kRemoved;
        needsSweep_ = true;
    } else {
        order_.erase(it);
    }
}

int TweenManager::KillWhere(const std::function<bool(const TweenCore&)>& pred, bool complete) {
    int n = 0;
    // Callbacks of completed tweens may add tweens; those are not matched.
    const std::size_t count = order_.size();
    for (std::size_t i = 0; i < count && i < order_.size(); ++i) {
        if (order_[i] == kRemoved) continue;
        TweenCore* c = slots_[order_[i]].core.get();
        if (!c || c->killed || !pred(*c)) continue;
        Finish(*c, complete);
        ++n;
    }
    return n;
}

int TweenManager::CountWhere(const std::function<bool(const TweenCore&)>& pred) const {
    int n = 0;
    for (std::uint32_t s : order_)
        if (s != kRemoved)
            if (const TweenCore* c = slots_[s].core.get(); c && !c->killed && pred(*c)) ++n;
    return n;
}

void TweenManager::Update() {
    updating_ = true;
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    const std::size_t count = order_.size();
    for (std::size_t i = 0; i < count && i < order_.size(); ++i) {
        if (order_[i] == kRemoved) continue;
        // Entries are looked up by index on each pass because a callback's Add can reallocate
        // order_ and slots_.
        TweenCore* c = slots_[order_[i]].core.get();
        if (!c || c->killed) continue;
        if (!c->TargetAlive()) {
            Kill(*c, true);  // paused ones too: their handles must not outlive the target
            continue;
        }
        if (!c->playing) continue;
        try {
            c->Advance(c->independentUpdate ? unscaled : scaled);
        } catch (...) {
            // A throwing callback ends only this tween's step; the loop goes on with the others.
            Application::ReportException("tween callback", nullptr);
        }
        if (c->complete && !c->killed) Kill(*c, false);
    }
    // Cleared first, because Sweep returns at once while updating_ is set.
    updating_ = false;
    Sweep();
}

// Children go first: the list naming them is part of the sequence and is destroyed with it.
void TweenManager::Free(TweenCore* core) {
    if (core->IsSequence())
        for (auto& item : static_cast<SequenceCore*>(core)->items)
            if (item.tween) Free(item.tween);
    std::uint32_t slot = core->slot;
    slots_[slot].core.reset();
    freeSlots_.push_back(slot);
}

void TweenManager::Sweep() {
    if (!needsSweep_ || updating_) return;
    needsSweep_ = false;
    // Killed tweens leave the update list; their memory goes with them (nested ones with
    // their sequence). Freed slots keep their bumped generation, so old handles stay dead.
    std::size_t w = 0;
    // Compacts in place and keeps the order: slots 3, removed, 5 (killed), 7 become 3, 7.
    for (std::size_t r = 0; r < order_.size(); ++r) {
        if (order_[r] == kRemoved) continue;
        TweenCore* c = slots_[order_[r]].core.get();
        if (c && c->killed) {
            Free(c);
            continue;
        }
        order_[w++] = order_[r];
    }
    order_.resize(w);
}

}  // namespace engine
