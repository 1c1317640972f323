/*
 * Names the bool, int and string kinds under fixed numbers.
 */
#pragma once

namespace Ostrel::RemoteConfig {

enum class RemoteConfigType { BOOL = 0, INT = 1, STRING = 2 };

}  // namespace Ostrel::RemoteConfig
