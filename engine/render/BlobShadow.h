#pragma once
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

// A soft dark disc on the ground under the object, in place of real shadows.
class BlobShadow : public Renderer {
public:
    float size() const { return size_; }  // diameter in world units
    void SetSize(float v) { size_ = v; }
    float scale() const { return scale_; }
    void SetScale(float v) { scale_ = v; }
    float opacity() const { return opacity_; }
    void SetOpacity(float v) { opacity_ = v; }
    Color color() const { return color_; }
    void SetColor(const Color& v) { color_ = v; }
    float groundOffset() const { return groundOffset_; }  // lifted off the ground against z-fighting
    void SetGroundOffset(float v) { groundOffset_ = v; }

    float diameter() const { return size_ * scale_; }
    Bounds localBounds() const override { return Bounds(Vector3(0, groundOffset_, 0), Vector3(diameter(), 0.0f, diameter())); }

private:
    float size_ = 1.0f;
    float scale_ = 1.0f;
    float opacity_ = 0.6f;
    Color color_ = Color::black();
    float groundOffset_ = 0.02f;
};

}  // namespace engine
