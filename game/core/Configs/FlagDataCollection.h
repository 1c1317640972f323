#pragma once
// Flag pictures by a region's English name, with a white flag for any name not listed.
#include <map>
#include <string>

#include "game/core/ScriptData/Sprite.h"

struct FlagDataCollection {
    std::map<std::string, Sprite> FlagDictionary;
    Sprite whiteFlag;

    Sprite GetCountryFlag(const std::string& countryName) const {
        auto it = FlagDictionary.find(countryName);
        return it != FlagDictionary.end() ? it->second : whiteFlag;
    }
};
