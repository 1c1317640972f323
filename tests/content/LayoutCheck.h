#pragma once
// Screen rectangles of interface controls, for the layout tests at several window sizes.
#include <array>

#include "engine/math/Rect.h"
#include "engine/ui/RectTransform.h"

namespace testsupport {

inline engine::Rect ScreenRect(engine::RectTransform* rt) {
    std::array<engine::Vector3, 4> c;
    rt->GetWorldCorners(c);
    return engine::Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
}

// Overlapping by more than half a pixel.
inline bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.xMin() < b.xMax() - 0.5f && b.xMin() < a.xMax() - 0.5f && a.yMin() < b.yMax() - 0.5f &&
           b.yMin() < a.yMax() - 0.5f;
}

}  // namespace testsupport
