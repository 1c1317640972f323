#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/LayoutChange.h"

namespace engine {

class RectTransform;

struct LayoutSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
};

// Places the active children of its object (those without LayoutElement.ignoreLayout), in
// sibling order. Children are anchored to the parent's top left corner. Layout runs for the
// whole UI once a frame (see UiSystem) and on demand (LayoutRebuilder).
class LayoutGroup : public Component {
public:
    RectOffset padding() const { return padding_; }
    void SetPadding(const RectOffset& v) { SetLayoutValue(this, padding_, v); }
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor v) { SetLayoutValue(this, childAlignment_, v); }

    // Axis 0 horizontal, 1 vertical; the vertical pass runs after every horizontal one.
    virtual LayoutSizes CalculateLayout(int axis) const = 0;
    virtual void SetLayout(int axis) = 0;

    RectTransform* rectTransform() const;
    // Refilled on each call, into storage the group keeps: layout runs every frame.
    const std::vector<RectTransform*>& rectChildren() const;

protected:
    // Where content of this size (padding excluded) starts along the axis, by the alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    // pos from the left (axis 0) or from the top (axis 1); a negative size keeps the child's.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size = -1.0f);

private:
    RectOffset padding_;
    mutable std::vector<RectTransform*> rectChildren_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
};

}  // namespace engine
