/*
 * Keeps one agent's place on the mesh and its planned path, and writes the result to its
 * transform. Place snaps the agent to a mesh polygon and must have succeeded before Plan can
 * search a corridor from there; SetDestination goes through Plan, Warp through Place. All of them
 * work on the shared state object, whose version counter tells remainingDistance when its stored
 * measurement is out of date. Queries such as velocity() and hasPath() check live() first and fall
 * back to plain defaults.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavAgentState.h"
#include "engine/navigation/NavigationWorld.h"

namespace engine {

namespace {
constexpr int kMaxStraightPath = 64;
// How long a corridor serves requests for the same end polygon before the way is searched again
// (a moving target may open a shorter way around an obstacle).
constexpr float kKeepCorridorFor = 0.5f;
}

NavMeshAgent::NavMeshAgent() : state_(std::make_unique<NavAgentState>()) {}
NavMeshAgent::~NavMeshAgent() = default;

NavigationWorld* NavMeshAgent::World() const {
    // The world the agent is registered with comes first, so OnDisable leaves that one even when
    // another Application has become current.
    if (state_->registered && state_->world) return state_->world;
    Application* app = Application::Current();
    return app ? app->FindSubsystem<NavigationWorld>() : nullptr;
}

void NavMeshAgent::OnEnable() {
    if (Application* app = Application::Current()) app->GetSubsystem<NavigationWorld>().AddAgent(this);
}

void NavMeshAgent::OnDisable() {
    if (NavigationWorld* w = World()) w->RemoveAgent(this);
}

bool NavMeshAgent::live() const {
    if (!isActiveAndEnabled() || !state_->registered || !state_->onMesh) return false;
    const NavigationWorld* w = World();
    return w && w->navMesh();
}

bool NavMeshAgent::isOnNavMesh() const { return live(); }

bool NavMeshAgent::Place(NavigationWorld& w, const Vector3& simPosition, bool keepPath) {
    NavAgentState& s = *state_;
    ++s.version;
    s.onLink = false;
    s.link = {};
    // Half extents of the search box, at least 1 each way so that small agents still find the
    // mesh. The default radius 0.5 and height 2 give (1, 2, 1); radius 0.2 would give 0.4 and is
    // raised to 1.
    const float horizontal = std::max(radius_ * 2.0f, 1.0f);
    const Vector3 extents(horizontal, std::max(height_, 1.0f), horizontal);
    std::uint32_t ref = 0;
    Vector3 nearest;
    if (!w.FindNearest(simPosition, extents, s.filter, ref, nearest)) {
        ClearPath();
        s.onMesh = false;
        s.vel = s.desiredVel = s.newVel = Vector3::zero();
        s.lastWritten = transform()->position();
        return false;
    }
    s.pos = nearest;
    float p[3];
    ToDt(nearest, p);
    // The corridor starts again as the single polygon under the agent. With searchEnd at 0, which
    // is no valid polygon, Plan cannot take its shortcut and has to search.
    s.corridor.reset(ref, p);
    s.corridorMayHaveLink = false;
    s.searchEnd = 0;
    s.boundary.reset();
    s.boundaryValidAt = 0;
    s.onMesh = true;
    s.loggedOffMesh = false;
    // Plan refuses while onMesh is false and starts from the corridor's first polygon, so both are
    // set before this. If it fails, the path is gone but the placement still counts and the result
    // stays true.
    if (keepPath && s.hasPath)
        Plan(w, s.destination);
    else
        s.hasPath = s.partial = false;
    if (updatePosition_)
        WriteTransform();
    else
        s.lastWritten = transform()->position();
    return true;
}

bool NavMeshAgent::Plan(NavigationWorld& w, const Vector3& target) {
    NavAgentState& s = *state_;
    dtNavMeshQuery* q = w.query();
    std::uint32_t endRef = 0;
    Vector3 end;
    if (!q || !s.onMesh || !w.FindNearest(target, NavMesh::PathQueryExtents(), s.filter, endRef, end)) {
        // A failed request also drops the path being walked; the agent does not carry on to its
        // old destination.
        ++s.version;
        ClearPath();
        return false;
    }
    float e[3];
    ToDt(end, e);
    const dtPathCorridor& c = s.corridor;
    // A request for the end polygon the corridor was searched for, soon after, on the same mesh: the
    // corridor walked since still leads there, so only its target moves. (Placing the agent forgets
    // the search, and a mesh change outdates it, so replanning always searches.)
    if (s.hasPath && !s.onLink && s.searchEnd == endRef && c.getLastPoly() == s.searchLast &&
        s.searchEpoch == w.meshEpoch() && Time::time() - s.searchTime < kKeepCorridorFor &&
        c.getPathCount() < NavAgentState::kMaxPath - 1) {
        float goal[3] = {e[0], e[1], e[2]};
        // A partial corridor ends short of the requested polygon, so the target is held to the
        // point of its last polygon closest to the request.
        if (s.partial) q->closestPointOnPoly(s.searchLast, e, goal, nullptr);
        if (goal[0] != c.getTarget()[0] || goal[1] != c.getTarget()[1] || goal[2] != c.getTarget()[2]) {
            // Copied out first because setCorridor writes into the same buffer that getPath points
            // to.
            dtPolyRef path[NavAgentState::kMaxPath];
            const int npath = c.getPathCount();
            std::copy(c.getPath(), c.getPath() + npath, path);
            s.corridor.setCorridor(goal, path, npath);
        }
        ++s.version;  // measured afresh, as after a search
        s.hasDestination = true;
        s.destination = end;
        // searchTime is left alone, so a target moved every frame within one polygon still gets a
        // new search: requests up to 0.5 s after the last search reuse the corridor, one at 0.6 s
        // does not.
        return true;
    }
    ++s.version;
    dtPolyRef path[NavAgentState::kMaxPath];
    int npath = 0;
    // The corridor holds one polygon fewer than its size (a full path would overrun it).
    q->findPath(c.getFirstPoly(), endRef, c.getPos(), e, &s.filter, path, &npath, NavAgentState::kMaxPath - 1);
    if (npath == 0) {
        ClearPath();
        return false;
    }
    // When the end cannot be reached, findPath returns the way to the polygon it found nearest to
    // it, so a different last polygon marks a partial path.
    s.partial = path[npath - 1] != endRef;
    float goal[3] = {e[0], e[1], e[2]};
    if (s.partial) q->closestPointOnPoly(path[npath - 1], e, goal, nullptr);
    s.corridor.setCorridor(goal, path, npath);
    s.corridorMayHaveLink = false;
    for (int i = 0; i < npath && !s.corridorMayHaveLink; ++i)
        s.corridorMayHaveLink = w.navMesh()->getOffMeshConnectionByRef(path[i]) != nullptr;
    // These four values are what the shortcut above compares. The last polygon is kept apart from
    // the requested one because they differ on a partial path.
    s.searchEnd = endRef;
    s.searchLast = path[npath - 1];
    s.searchEpoch = w.meshEpoch();
    s.searchTime = Time::time();
    s.hasPath = true;
    s.hasDestination = true;
    s.destination = end;
    return true;
}

// Forgets the way but not the destination: hasDestination is untouched, so destination() keeps
// answering the last one set. The velocity is left alone too, and the corridor shrinks to the
// polygon it starts in.
void NavMeshAgent::ClearPath() {
    NavAgentState& s = *state_;
    ++s.version;
    s.hasPath = s.partial = false;
    s.ncorners = 0;
    // While on a link the corridor already stands at the link's end.
    if (s.corridor.getFirstPoly()) s.corridor.reset(s.corridor.getFirstPoly(), s.corridor.getPos());
    s.corridorMayHaveLink = false;
    s.searchEnd = 0;
}

namespace {
bool Exactly(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool Exactly(const Quaternion& a, const Quaternion& b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }
}  // namespace

void NavMeshAgent::WriteTransform(const Quaternion* rotation) {
    Transform* t = transform();
    const Vector3 p = state_->pos + Vector3(0, baseOffset_, 0);
    if (!rotation) {
        t->SetPosition(p);
    } else {
        // One change for both when both move (the transform then walks its children once); a
        // value equal to the one it holds is left as it is, as by the single setters.
        const Transform* parent = t->parent();
        // Both values are taken to the parent's space because they are compared with the local
        // ones the transform holds. The combined setter runs only when both differ; otherwise the
        // single setters decide for themselves.
        const Vector3 local = parent ? parent->InverseTransformPoint(p) : p;
        Quaternion localRotation = parent ? Quaternion::Inverse(parent->rotation()) * *rotation : *rotation;
        localRotation.Normalize();
        if (!Exactly(local, t->localPosition()) && !Exactly(localRotation, t->localRotation())) {
            t->SetPositionAndRotation(p, *rotation);
        } else {
            t->SetPosition(p);
            t->SetRotation(*rotation);
        }
    }
    // Read back instead of storing p: under a parent the trip through local space can change the
    // last bits, and that difference must not pass for a move by code.
    state_->lastWritten = t->position();
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    NavigationWorld* w = World();
    if (!live() || !w) {
        // Warns once per spell off the mesh, however often a script retries; Place clears the flag
        // when the agent is put on the mesh.
        if (!state_->loggedOffMesh) {
            state_->loggedOffMesh = true;
            EngineLog::Warningf("SetDestination can only be called on an active agent that has been placed on a NavMesh ({})",
                                gameObject() ? gameObject()->name() : std::string());
        }
        return false;
    }
    return Plan(*w, target);
}

Vector3 NavMeshAgent::destination() const {
    if (state_->hasDestination) return state_->destination;
    return live() ? state_->pos : transform()->position();
}

void NavMeshAgent::ResetPath() {
    if (state_->registered) ClearPath();
}

bool NavMeshAgent::hasPath() const { return live() && state_->hasPath; }

// The distance is split so that it can be asked for often. The tail from the first corner to the
// end is measured once per version, and only the leg to that corner on each call. With a corner 4
// away and the end 3 beyond it, the answer is 4 + 3 = 7, and after walking 1 it is 3 + 3 = 6.
// Whatever changes the corners ahead must therefore raise version, or the tail goes stale.
float NavMeshAgent::remainingDistance() const {
    if (!hasPath()) return 0.0f;
    NavAgentState& s = *state_;
    if (s.remainingVersion != s.version) {
        s.remainingVersion = s.version;
        const dtPathCorridor& c = s.corridor;
        float straight[kMaxStraightPath * 3];
        int n = 0;
        const dtStatus st = World()->query()->findStraightPath(c.getPos(), c.getTarget(), c.getPath(), c.getPathCount(),
                                                               straight, nullptr, nullptr, &n, kMaxStraightPath);
        // A path that fills the 64-point buffer may have been cut short, so its length counts as
        // unknown and the answer is infinity.
        s.remainingFound = !dtStatusFailed(st) && !dtStatusDetail(st, DT_BUFFER_TOO_SMALL);
        // Point 0 is the corridor position itself, so the first corner is point 1 and the tail
        // begins with the step from point 1 to point 2.
        s.remainingHasCorner = n >= 2;
        s.remainingCorner = n >= 2 ? FromDt(&straight[3]) : Vector3::zero();
        s.remainingTail = 0.0f;
        for (int i = 2; i < n; ++i)
            s.remainingTail += Vector3::Distance(FromDt(&straight[(i - 1) * 3]), FromDt(&straight[i * 3]));
    }
    if (!s.remainingFound) return Mathf::Infinity;
    // On a link the corridor already stands at the far end, so the part still to cross is added
    // from the agent's own position.
    float total = s.onLink ? Vector3::Distance(s.pos, s.link.endPos) : 0.0f;
    if (s.remainingHasCorner) total += Vector3::Distance(FromDt(s.corridor.getPos()), s.remainingCorner) + s.remainingTail;
    return total;
}

Vector3 NavMeshAgent::velocity() const { return live() ? state_->vel : Vector3::zero(); }

Vector3 NavMeshAgent::nextPosition() const {
    return live() ? state_->pos + Vector3(0, baseOffset_, 0) : transform()->position();
}

bool NavMeshAgent::isOnOffMeshLink() const { return live() && state_->onLink; }

OffMeshLinkData NavMeshAgent::currentOffMeshLinkData() const { return isOnOffMeshLink() ? state_->link : OffMeshLinkData{}; }

void NavMeshAgent::CompleteOffMeshLink() {
    if (!isOnOffMeshLink()) return;
    NavAgentState& s = *state_;
    ++s.version;
    s.onLink = false;
    s.link = {};
    // The corridor was moved to the link's end when the link was entered, so taking its position
    // finishes the crossing, and hasPath stays as it was. The boundary gathered around the old
    // place no longer applies.
    s.pos = FromDt(s.corridor.getPos());
    s.vel = s.desiredVel = s.newVel = Vector3::zero();
    s.boundary.reset();
    s.boundaryValidAt = 0;
    if (updatePosition_) WriteTransform();
}

void NavMeshAgent::SetUpdatePosition(bool on) {
    // Handing the transform back must not look like a move by code.
    if (on && !updatePosition_) state_->lastWritten = transform()->position();
    updatePosition_ = on;
}

bool NavMeshAgent::Warp(const Vector3& position) {
    NavigationWorld* w = World();
    if (!isActiveAndEnabled() || !state_->registered || !w || !w->navMesh()) return false;
    // Takes off the offset that nextPosition() and WriteTransform add, since the search works with
    // points on the mesh.
    const Vector3 sim = position - Vector3(0, baseOffset_, 0);
    std::uint32_t ref = 0;
    Vector3 nearest;
    const float horizontal = std::max(radius_ * 2.0f, 1.0f);
    // Tried before anything is changed, so a warp to a place without mesh leaves path and velocity
    // as they were. The box has to match the one in Place, which repeats this search.
    if (!w->FindNearest(sim, Vector3(horizontal, std::max(height_, 1.0f), horizontal), state_->filter, ref, nearest)) return false;
    ClearPath();
    // Place zeroes the velocity only when it fails, so it is done here for the successful case.
    state_->vel = state_->desiredVel = state_->newVel = Vector3::zero();
    const bool placed = Place(*w, sim, false);
    // Warp always hands the transform over, also while the script owns it.
    if (placed && !updatePosition_) transform()->SetPosition(state_->pos + Vector3(0, baseOffset_, 0));
    return placed;
}

void NavMeshAgent::SetAvoidancePriority(int p) { avoidancePriority_ = std::clamp(p, 0, 99); }

void NavMeshAgent::SetAreaMask(int mask) {
    areaMask_ = mask;
    NavigationWorld::FilterForMask(mask, state_->filter);
    state_->boundaryValidAt = state_->firstValidAt = 0;
    // Makes the next Plan search with the new filter instead of reusing a corridor found under the
    // old mask. The path being walked is not replanned here.
    state_->searchEnd = 0;
}

}  // namespace engine
