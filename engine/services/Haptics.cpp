/*
 * Keeps the latest haptic requests in one process-wide list and passes each on to the hook, if one
 * is set.
 */
#include "engine/services/Haptics.h"

#include <utility>

namespace engine {
namespace {
struct State {
    std::vector<HapticRequest> played;
    std::function<void(const HapticRequest&)> hook;
};
State& S() {
    static State s;
    return s;
}
constexpr std::size_t kKept = 64;  // enough for tests; a long run must not grow it
}  // namespace

void Haptics::PlayContinuous(const HapticRequest& request) {
    State& s = S();
    // Dropping the oldest first holds the list at 64: request 65 pushes out request 1.
    if (s.played.size() >= kKept) s.played.erase(s.played.begin());
    s.played.push_back(request);
    if (s.hook) s.hook(request);
}

const std::vector<HapticRequest>& Haptics::played() { return S().played; }
void Haptics::SetRumbleHook(std::function<void(const HapticRequest&)> hook) { S().hook = std::move(hook); }
void Haptics::Reset() { S().played.clear(); }

}  // namespace engine
