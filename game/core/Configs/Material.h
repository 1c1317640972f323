#pragma once
// An authored material, named as the renderer will find it among the shipped assets.
#include <string>

using Material = std::string;
