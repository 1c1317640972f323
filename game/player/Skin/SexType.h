/*
 * Tells man from woman for a character, in one byte.
 */
#pragma once
#include <cstdint>

enum class SexType : std::uint8_t { Man = 0, Woman = 1 };
