#include "content/scenes/PhysicsLayers.h"

#include <algorithm>

#include "engine/physics/Physics.h"

namespace content {

void MeetOnly(int layer, std::initializer_list<int> others) {
    for (int other = 0; other < 32; ++other)
        engine::Physics::IgnoreLayerCollision(layer, other, std::find(others.begin(), others.end(), other) == others.end());
}

}  // namespace content
