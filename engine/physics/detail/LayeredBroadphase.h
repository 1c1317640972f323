#pragma once
// The world's broadphase: Bullet's two-tree scheme (a tree of moving boxes, one of boxes that have
// rested two steps) kept once per kind of proxy, so that a proxy that moves looks only in the trees
// of kinds it can ever be paired with.
#include <btBulletCollisionCommon.h>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::detail {

class LayeredBroadphase : public btBroadphaseInterface {
public:
    // What a proxy is, as the pair filter sees it. `Other` (an object the world did not make) may
    // meet anything.
    enum Kind : int {
        kStatic,         // solid collider of no body
        kMovingBody,     // a simulated body's compound
        kMovedBody,      // a kinematic body's compound
        kAttached,       // solid collider riding a body
        kStaticTrigger,  // trigger of no body
        kBodyTrigger,    // trigger riding a body
        kController,     // character controller capsule
        kOther,
        kKinds
    };
    // Layers 0..31, and one slot for a layer outside them (it meets every layer).
    static constexpr int kLayerSlots = 33;
    static constexpr int kParts = kLayerSlots * kKinds;

    struct Proxy : btBroadphaseProxy {
        Proxy(const btVector3& lo, const btVector3& hi, void* user, int group, int mask)
            : btBroadphaseProxy(lo, hi, user, group, mask) {}
        btDbvtNode* leaf = nullptr;
        Proxy* links[2] = {nullptr, nullptr};
        int stage = 0;
        int part = 0;
        // The collider's collision pass its pose was last set for, kept here too: the near
        // callback answers a still trigger pair from the pair's two proxies alone.
        std::uint64_t movedAt = 0;
        int kind() const { return part % kKinds; }
    };
    static constexpr bool IsColliderKind(int k) {
        return k == kStatic || k == kAttached || k == kStaticTrigger || k == kBodyTrigger || k == kController;
    }
    static constexpr bool IsTriggerKind(int k) { return k == kStaticTrigger || k == kBodyTrigger; }

    // `layerRows`: the world's layer matrix (row a, bit b: layers a and b meet), read live.
    explicit LayeredBroadphase(const std::uint32_t* layerRows);
    ~LayeredBroadphase() override;
    LayeredBroadphase(const LayeredBroadphase&) = delete;
    LayeredBroadphase& operator=(const LayeredBroadphase&) = delete;

    // A row of the layer matrix changed: which kinds meet is worked out again.
    void LayersChanged() { meetsStale_ = true; }

    // Queries whose filter takes only some layers and some groups (kGroup... bits) skip the trees
    // holding none of them; ScopedQuery sets it for one query.
    void SetQueryScope(std::uint32_t layers, int groups) {
        queryLayers_ = layers;
        queryGroups_ = groups;
    }
    struct ScopedQuery {
        ScopedQuery(LayeredBroadphase& b, std::uint32_t layers, int groups) : bp(b) { bp.SetQueryScope(layers, groups); }
        ~ScopedQuery() { bp.SetQueryScope(~0u, ~0); }
        ScopedQuery(const ScopedQuery&) = delete;
        ScopedQuery& operator=(const ScopedQuery&) = delete;
        LayeredBroadphase& bp;
    };

    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* userPtr,
                                   int group, int mask, btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
    void getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const override;
    // setAabb with the box the proxy holds.
    void Touch(btBroadphaseProxy* proxy);
    void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& rayCallback,
                 const btVector3& aabbMin = btVector3(0, 0, 0), const btVector3& aabbMax = btVector3(0, 0, 0)) override;
    void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) override;
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    btOverlappingPairCache* getOverlappingPairCache() override { return &pairs_; }
    const btOverlappingPairCache* getOverlappingPairCache() const override { return &pairs_; }
    void getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const override;
    void resetPool(btDispatcher* dispatcher) override;
    void printStats() override {}

    int leaves() const;

private:
    enum { kMoving = 0, kRested = 1, kStages = 2 };
    struct Part {
        btDbvt sets[2];  // kMoving, kRested
        int restedLeft = 0;
        bool used = false;
    };
    struct Collider;

    bool Meets(int partA, int partB) const;
    const std::vector<std::uint16_t>& MeetsOf(int part);
    void RebuildMeets();
    void CollideMoved(Proxy* p);
    bool Queried(int part) const;

    btHashedOverlappingPairCache pairs_;
    const std::uint32_t* layerRows_;
    std::unique_ptr<Part[]> parts_;
    std::vector<std::uint16_t> used_;                     // parts in use, in order of first use
    std::vector<std::vector<std::uint16_t>> meets_;       // per part: the used parts it can meet
    bool meetsStale_ = true;
    btDbvt scratch_;  // its stack serves every tree-against-tree walk
    btAlignedObjectArray<const btDbvtNode*> rayStack_;
    Proxy* stageRoots_[kStages + 1] = {};
    int stageCurrent_ = 0;
    int uniqueIds_ = 0;
    int newPairs_ = 1;
    int cleanupAt_ = 0;
    bool needCleanup_ = true;
    std::uint32_t queryLayers_ = ~0u;
    int queryGroups_ = ~0;
};

}  // namespace engine::detail
