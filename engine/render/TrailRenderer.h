#pragma once
#include <deque>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

// A ribbon left behind by a moving object: a point is added once the object has moved
// minVertexDistance, and points older than `time` seconds (scaled) fall off.
class TrailRenderer : public Renderer {
public:
    ~TrailRenderer() override;
    void OnEnable() override;
    void OnDisable() override;

    float time() const { return time_; }
    void SetTime(float v) { time_ = v; }
    float startWidth() const { return startWidth_; }
    void SetStartWidth(float v) { startWidth_ = v; }
    float endWidth() const { return endWidth_; }
    void SetEndWidth(float v) { endWidth_ = v; }
    Color startColor() const { return startColor_; }
    void SetStartColor(const Color& v) { startColor_ = v; }
    Color endColor() const { return endColor_; }
    void SetEndColor(const Color& v) { endColor_ = v; }
    float minVertexDistance() const { return minVertexDistance_; }
    void SetMinVertexDistance(float v) { minVertexDistance_ = v; }
    bool emitting() const { return emitting_; }
    void SetEmitting(bool v) { emitting_ = v; }

    void Clear() { points_.clear(); }
    int positionCount() const { return static_cast<int>(points_.size()); }
    // World position, oldest first; the origin (and an engine error) out of range.
    Vector3 GetPosition(int index) const;
    Bounds localBounds() const override;

    // Called by RenderWorld every frame with the scaled time.
    void Advance(double now);

private:
    struct Point {
        Vector3 position;
        double time;
    };
    std::deque<Point> points_;
    float time_ = 5.0f;
    float startWidth_ = 1.0f;
    float endWidth_ = 1.0f;
    Color startColor_ = Color::white();
    Color endColor_ = Color::white();
    float minVertexDistance_ = 0.1f;
    bool emitting_ = true;
};

}  // namespace engine
