/*
 * Checks the object model: transform poses and hierarchy, component lookups, handles, scene
 * loading, prefab instances and transform watchers. The tests build small trees with
 * GameObject::Create, change them and read the result directly, calling Step where an effect waits
 * for the frame's end, as with Destroy and LoadScene. Components without behaviour give the
 * lookups something to match by pointer, while Recorder and the fixture's journal are used where
 * callback timing matters. Rejected requests are read back from the captured logs.
 */
#include "engine/core/Resources.h"
#include "engine/math/Mathf.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testsupport::EngineTest;

namespace {
class ObjectsTest : public EngineTest {
protected:
    Journal j;
};

// Compares each axis with an absolute tolerance of 1e-4, because poses that pass through rotations
// and scales pick up float rounding and would fail an exact comparison.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

struct Marker : Component {};

// Lookups by a base, an exact class and an interface that sits at an offset in the object.
struct Hittable {
    virtual ~Hittable() = default;
    virtual int Hit() = 0;
};
struct Creature : Component {
    int hp = 3;
};
// Hittable is the second base, so its address inside a Wolf differs from that of the Component
// part. A lookup that handed back the component pointer unadjusted would call Hit through the
// wrong vtable.
struct Wolf final : Creature, Hittable {
    int Hit() override { return --hp; }
};
// Shares the Creature base but lacks the interface, which gives the lookups a component that must
// not match Hittable.
struct Deer final : Creature {};

// Adds a marker and destroys another one while the frame runs.
struct Swapper : Component {
    Marker* gone = nullptr;
    Marker* added = nullptr;
    bool sawAdded = false, sawGone = true;
    void Update() override {
        // The added pointer doubles as a run-once flag. Without it a second frame would pass gone
        // to Destroy again, after the object it points to has been freed.
        if (added) return;
        Object::Destroy(gone);
        added = gameObject()->AddComponent<Marker>();
        sawAdded = GetComponents<Marker>().size() == 2;  // both, until the frame ends
    }
    // GetComponent yields the first match, and the old marker was added before its replacement, so
    // it is the one found for as long as it is still attached.
    void LateUpdate() override { sawGone = GetComponent<Marker>() == gone; }
};
}  // namespace

TEST_F(ObjectsTest, SetParentKeepsWorldPoseOrLocalPose) {
    GameObject* p = GameObject::Create("P");
    p->transform()->SetPosition({10, 0, 0});
    p->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    p->transform()->SetLocalScale({2, 2, 2});
    GameObject* c = GameObject::Create("C");
    c->transform()->SetPosition({10, 0, 5});

    c->transform()->SetParent(p->transform(), true);
    ExpectNear(c->transform()->position(), {10, 0, 5});
    // The world offset from P is (0, 0, 5). Undoing the 90 degree turn makes it (-5, 0, 0), and
    // dividing by the scale of 2 gives (-2.5, 0, 0).
    ExpectNear(c->transform()->localPosition(), {-2.5f, 0, 0});
    // To stay at world scale 1 under a parent scaled by 2, the child's local scale has to become
    // 0.5.
    ExpectNear(c->transform()->lossyScale(), {1, 1, 1});

    GameObject* d = GameObject::Create("D");
    d->transform()->SetLocalPosition({0, 0, 1});
    d->transform()->SetParent(p->transform(), false);
    ExpectNear(d->transform()->localPosition(), {0, 0, 1});
    // Local (0, 0, 1) scales to (0, 0, 2), turns to (2, 0, 0), and P's position (10, 0, 0) brings
    // it to x = 12.
    ExpectNear(d->transform()->position(), {12, 0, 0});  // +Z turned onto +X, scaled by 2
    ExpectNear(d->transform()->forward(), {1, 0, 0});
    ExpectNear(p->transform()->InverseTransformPoint(p->transform()->TransformPoint({1, 2, 3})), {1, 2, 3});

    // A parent cannot go under its own child.
    p->transform()->SetParent(d->transform());
    // D is already below P, so accepting the call would close a loop in the hierarchy; it is
    // refused with a logged error and P stays a root.
    EXPECT_EQ(p->transform()->parent(), nullptr);
    EXPECT_TRUE(logs.Contains(LogType::Error, "own child"));
}

TEST_F(ObjectsTest, SiblingIndexAndFindByPath) {
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("A", root->transform());
    GameObject* b = GameObject::Create("B", root->transform());
    GameObject* deep = GameObject::Create("Deep", b->transform());
    deep->SetActive(false);
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 1);
    b->transform()->SetAsFirstSibling();
    EXPECT_EQ(root->transform()->GetChild(0), b->transform());
    // Moving B to the front turns the order A, B into B, A, so A's index goes from 0 to 1.
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
    // The path is relative to the transform it is called on and leaves out that transform's own
    // name.
    EXPECT_EQ(root->transform()->Find("B/Deep"), deep->transform());  // inactive included
    EXPECT_EQ(root->transform()->Find("B/None"), nullptr);
    // Root has two children; an index past the end answers null.
    EXPECT_EQ(root->transform()->GetChild(5), nullptr);
}

TEST_F(ObjectsTest, ComponentLookupsInChildrenAndParents) {
    GameObject* root = GameObject::Create("Root");
    GameObject* mid = GameObject::Create("Mid", root->transform());
    GameObject* leaf = GameObject::Create("Leaf", mid->transform());
    auto* m = leaf->AddComponent<Marker>();
    mid->SetActive(false);
    // The leaf itself was never switched off: being under an inactive parent is enough to hide its
    // marker from the default search.
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), m);
    mid->SetActive(true);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), m);
    // Added only now, because the search in children includes the object itself and would have
    // found this marker first.
    auto* top = root->AddComponent<Marker>();
    // The upward search also starts at the object itself, so the leaf finds its own marker, while
    // mid has none and climbs to the root's.
    EXPECT_EQ(leaf->GetComponentInParent<Marker>(), m);
    EXPECT_EQ(mid->GetComponentInParent<Marker>(), top);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 2u);
}

TEST_F(ObjectsTest, LookupsByBaseExactClassAndInterface) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    auto* wolf = a->AddComponent<Wolf>();
    auto* deer = b->AddComponent<Deer>();
    for (int round = 0; round < 2; ++round) {  // the second round reads what the first learned
        EXPECT_EQ(a->GetComponent<Creature>(), wolf);
        EXPECT_EQ(a->GetComponent<Wolf>(), wolf);
        EXPECT_EQ(a->GetComponent<Deer>(), nullptr);
        // The static_cast supplies the correctly adjusted interface address to compare with. It is
        // an assertion because the pointer is used two lines below.
        ASSERT_EQ(a->GetComponent<Hittable>(), static_cast<Hittable*>(wolf));
        // Read again in each round because Hit lowers it: 3 to 2 in the first round, 2 to 1 in the
        // second.
        const int hp = wolf->hp;
        EXPECT_EQ(a->GetComponent<Hittable>()->Hit(), hp - 1);
        EXPECT_EQ(b->GetComponent<Creature>(), deer);
        EXPECT_EQ(b->GetComponent<Hittable>(), nullptr);
        EXPECT_EQ(b->GetComponent<Transform>(), b->transform());
        EXPECT_EQ(static_cast<const GameObject*>(a)->GetComponent<const Creature>(), wolf);
        // The argument is typed as a plain Component, so the answer has to come from the object's
        // real class at run time.
        EXPECT_EQ(ComponentCast<Hittable>(static_cast<Component*>(deer)), nullptr);
    }
    EXPECT_EQ(FindObjectsOfType<Hittable>().size(), 1u);
    EXPECT_EQ(FindObjectsOfType<Creature>().size(), 2u);
}

TEST_F(ObjectsTest, ComponentsAddedAndDestroyedMidFrame) {
    GameObject* a = GameObject::Create("a");
    auto* gone = a->AddComponent<Marker>();
    auto* swapper = a->AddComponent<Swapper>();
    swapper->gone = gone;
    Step();
    EXPECT_TRUE(swapper->sawAdded);
    EXPECT_TRUE(swapper->sawGone);  // destroyed at the frame's end, still there in LateUpdate
    // After the frame only the replacement is left. The old pointer now dangles, so the test
    // compares against the new one.
    EXPECT_EQ(a->GetComponent<Marker>(), swapper->added);
    EXPECT_EQ(a->GetComponents<Marker>().size(), 1u);
}

TEST_F(ObjectsTest, HandlesDieWithTheirObjectAndSlotsAreNotConfused) {
    GameObject* a = GameObject::Create("a");
    Ref<GameObject> ra(a);
    Ref<Transform> rt(a->transform());
    Object::DestroyImmediate(a);
    EXPECT_FALSE(ra);
    // The transform belongs to its object, so a handle to it empties at the same moment.
    EXPECT_FALSE(rt);
    GameObject* b = GameObject::Create("b");  // may reuse the slot
    // Checked again after the creation: if b took over the freed slot, the old handle must stay
    // empty and not refer to b.
    EXPECT_FALSE(ra);
    EXPECT_TRUE(Ref<GameObject>(b));
}

TEST_F(ObjectsTest, SceneLoadHappensAtFrameEndAndKeepsPersistentObjects) {
    Ref<GameObject> kept, bound;
    SceneManager::Register(0, "Loading", [&](Scene&) {
        GameObject* k = GameObject::Create("kept");
        k->AddComponent<Recorder>(&j, "kept");
        // Moves the object into the persistent scene, which is what spares it when the next scene
        // replaces this one.
        Object::DontDestroyOnLoad(k);
        kept = k;
        bound = GameObject::Create("bound");
        bound->AddComponent<Recorder>(&j, "bound");
    });
    SceneManager::Register(1, "Game", [&](Scene&) { GameObject::Create("game"); });
    app.LoadSceneNow(0);
    // Only requests the switch; the active scene stays 0 until the end of the next frame, unlike
    // LoadSceneNow above, which builds before it returns.
    SceneManager::LoadScene(1);
    EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 0);
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 1);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(bound);
    EXPECT_TRUE(j.Has("bound.OnDestroy"));
    // The kept object is not switched off and on again during the change; it simply stays alive.
    EXPECT_FALSE(j.Has("kept.OnDisable"));
    EXPECT_NE(GameObject::Find("game"), nullptr);
    EXPECT_EQ(kept->scene(), SceneManager::PersistentScene());
}

TEST_F(ObjectsTest, InstantiateBuildsAFreshTreeAndWakesItWhenComplete) {
    const Prefab* prefab = Resources::RegisterPrefab("Crate", [&] {
        GameObject* root = GameObject::Create("Crate");
        root->AddComponent<Recorder>(&j, "root", 0);
        GameObject* lid = GameObject::Create("Lid", root->transform());
        // The lid is created later and sits lower in the tree, yet its order of -10 comes before
        // the root's 0.
        lid->AddComponent<Recorder>(&j, "lid", -10);
        return root;
    });
    GameObject* one = Instantiate(prefab, Vector3(1, 2, 3), Quaternion::identity());
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(j.IndexOf("lid.Awake"), 0);  // whole tree first, then by execution order
    ExpectNear(one->transform()->position(), {1, 2, 3});
    // The source is a live object this time, not a prefab. The result is a separate tree whose own
    // recorder awakes, hence the second root.Awake.
    GameObject* two = Instantiate(one);
    ASSERT_NE(two, nullptr);
    EXPECT_NE(two, one);
    EXPECT_EQ(j.CountOf("root.Awake"), 2);
    // The cast gives the null a type, so that the prefab form is the one called; it logs an error
    // and returns null.
    EXPECT_EQ(Instantiate(static_cast<const Prefab*>(nullptr)), nullptr);
    EXPECT_TRUE(logs.Contains(LogType::Error, "template is missing"));
}

TEST_F(ObjectsTest, FindByNameAndTagSeesActiveObjectsOnly) {
    GameObject* a = GameObject::Create("Player");
    a->SetTag("Player");
    GameObject* b = GameObject::Create("Hidden");
    b->SetTag("Player");
    b->SetActive(false);
    EXPECT_EQ(GameObject::Find("Player"), a);
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    // Both objects carry the tag, so a count of 1 shows that the inactive one was left out.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player").size(), 1u);
    a->SetLayer(40);
    // A layer of 40 is not taken, and the object reads 0 afterwards.
    EXPECT_EQ(a->layer(), 0);
}

namespace {
struct CountingWatcher final : TransformWatcher {
    int changed = 0;
    bool destroyed = false;
    void TransformChanged() override { ++changed; }
    void TransformDestroyed() override { destroyed = true; }
};
}  // namespace

// A watcher hears moves made on its transform or above it and its object's layer changes; moves
// elsewhere, before it was added or after it was taken off reach it no more.
TEST_F(ObjectsTest, AWatcherHearsMovesHereOrAboveAndLayerChanges) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    GameObject* arm = GameObject::Create("Arm", a->transform());
    GameObject* hand = GameObject::Create("Hand", arm->transform());
    GameObject* sibling = GameObject::Create("Sibling", a->transform());
    CountingWatcher w;
    hand->transform()->AddWatcher(&w);

    a->transform()->SetPosition({1, 0, 0});
    arm->transform()->SetLocalRotation(Quaternion::Euler(0, 30, 0));
    hand->transform()->SetLocalPosition({0, 1, 0});
    hand->transform()->SetLocalPosition({0, 1, 0});  // the same pose again moves nothing
    sibling->transform()->SetPosition({5, 5, 5});
    b->transform()->SetPosition({2, 0, 0});
    // The three are the moves of A, the arm and the hand; the repeated pose, the sibling and B add
    // nothing.
    EXPECT_EQ(w.changed, 3);
    hand->SetLayer(7);
    hand->SetLayer(7);
    arm->SetLayer(8);
    // Only the hand's first layer change counts: the second sets the same value, and the arm's
    // layer belongs to another object.
    EXPECT_EQ(w.changed, 4);

    // Moved under B: B's moves reach it, A's no longer.
    arm->transform()->SetParent(b->transform());
    const int afterMove = w.changed;
    // Re-parenting must give at least one notice, but the exact number is left open, so the count
    // reached here is the base for the checks below.
    EXPECT_GE(afterMove, 5);
    a->transform()->SetPosition({9, 0, 0});
    EXPECT_EQ(w.changed, afterMove);
    b->transform()->SetPosition({3, 0, 0});
    EXPECT_EQ(w.changed, afterMove + 1);

    // A second watcher on the same transform; taking one off leaves the other.
    CountingWatcher other;
    hand->transform()->AddWatcher(&other);
    hand->transform()->RemoveWatcher(&w);
    b->transform()->SetPosition({4, 0, 0});
    EXPECT_EQ(w.changed, afterMove + 1);
    EXPECT_EQ(other.changed, 1);
    // The hand lives on after this function's locals are gone, so a watcher left on it would leave
    // a pointer to a dead object.
    hand->transform()->RemoveWatcher(&other);

    CountingWatcher dying;
    sibling->transform()->AddWatcher(&dying);
    // The sibling is still under A and dies with it, while the hand moved to B and survives.
    Object::DestroyImmediate(a);
    Step();  // freed at the frame's end
    EXPECT_TRUE(dying.destroyed);
    EXPECT_FALSE(w.destroyed);
}

// hasChanged and the pose version see a parent's move; clearing hasChanged keeps the version.
TEST_F(ObjectsTest, AParentsMoveChangesTheChildsVersionAndFlag) {
    GameObject* p = GameObject::Create("P");
    GameObject* c = GameObject::Create("C", p->transform());
    // Clears whatever creation left in the flag, so that a true below can only come from the
    // parent's move.
    c->transform()->SetHasChanged(false);
    const std::uint64_t before = c->transform()->poseVersion();
    EXPECT_FALSE(c->transform()->hasChanged());
    p->transform()->SetPosition({0, 2, 0});
    EXPECT_TRUE(c->transform()->hasChanged());
    // Compared for difference only: a reader should keep the last version it saw and test whether
    // it is still equal.
    EXPECT_NE(c->transform()->poseVersion(), before);
    const std::uint64_t moved = c->transform()->poseVersion();
    c->transform()->SetHasChanged(false);
    EXPECT_FALSE(c->transform()->hasChanged());
    EXPECT_EQ(c->transform()->poseVersion(), moved);
    c->transform()->SetHasChanged(true);
    EXPECT_TRUE(c->transform()->hasChanged());
    // Re-parented, even to a still parent, it has moved.
    GameObject* q = GameObject::Create("Q");
    // The flag was just set by hand, so it has to be cleared before re-parenting can prove
    // anything.
    c->transform()->SetHasChanged(false);
    c->transform()->SetParent(q->transform(), false);
    EXPECT_TRUE(c->transform()->hasChanged());
    EXPECT_NE(c->transform()->poseVersion(), moved);
}
