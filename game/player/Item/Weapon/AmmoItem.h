#pragma once
// An ammunition pick-up: looting it adds `Amount` rounds of `AmmoType` and returns it to its pool;
// it never enters the inventory.
#include <cstdint>

#include "game/core/Item/OtherItem.h"
#include "game/core/ScriptData/AmmoType.h"

class AmmoItem : public OtherItem {
public:
    ::AmmoType AmmoType = ::AmmoType::None;
    std::int32_t Amount = 0;
};
