/*
 * Computes rectangles on demand from anchors, pivot and size delta, and keeps the Transform's
 * local position in step with the parent. The position is not stored here: it is the local
 * position minus lastReference_, the anchor reference point that the local position was last
 * matched to. When that point moves, syncing shifts the local position by the same amount, so the
 * anchored position stays. Setters that change the shape therefore sync, write the field, then
 * sync the subtree.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutChange.h"

namespace engine {

RectTransform* RectTransform::parentRect() const {
    // Only the direct parent counts: a plain object in between cuts the link, and this rectangle
    // then acts as a root.
    const Transform* p = transform()->parent();
    return p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::rect() const {
    if (const RectTransform* parent = parentRect()) {
        // Recurses up to the topmost rectangle on each call, which is why walks over a subtree
        // pass the parent's rectangle down instead.
        const Rect pr = parent->rect();
        return RectIn(&pr);
    }
    return RectIn(nullptr);
}

Rect RectTransform::RectIn(const Rect* parent) const {
    Vector2 size = sizeDelta_;
    // The delta is added to the anchors' span: a parent 200 wide with anchors 0.25 to 0.75 and a
    // delta of 20 gives 120.
    if (parent) size += Vector2::Scale(parent->size(), anchorMax_ - anchorMin_);
    return {-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
}

// Where the pivot sits in the parent's space when the anchored position is zero.
Vector2 RectTransform::AnchorReference() const {
    const RectTransform* parent = parentRect();
    if (!parent) return Vector2::zero();
    const Rect pr = parent->rect();
    return AnchorReferenceIn(&pr);
}

Vector2 RectTransform::AnchorReferenceIn(const Rect* parent) const {
    if (!parent) return Vector2::zero();
    // With anchors apart, the pivot picks the point between them: anchors 0 and 1 with pivot 0.5
    // refer to the parent's middle.
    const Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return parent->min() + Vector2::Scale(parent->size(), anchor);
}

void RectTransform::Sync() { SyncTo(AnchorReference()); }

void RectTransform::SyncTo(const Vector2& ref) {
    // The first sync has no earlier point to compare with, so it only records one and leaves the
    // local position as it is.
    if (!referenced_) {
        lastReference_ = ref;
        referenced_ = true;
        return;
    }
    if (ref == lastReference_) return;
    Vector3 p = transform()->localPosition();
    // If the point goes from -100 to -150 because the parent grew, the local x drops by 50 and the
    // anchored x is unchanged.
    p.x += ref.x - lastReference_.x;
    p.y += ref.y - lastReference_.y;
    lastReference_ = ref;
    transform()->SetLocalPosition(p);
}

// The root first, then down to this one.
void RectTransform::SyncChain() {
    // Parents go first because a root canvas may resize its rectangle here, and the reference
    // points below depend on that size.
    if (RectTransform* parent = parentRect()) parent->SyncChain();
    if (Canvas* c = GetComponent<Canvas>()) c->UpdateRootRect();  // fits it only when it is a root
    Sync();
}

void RectTransform::SyncSubtree() {
    if (const RectTransform* parent = parentRect()) {
        const Rect pr = parent->rect();
        SyncSubtreeIn(&pr);
    } else {
        SyncSubtreeIn(nullptr);
    }
}

// Each rectangle is worked out once, from its parent's, on the way down (a rectangle depends on
// sizes and anchors only, which syncing leaves alone).
void RectTransform::SyncSubtreeIn(const Rect* parent) {
    SyncTo(AnchorReferenceIn(parent));
    const Rect own = RectIn(parent);
    const Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (auto* child = t->GetChild(i)->gameObject()->GetComponent<RectTransform>()) child->SyncSubtreeIn(&own);
}

void RectTransform::AfterShapeChange(bool changed) {
    // Covers this rectangle as well as its descendants, as a new anchor or pivot can move its own
    // reference point.
    SyncSubtree();
    if (changed) MarkLayoutChanged(this);
}

void RectTransform::SetAnchorMin(const Vector2& v) {
    // Must come before the write: on a rectangle not synced yet it records the point of the old
    // anchors. Otherwise the sync afterwards would record the new one and the anchored position
    // would jump.
    Sync();
    const bool changed = anchorMin_ != v;
    anchorMin_ = v;
    AfterShapeChange(changed);
}
void RectTransform::SetAnchorMax(const Vector2& v) {
    Sync();
    const bool changed = anchorMax_ != v;
    anchorMax_ = v;
    AfterShapeChange(changed);
}
void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
    Sync();
    const bool changed = anchorMin_ != min || anchorMax_ != max;
    anchorMin_ = min;
    anchorMax_ = max;
    AfterShapeChange(changed);
}
void RectTransform::SetPivot(const Vector2& v) {
    Sync();
    const bool changed = pivot_ != v;
    // The anchored position stays, so the rectangle moves: with anchors together, width 100 and
    // pivot 0.5 to 0, its span around the pivot goes from -50..50 to 0..100.
    pivot_ = v;
    AfterShapeChange(changed);
}
void RectTransform::SetSizeDelta(const Vector2& s) {
    Sync();
    const bool changed = sizeDelta_ != s;
    sizeDelta_ = s;
    AfterShapeChange(changed);
}

Vector2 RectTransform::anchoredPosition() const {
    const Vector3 p = transform()->localPosition();
    // Uses the recorded point even if the parent has been resized since, because the local
    // position still belongs to it. A fresh one would show a move that never happened.
    const Vector2 ref = referenced_ ? lastReference_ : AnchorReference();
    return {p.x - ref.x, p.y - ref.y};
}

void RectTransform::SetAnchoredPosition(const Vector2& a) {
    Sync();
    Vector3 p = transform()->localPosition();
    p.x = lastReference_.x + a.x;
    p.y = lastReference_.y + a.y;
    transform()->SetLocalPosition(p);
}

Vector3 RectTransform::anchoredPosition3D() const {
    const Vector2 a = anchoredPosition();
    return {a.x, a.y, transform()->localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(const Vector3& a) {
    Sync();
    transform()->SetLocalPosition({lastReference_.x + a.x, lastReference_.y + a.y, a.z});
}

void RectTransform::SetOffsetMin(const Vector2& v) {
    const Vector2 offset = v - offsetMin();
    const Vector2 pos = anchoredPosition();
    SetSizeDelta(sizeDelta_ - offset);
    // Together with the smaller size this keeps the upper right corner in place. Size 100 at 0
    // with pivot 0.5, minimum from -50 to -40: size 90, position 5, right edge still 5 + 45 = 50.
    SetAnchoredPosition(pos + Vector2::Scale(offset, Vector2::one() - pivot_));
}

void RectTransform::SetOffsetMax(const Vector2& v) {
    const Vector2 offset = v - offsetMax();
    const Vector2 pos = anchoredPosition();
    SetSizeDelta(sizeDelta_ + offset);
    // Mirrors SetOffsetMin with the lower left corner fixed: raising the maximum from 50 to 70
    // gives size 120 and position 10, so the left edge stays at -50.
    SetAnchoredPosition(pos + Vector2::Scale(offset, pivot_));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    float parentSize = 0.0f;
    if (const RectTransform* parent = parentRect()) parentSize = parent->rect().size()[i];
    Vector2 s = sizeDelta_;
    // Takes off what the anchors already span: 150 wanted in a parent of 200 with anchors 0 and 1
    // needs a delta of -50.
    s[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(s);
}

void RectTransform::GetLocalCorners(std::array<Vector3, 4>& c) const {
    const Rect r = rect();
    c = {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
         Vector3(r.xMax(), r.yMin(), 0)};
}

void RectTransform::GetWorldCorners(std::array<Vector3, 4>& c) const {
    // The matrix depends on the ancestors' local positions, so they are synced first; this const
    // call can thus move transforms.
    const_cast<RectTransform*>(this)->SyncChain();
    GetLocalCorners(c);
    const Matrix4x4 m = transform()->localToWorldMatrix();
    for (Vector3& p : c) p = m.MultiplyPoint3x4(p);
}

}  // namespace engine
