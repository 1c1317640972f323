#pragma once
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutChange.h"

namespace engine {

// Children in a row or a column, spaced and padded. With childControl a child is given its
// preferred size (plus a share of the free space when it is flexible or childForceExpand says
// so); without it the child keeps its size and forced expansion only spreads the children out.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float v) { SetLayoutValue(this, spacing_, v); }
    bool childForceExpandWidth() const { return childForceExpandWidth_; }
    void SetChildForceExpandWidth(bool v) { SetLayoutValue(this, childForceExpandWidth_, v); }
    bool childForceExpandHeight() const { return childForceExpandHeight_; }
    void SetChildForceExpandHeight(bool v) { SetLayoutValue(this, childForceExpandHeight_, v); }
    bool childControlWidth() const { return childControlWidth_; }
    void SetChildControlWidth(bool v) { SetLayoutValue(this, childControlWidth_, v); }
    bool childControlHeight() const { return childControlHeight_; }
    void SetChildControlHeight(bool v) { SetLayoutValue(this, childControlHeight_, v); }

    LayoutSizes CalculateLayout(int axis) const override;
    void SetLayout(int axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    void ChildSizes(RectTransform* child, int axis, bool control, bool expand, LayoutSizes& out) const;
    bool vertical_;
    float spacing_ = 0.0f;
    bool childForceExpandWidth_ = true;
    bool childForceExpandHeight_ = true;
    bool childControlWidth_ = true;
    bool childControlHeight_ = true;
};

}  // namespace engine
