#include "engine/tween/SequenceCore.h"

#include <algorithm>

namespace engine {

namespace {
// Whether moving from prev to now passes time t (either direction, the end included).
bool Crossed(double prev, double now, double t) {
    return now >= prev ? (prev < t && t <= now) : (now <= t && t < prev);
}
}  // namespace

void SequenceCore::Startup() {
    // Time order, so one long step passes items in order; equal times keep the order of adding
    // (of two tweens on one property, the one added later writes last).
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.time < b.time; });
}

void SequenceCore::Evaluate(double local, int cycle, bool fire) {
    const double prev = lastLocal_;
    const bool forward = local >= prev;
    // Items cannot be added once a sequence started, so indices stay valid while callbacks run.
    for (std::size_t i = 0; i < items.size(); ++i) {
        Item& it = items[i];
        if (it.tween) {
            double rel = local - it.time;
            if (rel >= 0 || it.tween->started) it.tween->NestedGoto(rel, fire && forward);
        } else if (fire && it.callback && Crossed(prev, local, it.time)) {
            it.callback();
        }
        if (killed) return;
    }
    // A silent move back to the start (rewind, restart) leaves the callbacks at 0 to fire again.
    lastLocal_ = (!fire && local <= 0) ? -1 : local;
}

}  // namespace engine
