/*
 * Forwards the static navigation calls to the NavigationWorld subsystem of the current
 * Application. Without an application the calls that return a value answer false and Clear does
 * nothing, so callers need no check of their own.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/core/Application.h"
#include "engine/navigation/NavigationWorld.h"

namespace engine {

namespace {
// Looked up anew on each call and not kept, so no pointer here can outlive the Application it came
// from.
NavigationWorld* World() {
    Application* app = Application::Current();
    return app ? &app->GetSubsystem<NavigationWorld>() : nullptr;
}
}  // namespace

bool NavMesh::Build(const NavMeshBuildSettings& settings, std::span<const NavMeshBuildSource> extraSources) {
    NavigationWorld* w = World();
    return w && w->Build(settings, extraSources);
}

void NavMesh::Clear() {
    if (NavigationWorld* w = World()) w->Clear();
}

bool NavMesh::isBuilt() {
    NavigationWorld* w = World();
    return w && w->isBuilt();
}

bool NavMesh::lastBuildUsedCache() {
    NavigationWorld* w = World();
    return w && w->lastBuildUsedCache();
}

bool NavMesh::SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask) {
    // Reset before the world is looked up, so a false answer without an application still leaves a
    // default hit, not the previous one.
    hit = NavMeshHit{};
    NavigationWorld* w = World();
    return w && w->SamplePosition(sourcePosition, hit, maxDistance, areaMask);
}

bool NavMesh::CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition, int areaMask,
                            NavMeshPath& path) {
    path.ClearCorners();
    NavigationWorld* w = World();
    return w && w->CalculatePath(sourcePosition, targetPosition, areaMask, path);
}

}  // namespace engine
