/*
 * Converts a link's local end points to world space through its object's transform.
 */
#include "engine/navigation/OffMeshLink.h"

#include "engine/core/Transform.h"

namespace engine {

Vector3 OffMeshLink::worldStart() const { return transform()->TransformPoint(start_); }
Vector3 OffMeshLink::worldEnd() const { return transform()->TransformPoint(end_); }

}  // namespace engine
