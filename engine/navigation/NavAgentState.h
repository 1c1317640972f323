#pragma once
// Detour state of one agent; only the navigation sources see it.
#include <DetourLocalBoundary.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/navigation/OffMeshLinkData.h"

namespace engine {

struct NavAgentState {
    static constexpr int kMaxPath = 512;
    static constexpr int kMaxCorners = 4;
    static constexpr int kMaxNeighbours = 6;

    NavAgentState() { corridor.init(kMaxPath); }

    dtPathCorridor corridor;  // its first polygon is the agent's; set while on the mesh
    dtLocalBoundary boundary;
    dtQueryFilter filter;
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

    // Bumped when the agent is placed, given a path or leaves one (not when it only walks);
    // remainingDistance keeps what it measured against it and the corridor it measured on: from
    // the first corner ahead on, the path stays what it was until the corridor changes.
    unsigned version = 1;
    unsigned remainingVersion = 0;
    std::uint64_t remainingCorridor = 0;
    bool remainingFound = false;  // the straight path could be found
    bool remainingHasCorner = false;
    Vector3 remainingCorner;      // the first corner after the corridor's start
    float remainingTail = 0.0f;   // from that corner to the target

    float cornerVerts[kMaxCorners * 3] = {};
    unsigned char cornerFlags[kMaxCorners] = {};
    dtPolyRef cornerPolys[kMaxCorners] = {};
    int ncorners = 0;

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
