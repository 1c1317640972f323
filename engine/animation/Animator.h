#pragma once
// Plays a RuntimeAnimatorController: named parameters drive transitions between states, and the
// clip of the current state raises its events as named messages to the components of this
// object. Updated once per frame in Phase::Animation while active and enabled.
//
// Within a frame the animator first moves the current state's time on (raising the events passed),
// then takes at most one transition. A state left, by a transition or by Play, raises no more events.
// Disabling keeps nothing: when enabled again the animator starts over from its default state
// with default parameters (Rebind).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator final : public Component {
public:
    Animator() = default;
    ~Animator() override;

    // A stable hash of a parameter or state name (FNV-1a, 32 bits).
    static int StringToHash(std::string_view name);

    const std::shared_ptr<const RuntimeAnimatorController>& runtimeAnimatorController() const { return controller_; }
    // Swapping the controller rebinds: default state, default parameter values.
    void SetRuntimeAnimatorController(std::shared_ptr<const RuntimeAnimatorController> controller);
    void Rebind();

    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }

    // Parameters, by name or by StringToHash id. Unknown names and wrong types are ignored with
    // one warning per name; getters then return 0 / false.
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    // Moves towards `value` with a critically damped spring of `dampTime` seconds over `deltaTime`.
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    void SetFloat(int id, float value, float dampTime, float deltaTime);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const;  // also reads a trigger
    bool GetBool(int id) const;
    // A trigger stays set until a transition that tests it is taken, or ResetTrigger.
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);
    int parameterCount() const { return static_cast<int>(params_.size()); }

    // Enters a state now, at a normalised time (0: from the start; events before it are skipped).
    // layer -1 or 0: the state machine; an unknown state is ignored with a warning.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0);
    void Play(int stateNameHash, int layer = -1, float normalizedTime = 0);
    // Play that reports IsInTransition for normalizedTransitionDuration x the current state's length.
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = 0);
    bool HasState(int layer, int stateNameHash) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    int layerCount() const { return static_cast<int>(layerWeights_.size()); }
    int GetLayerIndex(std::string_view layerName) const;  // -1 when missing
    float GetLayerWeight(int layer) const;                // 0 out of range
    void SetLayerWeight(int layer, float weight);         // ignored out of range

    // One step of `deltaTime` seconds (before speed); the engine calls it each frame.
    void Advance(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Param {
        int hash = 0;
        AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
        float f = 0;
        int i = 0;
        bool b = false;
        float velocity = 0;  // of the float damping
    };
    struct BoundCondition {
        AnimatorConditionMode mode;
        int param;  // index into params_, -1 when missing
        float threshold;
    };
    // What each frame reads of the controller is copied here when binding, next to the state it
    // belongs to (the controller is shared and never changes once bound).
    struct BoundTransition {
        int destination = -1;  // state index
        bool hasExitTime = false;
        float exitTime = 1;
        float duration = 0;
        std::vector<BoundCondition> conditions;
    };
    struct BoundState {
        int hash = 0;
        int fullPathHash = 0;
        float speed = 1;
        float clipLength = 1;
        bool hasEvents = false;
        std::vector<int> eventOrder;  // clip events by time
        std::vector<BoundTransition> transitions;
    };

    // Warns once per name when the parameter is missing or of another type.
    Param* Find(int hash, AnimatorControllerParameterType type);
    const Param* FindConst(int hash, AnimatorControllerParameterType type) const;
    void WarnOnce(int hash, std::string_view what) const;
    int StateIndex(int hash) const;
    void Bind();
    void EnterState(int index, float normalizedTime, float transitionSeconds);
    void RaiseEvents(double from, double to, bool includeFrom);
    bool ConditionsHold(const BoundTransition& t) const;
    bool TryTransitions();

    std::shared_ptr<const RuntimeAnimatorController> controller_;
    std::vector<Param> params_;
    std::vector<BoundState> states_;
    std::vector<BoundTransition> anyState_;
    std::vector<float> layerWeights_{1.0f};
    mutable std::vector<int> warned_;
    int current_ = -1;
    double stateTime_ = 0;      // seconds into the current state, loops included
    bool eventsFromStart_ = false;  // events at the entry time still to be raised
    float transitionLeft_ = 0;
    std::uint32_t entrySerial_ = 0;
    float speed_ = 1;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    bool wasEnabled_ = false;
};

}  // namespace engine
