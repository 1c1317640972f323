#pragma once
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
public:
    // The screen point in the rectangle's local space, through `camera` for camera and world
    // canvases or straight into the screen when it is null (overlay). False when the point's ray
    // misses the rectangle's plane.
    static bool ScreenPointToLocalPointInRectangle(RectTransform* rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    static bool RectangleContainsScreenPoint(RectTransform* rect, const Vector2& screenPoint,
                                             const Camera* camera = nullptr);
    // World point to screen pixels (overlay canvases: world x, y are pixels).
    static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint);
};

}  // namespace engine
