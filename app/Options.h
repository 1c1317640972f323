#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Options {
    bool headless = false;
    bool realtime = false;
    bool log = false;
    bool help = false;
    bool offline = false;
    // A test aid: open panels answer themselves (see PanelRegistry).
    bool autoClose = false;
    std::optional<long long> frames;
    std::optional<double> seconds;
    float dt = 1.0f / 60.0f;
    std::optional<std::uint32_t> seed;
    std::string dataDir;
    // Desktop flags.
    std::string screenshot;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool mute = false;
};

// Parses argv; on a bad flag returns nullopt with `error` set.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
const char* Usage();
