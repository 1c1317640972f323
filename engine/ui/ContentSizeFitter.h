#pragma once
#include "engine/core/Component.h"
#include "engine/ui/LayoutChange.h"

namespace engine {

// Sizes its own object to the minimum or preferred size of its content (the layout group or the
// graphics on the same object).
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit() const { return horizontalFit_; }
    void SetHorizontalFit(FitMode v) { SetLayoutValue(this, horizontalFit_, v); }
    FitMode verticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode v) { SetLayoutValue(this, verticalFit_, v); }

private:
    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace engine
