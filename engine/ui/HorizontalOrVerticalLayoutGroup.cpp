/*
 * Measures and places children in a line, for rows and columns alike. Both passes handle one axis
 * at a time and first decide whether it runs along the line, where sizes add up, or across it,
 * where the largest child counts. ChildSizes feeds both passes, so measuring and placing agree on
 * what each child wants.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform* child, int axis, bool control, bool expand,
                                                 LayoutSizes& out) const {
    if (!control) {
        const float s = child->sizeDelta()[axis];
        // The current size serves as both minimum and preferred, so the child's slot never shrinks
        // below it.
        out = {s, s, 0.0f};
    } else {
        out = LayoutUtility::GetSizes(child, axis);
    }
    if (expand) out.flexible = std::max(out.flexible, 1.0f);
}

LayoutSizes HorizontalOrVerticalLayoutGroup::CalculateLayout(int axis) const {
    const float pad = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    const bool control = axis == 0 ? childControlWidth_ : childControlHeight_;
    const bool expand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    // True for the height of a row and the width of a column.
    const bool across = vertical_ != (axis == 1);
    LayoutSizes total{pad, pad, 0.0f};
    const auto& children = rectChildren();
    for (RectTransform* child : children) {
        LayoutSizes c;
        ChildSizes(child, axis, control, expand, c);
        if (across) {
            total.min = std::max(total.min, c.min + pad);
            total.preferred = std::max(total.preferred, c.preferred + pad);
            total.flexible = std::max(total.flexible, c.flexible);
        } else {
            total.min += c.min + spacing_;
            total.preferred += c.preferred + spacing_;
            total.flexible += c.flexible;
        }
    }
    if (!across && !children.empty()) {
        // The loop added a gap per child, but n children have only n - 1 gaps between them.
        total.min -= spacing_;
        total.preferred -= spacing_;
    }
    total.preferred = std::max(total.min, total.preferred);
    return total;
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    const RectTransform* self = rectTransform();
    if (!self) return;
    const float size = self->rect().size()[axis];
    const float pad = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    const bool control = axis == 0 ? childControlWidth_ : childControlHeight_;
    const bool expand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    const float alignment = GetAlignmentOnAxis(axis);
    const bool across = vertical_ != (axis == 1);
    // Before the children: the totals refill the same list.
    const LayoutSizes total = across ? LayoutSizes{} : CalculateLayout(axis);
    const auto& children = rectChildren();

    if (across) {
        const float inner = size - pad;
        for (RectTransform* child : children) {
            LayoutSizes c;
            ChildSizes(child, axis, control, expand, c);
            // With 180 inside the padding, a child of minimum 50 and preferred 100 gets 100, or
            // the full 180 if it is flexible.
            const float required = Mathf::Clamp(inner, c.min, c.flexible > 0.0f ? size : c.preferred);
            const float start = GetStartOffset(axis, required);
            if (control)
                SetChildAlongAxis(child, axis, start, required);
            else
                SetChildAlongAxis(child, axis, start + (required - child->sizeDelta()[axis]) * alignment);
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding().left : padding().top);
    float perFlexible = 0.0f;
    // With size 500, a preferred total of 300 and flexible weights adding up to 2, each unit of
    // weight gets 100. If no child is flexible, the whole block is shifted by the alignment
    // instead.
    const float surplus = size - total.preferred;
    if (surplus > 0.0f) {
        if (total.flexible == 0.0f)
            pos = GetStartOffset(axis, total.preferred - pad);
        else
            perFlexible = surplus / total.flexible;
    }
    float minToPreferred = 0.0f;
    // At size 200 between a minimum of 100 and a preferred 300 this is 0.5, so each child gets
    // halfway from its minimum to its preferred size. The check avoids dividing by zero when the
    // totals are equal.
    if (total.min != total.preferred) minToPreferred = Mathf::Clamp01((size - total.min) / (total.preferred - total.min));
    for (RectTransform* child : children) {
        LayoutSizes c;
        ChildSizes(child, axis, control, expand, c);
        // This is the child's slot. A child that keeps its own size is aligned within it, and the
        // next one starts after the slot.
        const float childSize = Mathf::Lerp(c.min, c.preferred, minToPreferred) + c.flexible * perFlexible;
        if (control)
            SetChildAlongAxis(child, axis, pos, childSize);
        else
            SetChildAlongAxis(child, axis, pos + (childSize - child->sizeDelta()[axis]) * alignment);
        pos += childSize + spacing_;
    }
}

}  // namespace engine
