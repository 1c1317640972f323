/*
 * Lets the linear interpolation of the base class drive one coordinate of a transform. Each Update
 * runs the base step first and then copies current into x, while SetInfo swaps in a new range.
 */
#include "packages/core/Process/Sample/TransformMoveXProcess.h"

#include <cmath>

namespace Ostrel::Core {

TransformMoveXProcess::TransformMoveXProcess(engine::Transform* target, float start, float end, float speed)
    : LinearInterpolateProcess(start, end, speed, 0.2f), target(target) {}

void TransformMoveXProcess::SetInfo(float newStart, float newEnd) {
    start = newStart;
    end = newEnd;
    current = newStart;
    // The sign of speed must follow the direction of travel: start 5, end 2 and speed 3 store -3.
    // Taking fabs first makes repeated calls independent of the previous sign.
    speed = newStart > newEnd ? -std::fabs(speed) : std::fabs(speed);
}

void TransformMoveXProcess::Update(float dt) {
    LinearInterpolateProcess::Update(dt);
    if (State() == ProcessState::TERMINATED) return;
    if (engine::Transform* t = target.get()) {
        engine::Vector3 p = t->position();
        // Only x is replaced in a freshly read position, so changes made elsewhere to y and z are
        // kept.
        p.x = current;
        t->SetPosition(p);
    }
}

}  // namespace Ostrel::Core
