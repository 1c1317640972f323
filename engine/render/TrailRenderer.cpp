/*
 * Records the path of a moving object as timestamped world positions. Enabling registers the
 * trail, and Advance then drops expired points from the front and appends new ones at the back, so
 * the deque stays in order of age.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderWorld.h"

namespace engine {

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    RenderWorld::Current();  // makes sure the simulation runs
    RenderRegistry::Add<TrailRenderer>(this);
}
void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    RenderRegistry::Remove<TrailRenderer>(this);
}
// Covers destruction without an OnDisable first, so the registry keeps no pointer to a dead trail.
TrailRenderer::~TrailRenderer() { RenderRegistry::Remove<TrailRenderer>(this); }

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        EngineLog::Errorf("TrailRenderer.GetPosition: index {} out of range (count {})", index, positionCount());
        return Vector3::zero();
    }
    return points_[static_cast<std::size_t>(index)].position;
}

void TrailRenderer::Advance(double now) {
    while (!points_.empty() && now - points_.front().time > time_) points_.pop_front();
    // Expiry has already run, so a trail that stops emitting still shrinks away.
    if (!emitting_) return;
    const Vector3 p = transform()->position();
    if (points_.empty() || Vector3::Distance(points_.back().position, p) >= minVertexDistance_) points_.push_back({p, now});
}

Bounds TrailRenderer::localBounds() const {
    if (points_.empty()) return {};
    const Transform* t = transform();
    Bounds b(t->InverseTransformPoint(points_.front().position), Vector3::zero());
    // Points are kept in world space, so each is brought into the object's current local space.
    for (const Point& p : points_) b.Encapsulate(t->InverseTransformPoint(p.position));
    b.Expand(Mathf::Max(startWidth_, endWidth_));
    return b;
}

}  // namespace engine
