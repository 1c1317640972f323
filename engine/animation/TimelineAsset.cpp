/*
 * Works out a timeline's length: a positive fixedDuration wins, otherwise the latest clip end, key
 * or marker counts, found anew on each call; an empty timeline gives 0.
 */
#include "engine/animation/TimelineAsset.h"

#include <algorithm>

namespace engine {

double TimelineAsset::duration() const {
    if (fixedDuration > 0) return fixedDuration;
    double d = 0;
    for (const auto& t : activationTracks)
        for (const auto& c : t.clips) d = std::max(d, c.end);
    for (const auto& t : transformTracks)
        for (const auto& k : t.keys) d = std::max(d, k.time);
    for (const auto& m : markers) d = std::max(d, m.time);
    return d;
}

}  // namespace engine
