#pragma once
#include <limits>
#include <span>

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// Queries and settings of the current Application's physics world. Queries see the colliders where
// the world last placed them (at the last fixed step, or the last Move of a controller). Without a
// world they find nothing. A ray that starts inside a collider does not report that collider.
class Physics {
public:
    static constexpr int kIgnoreRaycastLayer = 1 << 2;
    static constexpr int kDefaultRaycastLayers = ~kIgnoreRaycastLayer;
    static constexpr int kAllLayers = ~0;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static Vector3 gravity();  // (0, -9.81, 0) by default
    static void SetGravity(const Vector3& g);
    // Whether queries with QueryTriggerInteraction::UseGlobal report triggers (default true).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool on);
    // The layer collision matrix: bodies, controllers and triggers of ignored layer pairs pass through
    // each other. Queries use masks instead.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // The nearest hit along the ray. A zero direction or a maximum distance <= 0 finds nothing.
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    // Every collider along the ray, one hit each, nearest first, as many as `results` holds.
    // Returns the number written.
    static int RaycastAll(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                          float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                          QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static int RaycastAll(const Ray& ray, std::span<RaycastHit> results, float maxDistance = kInfinity,
                          int layerMask = kDefaultRaycastLayers,
                          QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance = kInfinity,
                               int layerMask = kDefaultRaycastLayers,
                               QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal) {
        return RaycastAll(ray, results, maxDistance, layerMask, qti);
    }
    // The nearest collider a sphere meets when swept along the direction; colliders it already
    // overlaps at the origin are skipped.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                           QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    // Colliders touching or inside the sphere, nearest first (ties by instance id), as many as
    // `results` holds. Returns the number written; its scratch buffers are reused (no allocation once warm).
    static int OverlapSphere(const Vector3& center, float radius, std::span<Collider*> results,
                             int layerMask = kAllLayers,
                             QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static int OverlapSphereNonAlloc(const Vector3& center, float radius, std::span<Collider*> results,
                                     int layerMask = kAllLayers,
                                     QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal) {
        return OverlapSphere(center, radius, results, layerMask, qti);
    }
    static bool CheckSphere(const Vector3& center, float radius, int layerMask = kDefaultRaycastLayers,
                            QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
};

}  // namespace engine
