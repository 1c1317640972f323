/*
 * Lays children out in equal cells. CalculateLayout turns the child count and the constraint into
 * a minimum and preferred size for one axis. SetLayout gives the children their anchors and size
 * on axis 0 and does all the placing on axis 1, when the group's width and height are both needed.
 * The horizontal pass must therefore run before the vertical one.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Rounds up: 7 children in lines of 3 need (7 + 2) / 3 = 3 lines.
long long CeilDiv(long long a, long long b) { return b <= 0 ? a : (a + b - 1) / b; }
// Cells that fit along a length.
long long Fit(float length, float cell, float space) {
    if (cell + space <= 0.0f) return INT_MAX;
    // Cells have one gap fewer than their number, hence the extra space: length 320 with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3. The small addition keeps an exact fit from rounding
    // down to 2.
    return std::max(1LL, static_cast<long long>(std::floor((length + space + 0.001f) / (cell + space))));
}
}  // namespace

LayoutSizes GridLayoutGroup::CalculateLayout(int axis) const {
    const long long n = static_cast<long long>(rectChildren().size());
    const long long count = std::max(1, constraintCount_);
    long long minCells = 1, prefCells = 1;
    if (axis == 0) {
        if (constraint_ == Constraint::FixedColumnCount) {
            minCells = prefCells = count;
        } else if (constraint_ == Constraint::FixedRowCount) {
            minCells = prefCells = CeilDiv(n, count);
        } else {
            // Prefers a roughly square grid: 10 children ask for 4 columns, but the minimum stays
            // at 1.
            prefCells = static_cast<long long>(std::ceil(std::sqrt(static_cast<double>(n))));
        }
    } else {
        if (constraint_ == Constraint::FixedColumnCount) {
            minCells = CeilDiv(n, count);
        } else if (constraint_ == Constraint::FixedRowCount) {
            minCells = count;
        } else {
            const RectTransform* rt = rectTransform();
            const float width = rt ? rt->rect().width : 0.0f;
            // The row count follows from the current width, so the width must be settled before
            // this is asked.
            minCells = CeilDiv(n, Fit(width - static_cast<float>(padding().horizontal()), cellSize_.x, spacing_.x));
        }
        prefCells = minCells;
    }
    const float cell = cellSize_[axis], space = spacing_[axis];
    const float pad = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    LayoutSizes s;
    // Each cell brings a gap and the last one is taken off: 3 cells of 100 with gaps of 10 and
    // padding 20 give 20 + 330 - 10 = 340.
    s.min = pad + (cell + space) * static_cast<float>(minCells) - space;
    s.preferred = std::max(s.min, pad + (cell + space) * static_cast<float>(prefCells) - space);
    return s;
}

void GridLayoutGroup::SetLayout(int axis) {
    const auto& children = rectChildren();
    if (axis == 0) {
        // Sizes first, so that the vertical pass sees the cells.
        for (RectTransform* child : children) {
            if (child->anchorMin() != Vector2::up() || child->anchorMax() != Vector2::up())
                child->SetAnchors(Vector2::up(), Vector2::up());
            if (child->sizeDelta() != cellSize_) child->SetSizeDelta(cellSize_);
        }
        return;
    }
    const RectTransform* self = rectTransform();
    // With no children the clamps below would have an upper bound of 0 under a lower bound of 1,
    // which std::clamp does not allow.
    if (!self || children.empty()) return;
    const long long n = static_cast<long long>(children.size());
    const long long count = std::max(1, constraintCount_);
    const Rect r = self->rect();
    long long cellsX = 1, cellsY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellsX = count;
        if (n > cellsX) cellsY = CeilDiv(n, cellsX);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellsY = count;
        if (n > cellsY) cellsX = CeilDiv(n, cellsY);
    } else {
        cellsX = Fit(r.width - static_cast<float>(padding().horizontal()), cellSize_.x, spacing_.x);
        cellsY = Fit(r.height - static_cast<float>(padding().vertical()), cellSize_.y, spacing_.y);
    }
    const int corner = static_cast<int>(startCorner_);
    // LowerRight is 3, so 3 % 2 and 3 / 2 are both 1 and both axes flip.
    const bool flipX = corner % 2 == 1, flipY = corner / 2 == 1;
    long long perLine = 0, actualX = 0, actualY = 0;
    if (startAxis_ == StartAxis::Horizontal) {
        perLine = cellsX;
        // Cells in use, not cells that fit, so that alignment centres the real block: 5 children
        // where 8 fit across use 5.
        actualX = std::clamp(cellsX, 1LL, n);
        actualY = std::clamp(cellsY, 1LL, CeilDiv(n, perLine));
    } else {
        perLine = cellsY;
        actualY = std::clamp(cellsY, 1LL, n);
        actualX = std::clamp(cellsX, 1LL, CeilDiv(n, perLine));
    }
    const Vector2 required(static_cast<float>(actualX) * cellSize_.x + static_cast<float>(actualX - 1) * spacing_.x,
                           static_cast<float>(actualY) * cellSize_.y + static_cast<float>(actualY - 1) * spacing_.y);
    const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (long long i = 0; i < n; ++i) {
        long long x = startAxis_ == StartAxis::Horizontal ? i % perLine : i / perLine;
        long long y = startAxis_ == StartAxis::Horizontal ? i / perLine : i % perLine;
        // Mirrors within the used columns: of 3, column 0 becomes 2.
        if (flipX) x = actualX - 1 - x;
        if (flipY) y = actualY - 1 - y;
        RectTransform* child = children[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize_.x + spacing_.x) * static_cast<float>(x), cellSize_.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize_.y + spacing_.y) * static_cast<float>(y), cellSize_.y);
    }
}

}  // namespace engine
