/*
 * Grades a fire's strength in four ordered steps, stored in one byte.
 */
#pragma once
#include <cstdint>

enum class FireIntensityMode : std::uint8_t { NoFire = 0, Low = 1, Medium = 2, High = 3 };
