#include "engine/services/NetworkReachability.h"

namespace engine {
namespace {
bool g_offline = false;
}

NetworkReachabilityState NetworkReachability::internetReachability() {
    return g_offline ? NetworkReachabilityState::NotReachable : NetworkReachabilityState::ReachableViaLocalAreaNetwork;
}
void NetworkReachability::SetForcedOffline(bool offline) { g_offline = offline; }
bool NetworkReachability::forcedOffline() { return g_offline; }

}  // namespace engine
