#pragma once
// Referenced by the game-scene hub for other components; nothing of it runs at start-up.
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

class MapBoundary : public engine::Component {
public:
    // Whether a point lies in one of the area's boxes; an area without boxes holds nothing.
    virtual bool IsInside(const engine::Vector3&) const { return false; }
};
