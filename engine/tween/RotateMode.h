#pragma once

namespace engine {

// How a rotation tween reads its Euler end value. The numbers are stored in authored data.
enum class RotateMode : int {
    Fast = 0,           // shortest way to the end rotation
    FastBeyond360 = 1,  // Euler angles interpolated as numbers: 0 -> 720 turns twice
    WorldAxisAdd = 2,   // the end value is a turn added about the parent's axes
    LocalAxisAdd = 3,   // the end value is a turn added about the object's own axes
};

}  // namespace engine
