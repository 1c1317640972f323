#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Canvas;

// The rectangle of a UI object, placed relative to its parent's rectangle by anchors (0..1 of
// the parent), a pivot (0..1 of itself), an anchored position (pivot relative to the anchor
// reference point) and a size delta (size beyond the anchors' span). It drives the object's
// Transform local x and y; rotation, scale and z stay the Transform's.
//
// When the parent's rectangle changes the anchored position is kept and the local position
// follows; re-parenting keeps the anchored position too. Writing the Transform's local position
// directly moves the anchored position by the same amount.
class RectTransform : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(const Vector2& v);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(const Vector2& v);
    void SetAnchors(const Vector2& min, const Vector2& max);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(const Vector2& v);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(const Vector2& p);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vector3& p);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const Vector2& s);
    // Corners relative to the anchors: lower left and upper right.
    Vector2 offsetMin() const { return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_); }
    void SetOffsetMin(const Vector2& v);
    Vector2 offsetMax() const { return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_); }
    void SetOffsetMax(const Vector2& v);
    // Sets the size along one axis, whatever the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // In the object's own space: the pivot is at (0, 0).
    Rect rect() const;
    // Lower left, upper left, upper right, lower right.
    void GetLocalCorners(std::array<Vector3, 4>& corners) const;
    void GetWorldCorners(std::array<Vector3, 4>& corners) const;

    // The parent's rectangle transform, if any.
    RectTransform* parentRect() const;
    // Brings the local position of this rectangle and its ancestors up to date with their
    // parents' rectangles (done every frame by the UI system; call before reading world positions
    // right after resizing parents in code).
    void SyncChain();
    // Brings this rectangle and its whole subtree up to date.
    void SyncSubtree();

private:
    // The same, from the parent's rectangle (nullptr: no parent rectangle).
    Rect RectIn(const Rect* parent) const;
    Vector2 AnchorReference() const;
    Vector2 AnchorReferenceIn(const Rect* parent) const;
    void Sync();
    void SyncTo(const Vector2& reference);
    void SyncSubtreeIn(const Rect* parent);
    void AfterShapeChange(bool changed);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 lastReference_;
    bool referenced_ = false;
};

}  // namespace engine
