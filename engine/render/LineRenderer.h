/*
 * Stores the points and drawing settings of a line and reports its local bounds. The point list is
 * the only source of the count, so resizing or replacing it changes which indices SetPosition and
 * GetPosition accept. Widths, their multiplier and the choice of space feed localBounds();
 * colours, looping and texture mode do not.
 */
#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class LineTextureMode { Stretch, Tile };

// A polyline drawn as a camera-facing ribbon.
class LineRenderer : public Renderer {
public:
    // Signed, so that the index checks can compare it with an int that may be negative.
    int positionCount() const { return static_cast<int>(positions_.size()); }
    // New points are at the origin.
    void SetPositionCount(int n) { positions_.resize(static_cast<std::size_t>(n < 0 ? 0 : n)); }
    // Out of range: ignored (set) or the origin (get), with an engine error.
    void SetPosition(int index, const Vector3& p);
    Vector3 GetPosition(int index) const;
    // Replaces the whole list, and with it the count; no SetPositionCount call is needed first.
    void SetPositions(std::vector<Vector3> ps) { positions_ = std::move(ps); }
    // A reference to the live list: changing the count or the list can invalidate iterators and
    // element references taken from it.
    const std::vector<Vector3>& positions() const { return positions_; }

    float startWidth() const { return startWidth_; }
    void SetStartWidth(float v) { startWidth_ = v; }
    float endWidth() const { return endWidth_; }
    void SetEndWidth(float v) { endWidth_ = v; }
    float widthMultiplier() const { return widthMultiplier_; }
    void SetWidthMultiplier(float v) { widthMultiplier_ = v; }
    Color startColor() const { return startColor_; }
    void SetStartColor(const Color& v) { startColor_ = v; }
    Color endColor() const { return endColor_; }
    void SetEndColor(const Color& v) { endColor_ = v; }
    bool useWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool v) { useWorldSpace_ = v; }
    bool loop() const { return loop_; }
    void SetLoop(bool v) { loop_ = v; }
    LineTextureMode textureMode() const { return textureMode_; }
    void SetTextureMode(LineTextureMode v) { textureMode_ = v; }

    Bounds localBounds() const override;

private:
    std::vector<Vector3> positions_;
    float startWidth_ = 1.0f;
    float endWidth_ = 1.0f;
    // Scales both the start and the end width.
    float widthMultiplier_ = 1.0f;
    Color startColor_ = Color::white();
    Color endColor_ = Color::white();
    // When true, the points are in world space and localBounds() converts them; when false, they
    // are already local.
    bool useWorldSpace_ = true;
    bool loop_ = false;
    LineTextureMode textureMode_ = LineTextureMode::Stretch;
};

}  // namespace engine
