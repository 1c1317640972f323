#pragma once
// The bots' spawner. Only the list of the bots on the map is here; the bots themselves come later.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class AISpawnManager : public engine::Component {
public:
    // The bots on the map (each an IBossTarget); empty until bots exist.
    std::vector<engine::Ref<engine::Component>> activeAIs;
};
