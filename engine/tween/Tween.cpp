/*
 * Makes tweens and works on them through handles. A factory checks its functions, fills a core of
 * the right kind and passes it to Adopt, which gives it to the current TweenManager and returns
 * the handle. Later calls turn the handle's serial, slot and generation back into a live core, or
 * do nothing when there is none. Settings write fields of that core, controls act on it directly
 * or through the manager, and the static kill and query functions run a predicate over the
 * manager's tweens.
 */
#include "engine/tween/Tween.h"

#include <limits>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/tween/PathTweener.h"
#include "engine/tween/RotationTweener.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweener.h"

namespace engine {

// Takes ownership of the core: without a manager it is destroyed on return, together with its
// getter and setter.
Tween Tween::Adopt(std::unique_ptr<TweenCore> core, float duration) {
    TweenManager* m = TweenManager::Current();
    if (!m) {
        EngineLog::Warning("Tween: no running Application; the tween was not made");
        return {};
    }
    // A negative or NaN duration becomes 0, as the comparison is false for both.
    core->duration = duration > 0 ? duration : 0;
    core->ease = Ease::Unset;
    return m->Add(std::move(core));
}

// type_identity_t keeps the two function parameters out of deduction, so lambdas convert to them
// and T comes from endValue alone.
template <TweenValue T>
Tween Tween::To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
                T endValue, float duration) {
    if (!getter || !setter) {
        EngineLog::Warning("Tween::To: getter or setter missing");
        return {};
    }
    auto core = std::make_unique<ValueTweener<T>>();
    core->getter = std::move(getter);
    core->setter = std::move(setter);
    core->endValue = endValue;
    return Adopt(std::move(core), duration);
}

// The template's body is visible only in this file, so each type TweenValue accepts needs a line
// here; one left out would fail at link time.
template Tween Tween::To<float>(std::function<float()>, std::function<void(float)>, float, float);
template Tween Tween::To<int>(std::function<int()>, std::function<void(int)>, int, float);
template Tween Tween::To<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>, Vector2, float);
template Tween Tween::To<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3, float);
template Tween Tween::To<Vector4>(std::function<Vector4()>, std::function<void(Vector4)>, Vector4, float);
template Tween Tween::To<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);
template Tween Tween::To<Quaternion>(std::function<Quaternion()>, std::function<void(Quaternion)>, Quaternion, float);

Tween Tween::ToRotation(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                        const Vector3& endEuler, float duration, RotateMode mode) {
    if (!getter || !setter) {
        EngineLog::Warning("Tween::ToRotation: getter or setter missing");
        return {};
    }
    auto core = std::make_unique<RotationTweener>();
    core->getter = std::move(getter);
    core->setter = std::move(setter);
    // Kept as angles, because a quaternion cannot tell a full turn of 360 degrees from 0.
    core->endEuler = endEuler;
    core->mode = mode;
    return Adopt(std::move(core), duration);
}

namespace {
// A free function cannot reach the protected Adopt, so this only fills the core; null tells the
// ToPath overloads to return a dead handle.
template <class T>
std::unique_ptr<TweenCore> MakePath(std::function<T()> getter, std::function<void(T)> setter,
                                    std::function<T(const T&, float)> path) {
    if (!getter || !setter || !path) {
        EngineLog::Warning("Tween::ToPath: getter, setter or path missing");
        return nullptr;
    }
    auto core = std::make_unique<PathTweener<T>>();
    core->getter = std::move(getter);
    core->setter = std::move(setter);
    core->path = std::move(path);
    return core;
}
}  // namespace

Tween Tween::ToPath(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                    std::function<Vector3(const Vector3&, float)> path, float duration) {
    auto core = MakePath<Vector3>(std::move(getter), std::move(setter), std::move(path));
    return core ? Adopt(std::move(core), duration) : Tween{};
}

Tween Tween::ToPath(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                    std::function<Quaternion(const Quaternion&, float)> path, float duration) {
    auto core = MakePath<Quaternion>(std::move(getter), std::move(setter), std::move(path));
    return core ? Adopt(std::move(core), duration) : Tween{};
}

TweenCore* Tween::core() const {
    if (!generation_) return nullptr;
    Application* app = Application::Current();
    TweenManager* m = app ? app->FindSubsystem<TweenManager>() : nullptr;
    // The serial ties a handle to one manager. A handle kept from another one gives nullptr here,
    // not a tween that happens to share its slot and generation.
    if (!m || m->serial() != serial_) return nullptr;
    return m->Resolve(slot_, generation_);
}

TweenCore* Tween::editable() const {
    TweenCore* c = core();
    return c && !c->nested ? c : nullptr;
}

bool Tween::IsActive() const { return core() != nullptr; }
bool Tween::IsPlaying() const {
    TweenCore* c = core();
    // Goto can set playing on a tween that has just finished, so that flag alone is not enough.
    return c && c->playing && !c->complete;
}
bool Tween::IsComplete() const {
    TweenCore* c = core();
    return c && c->complete;
}
bool Tween::IsNested() const {
    TweenCore* c = core();
    return c && c->nested;
}

float Tween::Duration(bool includeLoops) const {
    TweenCore* c = core();
    if (!c) return 0;
    return static_cast<float>(includeLoops ? c->TotalDuration() : c->duration);
}

float Tween::Elapsed(bool includeLoops) const {
    TweenCore* c = core();
    if (!c) return 0;
    if (includeLoops || c->duration <= 0) return static_cast<float>(c->position);
    // position runs on over all loops: with a duration of 2, position 5 and 2 completed loops this
    // gives 1.
    return static_cast<float>(c->position - c->completedLoops * c->duration);
}

int Tween::CompletedLoops() const {
    TweenCore* c = core();
    return c ? c->completedLoops : 0;
}

Tween& Tween::SetEase(Ease ease) { return SetEase(ease, NAN, NAN); }
Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude) { return SetEase(ease, overshootOrAmplitude, NAN); }
Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    if (TweenCore* c = editable()) {
        // Unset is resolved now, so a later SetDefaultEase does not change this tween.
        c->ease = ease == Ease::Unset ? Tween::defaultEase() : ease;
        c->overshoot = overshootOrAmplitude;
        c->period = period;
        // The curve overload leaves ease as it was, so a set pointer is what marks a curve as
        // chosen; dropping it lets a named ease replace an earlier curve.
        c->curve.reset();
    }
    return *this;
}
Tween& Tween::SetEase(const AnimationCurve& curve) {
    if (TweenCore* c = editable()) c->curve = std::make_unique<AnimationCurve>(curve);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (TweenCore* c = editable()) c->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType loopType) {
    if (TweenCore* c = editable()) {
        // Negative counts all become -1, and 0 becomes 1, so at least one cycle plays.
        c->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        c->loopType = loopType;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (TweenCore* c = editable()) c->relative = relative;
    return *this;
}

Tween& Tween::From(bool isRelative) {
    TweenCore* c = editable();
    if (!c) return *this;
    if (c->started) {
        EngineLog::Warning("Tween::From: the tween already started");
        return *this;
    }
    // From changes the value at once, so with a destroyed target there is nothing to do, and no
    // warning is due.
    if (c->hasTarget && !c->TargetAlive()) return *this;
    if (!c->ApplyFrom(isRelative)) EngineLog::Warning("Tween::From: not available for this kind of tween");
    return *this;
}

Tween& Tween::SetUpdate(bool isIndependentUpdate) {
    if (TweenCore* c = editable()) c->independentUpdate = isIndependentUpdate;
    return *this;
}

Tween& Tween::SetId(std::string_view id) {
    if (TweenCore* c = editable()) c->stringId.assign(id);
    return *this;
}

Tween& Tween::SetId(const Object* id) {
    // Stores the object's id, not the pointer, so the tween does not depend on the object's
    // lifetime. Null clears the id.
    if (TweenCore* c = editable()) c->objectId = id ? id->id() : ObjectId{};
    return *this;
}

Tween& Tween::SetTarget(Object* target) {
    if (TweenCore* c = editable()) {
        c->target = Ref<Object>(target);
        // Kept beside the Ref so that a tween whose target was destroyed can be told from one that
        // never had a target.
        c->hasTarget = target != nullptr;
    }
    return *this;
}

// The callback setters use core(), not editable(), so a tween already in a sequence still accepts
// them. Each event holds one function: a second call replaces the first.
Tween& Tween::OnStart(Callback fn) {
    if (TweenCore* c = core()) c->onStart = std::move(fn);
    return *this;
}
Tween& Tween::OnUpdate(Callback fn) {
    if (TweenCore* c = core()) c->onUpdate = std::move(fn);
    return *this;
}
Tween& Tween::OnStepComplete(Callback fn) {
    if (TweenCore* c = core()) c->onStepComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnComplete(Callback fn) {
    if (TweenCore* c = core()) c->onComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnKill(Callback fn) {
    if (TweenCore* c = core()) c->onKill = std::move(fn);
    return *this;
}

void Tween::Kill(bool complete) {
    if (TweenCore* c = editable()) TweenManager::Current()->Finish(*c, complete);
}

void Tween::Complete() {
    if (TweenCore* c = editable()) TweenManager::Current()->Complete(*c);
}

void Tween::Pause() {
    // Only the flag changes; position and elapsed delay stay, so Play goes on from the same point.
    if (TweenCore* c = editable()) c->playing = false;
}

void Tween::Play() {
    if (TweenCore* c = editable()) c->playing = true;
}

void Tween::Restart(bool includeDelay) {
    TweenCore* c = editable();
    // Rewinding puts start values back, which needs a live target.
    if (!c || !c->TargetAlive()) return;
    c->Rewind(includeDelay);
    c->playing = true;
}

void Tween::Rewind(bool includeDelay) {
    TweenCore* c = editable();
    if (!c || !c->TargetAlive()) return;
    c->Rewind(includeDelay);
    c->playing = false;
}

void Tween::Goto(float seconds, bool andPlay) {
    TweenCore* c = editable();
    if (!c) return;
    TweenManager* m = TweenManager::Current();
    if (!c->TargetAlive()) {
        m->Kill(*c, true);
        return;
    }
    // `seconds` counts from the end of the delay, so the delay is marked as used up; otherwise the
    // tween would still wait for it when played.
    c->delayElapsed = c->delay;
    c->GotoPosition(seconds > 0 ? seconds : 0, true);
    // Set after the move, so andPlay overrides a Pause or Play made by a callback on the way.
    c->playing = andPlay;
    // Callbacks sent by the move may already have killed the tween, and it must not be killed
    // twice. Reading c here relies on a killed core staying allocated until this call is done.
    if (c->complete && !c->killed) m->Kill(*c, false);
}

int Tween::KillMatching(const std::function<bool(const TweenCore&)>& pred, bool complete) {
    TweenManager* m = TweenManager::Current();
    return m ? m->KillWhere(pred, complete) : 0;
}

bool Tween::AnyMatching(const std::function<bool(const TweenCore&)>& pred) {
    TweenManager* m = TweenManager::Current();
    return m && m->CountWhere(pred) > 0;
}

namespace {
// The lambda holds a view, not a copy of the text, so it must be used before the caller's string
// goes away; the callers here use it within their own call. Tweens without an id are skipped, so
// an empty id matches none.
auto ById(std::string_view id) {
    return [id](const TweenCore& c) { return !c.stringId.empty() && c.stringId == id; };
}
auto ByObjectId(const Object* o) {
    ObjectId oid = o ? o->id() : ObjectId{};
    // Testing oid first keeps a null object from matching the tweens that have no object id.
    return [oid](const TweenCore& c) { return oid && c.objectId == oid; };
}
auto ByTarget(const Object* o) {
    ObjectId oid = o ? o->id() : ObjectId{};
    return [oid](const TweenCore& c) { return oid && c.hasTarget && c.target.id() == oid; };
}
}  // namespace

int Tween::KillAll(bool complete) {
    return KillMatching([](const TweenCore&) { return true; }, complete);
}
int Tween::KillId(std::string_view id, bool complete) { return KillMatching(ById(id), complete); }
int Tween::KillId(const Object* id, bool complete) { return KillMatching(ByObjectId(id), complete); }
int Tween::KillTarget(const Object* target, bool complete) { return KillMatching(ByTarget(target), complete); }
// Ends matches through KillMatching with complete set, not through the manager's Complete, which
// the member function Complete uses.
int Tween::CompleteId(std::string_view id) { return KillMatching(ById(id), true); }
int Tween::CompleteTarget(const Object* target) { return KillMatching(ByTarget(target), true); }
bool Tween::IsTweeningId(std::string_view id) { return AnyMatching(ById(id)); }
bool Tween::IsTweeningTarget(const Object* target) { return AnyMatching(ByTarget(target)); }

Ease Tween::defaultEase() {
    TweenManager* m = TweenManager::Current();
    return m ? m->defaultEase() : Ease::OutQuad;
}

void Tween::SetDefaultEase(Ease ease) {
    // Without a manager the value is dropped, not kept for an Application that starts later.
    if (TweenManager* m = TweenManager::Current()) m->SetDefaultEase(ease);
}

}  // namespace engine
