/*
 * Models a rectangle as a corner plus a signed size and computes the far edges on demand. Nothing
 * forces the size to be positive, so the edge setters may turn a rectangle inside out. Contains
 * and Overlaps take the edges as stored unless allowInverse is set, in which case they first sort
 * a copy through OrderedMinMax.
 */
#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// Axis-aligned 2D rectangle from (x, y) with width and height.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(const Vector2& position, const Vector2& size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect zero() { return {}; }
    // The edges are not sorted: (1, 2, 4, 6) gives size (3, 4), while swapped edges give a
    // negative size.
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    // x/y edges and far edges; with a negative size xMin() > xMax().
    constexpr float xMin() const { return x; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMin() const { return y; }
    constexpr float yMax() const { return y + height; }
    // The edge setters keep the opposite edge where it is.
    constexpr void SetXMin(float v) { const float oldMax = x + width; x = v; width = oldMax - v; }
    // x is the edge that stays, so only width changes; a v below x makes it negative.
    constexpr void SetXMax(float v) { width = v - x; }
    constexpr void SetYMin(float v) { const float oldMax = y + height; y = v; height = oldMax - v; }
    constexpr void SetYMax(float v) { height = v - y; }

    constexpr Vector2 position() const { return {x, y}; }
    constexpr void SetPosition(const Vector2& p) { x = p.x; y = p.y; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr void SetSize(const Vector2& s) { width = s.x; height = s.y; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Uses the current size, so when changing both, call SetSize first: it keeps the corner and
    // would shift the centre.
    constexpr void SetCenter(const Vector2& c) { x = c.x - width * 0.5f; y = c.y - height * 0.5f; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }
    // Resizes the rectangle because the max corner stays put, whereas SetPosition moves it whole.
    constexpr void SetMin(const Vector2& v) { SetXMin(v.x); SetYMin(v.y); }
    constexpr void SetMax(const Vector2& v) { SetXMax(v.x); SetYMax(v.y); }
    constexpr void Set(float x_, float y_, float width_, float height_) { x = x_; y = y_; width = width_; height = height_; }

    // Min edges inclusive, max edges exclusive. allowInverse also accepts rects with negative sizes.
    constexpr bool Contains(const Vector2& p, bool allowInverse = false) const {
        // Without reordering, a negative size contains no point, since nothing is both at or above
        // xMin() and below the smaller xMax().
        const Rect r = allowInverse ? OrderedMinMax(*this) : *this;
        // Half-open ranges give a shared edge to one neighbour: with spans 0..2 and 2..4, x = 2
        // belongs to the second alone.
        return p.x >= r.xMin() && p.x < r.xMax() && p.y >= r.yMin() && p.y < r.yMax();
    }
    constexpr bool Contains(const Vector3& p, bool allowInverse = false) const {
        return Contains(Vector2(p.x, p.y), allowInverse);
    }
    constexpr bool Overlaps(const Rect& other, bool allowInverse = false) const {
        const Rect a = allowInverse ? OrderedMinMax(*this) : *this;
        const Rect o = allowInverse ? OrderedMinMax(other) : other;
        // Strict comparisons mean that touching is not overlapping: spans 0..2 and 2..4 fail on 2
        // < 2.
        return o.xMax() > a.xMin() && o.xMin() < a.xMax() && o.yMax() > a.yMin() && o.yMin() < a.yMax();
    }

    // (0,0) -> (x, y), (1,1) -> (x + width, y + height); coordinates clamped to 0..1.
    static constexpr Vector2 NormalizedToPoint(const Rect& r, const Vector2& n) {
        return {Mathf::Lerp(r.x, r.x + r.width, n.x), Mathf::Lerp(r.y, r.y + r.height, n.y)};
    }
    // Inverse of NormalizedToPoint, clamped to 0..1 (0 on a zero-size axis).
    static constexpr Vector2 PointToNormalized(const Rect& r, const Vector2& p) {
        return {Mathf::InverseLerp(r.x, r.x + r.width, p.x), Mathf::InverseLerp(r.y, r.y + r.height, p.y)};
    }
    std::string ToString() const;

private:
    // Sorts each axis separately: x = 5 with width -3 has edges 5 and 2, and becomes x = 2 with
    // width 3.
    static constexpr Rect OrderedMinMax(const Rect& r) {
        return MinMaxRect(Mathf::Min(r.xMin(), r.xMax()), Mathf::Min(r.yMin(), r.yMax()), Mathf::Max(r.xMin(), r.xMax()),
                          Mathf::Max(r.yMin(), r.yMax()));
    }
};

// Exact comparison without the tolerance Vector2 uses, so a rect rebuilt from its edges may differ
// by rounding.
constexpr bool operator==(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
constexpr bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }

}  // namespace engine
