#pragma once
// An authored image, named as the renderer will find it among the shipped assets.
#include <string>

using Sprite = std::string;
