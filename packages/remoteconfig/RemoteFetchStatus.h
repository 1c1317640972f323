/*
 * Three stages for a fetch; RemoteConfigManager starts out at NotFetch.
 */
#pragma once

namespace Ostrel::RemoteConfig {

enum class RemoteFetchStatus { NotFetch = 0, Fetching = 1, FetchFinish = 2 };

}  // namespace Ostrel::RemoteConfig
