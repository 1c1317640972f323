#pragma once
// Reads every authored table and configuration record under data/ at start-up.
#include <filesystem>
#include <string>

#include "game/core/Data/GameData.h"

class GameDataLoader {
public:
    // Reads tables/ and config/ under `dataDir`, then validates what the game relies on. On any
    // problem returns false with one message naming the file, the row and the field, e.g.
    //   tables/RawFuelData.json: rawFuels[2].FuelID: unknown FuelID member "Wood"
    // and leaves `out` untouched. Nothing is logged here: the caller shows the message and
    // refuses to start, rather than fail later on a missing row.
    static bool LoadAll(const std::filesystem::path& dataDir, GameData& out, std::string& error);
};
