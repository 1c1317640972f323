#pragma once
// Places one item by hand into the map's `items`: exactly one family, the id by member name.
#include <string>

#include "tools/SceneTools/MapJson.h"

class ItemSpawnAssistant {
public:
    enum class Family { Weapon, Food, Fuel, Trading };

    // Appends {"id", "x", "z"}. False with `error` when the id names no member of the family or no
    // item of the map's list; a None id places nothing and answers true with `placed` false.
    static bool SpawnItem(scenetools::Json& map, Family family, const std::string& id, double x, double z, bool& placed,
                          std::string& error);
};
