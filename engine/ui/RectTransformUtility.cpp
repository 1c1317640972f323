/*
 * Maps screen points into a rectangle's own space by casting a ray onto its plane, and builds the
 * hit test on that. Without a camera, screen coordinates are taken as world x and y, in both
 * directions.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/core/Transform.h"
#include "engine/math/Plane.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(RectTransform* rect, const Vector2& screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    if (!rect) return false;
    // The plane and the inverse transform below read world positions, which would be stale after a
    // parent was resized.
    rect->SyncChain();
    const Transform* t = rect->transform();
    Ray ray;
    // With no camera the ray starts 1000 units before the pivot's z and runs forward, so a
    // rectangle at z 5 is approached from -995.
    if (camera)
        ray = camera->ScreenPointToRay(screenPoint);
    else
        ray = Ray(Vector3(screenPoint.x, screenPoint.y, t->position().z - 1000.0f), Vector3::forward());
    // Built from the rotation and the pivot's position, so tilted rectangles work too.
    const Plane plane(t->rotation() * Vector3::back(), t->position());
    float enter = 0.0f;
    // On failure localPoint is left as the caller passed it.
    if (!plane.Raycast(ray, enter)) return false;
    const Vector3 local = t->InverseTransformPoint(ray.GetPoint(enter));
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(RectTransform* rect, const Vector2& screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    const Rect r = rect->rect();
    // Edges count as inside, so a point on the border shared by two rectangles hits both.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint) {
    if (!camera) return {worldPoint.x, worldPoint.y};
    const Vector3 s = camera->WorldToScreenPoint(worldPoint);
    return {s.x, s.y};
}

}  // namespace engine
