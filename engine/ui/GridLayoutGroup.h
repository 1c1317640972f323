/*
 * Holds the settings of a grid of equal cells and overrides the two layout steps, one that reports
 * the wanted size along an axis and one that places the children. Axis 0 is horizontal and axis 1
 * vertical. The setters pass the group itself to SetLayoutValue along with the field to change.
 */
#pragma once
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutChange.h"

namespace engine {

// Children in cells of one size, filled row by row (or column by column) from a corner.
class GridLayoutGroup : public LayoutGroup {
public:
    // The order matters: SetLayout reads the value as a number, where odd means right and 2 or
    // more means lower.
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class StartAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize() const { return cellSize_; }
    void SetCellSize(const Vector2& v) { SetLayoutValue(this, cellSize_, v); }
    Vector2 spacing() const { return spacing_; }
    void SetSpacing(const Vector2& v) { SetLayoutValue(this, spacing_, v); }
    Corner startCorner() const { return startCorner_; }
    void SetStartCorner(Corner v) { SetLayoutValue(this, startCorner_, v); }
    StartAxis startAxis() const { return startAxis_; }
    void SetStartAxis(StartAxis v) { SetLayoutValue(this, startAxis_, v); }
    Constraint constraint() const { return constraint_; }
    void SetConstraint(Constraint v) { SetLayoutValue(this, constraint_, v); }
    int constraintCount() const { return constraintCount_; }  // values below 1 count as 1
    void SetConstraintCount(int v) { SetLayoutValue(this, constraintCount_, v); }

    LayoutSizes CalculateLayout(int axis) const override;
    void SetLayout(int axis) override;

private:
    Corner startCorner_ = Corner::UpperLeft;
    StartAxis startAxis_ = StartAxis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    // Columns or rows, depending on the constraint; Flexible does not use it.
    int constraintCount_ = 2;
    Vector2 cellSize_{100.0f, 100.0f};
    Vector2 spacing_;
};

}  // namespace engine
