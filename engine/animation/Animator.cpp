/*
 * Runs one state machine per animator over a shared, read-only controller. Bind resolves the
 * controller's names to indices and enters the default state; setters then change parameters, and
 * each Advance moves the state time, raises the events it passed and takes at most one transition.
 * Event handlers may call back into the animator, so entrySerial_ grows with every bind and state
 * entry, and running code compares it to notice that its state is gone.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationManager.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace engine {

using PType = AnimatorControllerParameterType;

Animator::~Animator() = default;

// 32-bit FNV-1a over the bytes of the name. The cast to unsigned char keeps bytes above 127 from
// being sign-extended, which would change the hash where char is signed.
int Animator::StringToHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

// Binding starts everything over, even when the same controller is set again: parameters return to
// their defaults and the default state is entered.
void Animator::SetRuntimeAnimatorController(std::shared_ptr<const RuntimeAnimatorController> controller) {
    controller_ = std::move(controller);
    Bind();
}

void Animator::Rebind() { Bind(); }

// The order matters: parameters and states must all be in place before the transitions, which are
// resolved against both lists.
void Animator::Bind() {
    params_.clear();
    states_.clear();
    anyState_.clear();
    current_ = -1;
    stateTime_ = 0;
    transitionLeft_ = 0;
    // Raised even when no controller follows, so that an event loop whose handler caused this bind
    // stops before it touches the cleared states.
    ++entrySerial_;
    layerWeights_.assign(1, 1.0f);
    if (!controller_) return;
    const RuntimeAnimatorController& c = *controller_;
    // The base layer starts at full weight and the others at zero: three layers give 1, 0, 0.
    if (c.layers.size() > 1) layerWeights_.resize(c.layers.size(), 0.0f);

    for (const auto& p : c.parameters) {
        Param q;
        q.hash = StringToHash(p.name);
        q.type = p.type;
        q.f = p.defaultFloat;
        q.i = p.defaultInt;
        // A trigger starts unset, whatever its defaultBool says.
        q.b = p.type == PType::Bool && p.defaultBool;
        params_.push_back(q);
    }
    const std::string layerName = c.layers.empty() ? std::string("Base Layer") : c.layers[0];
    for (const auto& s : c.states) {
        BoundState b;
        b.hash = StringToHash(s.name);
        b.fullPathHash = StringToHash(layerName + "." + s.name);
        b.speed = s.speed;
        b.clipLength = s.clip.length;
        b.hasEvents = !s.clip.events.empty();
        // Sorts indices because the clip is shared and const. The stable sort keeps events of
        // equal time in their listed order: times 0.5, 0.2, 0.5 give 1, 0, 2.
        for (int i = 0; i < static_cast<int>(s.clip.events.size()); ++i) b.eventOrder.push_back(i);
        std::stable_sort(b.eventOrder.begin(), b.eventOrder.end(),
                         [&s](int x, int y) { return s.clip.events[x].time < s.clip.events[y].time; });
        states_.push_back(std::move(b));
    }
    auto bindTransition = [&](const AnimatorStateTransition& t, std::string_view from) {
        BoundTransition b;
        b.hasExitTime = t.hasExitTime;
        b.exitTime = t.exitTime;
        b.duration = t.duration;
        // An unknown target stays -1. The transition is kept, but ConditionsHold refuses it, so
        // the rest of the controller goes on working.
        b.destination = StateIndex(StringToHash(t.destinationState));
        if (b.destination < 0)
            EngineLog::Warningf("Animator '{}': transition from '{}' to unknown state '{}'", c.name, from,
                                t.destinationState);
        for (const auto& cond : t.conditions) {
            int idx = -1;
            int h = StringToHash(cond.parameter);
            for (int i = 0; i < static_cast<int>(params_.size()); ++i)
                if (params_[i].hash == h) idx = i;
            if (idx < 0)
                EngineLog::Warningf("Animator '{}': transition from '{}' tests unknown parameter '{}'", c.name, from,
                                    cond.parameter);
            // An index of -1 for an unknown parameter makes the whole transition fail, not just
            // this condition.
            b.conditions.push_back({cond.mode, idx, cond.threshold});
        }
        return b;
    };
    // A second pass, since a transition may lead to a state listed later.
    for (std::size_t i = 0; i < c.states.size(); ++i)
        for (const auto& t : c.states[i].transitions)
            states_[i].transitions.push_back(bindTransition(t, c.states[i].name));
    for (const auto& t : c.anyStateTransitions) anyState_.push_back(bindTransition(t, "Any State"));

    // No default name means the first state. With no states at all current_ stays -1 and Advance
    // does nothing.
    int start = c.defaultState.empty() ? 0 : StateIndex(StringToHash(c.defaultState));
    if (start < 0) {
        EngineLog::Warningf("Animator '{}': unknown default state '{}'", c.name, c.defaultState);
        start = 0;
    }
    if (!states_.empty()) EnterState(start, 0, 0);
}

// Accepts the hash of the short name or of the layer-qualified one, such as "Run" or "Base
// Layer.Run". The first match wins; -1 means none.
int Animator::StateIndex(int hash) const {
    for (int i = 0; i < static_cast<int>(states_.size()); ++i)
        if (states_[i].hash == hash || states_[i].fullPathHash == hash) return i;
    return -1;
}

// Reports each hash once per animator, so a setter called every frame does not flood the log. Bind
// does not clear the list, so a new controller does not bring the warning back. Callers have only
// the hash; the name is searched for in the controller, with the number as fallback.
void Animator::WarnOnce(int hash, std::string_view what) const {
    if (std::find(warned_.begin(), warned_.end(), hash) != warned_.end()) return;
    warned_.push_back(hash);
    std::string name = fmt::format("#{}", hash);
    if (controller_)
        for (const auto& p : controller_->parameters)
            if (StringToHash(p.name) == hash) name = p.name;
    std::string who = gameObject() ? gameObject()->name() : std::string();
    Debug::LogWarningFormat("Animator on '{}': parameter '{}' {}", who, name, what);
}

// Lookup for the setters: the type must match exactly, and a miss is logged. Without a controller
// it returns null quietly, so values set before one is assigned are dropped.
Animator::Param* Animator::Find(int hash, PType type) {
    for (auto& p : params_)
        if (p.hash == hash) {
            if (p.type == type) return &p;
            WarnOnce(hash, "has another type");
            return nullptr;
        }
    if (controller_) WarnOnce(hash, "does not exist");
    return nullptr;
}

// Lookup for the getters: a miss is silent and reads as zero or false. A trigger may be read as a
// bool, which tells whether it is still waiting to be used.
const Animator::Param* Animator::FindConst(int hash, PType type) const {
    for (const auto& p : params_)
        if (p.hash == hash) {
            bool ok = p.type == type || (type == PType::Bool && p.type == PType::Trigger);
            return ok ? &p : nullptr;
        }
    return nullptr;
}

void Animator::SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
void Animator::SetFloat(int id, float value) {
    if (Param* p = Find(id, PType::Float)) {
        p->f = value;
        // Forgets the speed of earlier damping, so the next damped call starts from rest.
        p->velocity = 0;
    }
}
void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    SetFloat(StringToHash(name), value, dampTime, deltaTime);
}
void Animator::SetFloat(int id, float value, float dampTime, float deltaTime) {
    Param* p = Find(id, PType::Float);
    if (!p) return;
    if (dampTime <= 0) {
        p->f = value;
        p->velocity = 0;
        return;
    }
    // The velocity lives in the parameter between calls, so the value approaches its target over
    // several calls, each passing the time since the last.
    p->f = Mathf::SmoothDamp(p->f, value, p->velocity, dampTime, Mathf::Infinity, deltaTime);
}
float Animator::GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
float Animator::GetFloat(int id) const {
    const Param* p = FindConst(id, PType::Float);
    return p ? p->f : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
void Animator::SetInteger(int id, int value) {
    if (Param* p = Find(id, PType::Int)) p->i = value;
}
int Animator::GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
int Animator::GetInteger(int id) const {
    const Param* p = FindConst(id, PType::Int);
    return p ? p->i : 0;
}

void Animator::SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
void Animator::SetBool(int id, bool value) {
    if (Param* p = Find(id, PType::Bool)) p->b = value;
}
bool Animator::GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
bool Animator::GetBool(int id) const {
    const Param* p = FindConst(id, PType::Bool);
    return p && p->b;
}

void Animator::SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
// The trigger stays set until a transition that tests it is taken, it is reset, or the animator is
// bound again. Setting it twice before then counts once.
void Animator::SetTrigger(int id) {
    if (Param* p = Find(id, PType::Trigger)) p->b = true;
}
void Animator::ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
void Animator::ResetTrigger(int id) {
    if (Param* p = Find(id, PType::Trigger)) p->b = false;
}

// Only the base layer has states, so a layer above 0 is refused, while a negative one counts as
// the base layer. The switch is immediate, and playing the current state restarts it.
void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    int idx = StateIndex(StringToHash(stateName));
    if (idx < 0 || layer > 0) {
        Debug::LogWarningFormat("Animator on '{}': no state '{}' on layer {}",
                                gameObject() ? gameObject()->name() : std::string(), stateName, layer);
        return;
    }
    EnterState(idx, normalizedTime, 0);
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    int idx = StateIndex(stateNameHash);
    if (idx < 0 || layer > 0) {
        Debug::LogWarningFormat("Animator on '{}': no state with hash {} on layer {}",
                                gameObject() ? gameObject()->name() : std::string(), stateNameHash, layer);
        return;
    }
    EnterState(idx, normalizedTime, 0);
}

void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    int idx = StateIndex(StringToHash(stateName));
    if (idx < 0 || layer > 0) {
        Play(stateName, layer, normalizedTimeOffset);  // reports the unknown state
        return;
    }
    // The duration is a fraction of the clip being left: 0.25 on a 2 second clip blends for 0.5
    // seconds. With no current state it is zero.
    float len = current_ >= 0 ? controller_->states[current_].clip.length : 0.0f;
    EnterState(idx, normalizedTimeOffset, std::max(0.0f, normalizedTransitionDuration) * len);
}

bool Animator::HasState(int layer, int stateNameHash) const {
    return layer == 0 && StateIndex(stateNameHash) >= 0;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (layer != 0 || current_ < 0) return info;
    const AnimatorState& s = controller_->states[current_];
    info.shortNameHash = states_[current_].hash;
    info.fullPathHash = states_[current_].fullPathHash;
    info.length = s.clip.length;
    // Not wrapped for loops: 3 seconds into a 2 second clip reads 1.5. A clip without length
    // counts as finished.
    info.normalizedTime = s.clip.length > 0 ? static_cast<float>(stateTime_ / s.clip.length) : 1.0f;
    info.speed = s.speed;
    info.loop = s.clip.loop;
    return info;
}

bool Animator::IsInTransition(int layer) const { return layer == 0 && transitionLeft_ > 0; }

int Animator::GetLayerIndex(std::string_view layerName) const {
    if (!controller_) return layerName == "Base Layer" ? 0 : -1;
    for (int i = 0; i < static_cast<int>(controller_->layers.size()); ++i)
        if (controller_->layers[i] == layerName) return i;
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0.0f;
    return layerWeights_[layer];
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= layerCount()) return;
    layerWeights_[layer] = weight;
}

// The new state is current at once; only transitionLeft_ remembers that a blend is running. A
// normalizedTime of 0.5 on a 2 second clip starts at 1 second. The index must be valid, and the
// serial grows even when the same state is entered again.
void Animator::EnterState(int index, float normalizedTime, float transitionSeconds) {
    current_ = index;
    const AnimationClip& clip = controller_->states[index].clip;
    stateTime_ = clip.length > 0 ? static_cast<double>(normalizedTime) * clip.length : 0.0;
    eventsFromStart_ = true;
    transitionLeft_ = transitionSeconds;
    ++entrySerial_;
}

// Raises the events after `from` up to and including `to`, so one on the border of two steps fires
// once: at 0.5 it belongs to the step 0 to 0.5, not to 0.5 to 1. includeFrom adds the events at
// the entry time, which no earlier step covered.
void Animator::RaiseEvents(double from, double to, bool includeFrom) {
    if (!states_[current_].hasEvents || to < from) return;
    const AnimationClip& clip = controller_->states[current_].clip;
    const std::uint32_t serial = entrySerial_;
    const std::vector<int>& order = states_[current_].eventOrder;
    Ref<Animator> self(this);
    auto fire = [&](const AnimationEvent& e) {
        if (GameObject* g = gameObject()) g->SendMessage(e.functionName);
        // The handler may have left this state, disabled or destroyed the animator.
        return self && isActiveAndEnabled() && serial == entrySerial_;
    };
    auto passed = [&](double t) { return (t > from || (includeFrom && t == from)) && t <= to; };
    const double len = clip.length;
    if (len <= 0 || !clip.loop) {
        for (int i : order) {
            const AnimationEvent& e = clip.events[i];
            // An event placed past the end is pulled back to it, so 1.2 on a 1 second clip still
            // fires at 1. In a clip without length every event sits at 0.
            double t = len > 0 ? std::min<double>(e.time, len) : 0.0;
            if (passed(t) && !fire(e)) return;
        }
        return;
    }
    // Loop numbers touched by the step. With a 1 second clip and a step from 0.9 to 2.1 these are
    // 0 to 2: an event at 0.2 fires once, at 1.2, and one at 0 fires twice, at 1 and 2.
    long long first = static_cast<long long>(std::floor(from / len));
    long long last = static_cast<long long>(std::floor(to / len));
    first = std::max(first, last - 8);  // a huge step replays a few loops, not thousands
    for (long long cycle = first; cycle <= last; ++cycle)
        for (int i : order) {
            const AnimationEvent& e = clip.events[i];
            if (passed(cycle * len + e.time) && !fire(e)) return;
        }
}

// Exit time and conditions must all hold. A transition with neither is never taken, as it would
// leave its state at once.
bool Animator::ConditionsHold(const BoundTransition& t) const {
    if (t.destination < 0) return false;
    if (t.conditions.empty() && !t.hasExitTime) return false;
    if (t.hasExitTime) {
        const float length = states_[current_].clipLength;
        // Compared without wrapping, so on a looping clip an exit time of 0.9 holds from 0.9 of
        // the first loop onwards, not only near the end of each loop.
        double normalized = length > 0 ? stateTime_ / length : 1.0;
        if (normalized < t.exitTime) return false;
    }
    for (const BoundCondition& c : t.conditions) {
        if (c.param < 0) return false;
        const Param& p = params_[c.param];
        const float value = p.type == PType::Float ? p.f : static_cast<float>(p.i);
        switch (c.mode) {
            case AnimatorConditionMode::If:
                if (!p.b) return false;
                break;
            case AnimatorConditionMode::IfNot:
                if (p.b) return false;
                break;
            case AnimatorConditionMode::Greater:
                // Strict comparison, negated so that a NaN value fails here and in Less.
                if (!(value > c.threshold)) return false;
                break;
            case AnimatorConditionMode::Less:
                if (!(value < c.threshold)) return false;
                break;
            case AnimatorConditionMode::Equals:
                // The threshold is cut to a whole number: 2.9 matches 2.
                if (p.i != static_cast<int>(c.threshold)) return false;
                break;
            case AnimatorConditionMode::NotEqual:
                if (p.i == static_cast<int>(c.threshold)) return false;
                break;
        }
    }
    return true;
}

// Transitions from any state come before the state's own, each list in its given order, and the
// first that holds wins.
bool Animator::TryTransitions() {
    auto take = [&](const BoundTransition& t) {
        // Uses up only the triggers this transition tests; others stay set for a later one.
        for (const BoundCondition& c : t.conditions)
            if (c.param >= 0 && params_[c.param].type == PType::Trigger) params_[c.param].b = false;
        EnterState(t.destination, 0, t.duration);
    };
    for (const BoundTransition& t : anyState_)
        if (t.destination != current_ && ConditionsHold(t)) {
            take(t);
            return true;
        }
    for (const BoundTransition& t : states_[current_].transitions)
        if (ConditionsHold(t)) {
            take(t);
            return true;
        }
    return false;
}

// Time moves first, then events fire, then transitions are tested, so handlers already see the new
// state time and can set parameters that count in this same update.
void Animator::Advance(float deltaTime) {
    if (!controller_ || current_ < 0) return;
    // Both speeds scale the state time, but the blend below counts down in plain deltaTime. When
    // the step is zero or negative the state time stands still, yet transitions are still tested.
    const double step = static_cast<double>(deltaTime) * speed_ * states_[current_].speed;
    transitionLeft_ = std::max(0.0f, transitionLeft_ - deltaTime);
    if (step > 0) {
        // Events at the entry time wait for time to move (a paused game raises nothing).
        const double from = stateTime_;
        const bool includeFrom = eventsFromStart_;
        eventsFromStart_ = false;
        stateTime_ += step;
        const std::uint32_t serial = entrySerial_;
        Ref<Animator> self(this);
        RaiseEvents(from, stateTime_, includeFrom);
        // A handler that switched the state, or disabled or destroyed the animator, ends this
        // update; otherwise the state it just entered could be left again at once.
        if (!self || !isActiveAndEnabled() || serial != entrySerial_ || current_ < 0) return;
    }
    TryTransitions();
}

void Animator::OnEnable() {
    // Enabling again starts the state machine over. The first time is exempt, so parameters and
    // states set before it are kept.
    if (wasEnabled_) Bind();
    wasEnabled_ = true;
    if (Application* app = Application::Current()) app->GetSubsystem<AnimationManager>().Register(this);
}

void Animator::OnDisable() {
    // With no application or no manager there is no list to leave, so nothing happens.
    if (Application* app = Application::Current())
        if (AnimationManager* m = app->FindSubsystem<AnimationManager>()) m->Unregister(this);
}

}  // namespace engine
