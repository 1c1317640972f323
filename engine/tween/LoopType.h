#pragma once

namespace engine {

// How a looping tween starts its next cycle.
enum class LoopType {
    Restart,      // from the start value again
    Yoyo,         // every second cycle plays backwards
    Incremental,  // each cycle continues from where the last one ended
};

}  // namespace engine
