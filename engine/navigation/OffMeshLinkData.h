#pragma once
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace engine {

class OffMeshLink;

// The link an agent stands on, oriented in its direction of travel.
struct OffMeshLinkData {
    bool valid = false;
    Vector3 startPos;
    Vector3 endPos;
    Ref<OffMeshLink> offMeshLink;  // the authored link component, if it still exists
};

}  // namespace engine
