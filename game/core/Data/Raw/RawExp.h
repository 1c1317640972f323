/*
 * Sets how much experience one kind of event gives.
 */
#pragma once
#include "game/core/ScriptData/EventExpID.h"

struct RawExp {
    ::EventExpID EventExpID{};
    int ExpGain = 0;
};
