// The game's entry point: parses the command line, opens the data folder and the save store,
// enters scene 0 and runs frames until told to quit.
#include <csignal>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "app/Options.h"
#include "app/Run.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = ParseOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "game: %s\n%s", error.c_str(), Usage());
        return 2;
    }
    if (options->help) {
        std::fputs(Usage(), stdout);
        return 0;
    }
    return RunGame(*options);
}
