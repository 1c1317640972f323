#pragma once
// A name for a bot in the world.
#include <string>

struct NameAiCollection {
    std::string Name;
};
