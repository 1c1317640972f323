/*
 * Stores size overrides for one object and reports a change to the layout only when a value really
 * differs, since the setters go through SetLayoutValue. LayoutUtility::GetSizes lays the set
 * values over what the object's group or graphics ask for, and LayoutGroup::rectChildren leaves
 * out objects that ignore layout.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/ui/LayoutChange.h"

namespace engine {

// Overrides the sizes the layout groups read from an object; values below 0 are unset.
class LayoutElement : public Component {
public:
    bool ignoreLayout() const { return ignoreLayout_; }  // a parent layout group leaves the object alone
    void SetIgnoreLayout(bool v) { SetLayoutValue(this, ignoreLayout_, v); }
    float minWidth() const { return minWidth_; }
    void SetMinWidth(float v) { SetLayoutValue(this, minWidth_, v); }
    float minHeight() const { return minHeight_; }
    void SetMinHeight(float v) { SetLayoutValue(this, minHeight_, v); }
    float preferredWidth() const { return preferredWidth_; }
    // A preferred size below the minimum is raised when read: 50 with a minimum of 80 counts as
    // 80.
    void SetPreferredWidth(float v) { SetLayoutValue(this, preferredWidth_, v); }
    float preferredHeight() const { return preferredHeight_; }
    void SetPreferredHeight(float v) { SetLayoutValue(this, preferredHeight_, v); }
    float flexibleWidth() const { return flexibleWidth_; }
    void SetFlexibleWidth(float v) { SetLayoutValue(this, flexibleWidth_, v); }
    float flexibleHeight() const { return flexibleHeight_; }
    void SetFlexibleHeight(float v) { SetLayoutValue(this, flexibleHeight_, v); }

private:
    bool ignoreLayout_ = false;
    // Zero is a real override, not an unset value, because readers test for 0 or more.
    float minWidth_ = -1.0f;
    float minHeight_ = -1.0f;
    float preferredWidth_ = -1.0f;
    float preferredHeight_ = -1.0f;
    float flexibleWidth_ = -1.0f;
    float flexibleHeight_ = -1.0f;
};

}  // namespace engine
