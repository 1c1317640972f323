#pragma once
// The ground probe of the character and vehicle movers.
#include <cstdint>

struct GroundCheckConfig {
    float GroundedOffset = -0.14f;
    float GroundedRadius = 0.28f;
    std::uint32_t GroundLayers = 0;  // layer mask, bit n = layer n
};
