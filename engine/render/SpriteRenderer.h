#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"

namespace engine {

// A textured quad on the object's XY plane; the sprite is a name the desktop renderer resolves.
class SpriteRenderer : public Renderer {
public:
    const std::string& sprite() const { return sprite_; }
    void SetSprite(const std::string& v) { sprite_ = v; }
    Color color() const { return color_; }
    void SetColor(const Color& v) { color_ = v; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool v) { flipX_ = v; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool v) { flipY_ = v; }
    Vector2 size() const { return size_; }  // world units
    void SetSize(const Vector2& v) { size_ = v; }

    Bounds localBounds() const override { return Bounds(Vector3::zero(), Vector3(size_.x, size_.y, 0.0f)); }

private:
    std::string sprite_;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
    Vector2 size_{1.0f, 1.0f};
};

}  // namespace engine
