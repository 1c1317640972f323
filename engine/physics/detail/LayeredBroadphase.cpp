/*
 * Finds the pairs of boxes that may touch, and answers ray and box queries, with objects split
 * into parts by layer and kind. Each part has a tree for moving boxes and one for rested boxes,
 * and a walk visits only the parts that can meet its own. A proxy enters a moving tree in
 * createProxy, is kept there by setAabb or Touch, and is put to rest by calculateOverlappingPairs,
 * which also drops parted pairs. The stage of a proxy names both its list and its tree: kStages
 * means rested, a lower value moving.
 */
#include "engine/physics/detail/LayeredBroadphase.h"

#include <new>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/Proxies.h"

// The tree handling (boxes widened while they move, boxes at rest two steps moved to a tree of their
// own, a share of the pairs checked for parted boxes each step) follows Bullet's btDbvtBroadphase.

namespace engine::detail {

namespace {

// Inserts at the head of the list; links[0] is the previous item and links[1] the next.
template <typename T>
void ListAppend(T* item, T*& list) {
    item->links[0] = nullptr;
    item->links[1] = list;
    if (list) list->links[0] = item;
    list = item;
}

// An item without a predecessor is taken for the head, so the caller must pass the list the item
// is really in. The item's own links are left as they were.
template <typename T>
void ListRemove(T* item, T*& list) {
    if (item->links[0])
        item->links[0]->links[1] = item->links[1];
    else
        list = item->links[1];
    if (item->links[1]) item->links[1]->links[0] = item->links[0];
}

// The last slot holds what has no layer of 0 to 31; it meets, and is queried with, every layer.
constexpr int kAnyLayer = LayeredBroadphase::kLayerSlots - 1;
// Share of the pairs checked for parted boxes each step, in percent (Bullet's figure).
constexpr int kCleanupPercent = 10;

int GroupOf(int kind) {
    switch (kind) {
        case LayeredBroadphase::kStatic: return kGroupStatic;
        case LayeredBroadphase::kMovingBody:
        case LayeredBroadphase::kMovedBody: return kGroupBody;
        case LayeredBroadphase::kAttached: return kGroupAttached;
        case LayeredBroadphase::kStaticTrigger: return kGroupStaticTrigger;
        case LayeredBroadphase::kBodyTrigger: return kGroupBodyTrigger;
        case LayeredBroadphase::kController: return kGroupController;
        default: return 0;
    }
}

bool IsTrigger(int kind) { return LayeredBroadphase::IsTriggerKind(kind); }

// The kinds the pair filter can ever let meet: the groups' masks, and a pair of solids needs a
// simulated body.
bool KindsMeet(int a, int b) {
    if (a == LayeredBroadphase::kOther || b == LayeredBroadphase::kOther) return true;
    const int ga = GroupOf(a), gb = GroupOf(b);
    // Both masks must accept the other group.
    if (!(ga & MaskOf(gb)) || !(gb & MaskOf(ga))) return false;
    if (IsTrigger(a) || IsTrigger(b)) return true;
    return a == LayeredBroadphase::kMovingBody || b == LayeredBroadphase::kMovingBody;
}

// Sorts an object by its proxy, group and mask. Where these do not fit together the answer is
// kOther, which no kind test rules out, so an unusual object costs extra walks but is not missed.
// The user pointer must be a btCollisionObject.
int KindOf(const void* user, int group, int mask) {
    const ProxyBase* p = ProxyOf(static_cast<const btCollisionObject*>(user));
    if (!p || mask != MaskOf(group)) return LayeredBroadphase::kOther;
    if (p->kind == ProxyBase::Kind::Body) {
        if (group != kGroupBody) return LayeredBroadphase::kOther;
        const Rigidbody* rb = static_cast<const BodyProxy*>(p)->rb;
        return rb && !rb->isKinematic() ? LayeredBroadphase::kMovingBody : LayeredBroadphase::kMovedBody;
    }
    const auto* c = static_cast<const ColliderProxy*>(p);
    int kind = LayeredBroadphase::kOther;
    switch (group) {
        case kGroupStatic: kind = LayeredBroadphase::kStatic; break;
        case kGroupAttached: kind = LayeredBroadphase::kAttached; break;
        case kGroupStaticTrigger: kind = LayeredBroadphase::kStaticTrigger; break;
        case kGroupBodyTrigger: kind = LayeredBroadphase::kBodyTrigger; break;
        case kGroupController: kind = LayeredBroadphase::kController; break;
        default: return LayeredBroadphase::kOther;
    }
    // The group and the collider's trigger flag have to agree, or the part would be skipped by the
    // wrong rules.
    return IsTrigger(kind) == c->trigger ? kind : LayeredBroadphase::kOther;
}

int LayerSlotOf(const void* user) {
    const ProxyBase* p = ProxyOf(static_cast<const btCollisionObject*>(user));
    if (!p || p->layer < 0 || p->layer > 31) return kAnyLayer;
    return p->layer;
}

}  // namespace

// Adds the pairs a walk finds to the cache (the pair filter decides there).
struct LayeredBroadphase::Collider : btDbvt::ICollide {
    LayeredBroadphase& bp;
    Proxy* proxy = nullptr;
    explicit Collider(LayeredBroadphase& b) : bp(b) {}
    void Process(const btDbvtNode* na, const btDbvtNode* nb) override {
        // A new or moved leaf is already in its tree when the walk starts, so it can find itself.
        if (na == nb) return;
        bp.pairs_.addOverlappingPair(static_cast<Proxy*>(na->data), static_cast<Proxy*>(nb->data));
        // Counts each find, even one the cache already has or the filter refuses; it only sets how
        // many pairs the next cleanup checks.
        ++bp.newPairs_;
    }
    void Process(const btDbvtNode* n) override { Process(n, proxy->leaf); }
};

LayeredBroadphase::LayeredBroadphase(const std::uint32_t* layerRows)
    : layerRows_(layerRows), parts_(new Part[kParts]), meets_(kParts) {}

LayeredBroadphase::~LayeredBroadphase() = default;

// A part number is layer slot * kKinds + kind, undone here by division and remainder. A bit in
// either layer's row is enough, so the answer is the same with the parts swapped.
bool LayeredBroadphase::Meets(int partA, int partB) const {
    const int la = partA / kKinds, lb = partB / kKinds;
    if (!KindsMeet(partA % kKinds, partB % kKinds)) return false;
    if (la == kAnyLayer || lb == kAnyLayer) return true;
    return ((layerRows_[la] >> lb) & 1u) || ((layerRows_[lb] >> la) & 1u);
}

// Only parts that have held a proxy are compared, including each with itself. The layer rows are
// read here, so a change to them shows only after the next rebuild.
void LayeredBroadphase::RebuildMeets() {
    for (std::uint16_t a : used_) {
        std::vector<std::uint16_t>& list = meets_[a];
        list.clear();
        for (std::uint16_t b : used_)
            if (Meets(a, b)) list.push_back(b);
    }
    meetsStale_ = false;
}

const std::vector<std::uint16_t>& LayeredBroadphase::MeetsOf(int part) {
    if (meetsStale_) RebuildMeets();
    return meets_[static_cast<std::size_t>(part)];
}

// Lets queries skip whole parts by group and layer. It is a coarse test: kOther always passes, and
// the last slot passes on its group alone.
bool LayeredBroadphase::Queried(int part) const {
    const int layer = part / kKinds, kind = part % kKinds;
    if (kind == kOther) return true;
    if (!(queryGroups_ & GroupOf(kind))) return false;
    return layer == kAnyLayer || ((queryLayers_ >> layer) & 1u);
}

int LayeredBroadphase::leaves() const {
    int n = 0;
    for (std::uint16_t i : used_) n += parts_[i].sets[kMoving].m_leaves + parts_[i].sets[kRested].m_leaves;
    return n;
}

btBroadphaseProxy* LayeredBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int /*shapeType*/,
                                                  void* userPtr, int group, int mask, btDispatcher* /*dispatcher*/) {
    void* mem = btAlignedAlloc(sizeof(Proxy), 16);
    auto* proxy = new (mem) Proxy(aabbMin, aabbMax, userPtr, group, mask);
    // The part is chosen once, here; later moves keep it. A changed layer or kind therefore needs
    // a new proxy.
    proxy->part = LayerSlotOf(userPtr) * kKinds + KindOf(userPtr, group, mask);
    Part& part = parts_[proxy->part];
    if (!part.used) {
        // Marked before MeetsOf is called below, so the rebuilt lists include the new part.
        part.used = true;
        used_.push_back(static_cast<std::uint16_t>(proxy->part));
        meetsStale_ = true;
    }
    const btDbvtVolume aabb = btDbvtVolume::FromMM(aabbMin, aabbMax);
    proxy->stage = stageCurrent_;
    proxy->m_uniqueId = ++uniqueIds_;
    proxy->leaf = part.sets[kMoving].insert(aabb, proxy);
    ListAppend(proxy, stageRoots_[stageCurrent_]);
    Collider collider(*this);
    collider.proxy = proxy;
    for (std::uint16_t other : MeetsOf(proxy->part)) {
        Part& o = parts_[other];
        o.sets[kMoving].collideTV(o.sets[kMoving].m_root, aabb, collider);
        o.sets[kRested].collideTV(o.sets[kRested].m_root, aabb, collider);
    }
    return proxy;
}

void LayeredBroadphase::destroyProxy(btBroadphaseProxy* absproxy, btDispatcher* dispatcher) {
    auto* proxy = static_cast<Proxy*>(absproxy);
    Part& part = parts_[proxy->part];
    part.sets[proxy->stage == kStages ? kRested : kMoving].remove(proxy->leaf);
    ListRemove(proxy, stageRoots_[proxy->stage]);
    // Must come before the memory is released, as the cache holds pointers to the proxy.
    pairs_.removeOverlappingPairsContainingProxy(proxy, dispatcher);
    proxy->~Proxy();
    btAlignedFree(proxy);
    needCleanup_ = true;
}

void LayeredBroadphase::getAabb(btBroadphaseProxy* absproxy, btVector3& aabbMin, btVector3& aabbMax) const {
    aabbMin = absproxy->m_aabbMin;
    aabbMax = absproxy->m_aabbMax;
}

// Walks the trees of each part that can meet this one against the single leaf. The trees walked
// are the ones passed in; scratch_ only lends its stack, which saves an allocation per walk.
void LayeredBroadphase::CollideMoved(Proxy* p) {
    Collider collider(*this);
    for (std::uint16_t other : MeetsOf(p->part)) {
        Part& o = parts_[other];
        scratch_.collideTTpersistentStack(o.sets[kRested].m_root, p->leaf, collider);
        scratch_.collideTTpersistentStack(o.sets[kMoving].m_root, p->leaf, collider);
    }
}

// Updates the tree first and looks for new pairs only when the leaf's box changed. A leaf widened
// to 0..2 on an axis takes a move to 0.5..1.5 without a walk, since its neighbours were already
// tested against the wider box. The proxy itself keeps the exact box, and its stage is renewed in
// either case.
void LayeredBroadphase::setAabb(btBroadphaseProxy* absproxy, const btVector3& aabbMin, const btVector3& aabbMax,
                                btDispatcher* /*dispatcher*/) {
    auto* proxy = static_cast<Proxy*>(absproxy);
    Part& part = parts_[proxy->part];
    btDbvtVolume aabb = btDbvtVolume::FromMM(aabbMin, aabbMax);
    bool collide = false;
    if (proxy->stage == kStages) {  // rested: back among the moving
        part.sets[kRested].remove(proxy->leaf);
        proxy->leaf = part.sets[kMoving].insert(aabb, proxy);
        collide = true;
    } else if (Intersect(proxy->leaf->volume, aabb)) {  // moving within reach of its last box
        const btVector3 velocity(0, 0, 0);              // no look-ahead (Bullet's default)
        // Returns false when the leaf's box still contains the new one; otherwise the box is
        // widened by the margin.
        collide = part.sets[kMoving].update(proxy->leaf, aabb, velocity, gDbvtMargin);
    } else {  // jumped
        part.sets[kMoving].update(proxy->leaf, aabb);
        collide = true;
    }
    ListRemove(proxy, stageRoots_[proxy->stage]);
    proxy->m_aabbMin = aabbMin;
    proxy->m_aabbMax = aabbMax;
    proxy->stage = stageCurrent_;
    ListAppend(proxy, stageRoots_[stageCurrent_]);
    if (collide) {
        needCleanup_ = true;
        CollideMoved(proxy);
    }
}

// Keeps a proxy among the moving without a new box. A rested one goes through setAabb, which
// changes its tree and searches for pairs again.
void LayeredBroadphase::Touch(btBroadphaseProxy* absproxy) {
    auto* proxy = static_cast<Proxy*>(absproxy);
    if (proxy->stage == kStages) {
        setAabb(proxy, btVector3(proxy->m_aabbMin), btVector3(proxy->m_aabbMax), nullptr);
        return;
    }
    // Its tree box holds its box: only its place among the moving changes.
    ListRemove(proxy, stageRoots_[proxy->stage]);
    proxy->stage = stageCurrent_;
    ListAppend(proxy, stageRoots_[stageCurrent_]);
}

void LayeredBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    // Keep the trees in shape, a little each step.
    for (std::uint16_t i : used_) {
        Part& part = parts_[i];
        part.sets[kMoving].optimizeIncremental(1);
        if (part.restedLeft) {
            // Spreads the tidying of a rested tree over steps: 250 leaves give 3 passes a step, so
            // restedLeft runs out after 84 steps unless more boxes come to rest.
            const int count = 1 + part.sets[kRested].m_leaves / 100;
            part.sets[kRested].optimizeIncremental(count);
            part.restedLeft = btMax(0, part.restedLeft - count);
        }
    }
    // Boxes not told of for two steps go to their rested tree.
    stageCurrent_ = (stageCurrent_ + 1) % kStages;
    // The slot now becoming current still holds the proxies last renewed a full round ago.
    // Emptying it leaves it free to collect this round's moves.
    Proxy* current = stageRoots_[stageCurrent_];
    if (current) {
        do {
            // Read before the proxy is relinked, because ListAppend overwrites links[1].
            Proxy* next = current->links[1];
            ListRemove(current, stageRoots_[current->stage]);
            ListAppend(current, stageRoots_[kStages]);
            Part& part = parts_[current->part];
            part.sets[kMoving].remove(current->leaf);
            // The rested leaf gets the exact box. It may no longer reach neighbours the widened
            // one did, hence the cleanup afterwards.
            const btDbvtVolume box = btDbvtVolume::FromMM(current->m_aabbMin, current->m_aabbMax);
            current->leaf = part.sets[kRested].insert(box, current);
            current->stage = kStages;
            part.restedLeft = part.sets[kRested].m_leaves;
            current = next;
        } while (current);
        needCleanup_ = true;
    }
    // Pairs whose tree boxes parted are dropped, a share of the list each step.
    if (needCleanup_) {
        btBroadphasePairArray& pairs = pairs_.getOverlappingPairArray();
        if (pairs.size() > 0) {
            // With 500 pairs and 20 finds, 50 are checked. newPairs_ starts at 1, so a list too
            // short for ten percent to reach one pair still advances. Unchecked pairs wait, so a
            // pair in the cache does not prove that its boxes still overlap.
            int ni = btMin(pairs.size(), btMax<int>(newPairs_, (pairs.size() * kCleanupPercent) / 100));
            for (int i = 0; i < ni; ++i) {
                btBroadphasePair& p = pairs[(cleanupAt_ + i) % pairs.size()];
                auto* pa = static_cast<Proxy*>(p.m_pProxy0);
                auto* pb = static_cast<Proxy*>(p.m_pProxy1);
                if (!Intersect(pa->leaf->volume, pb->leaf->volume)) {
                    pairs_.removeOverlappingPair(pa, pb, dispatcher);
                    // Removal shrinks the array and moves another pair into the gap, so the same
                    // index is looked at again and the limit drops with the size. This also keeps
                    // the modulo above from dividing by zero.
                    --ni;
                    --i;
                }
            }
            cleanupAt_ = pairs.size() > 0 ? (cleanupAt_ + ni) % pairs.size() : 0;
        }
    }
    // The next pass runs only once something has moved, rested or gone.
    newPairs_ = 1;
    needCleanup_ = false;
}

namespace {
// Passes on each leaf the walk reaches. Moving leaves may be wider than their objects, so these
// are candidates, not hits.
struct RayTester : btDbvt::ICollide {
    btBroadphaseRayCallback& callback;
    explicit RayTester(btBroadphaseRayCallback& c) : callback(c) {}
    void Process(const btDbvtNode* leaf) override { callback.process(static_cast<btBroadphaseProxy*>(leaf->data)); }
};
struct AabbTester : btDbvt::ICollide {
    btBroadphaseAabbCallback& callback;
    explicit AabbTester(btBroadphaseAabbCallback& c) : callback(c) {}
    void Process(const btDbvtNode* leaf) override { callback.process(static_cast<btBroadphaseProxy*>(leaf->data)); }
};
}  // namespace

// The ray's limit is read again for each tree, so a callback that shortens it prunes the trees
// still to come. All walks share rayStack_, so a callback must not start another ray test here.
void LayeredBroadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& rayCallback,
                                const btVector3& aabbMin, const btVector3& aabbMax) {
    RayTester tester(rayCallback);
    for (std::uint16_t i : used_) {
        if (!Queried(i)) continue;
        for (const btDbvt& set : parts_[i].sets)
            set.rayTestInternal(set.m_root, rayFrom, rayTo, rayCallback.m_rayDirectionInverse, rayCallback.m_signs,
                                rayCallback.m_lambda_max, aabbMin, aabbMax, rayStack_, tester);
    }
}

void LayeredBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) {
    AabbTester tester(callback);
    const btDbvtVolume bounds = btDbvtVolume::FromMM(aabbMin, aabbMax);
    for (std::uint16_t i : used_) {
        if (!Queried(i)) continue;
        for (const btDbvt& set : parts_[i].sets) set.collideTV(set.m_root, bounds, tester);
    }
}

void LayeredBroadphase::getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const {
    btDbvtVolume bounds = btDbvtVolume::FromCR(btVector3(0, 0, 0), 0);
    bool any = false;
    for (std::uint16_t i : used_)
        for (const btDbvt& set : parts_[i].sets) {
            if (set.empty()) continue;
            // The first filled tree replaces the starting box, which would otherwise pull the
            // origin into the bounds. With no leaves at all the result is a point at the origin.
            if (any)
                Merge(bounds, set.m_root->volume, bounds);
            else
                bounds = set.m_root->volume;
            any = true;
        }
    aabbMin = bounds.Mins();
    aabbMax = bounds.Maxs();
}

void LayeredBroadphase::resetPool(btDispatcher* /*dispatcher*/) {
    // Does nothing while any proxy is left, since clearing would strand its leaf.
    if (leaves() != 0) return;
    // The parts stay listed in used_, so the lists of meeting parts remain valid; ids and stages
    // start again from zero.
    for (std::uint16_t i : used_) {
        parts_[i].sets[kMoving].clear();
        parts_[i].sets[kRested].clear();
        parts_[i].restedLeft = 0;
    }
    needCleanup_ = true;
    stageCurrent_ = 0;
    newPairs_ = 1;
    cleanupAt_ = 0;
    uniqueIds_ = 0;
    for (Proxy*& root : stageRoots_) root = nullptr;
}

}  // namespace engine::detail
