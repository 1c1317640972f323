/*
 * Implements checked access to a line's points and the box that encloses the line in its own local
 * space.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"

namespace engine {

void LineRenderer::SetPosition(int index, const Vector3& p) {
    if (index < 0 || index >= positionCount()) {
        EngineLog::Errorf("LineRenderer.SetPosition: index {} out of range (count {})", index, positionCount());
        return;
    }
    positions_[static_cast<std::size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        EngineLog::Errorf("LineRenderer.GetPosition: index {} out of range (count {})", index, positionCount());
        return Vector3::zero();
    }
    return positions_[static_cast<std::size_t>(index)];
}

Bounds LineRenderer::localBounds() const {
    if (positions_.empty()) return {};
    // World-space points are converted through the transform as it is now, so the result changes
    // when the object moves even if the points do not.
    const Transform* t = transform();
    // Half the widest part of the line: widths 1 and 3 with multiplier 0.5 give 0.75, so each
    // point gets a box 1.5 across on every axis, whichever way the ribbon turns.
    const float half = Mathf::Max(startWidth_, endWidth_) * widthMultiplier_ * 0.5f;
    Bounds b;
    for (std::size_t i = 0; i < positions_.size(); ++i) {
        const Vector3 p = useWorldSpace_ ? t->InverseTransformPoint(positions_[i]) : positions_[i];
        const Bounds one(p, Vector3::one() * (half * 2.0f));
        // The first box replaces the default one, which must not count towards the result.
        if (i == 0)
            b = one;
        else
            b.Encapsulate(one);
    }
    return b;
}

}  // namespace engine
