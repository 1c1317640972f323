#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/ScratchBuffer.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class GameObject;

// Interface particles (coins, cups) that burst out around this object's centre and fly to a
// target rectangle, on real time so that they run while the game is paused. Each particle is a
// child object with an Image; it is destroyed when it arrives.
class UiParticleBurst : public Component {
public:
    int count() const { return count_; }
    void SetCount(int v) { count_ = v; }
    const std::string& sprite() const { return sprite_; }
    void SetSprite(const std::string& v) { sprite_ = v; }
    Color color() const { return color_; }
    void SetColor(const Color& v) { color_ = v; }
    Vector2 particleSize() const { return particleSize_; }
    void SetParticleSize(const Vector2& v) { particleSize_ = v; }
    float spread() const { return spread_; }  // radius of the starting cloud, in canvas units
    void SetSpread(float v) { spread_ = v; }
    float flightTime() const { return flightTime_; }  // seconds from start to target
    void SetFlightTime(float v) { flightTime_ = v; }
    float interval() const { return interval_; }  // seconds between two particles' departures
    void SetInterval(float v) { interval_ = v; }

    RectTransform* target() const { return target_.get(); }
    void SetTarget(RectTransform* t) { target_ = t; }

    UiEvent<> onFirstParticleFinished;
    UiEvent<> onParticleFinished;
    UiEvent<> onComplete;

    // Starts a burst; a burst already flying goes on alongside.
    void Play();
    // Removes every particle in flight, without events.
    void Stop();
    bool isPlaying() const { return !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void Update() override;
    void OnDisable() override { Stop(); }

private:
    struct Flying {
        Ref<GameObject> object;
        Vector3 start;
        float delay;
        float elapsed;
        int burst;
    };
    struct Burst {
        int id;
        int left;
        bool firstDone;
    };
    Vector3 TargetPoint() const;

    Ref<RectTransform> target_;
    std::vector<Flying> particles_;
    std::vector<Burst> bursts_;
    ScratchBuffer<int> arrived_;  // the bursts of the particles that arrived this frame, reused
    int nextBurst_ = 0;
    int count_ = 10;
    std::string sprite_;
    Color color_ = Color::white();
    float spread_ = 80.0f;
    float flightTime_ = 0.8f;
    float interval_ = 0.05f;
    Vector2 particleSize_{40.0f, 40.0f};
};

}  // namespace engine
