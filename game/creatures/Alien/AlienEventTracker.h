#pragma once
// A saucer group present on the map, with the days it came and leaves.
#include "engine/core/Object.h"

class AlienGroupController;

struct AlienEventTracker {
    engine::Ref<AlienGroupController> alienGroupRef;
    int spawnDay = 0;
    int despawnDay = 0;
};
