#pragma once

namespace Ostrel::UI {

// Ease: the record's ease kind drives the tween; AnimationCurve: its authored curve does.
enum class EaseType : int { Ease = 0, AnimationCurve = 1 };

}  // namespace Ostrel::UI
