#pragma once
// The game scene's map root: starts the campfire and the item respawner when a run starts.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/world/Campfire/CampfireScript.h"
#include "game/world/ItemRespawner/ItemRespawner.h"
#include "game/world/ItemRespawner/ItemSetSpawner.h"
#include "game/world/Map/EnvironmentManager.h"

class MapManager : public engine::Component {
public:
    engine::Ref<engine::Component> mapGround;  // not read at run time
    engine::Ref<CampfireScript> campfire;
    engine::Ref<EnvironmentManager> environment;
    engine::Ref<ItemRespawner> itemRespawner;
    engine::Ref<ItemSetSpawner> itemSetSpawner;  // not read at run time

    // The campfire first, then the respawner. A part the map lacks is skipped with an error.
    void Init();
};
