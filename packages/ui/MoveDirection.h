#pragma once

namespace Ostrel::UI {

// Where a move animation comes from (In) or goes to (Out). Stored by number in authored records.
enum class MoveDirection : int {
    Left = 0,
    Right = 1,
    Top = 2,
    Bottom = 3,
    TopLeft = 4,
    TopCenter = 5,
    TopRight = 6,
    MiddleLeft = 7,
    MiddleCenter = 8,
    MiddleRight = 9,
    BottomLeft = 10,
    BottomCenter = 11,
    BottomRight = 12,
    CustomPosition = 13,
};

}  // namespace Ostrel::UI
