#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;

// A named looping animation of a UI object on real time (it runs while the game is paused):
// Pulse scales it by 1 + amplitude * sin, Bob moves it up and down by amplitude units, Rotate
// turns it about z at speed degrees a second. It works around the pose it had when first played.
class UiAnimation : public Component {
public:
    enum class Kind { Pulse, Rotate, Bob };

    const std::string& animationName() const { return animationName_; }
    void SetAnimationName(const std::string& v) { animationName_ = v; }
    Kind kind() const { return kind_; }
    void SetKind(Kind v) { kind_ = v; }
    float amplitude() const { return amplitude_; }
    void SetAmplitude(float v) { amplitude_ = v; }
    float period() const { return period_; }  // seconds per cycle (Pulse, Bob)
    void SetPeriod(float v) { period_ = v; }
    float speed() const { return speed_; }  // degrees a second (Rotate)
    void SetSpeed(float v) { speed_ = v; }
    bool playOnEnable() const { return playOnEnable_; }
    void SetPlayOnEnable(bool v) { playOnEnable_ = v; }

    void Play();
    void Pause() { playing_ = false; }
    // Back to the rest pose at time 0; keeps playing or paused.
    void Rewind();
    // Rewind and pause.
    void Stop() {
        Rewind();
        Pause();
    }
    bool isPlaying() const { return playing_; }
    float time() const { return time_; }

    // The animation of that name on the object, or null.
    static UiAnimation* Find(const GameObject* go, std::string_view name);

    void OnEnable() override;
    void Update() override;

private:
    void Capture();
    void Apply();

    float time_ = 0.0f;
    bool playing_ = false;
    bool captured_ = false;
    Vector3 restScale_;
    Vector3 restEuler_;
    Vector3 restPosition_;
    std::string animationName_;
    Kind kind_ = Kind::Pulse;
    float amplitude_ = 0.1f;
    float period_ = 1.0f;
    float speed_ = 90.0f;
    bool playOnEnable_ = true;
};

}  // namespace engine
