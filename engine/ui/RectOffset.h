/*
 * Keeps four integer edge distances, compared by value and summed per axis.
 */
#pragma once

namespace engine {

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    // Negative sides are not clamped: left -3 and right 5 give 2.
    constexpr int horizontal() const { return left + right; }
    constexpr int vertical() const { return top + bottom; }
    constexpr bool operator==(const RectOffset&) const = default;
};

}  // namespace engine
