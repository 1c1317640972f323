#pragma once
// Detour state of one agent; only the navigation sources see it.
#include <DetourLocalBoundary.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include <bit>
#include <cstdint>
#include <cstring>

#include "engine/math/Vector3.h"
#include "engine/navigation/OffMeshLinkData.h"

namespace engine {

class NavigationWorld;

// The front of a corridor, enough to tell whether walking or a visibility shortcut changed it:
// both replace at most the first kPolys polygons and keep the rest in place unless the count
// changes. Near a full corridor the rest may move, so it counts as changed there.
struct CorridorFront {
    static constexpr int kPolys = 32;
    explicit CorridorFront(const dtPathCorridor& c) : count(c.getPathCount()) {
        const int n = count < kPolys ? count : kPolys;
        for (int i = 0; i < n; ++i) polys[i] = c.getPath()[i];
    }
    bool Same(const dtPathCorridor& c, int maxPath) const {
        if (c.getPathCount() != count || count > maxPath - kPolys) return false;
        const int n = count < kPolys ? count : kPolys;
        for (int i = 0; i < n; ++i)
            if (polys[i] != c.getPath()[i]) return false;
        return true;
    }
    int count;
    dtPolyRef polys[kPolys];
};

struct NavAgentState {
    static constexpr int kMaxPath = 512;
    static constexpr int kMaxCorners = 4;
    static constexpr int kMaxNeighbours = 6;

    NavAgentState() { corridor.init(kMaxPath); }

    dtPathCorridor corridor;  // its first polygon is the agent's; set while on the mesh
    dtLocalBoundary boundary;
    dtQueryFilter filter;
    NavigationWorld* world = nullptr;  // the one it is registered with
    bool registered = false;
    bool onMesh = false;
    bool hasPath = false;
    bool partial = false;
    bool hasDestination = false;
    bool loggedOffMesh = false;
    Vector3 pos;          // on the mesh
    Vector3 vel;
    Vector3 desiredVel;
    Vector3 newVel;
    Vector3 destination;  // projected onto the mesh
    Vector3 lastWritten;  // transform position the agent last wrote or adopted

    // Bumped when the agent is placed, given a path or leaves one, and when walking or a shortcut
    // changes the corridor's polygons (not when the agent only walks within them);
    // remainingDistance keeps what it measured against it: from the first corner ahead on, the
    // path stays what it was until the corridor changes.
    unsigned version = 1;
    unsigned remainingVersion = 0;
    bool remainingFound = false;  // the straight path could be found
    bool remainingHasCorner = false;
    Vector3 remainingCorner;      // the first corner after the corridor's start
    float remainingTail = 0.0f;   // from that corner to the target

    float cornerVerts[kMaxCorners * 3] = {};
    unsigned char cornerFlags[kMaxCorners] = {};
    dtPolyRef cornerPolys[kMaxCorners] = {};
    int ncorners = 0;

    // What the steering corners above were last found from. The same corridor (version, ends,
    // position, target) on the same mesh, with the same filter and motion settings, finds the same
    // corners; and the shortcut tried after them, which changed nothing then (or the version would
    // have moved), changes nothing again.
    struct CornerSearch {
        float pos[3] = {}, target[3] = {};
        unsigned version = 0;
        int pathCount = 0;
        dtPolyRef first = 0, last = 0;
        std::uint64_t epoch = 0;  // 0: nothing kept
        unsigned short include = 0, exclude = 0;
        float speed = 0, acceleration = 0, stoppingDistance = 0, radius = 0, dt = 0;
        bool mayHaveLink = false;
        int found = 0;
        // Floats by their bits: -0 and 0 may steer apart.
        bool SameAs(const CornerSearch& o) const {
            return std::memcmp(pos, o.pos, sizeof pos) == 0 && std::memcmp(target, o.target, sizeof target) == 0 &&
                   version == o.version && pathCount == o.pathCount && first == o.first && last == o.last &&
                   epoch == o.epoch && include == o.include && exclude == o.exclude && Bits(speed) == Bits(o.speed) &&
                   Bits(acceleration) == Bits(o.acceleration) && Bits(stoppingDistance) == Bits(o.stoppingDistance) &&
                   Bits(radius) == Bits(o.radius) && Bits(dt) == Bits(o.dt) && mayHaveLink == o.mayHaveLink;
        }
        static std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }
    };
    CornerSearch cornerSearch;

    // What the last path search was asked and gave: a request for the same end polygon soon after
    // keeps the corridor walked since and only moves its target (searchEnd 0: none to keep).
    dtPolyRef searchEnd = 0;
    dtPolyRef searchLast = 0;
    std::uint64_t searchEpoch = 0;
    float searchTime = 0.0f;

    // Whether the corridor may hold a link (set by planning; walking only drops polygons or adds
    // ground ones, so a stale true is only cautious).
    bool corridorMayHaveLink = false;
    // The mesh epoch at which the wall boundary was last found valid for this filter (0: not known);
    // its polygons change only with the mesh, so the check need not run again before that.
    std::uint64_t boundaryValidAt = 0;
    // Likewise the corridor's first polygon, the last one found valid.
    dtPolyRef firstValidRef = 0;
    std::uint64_t firstValidAt = 0;

    int neighbours[kMaxNeighbours] = {};
    int nneighbours = 0;

    bool onLink = false;
    OffMeshLinkData link;
    Vector3 linkFrom;   // where the agent stood when it reached the link
    float linkT = 0.0f; // automatic traversal progress, 0..1
};

inline void ToDt(const Vector3& v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}
inline Vector3 FromDt(const float* p) { return {p[0], p[1], p[2]}; }

}  // namespace engine
