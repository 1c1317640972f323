/*
 * Normalises the fill settings of an image as they are set, then works out from them the part of
 * the rectangle that a straight fill leaves visible.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
int OriginCount(Image::FillMethod m) {
    return m == Image::FillMethod::Horizontal || m == Image::FillMethod::Vertical ? 2 : 4;
}
}  // namespace

void Image::SetFillAmount(float f) { fillAmount_ = std::isnan(f) ? 0.0f : Mathf::Clamp01(f); }

void Image::SetFillMethod(FillMethod m) {
    fillMethod_ = m;
    // Wraps the stored origin again for the new method: origin 3 of a radial fill becomes 1 when
    // switching to Horizontal.
    SetFillOrigin(fillOrigin_);
}

void Image::SetFillOrigin(int origin) {
    const int n = OriginCount(fillMethod_);
    // The remainder of a negative number is negative in C++, so n is added before the second one:
    // -1 with 4 origins gives 3.
    fillOrigin_ = ((origin % n) + n) % n;
}

Rect Image::FilledRect() const {
    const RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect();
    if (type_ != Type::Filled) return r;
    if (fillMethod_ == FillMethod::Horizontal) {
        const float w = r.width * fillAmount_;
        // From origin 1 the fill grows backwards from the far edge: width 100 at amount 0.25 moves
        // x by 75 and leaves 25.
        if (fillOrigin_ == 1) r.x += r.width - w;
        r.width = w;
    } else if (fillMethod_ == FillMethod::Vertical) {
        const float h = r.height * fillAmount_;
        if (fillOrigin_ == 1) r.y += r.height - h;
        r.height = h;
    }
    return r;
}

}  // namespace engine
