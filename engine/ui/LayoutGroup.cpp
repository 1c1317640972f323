/*
 * Gives concrete layout groups their shared steps: collecting the children to place, finding where
 * aligned content starts, and writing a child's size and position along one axis. Positions are
 * measured from the top left corner of the parent, and the axis argument picks x or y throughout.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* LayoutGroup::rectTransform() const { return GetComponent<RectTransform>(); }

const std::vector<RectTransform*>& LayoutGroup::rectChildren() const {
    // The returned reference is to this one buffer, so a second call on the same group overwrites
    // a list that a caller is still walking.
    std::vector<RectTransform*>& out = rectChildren_;
    out.clear();
    const Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        GameObject* go = t->GetChild(i)->gameObject();
        if (!go->activeSelf()) continue;
        auto* rt = go->GetComponent<RectTransform>();
        if (!rt) continue;
        if (const auto* le = go->GetComponent<LayoutElement>(); le && le->enabled() && le->ignoreLayout()) continue;
        out.push_back(rt);
    }
    return out;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(childAlignment_);
    // The alignment is read as a cell of a 3 by 3 grid, row by row: 5 gives column 2 and row 1, so
    // 1.0 across and 0.5 down.
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const RectTransform* rt = rectTransform();
    const float required = requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    const float available = rt ? rt->rect().size()[axis] : 0.0f;
    // The spare space is shared out by the alignment. With 200 available, 10 padding on both sides
    // and 80 of content, 100 is spare, so centring starts at 10 + 50 = 60. Content that is too big
    // makes the spare space negative and, unless aligned to the start, begins before the padding.
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + (available - required) * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    if (!child) return;
    // Anchors come first: once they meet in one point, the size delta is the size itself and the
    // anchored position counts from the parent's top left.
    if (child->anchorMin() != Vector2::up() || child->anchorMax() != Vector2::up()) child->SetAnchors(Vector2::up(), Vector2::up());
    Vector2 sd = child->sizeDelta();
    if (size >= 0.0f && sd[axis] != size) {
        sd[axis] = size;
        child->SetSizeDelta(sd);
    }
    const float s = child->sizeDelta()[axis];
    Vector2 a = child->anchoredPosition();
    // y grows upwards, so distances from the top are negated. A child 40 high at pos 10 with pivot
    // 0.5 gets y = -10 - 20 = -30.
    a[axis] = axis == 0 ? pos + s * child->pivot().x : -pos - s * (1.0f - child->pivot().y);
    child->SetAnchoredPosition(a);
}

}  // namespace engine
