#pragma once
// Where the game's files live: shipped content (content/) and the user's data folder.
#include <filesystem>
#include <string>

namespace engine {

class Paths {
public:
    // The shipped content folder (holds data/). Found from GAME_CONTENT_DIR, next to the
    // executable, or in the source tree the build came from.
    static std::filesystem::path ContentDir();
    static void SetContentDir(std::filesystem::path dir);

    // The user's data folder: --data-dir, else $XDG_DATA_HOME/emberwood, else ~/.local/share/emberwood.
    static std::filesystem::path DataDir();
    static void SetDataDir(std::filesystem::path dir);
    // Creates the data folder if needed; false (and an engine error) when it cannot.
    static bool EnsureDataDir();
};

}  // namespace engine
