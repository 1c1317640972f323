#include "engine/navigation/NavCrowd.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourObstacleAvoidance.h>
#include <DetourProximityGrid.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/core/Transform.h"
#include "engine/navigation/NavAgentState.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/navigation/OffMeshLink.h"

namespace engine {

namespace {

constexpr float kGridCellSize = 2.0f;
constexpr float kLinkTriggerInRadii = 2.25f;      // a link's start counts as reached this close
constexpr float kCollisionResolveFactor = 0.7f;
constexpr int kMaxAvoidCircles = NavAgentState::kMaxNeighbours;
constexpr int kMaxAvoidSegments = 8;

Vector3 Flat(const Vector3& v) { return {v.x, 0.0f, v.z}; }

}  // namespace

dtObstacleAvoidanceParams NavCrowd::AvoidanceParams(ObstacleAvoidanceType t) {
    dtObstacleAvoidanceParams p{};
    p.velBias = 0.4f;
    p.weightDesVel = 2.0f;
    p.weightCurVel = 0.75f;
    p.weightSide = 0.75f;
    p.weightToi = 2.5f;
    p.horizTime = 2.5f;
    p.gridSize = 33;
    p.adaptiveDivs = 7;
    p.adaptiveRings = 2;
    p.adaptiveDepth = 5;
    switch (t) {
        case ObstacleAvoidanceType::LowQualityObstacleAvoidance:
            p.velBias = 0.5f, p.adaptiveDivs = 5, p.adaptiveRings = 2, p.adaptiveDepth = 1;
            break;
        case ObstacleAvoidanceType::MedQualityObstacleAvoidance:
            p.velBias = 0.5f, p.adaptiveDivs = 5, p.adaptiveRings = 2, p.adaptiveDepth = 2;
            break;
        case ObstacleAvoidanceType::GoodQualityObstacleAvoidance:
            p.velBias = 0.5f, p.adaptiveDivs = 7, p.adaptiveRings = 2, p.adaptiveDepth = 3;
            break;
        default:
            p.velBias = 0.5f, p.adaptiveDivs = 7, p.adaptiveRings = 3, p.adaptiveDepth = 3;
            break;
    }
    return p;
}

NavCrowd::NavCrowd() : avoidance_(dtAllocObstacleAvoidanceQuery()) {
    if (avoidance_) avoidance_->init(kMaxAvoidCircles, kMaxAvoidSegments);
}

NavCrowd::~NavCrowd() {
    dtFreeObstacleAvoidanceQuery(avoidance_);
    dtFreeProximityGrid(grid_);
}

void NavCrowd::Step(NavigationWorld& world, const std::vector<NavMeshAgent*>& agents, float dt, bool meshChanged) {
    dtNavMeshQuery* q = world.query();
    if (!q || !avoidance_) return;

    // Outside moves, and paths broken by a rebuilt tile.
    active_.clear();
    for (NavMeshAgent* a : agents) {
        NavAgentState& s = *a->state_;
        if (!a->isActiveAndEnabled() || !s.registered) continue;
        if (a->updatePosition_ && !s.onLink) {
            const Vector3 tp = a->transform()->position();
            if ((tp - s.lastWritten).sqrMagnitude() > 1e-6f) a->Place(world, tp - Vector3(0, a->baseOffset_, 0), true);
        }
        if (!s.onMesh) continue;
        // A polygon found valid stays valid for the same filter until the mesh changes.
        const dtPolyRef first = s.corridor.getFirstPoly();
        const bool firstValid = (s.firstValidRef == first && s.firstValidAt == world.meshEpoch()) || q->isValidPolyRef(first, &s.filter);
        if (firstValid) {
            s.firstValidRef = first;
            s.firstValidAt = world.meshEpoch();
        }
        if (!firstValid) {
            if (!a->Place(world, s.onLink ? FromDt(s.corridor.getPos()) : s.pos, true)) continue;
        } else if (meshChanged && s.hasPath &&
                   (s.partial || !s.corridor.isValid(NavAgentState::kMaxPath, q, &s.filter))) {
            a->Plan(world, s.destination);
        }
        if (active_.size() < 0xFFFF) active_.push_back(a);
    }
    if (dt <= 0.0f || active_.empty()) return;

    const int n = static_cast<int>(active_.size());
    if (gridCapacity_ < n * 4) gridCapacity_ = std::max(64, n * 8);
    bodies_.resize(static_cast<std::size_t>(n));
    // Only agents that avoid, and are not on a link, ask for neighbours (each before its own steering).
    bool anyAsks = false;
    for (int i = 0; i < n; ++i) {
        const NavMeshAgent& a = *active_[static_cast<std::size_t>(i)];
        const NavAgentState& s = *a.state_;
        bodies_[static_cast<std::size_t>(i)] = Body{s.pos, s.vel, s.desiredVel, a.radius_, a.height_, a.avoidancePriority_, s.onLink};
        anyAsks = anyAsks || (a.avoidanceType_ != ObstacleAvoidanceType::NoObstacleAvoidance && !s.onLink);
    }
    useGrid_ = anyAsks && !FileCells(n);
    if (useGrid_) {
        if (!grid_ || gridMadeWith_ != gridCapacity_) {
            dtFreeProximityGrid(grid_);
            grid_ = dtAllocProximityGrid();
            gridMadeWith_ = gridCapacity_;
            if (!grid_ || !grid_->init(gridCapacity_, kGridCellSize)) {
                dtFreeProximityGrid(grid_);
                grid_ = nullptr;
                gridCapacity_ = gridMadeWith_ = 0;
                return;
            }
        }
        grid_->clear();
        for (int i = 0; i < n; ++i) {
            const Body& b = bodies_[static_cast<std::size_t>(i)];
            grid_->addItem(static_cast<unsigned short>(i), b.pos.x - b.radius, b.pos.z - b.radius, b.pos.x + b.radius,
                           b.pos.z + b.radius);
        }
    }

    for (int i = 0; i < n; ++i) {
        NavMeshAgent& a = *active_[static_cast<std::size_t>(i)];
        CollectNeighbours(i);
        Steer(world, a, dt);
        // What the agents after it and the avoidance read of it.
        Body& b = bodies_[static_cast<std::size_t>(i)];
        b.vel = a.state_->vel;
        b.desiredVel = a.state_->desiredVel;
        b.onLink = a.state_->onLink;
    }
    for (NavMeshAgent* a : active_) Avoid(world, *a);

    newPos_.assign(static_cast<std::size_t>(n), Vector3::zero());
    for (int i = 0; i < n; ++i) {
        NavAgentState& s = *active_[static_cast<std::size_t>(i)]->state_;
        if (s.onLink) {
            newPos_[static_cast<std::size_t>(i)] = s.pos;
            continue;
        }
        const float maxDelta = active_[static_cast<std::size_t>(i)]->acceleration_ * dt;
        s.vel += Vector3::ClampMagnitude(s.newVel - s.vel, maxDelta);
        if (s.vel.sqrMagnitude() < 1e-8f) s.vel = Vector3::zero();
        newPos_[static_cast<std::size_t>(i)] = s.pos + s.vel * dt;
    }

    // Overlaps are resolved only against agents this one gives way to.
    std::vector<Vector3>& push = push_;
    push.assign(static_cast<std::size_t>(n), Vector3::zero());
    for (int i = 0; i < n; ++i) {
        const NavMeshAgent& a = *active_[static_cast<std::size_t>(i)];
        const NavAgentState& s = *a.state_;
        if (s.onLink) continue;
        for (int k = 0; k < s.nneighbours; ++k) {
            const int j = s.neighbours[k];
            const Body& b = bodies_[static_cast<std::size_t>(j)];
            Vector3 diff = Flat(newPos_[static_cast<std::size_t>(i)] - newPos_[static_cast<std::size_t>(j)]);
            const float rr = a.radius_ + b.radius;
            const float d2 = diff.sqrMagnitude();
            if (d2 > rr * rr) continue;
            float d = std::sqrt(d2);
            if (d < 1e-4f) {
                diff = i < j ? Vector3(1, 0, 0) : Vector3(-1, 0, 0);
                d = 1.0f;
            }
            const float weight = b.priority < a.avoidancePriority_ ? 1.0f : 0.5f;
            push[static_cast<std::size_t>(i)] += diff * ((rr - std::sqrt(d2)) / d * weight);
        }
    }

    for (int i = 0; i < n; ++i) {
        NavMeshAgent& a = *active_[static_cast<std::size_t>(i)];
        NavAgentState& s = *a.state_;
        if (s.onLink) {
            TraverseLink(a, dt);
            continue;
        }
        const Vector3 target = newPos_[static_cast<std::size_t>(i)] + push[static_cast<std::size_t>(i)] * kCollisionResolveFactor;
        if ((target - s.pos).sqrMagnitude() > 1e-10f) {
            float p[3];
            ToDt(target, p);
            const CorridorFront before(s.corridor);
            s.corridor.movePosition(p, q, &s.filter);
            if (!before.Same(s.corridor, NavAgentState::kMaxPath)) ++s.version;
            s.pos = FromDt(s.corridor.getPos());
        }
        const Vector3 flatVel = Flat(s.vel);
        if (a.updateRotation_ && flatVel.sqrMagnitude() > 0.01f) {
            Transform* t = a.transform();
            const Quaternion turned =
                Quaternion::RotateTowards(t->rotation(), Quaternion::LookRotation(flatVel), a.angularSpeed_ * dt);
            if (a.updatePosition_)
                a.WriteTransform(&turned);
            else
                t->SetRotation(turned);
        } else if (a.updatePosition_) {
            a.WriteTransform();
        }
    }
}

void NavCrowd::CollectNeighbours(int index) {
    NavMeshAgent& a = *active_[static_cast<std::size_t>(index)];
    NavAgentState& s = *a.state_;
    s.nneighbours = 0;
    if (a.avoidanceType_ == ObstacleAvoidanceType::NoObstacleAvoidance || s.onLink) return;
    const float range = a.radius_ * kQueryRangeInRadii;
    unsigned short ids[32];
    const int nids = QueryItems(s.pos.x - range, s.pos.z - range, s.pos.x + range, s.pos.z + range, ids, 32);
    float dists[NavAgentState::kMaxNeighbours];
    for (int k = 0; k < nids; ++k) {
        const int j = ids[k];
        if (j == index) continue;
        const Body& b = bodies_[static_cast<std::size_t>(j)];
        if (b.priority > a.avoidancePriority_ || b.onLink) continue;
        const Vector3 diff = b.pos - s.pos;
        if (std::fabs(diff.y) >= (a.height_ + b.height) * 0.5f) continue;
        const float d2 = Flat(diff).sqrMagnitude();
        if (d2 > range * range) continue;
        // Insertion by distance, nearest first.
        int at = s.nneighbours;
        while (at > 0 && dists[at - 1] > d2) --at;
        if (at >= NavAgentState::kMaxNeighbours) continue;
        const int last = std::min(s.nneighbours, NavAgentState::kMaxNeighbours - 1);
        for (int m = last; m > at; --m) {
            s.neighbours[m] = s.neighbours[m - 1];
            dists[m] = dists[m - 1];
        }
        s.neighbours[at] = j;
        dists[at] = d2;
        s.nneighbours = std::min(s.nneighbours + 1, NavAgentState::kMaxNeighbours);
    }
}

// Detour's grid hashes each covered cell to a chain of items, newest first, and a query walks its
// cells row by row, keeping each id the first time it is met, up to the limit. Its answer is the
// same when read from the covered cells sorted by row, column and falling id: each row of the
// query is then one run of that list.
namespace {
constexpr float kInvCell = 1.0f / kGridCellSize;  // as the grid computes it
constexpr int kCellLow = -32768, kCellHigh = 32767;  // the grid keeps its cells as shorts
std::uint64_t CellKey(int x, int y) {
    return static_cast<std::uint64_t>(y - kCellLow) << 32 | static_cast<std::uint64_t>(x - kCellLow) << 16;
}
}  // namespace

bool NavCrowd::FileCells(int n) {
    cellItems_.clear();
    cellItems_.reserve(static_cast<std::size_t>(gridCapacity_));
    seen_.assign(static_cast<std::size_t>(n), 0u);
    queryStamp_ = 0;
    for (int i = 0; i < n; ++i) {
        const Body& b = bodies_[static_cast<std::size_t>(i)];
        const float f[4] = {std::floor((b.pos.x - b.radius) * kInvCell), std::floor((b.pos.z - b.radius) * kInvCell),
                            std::floor((b.pos.x + b.radius) * kInvCell), std::floor((b.pos.z + b.radius) * kInvCell)};
        for (const float v : f)
            if (!(v >= static_cast<float>(kCellLow) && v <= static_cast<float>(kCellHigh))) return false;
        const int x0 = static_cast<int>(f[0]), y0 = static_cast<int>(f[1]), x1 = static_cast<int>(f[2]), y1 = static_cast<int>(f[3]);
        // The grid's pool would drop the last cells.
        if (static_cast<long long>(cellItems_.size()) + static_cast<long long>(x1 - x0 + 1) * (y1 - y0 + 1) > gridCapacity_)
            return false;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) cellItems_.push_back(CellKey(x, y) | static_cast<std::uint64_t>(0xFFFF - i));
    }
    std::sort(cellItems_.begin(), cellItems_.end());
    return true;
}

int NavCrowd::QueryItems(float minx, float miny, float maxx, float maxy, unsigned short* ids, int maxIds) {
    if (useGrid_) return grid_->queryItems(minx, miny, maxx, maxy, ids, maxIds);
    const int qx0 = std::max(static_cast<int>(std::floor(minx * kInvCell)), kCellLow);
    const int qy0 = std::max(static_cast<int>(std::floor(miny * kInvCell)), kCellLow);
    const int qx1 = std::min(static_cast<int>(std::floor(maxx * kInvCell)), kCellHigh);
    const int qy1 = std::min(static_cast<int>(std::floor(maxy * kInvCell)), kCellHigh);
    if (++queryStamp_ == 0) {
        std::fill(seen_.begin(), seen_.end(), 0u);
        queryStamp_ = 1;
    }
    int count = 0;
    auto from = cellItems_.begin();
    for (int y = qy0; y <= qy1; ++y) {
        const std::uint64_t end = CellKey(qx1, y) | 0xFFFF;
        from = std::lower_bound(from, cellItems_.end(), CellKey(qx0, y));
        for (; from != cellItems_.end() && *from <= end; ++from) {
            const int j = 0xFFFF - static_cast<int>(*from & 0xFFFF);
            unsigned& seen = seen_[static_cast<std::size_t>(j)];
            if (seen == queryStamp_) continue;
            if (count >= maxIds) return count;
            seen = queryStamp_;
            ids[count++] = static_cast<unsigned short>(j);
        }
    }
    return count;
}

// Along the corners to the last one, less the stopping distance.
float NavCrowd::LeftToLastCorner(const NavMeshAgent& a, int ncorners) {
    const NavAgentState& s = *a.state_;
    float left = Flat(FromDt(s.cornerVerts) - s.pos).magnitude();
    for (int i = 1; i < ncorners; ++i)
        left += Flat(FromDt(&s.cornerVerts[i * 3]) - FromDt(&s.cornerVerts[(i - 1) * 3])).magnitude();
    return left - a.stoppingDistance_;
}

// The steering reads the first corner, the next one (where the visibility shortcut aims) and the
// last one, for a link to take or an end to brake for. The search first stops one corner early.
// That is the whole answer when it reached the end; otherwise, when the corridor holds no link and
// the way to its last corner is already too long to brake on (the way to the end can only be
// longer), one corner more would change nothing the steering does. Else it finds them all.
int NavCrowd::FindSteeringCorners(NavMeshAgent& a, dtNavMeshQuery* q, float dt) {
    NavAgentState& s = *a.state_;
    if (!s.corridorMayHaveLink) {
        const int n = s.corridor.findCorners(s.cornerVerts, s.cornerFlags, s.cornerPolys, NavAgentState::kMaxCorners - 1, q,
                                             &s.filter);
        if (n >= 1 && (s.cornerFlags[n - 1] & DT_STRAIGHTPATH_END)) return n;
        if (n >= 2) {
            const float left = LeftToLastCorner(a, n);
            if (left > 1e-3f && std::sqrt(2.0f * a.acceleration_ * left) >= a.speed_ && left / dt >= a.speed_) return n;
        }
    }
    return s.corridor.findCorners(s.cornerVerts, s.cornerFlags, s.cornerPolys, NavAgentState::kMaxCorners, q, &s.filter);
}

void NavCrowd::Steer(NavigationWorld& world, NavMeshAgent& a, float dt) {
    NavAgentState& s = *a.state_;
    dtNavMeshQuery* q = world.query();
    s.desiredVel = Vector3::zero();
    s.ncorners = 0;
    if (s.onLink || !s.hasPath) return;
    NavAgentState::CornerSearch search;
    std::memcpy(search.pos, s.corridor.getPos(), sizeof search.pos);
    std::memcpy(search.target, s.corridor.getTarget(), sizeof search.target);
    search.version = s.version;
    search.pathCount = s.corridor.getPathCount();
    search.first = s.corridor.getFirstPoly();
    search.last = s.corridor.getLastPoly();
    search.epoch = world.meshEpoch();
    search.include = s.filter.getIncludeFlags();
    search.exclude = s.filter.getExcludeFlags();
    search.speed = a.speed_;
    search.acceleration = a.acceleration_;
    search.stoppingDistance = a.stoppingDistance_;
    search.radius = a.radius_;
    search.dt = dt;
    search.mayHaveLink = s.corridorMayHaveLink;
    const bool again = search.SameAs(s.cornerSearch);
    s.ncorners = again ? s.cornerSearch.found : FindSteeringCorners(a, q, dt);
    search.found = s.ncorners;
    s.cornerSearch = search;
    if (s.ncorners == 0) return;
    // A shortcut replaces the polygons before the furthest one of the corridor the ray crossed; the
    // ray starts in the first, so a corridor of one polygon stays as it is.
    if (!again && s.corridor.getPathCount() > 1) {
        const CorridorFront before(s.corridor);
        s.corridor.optimizePathVisibility(&s.cornerVerts[std::min(1, s.ncorners - 1) * 3], a.radius_ * kOptimizeRangeInRadii,
                                          q, &s.filter);
        if (!before.Same(s.corridor, NavAgentState::kMaxPath)) ++s.version;
    }
    const int last = s.ncorners - 1;
    const Vector3 lastCorner = FromDt(&s.cornerVerts[last * 3]);
    if (a.isStopped_) return;

    // The link's start is found among the corners, or, when the agent already stands on it (Detour
    // then drops the corner's link flag), as the next polygon of the corridor.
    dtPolyRef linkRef = 0;
    const float trigger = a.radius_ * kLinkTriggerInRadii;
    if (s.cornerFlags[last] & DT_STRAIGHTPATH_OFFMESH_CONNECTION && Flat(lastCorner - s.pos).magnitude() < trigger) {
        linkRef = s.cornerPolys[last];
    } else if (s.corridorMayHaveLink && s.corridor.getPathCount() >= 2 &&
               world.navMesh()->getOffMeshConnectionByRef(s.corridor.getPath()[1])) {
        float start[3], end[3];
        if (dtStatusSucceed(world.navMesh()->getOffMeshConnectionPolyEndPoints(s.corridor.getPath()[0], s.corridor.getPath()[1],
                                                                                start, end)) &&
            Flat(FromDt(start) - s.pos).magnitude() < trigger)
            linkRef = s.corridor.getPath()[1];
    }
    if (linkRef) {
        dtPolyRef refs[2];
        float start[3], end[3];
        if (s.corridor.moveOverOffmeshConnection(linkRef, refs, start, end, q)) {
            ++s.version;
            s.onLink = true;
            s.link.valid = true;
            s.link.startPos = FromDt(start);
            s.link.endPos = FromDt(end);
            const dtOffMeshConnection* con = world.navMesh()->getOffMeshConnectionByRef(refs[1]);
            s.link.offMeshLink = con ? world.LinkByUserId(con->userId) : nullptr;
            s.linkFrom = s.pos;
            s.linkT = 0.0f;
            s.vel = s.desiredVel = s.newVel = Vector3::zero();
            s.ncorners = 0;
            s.nneighbours = 0;
            return;
        }
    }

    Vector3 dir = Flat(FromDt(s.cornerVerts) - s.pos).normalized();
    float speed = a.speed_;
    if (s.cornerFlags[last] & DT_STRAIGHTPATH_END) {
        const float left = LeftToLastCorner(a, s.ncorners);
        if (left <= 1e-3f) return;
        // Brakes so as to stop at the stopping distance, and never steps past it.
        speed = std::min({speed, std::sqrt(2.0f * a.acceleration_ * left), left / dt});
    }
    s.desiredVel = dir * speed;
}

void NavCrowd::Avoid(NavigationWorld& world, NavMeshAgent& a) {
    NavAgentState& s = *a.state_;
    s.newVel = s.desiredVel;
    if (s.onLink || s.nneighbours == 0 || a.avoidanceType_ == ObstacleAvoidanceType::NoObstacleAvoidance) return;
    if (s.desiredVel.sqrMagnitude() < 1e-6f && s.vel.sqrMagnitude() < 1e-6f) return;
    dtNavMeshQuery* q = world.query();
    const float range = a.radius_ * kQueryRangeInRadii;
    float pos[3];
    ToDt(s.pos, pos);
    // The walls are gathered again after a quarter of the range walked, or once their polygons are
    // gone; found valid once, they stay valid until the mesh changes.
    bool gather = dtVdist2DSqr(pos, s.boundary.getCenter()) > (range * 0.25f) * (range * 0.25f);
    if (!gather && s.boundaryValidAt != world.meshEpoch()) {
        gather = !s.boundary.isValid(q, &s.filter);
        if (!gather) s.boundaryValidAt = world.meshEpoch();
    }
    if (gather) {
        s.boundary.update(s.corridor.getFirstPoly(), pos, range, q, &s.filter);
        s.boundaryValidAt = 0;
    }

    avoidance_->reset();
    for (int k = 0; k < s.nneighbours; ++k) {
        const Body& b = bodies_[static_cast<std::size_t>(s.neighbours[k])];
        float bp[3], bv[3], bd[3];
        ToDt(b.pos, bp);
        ToDt(b.vel, bv);
        ToDt(b.desiredVel, bd);
        avoidance_->addCircle(bp, b.radius, bv, bd);
    }
    // Samples are velocities no faster than the speed, tested over one second: a wall further away
    // than that (with room for rounding) is never hit by one and is left out.
    const float reach = (a.speed_ + 0.001f) * 1.01f + 0.01f;
    for (int k = 0; k < s.boundary.getSegmentCount(); ++k) {
        const float* seg = s.boundary.getSegment(k);
        if (dtTriArea2D(pos, seg, seg + 3) < 0.0f) continue;  // facing away
        float along = 0.0f;
        if (dtDistancePtSegSqr2D(pos, seg, seg + 3, along) > reach * reach) continue;
        avoidance_->addSegment(seg, seg + 3);
    }
    float vel[3], dvel[3], nvel[3];
    ToDt(s.vel, vel);
    ToDt(s.desiredVel, dvel);
    const dtObstacleAvoidanceParams params = AvoidanceParams(a.avoidanceType_);
    avoidance_->sampleVelocityAdaptive(pos, a.radius_, a.speed_, vel, dvel, nvel, &params);
    s.newVel = FromDt(nvel);
}

void NavCrowd::TraverseLink(NavMeshAgent& a, float dt) {
    NavAgentState& s = *a.state_;
    if (!a.autoTraverseOffMeshLink_ || a.isStopped_) return;
    const float len = Vector3::Distance(s.linkFrom, s.link.endPos);
    s.linkT += len > 1e-3f ? a.speed_ * dt / len : 1.0f;
    if (s.linkT >= 1.0f) {
        a.CompleteOffMeshLink();
        return;
    }
    s.pos = Vector3::Lerp(s.linkFrom, s.link.endPos, s.linkT);
    if (a.updatePosition_) a.WriteTransform();
}

}  // namespace engine
