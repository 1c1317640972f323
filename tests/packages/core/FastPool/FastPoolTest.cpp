/*
 * Checks object pools that clone a template once and then hand the same clones out again, the
 * manager that registers those pools, and a small pool for plain objects. A pool clones from an
 * inactive copy of the template kept under the manager; returned clones go on a stack and the last
 * one returned is taken first. The fixture supplies a manager, a template with one child, and a
 * list in which the pooled components record their callbacks. Destruction is mostly deferred, so
 * tests call Step before they check that an object is gone.
 */
#include "packages/core/FastPool/FastPool.h"
#include "packages/core/FastPool/FastPoolManager.h"
#include "packages/core/FastPool/IFastPoolItem.h"
#include "packages/core/FastPool/MemoryPool.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace Ostrel::Core;
using testsupport::EngineTest;

namespace {
// Null outside a fixture's lifetime, which Log checks for, so a late callback can't write to a
// list that no longer exists.
std::vector<std::string>* g_calls = nullptr;

// Records its lifecycle and the pool's notifications under its object's name.
struct Pooled : Component, IFastPoolItem {
    void Awake() override { Log("Awake"); }
    void OnFastInstantiate() override { Log("I+"); }
    void OnFastDestroy() override { Log("I-"); }
    bool OnMessage(std::string_view name) override {
        Log(std::string("M:") + std::string(name));
        return true;
    }
    void Log(const std::string& what) {
        if (g_calls) g_calls->push_back(gameObject()->name() + ":" + what);
    }
};

class FastPoolTest : public EngineTest {
protected:
    FastPoolTest() {
        g_calls = &calls;
        // Root and child both carry the component, so the record shows whether a notification
        // stopped at the root or went down to Bark.
        Resources::RegisterPrefab("Log", [] {
            GameObject* root = GameObject::Create("Log");
            root->AddComponent<Pooled>();
            GameObject* child = GameObject::Create("Bark", root->transform());
            child->AddComponent<Pooled>();
            return root;
        });
        managerObject = GameObject::Create("Pools");
        // Away from the origin, so a clone placed relative to the manager would show: x 1 would
        // come out as 101.
        managerObject->transform()->SetPosition({100, 0, 0});
        manager = managerObject->AddComponent<FastPoolManager>();
        templ = Instantiate(Resources::LoadPrefab("Log"));
        // Drops what building the template recorded, so the tests start from an empty list.
        calls.clear();
    }
    ~FastPoolTest() override { g_calls = nullptr; }

    int Count(const std::string& entry) const { return static_cast<int>(std::count(calls.begin(), calls.end(), entry)); }

    std::vector<std::string> calls;
    GameObject* managerObject = nullptr;
    FastPoolManager* manager = nullptr;
    GameObject* templ = nullptr;
};
}  // namespace

TEST_F(FastPoolTest, FirstGetPoolMakesAnInactiveSceneSourceAndTheFirstTakeClonesIt) {
    FastPool* pool = FastPoolManager::GetPool(templ->GetComponent<Pooled>());
    ASSERT_NE(pool, nullptr);
    EXPECT_TRUE(pool->IsValid);
    // The pool is keyed by the template's instance ID, so asking by component or by object finds
    // the same pool.
    EXPECT_EQ(pool->ID, static_cast<FastPool::Id>(templ->GetInstanceID()));
    EXPECT_EQ(pool->Cached(), 0);
    GameObject* source = pool->sourcePrefab.get();
    ASSERT_NE(source, nullptr);
    EXPECT_NE(source, templ);
    EXPECT_EQ(source->name(), "Log_SceneSource");
    EXPECT_EQ(pool->Name(), "Log_SceneSource");
    EXPECT_FALSE(source->activeSelf());
    EXPECT_EQ(source->transform()->parent(), managerObject->transform());
    EXPECT_EQ(templ->name(), "Log");  // the template itself is untouched
    EXPECT_TRUE(templ->activeSelf());
    EXPECT_TRUE(calls.empty());  // the source never woke

    GameObject* a = pool->FastInstantiate({1, 2, 3}, Quaternion::identity());
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, source);
    EXPECT_TRUE(a->activeInHierarchy());
    EXPECT_EQ(a->transform()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(Count("Log:Awake"), 1);
    EXPECT_EQ(Count("Log:I+"), 0);  // a fresh clone is not notified
    // The same template through any form gives the same pool.
    EXPECT_EQ(FastPoolManager::GetPool(templ), pool);
    // The pool exists by now, so asking with a preload count of 9 doesn't make a second one.
    EXPECT_EQ(FastPoolManager::GetPool(templ, 9, true), pool);
    EXPECT_EQ(FastPoolManager::Instance()->Pools().size(), 1u);
}

TEST_F(FastPoolTest, TakeReturnTakeReusesTheSameObjectAtTheNewPlace) {
    FastPool* pool = FastPoolManager::GetPool(templ->GetComponent<Pooled>());
    pool->NotificationType = PoolItemNotificationType::Interface;
    GameObject* a = pool->FastInstantiate({1, 0, 0}, Quaternion::identity());
    pool->FastDestroy(a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(pool->Cached(), 1);
    EXPECT_TRUE(pool->IsCached(a));
    // The typed form returns the component on the reused object instead of the object itself.
    Pooled* again = pool->FastInstantiate<Pooled>({5, 0, 7}, Quaternion::Euler({0, 90, 0}));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->gameObject(), a);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(a->transform()->position(), Vector3(5, 0, 7));
    EXPECT_EQ(pool->Cached(), 0);
    // Interface notifications reach the root's components only, and Awake ran once.
    EXPECT_EQ(calls, (std::vector<std::string>{"Log:Awake", "Bark:Awake", "Log:I-", "Log:I+"}));
}

TEST_F(FastPoolTest, NotificationTypesDeliverTheTwoMessages) {
    struct Case {
        PoolItemNotificationType type;
        std::vector<std::string> onReturn, onTake;
    };
    // The broadcast row is uneven: a return delivers nothing, while a take reaches the root and
    // then the child. SendMessage and Interface stop at the root in both directions.
    const std::vector<Case> cases = {
        {PoolItemNotificationType::None, {}, {}},
        {PoolItemNotificationType::Interface, {"Log:I-"}, {"Log:I+"}},
        {PoolItemNotificationType::SendMessage, {"Log:M:OnFastDestroy"}, {"Log:M:OnFastInstantiate"}},
        {PoolItemNotificationType::BroadcastMessage, {}, {"Log:M:OnFastInstantiate", "Bark:M:OnFastInstantiate"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // A new template for each row, so each notification type is tried on a pool of its own.
        GameObject* t = Instantiate(Resources::LoadPrefab("Log"));
        // The last argument is the capacity. Zero doesn't mean no room: the object returned below
        // is kept and comes back on the next take.
        FastPool* pool = FastPoolManager::CreatePool(t, true, 0, 0);
        ASSERT_NE(pool, nullptr);
        pool->NotificationType = c.type;
        GameObject* a = pool->FastInstantiate();
        // Removes the Awake entries of the first take, leaving just the notifications of the
        // return.
        calls.clear();
        pool->FastDestroy(a);
        EXPECT_EQ(calls, c.onReturn);
        calls.clear();
        EXPECT_EQ(pool->FastInstantiate(), a);
        EXPECT_EQ(calls, c.onTake);
    }
}

TEST_F(FastPoolTest, ACachedObjectKeepsItsParentUnlessParentOnCache) {
    GameObject* holder = GameObject::Create("Holder");
    holder->transform()->SetPosition({10, 0, 0});
    FastPool* pool = FastPoolManager::GetPool(templ, 0, true);
    GameObject* a = pool->FastInstantiate({0, 0, 0}, Quaternion::identity(), holder->transform());
    EXPECT_EQ(a->transform()->parent(), holder->transform());
    pool->FastDestroy(a);
    EXPECT_EQ(a->transform()->parent(), holder->transform());
    // No parent given: the pose is local to the parent it was returned under.
    pool->FastInstantiate({1, 0, 0}, Quaternion::identity());
    EXPECT_EQ(a->transform()->parent(), holder->transform());
    // Holder stands at x 10, so a local x of 1 gives a world x of 11.
    EXPECT_EQ(a->transform()->position(), Vector3(11, 0, 0));

    // Read at the time of the return, so switching it on for an existing pool affects the next
    // object given back.
    pool->ParentOnCache = true;
    pool->FastDestroy(a);
    EXPECT_EQ(a->transform()->parent(), managerObject->transform());
}

TEST_F(FastPoolTest, AFullPoolDestroysTheExtraReturn) {
    // Capacity 2 limits what is cached, not what is handed out: all three takes below succeed, and
    // the third return finds the pool full.
    FastPool* pool = FastPoolManager::CreatePool(templ, true, 0, 2);
    // A Ref turns false once its object is destroyed, so the objects can be tested after Step
    // where a raw pointer would dangle.
    std::vector<Ref<GameObject>> taken;
    for (int i = 0; i < 3; ++i) taken.emplace_back(pool->FastInstantiate());
    for (auto& r : taken) pool->FastDestroy(r.get());
    EXPECT_EQ(pool->Cached(), 2);
    Step();
    EXPECT_TRUE(taken[0]);
    EXPECT_TRUE(taken[1]);
    EXPECT_FALSE(taken[2]);
}

TEST_F(FastPoolTest, PreloadFillsTheStackAndTheStackGrowsPastIt) {
    FastPool* pool = FastPoolManager::GetPool(templ, 3, true);
    EXPECT_EQ(pool->Cached(), 3);
    EXPECT_EQ(Count("Log:Awake"), 0);  // preloaded clones sleep until taken
    std::vector<GameObject*> taken;
    // The first three takes empty the preloaded stack and the fourth makes a new clone, which
    // gives four Awake calls.
    for (int i = 0; i < 4; ++i) taken.push_back(pool->FastInstantiate());
    EXPECT_EQ(pool->Cached(), 0);
    EXPECT_EQ(Count("Log:Awake"), 4);
    for (GameObject* g : taken) EXPECT_TRUE(g->activeInHierarchy());
    for (GameObject* g : taken) pool->FastDestroy(g);
    // All four returns are kept although three were preloaded: the preload count is no upper
    // limit.
    EXPECT_EQ(pool->Cached(), 4);
    EXPECT_EQ(pool->FastInstantiate(), taken.back());  // last returned on top
}

TEST_F(FastPoolTest, ASecondReturnIsIgnoredSoTwoOwnersNeverShareAnObject) {
    FastPool* pool = FastPoolManager::GetPool(templ, 0, true);
    GameObject* a = pool->FastInstantiate();
    pool->FastDestroy(a);
    // Ensures that the warning checked below comes from the second return.
    logs.Clear();
    pool->FastDestroy(a);
    EXPECT_TRUE(logs.Contains(LogType::Warning, "already in the pool"));
    EXPECT_EQ(pool->Cached(), 1);
    // Had the object been stacked twice, both takes would return a. With one entry, the second
    // take has to make a new clone.
    GameObject* first = pool->FastInstantiate();
    GameObject* second = pool->FastInstantiate();
    EXPECT_EQ(first, a);
    EXPECT_NE(second, a);
}

TEST_F(FastPoolTest, ACachedObjectDestroyedElsewhereIsSkipped) {
    FastPool* pool = FastPoolManager::GetPool(templ, 0, true);
    GameObject* a = pool->FastInstantiate();
    GameObject* b = pool->FastInstantiate();
    pool->FastDestroy(a);
    pool->FastDestroy(b);
    // Takes effect later, so at the next take b is marked for destruction but still in memory.
    Object::Destroy(b);
    EXPECT_EQ(pool->FastInstantiate(), a);  // b (on top) is skipped even before it is gone
    EXPECT_TRUE(logs.Contains(LogType::Warning, "The pool with the Log_SceneSource prefab contains null entry. "
                                                "Don't destroy cached items manually!"));
    // The one take used up both entries: b was dropped and a handed out.
    EXPECT_EQ(pool->Cached(), 0);
}

TEST_F(FastPoolTest, MissingTemplatesAndMissingInputsAreLoggedNotCrashed) {
    // The casts choose between the object and component forms, which a bare nullptr would leave
    // open.
    EXPECT_EQ(FastPoolManager::GetPool(static_cast<GameObject*>(nullptr)), nullptr);
    EXPECT_TRUE(logs.Contains(LogType::Error, "Trying to get pool for null object"));
    EXPECT_EQ(FastPoolManager::GetPool(static_cast<Component*>(nullptr)), nullptr);
    EXPECT_EQ(FastPoolManager::CreatePool(nullptr), nullptr);
    EXPECT_TRUE(logs.Contains(LogType::Error, "Creating pool with null object"));
    EXPECT_EQ(FastPoolManager::CreatePoolC<Pooled>(nullptr), nullptr);

    FastPool* pool = FastPoolManager::GetPool(templ, 0, true);
    logs.Clear();
    pool->FastDestroy(nullptr);
    pool->FastDestroy<Pooled>(nullptr);
    // One warning from each form of the call, plain and typed.
    EXPECT_EQ(logs.Count(LogType::Warning), 2);
    EXPECT_TRUE(logs.Contains(LogType::Warning, "Attempt to destroy a null object"));

    FastPool empty;
    EXPECT_FALSE(empty.Init(nullptr));
    EXPECT_TRUE(logs.Contains(LogType::Error, "Creating pool with null prefab!"));

    // An object not built from a template cannot be cloned: no pool instead of a broken one.
    GameObject* loose = GameObject::Create("Loose");
    EXPECT_EQ(FastPoolManager::GetPool(loose), nullptr);
    // The one pool is the template's; the failed requests registered nothing.
    EXPECT_EQ(FastPoolManager::Instance()->Pools().size(), 1u);
}

TEST_F(FastPoolTest, PredefinedPoolsWithTheSameIdKeepTheFirst) {
    GameObject* other = GameObject::Create("Pools2");
    // Must be inactive before the component is added, so that the manager doesn't start until its
    // predefined pools are filled in.
    other->SetActive(false);
    auto* m = other->AddComponent<FastPoolManager>();
    FastPool first;
    first.sourcePrefab = templ;
    first.useCustomID = true;
    first.customID = 7;
    first.PreloadCount = 1;
    FastPool second = FastPool();
    second.sourcePrefab = templ;
    second.useCustomID = true;
    second.customID = 7;
    second.PreloadCount = 1;
    m->predefinedPools.push_back(std::move(first));
    m->predefinedPools.push_back(std::move(second));
    // Frees the place of the single instance. With the fixture's manager still there, the new one
    // would stay idle when activated.
    Object::DestroyImmediate(managerObject);
    ASSERT_EQ(FastPoolManager::Instance(), nullptr);

    // Activation starts the manager, which initialises the predefined pools and registers them by
    // ID. Both claim ID 7, so the second is reported and left out.
    other->SetActive(true);
    EXPECT_EQ(FastPoolManager::Instance(), m);
    EXPECT_TRUE(logs.Contains(LogType::Error, "FastPoolManager has a several pools with the same ID. Please make "
                                              "sure that all your pools have unique IDs"));
    ASSERT_EQ(m->Pools().size(), 1u);
    EXPECT_TRUE(m->predefinedPools.empty());
    // Both were initialised: two scene sources under the manager.
    EXPECT_EQ(other->transform()->childCount(), 2);
    // Found by custom ID with no template given; the one cached clone comes from the PreloadCount
    // of 1.
    EXPECT_EQ(FastPoolManager::GetPool(7, nullptr)->Cached(), 1);
}

TEST_F(FastPoolTest, ASecondManagerLogsAndStaysIdle) {
    GameObject* other = GameObject::Create("Pools2");
    other->SetActive(false);
    auto* second = other->AddComponent<FastPoolManager>();
    FastPool authored;
    authored.sourcePrefab = templ;
    // Gives the second manager something to set up, so the empty pool list and the missing
    // children below show that it skipped the work.
    second->predefinedPools.push_back(std::move(authored));
    other->SetActive(true);
    EXPECT_TRUE(logs.Contains(LogType::Error, "You cannot have more than one instance of FastPoolManager in the scene!"));
    EXPECT_EQ(FastPoolManager::Instance(), manager);
    EXPECT_TRUE(second->Pools().empty());
    EXPECT_EQ(other->transform()->childCount(), 0);
    EXPECT_NE(FastPoolManager::GetPool(templ), nullptr);
    // Removing the idle manager must not clear the instance, which belongs to the first one.
    Object::DestroyImmediate(other);
    EXPECT_EQ(FastPoolManager::Instance(), manager);
}

TEST_F(FastPoolTest, WithoutAManagerNothingIsMade) {
    Object::DestroyImmediate(managerObject);
    EXPECT_EQ(FastPoolManager::GetPool(templ), nullptr);
    EXPECT_EQ(FastPoolManager::CreatePool(templ), nullptr);
    EXPECT_TRUE(logs.Contains(LogType::Error, "there is no FastPoolManager"));
}

TEST_F(FastPoolTest, ClearingTheCacheAtOnceOrOnePerFrame) {
    FastPool* pool = FastPoolManager::GetPool(templ, 3, true);
    std::vector<Ref<GameObject>> cached;
    // Takes the preloaded clones out and gives them back, so that the test holds a Ref to each and
    // knows the order of the stack.
    for (int i = 0; i < 3; ++i) cached.emplace_back(pool->FastInstantiate());
    for (auto& r : cached) pool->FastDestroy(r.get());
    // Removes one clone per frame from the top. The clones were returned as 0, 1, 2, so number 2
    // goes in the first step and two stay cached.
    manager->StartCoroutine(pool->CoClearCache());
    Step();
    EXPECT_EQ(pool->Cached(), 2);
    EXPECT_FALSE(cached[2]);
    Step(2);
    EXPECT_EQ(pool->Cached(), 0);
    for (auto& r : cached) EXPECT_FALSE(r);

    FastPool* other = FastPoolManager::CreatePool(Instantiate(Resources::LoadPrefab("Log")), true, 2, 0);
    // Empties the cache in one call: the count is 0 with no Step in between.
    other->ClearCache();
    EXPECT_EQ(other->Cached(), 0);
    FastPoolManager::DestroyPool(other);
    // DestroyPool takes the pool off the manager's list, while the first pool stays registered
    // although its cache is empty.
    EXPECT_EQ(manager->Pools().size(), 1u);
}

TEST_F(FastPoolTest, SlowDestructionClearsEveryPoolInTurnAndSurvivesADroppedPool) {
    FastPool* a = FastPoolManager::GetPool(templ, 2, true);
    FastPool* b = FastPoolManager::GetPool(Instantiate(Resources::LoadPrefab("Log")), 2, true);
    manager->StartCoroutine(manager->CoDestroyPoolSlowly());
    // Leaves the clearing half done: there are four cached clones in two pools, and two frames
    // have passed.
    Step(2);
    FastPoolManager::DestroyPool(b);  // may be the one being cleared
    Step(4);
    EXPECT_EQ(a->Cached(), 0);
    // The coroutine empties the caches but keeps the pools registered, so a is still listed; b is
    // missing because of DestroyPool.
    EXPECT_EQ(manager->Pools().size(), 1u);
}

namespace {
struct Buffer : IPoolable {
    int value = 0;
    void Reset() override { value = 0; }
};
}  // namespace

TEST(MemoryPoolTest, GetReusesFreedItemsAfterReset) {
    // The argument is the number of items made in advance.
    MemoryPool<Buffer> pool(2);
    EXPECT_EQ(pool.Count(), 2);
    auto a = pool.Get();
    a->value = 5;
    // Kept for comparing addresses, since ownership moves back to the pool in Free.
    Buffer* raw = a.get();
    // The result is dropped, which uses up the second prepared item and leaves the pool empty.
    pool.Get();
    auto fresh = pool.Get();  // empty: made on demand
    EXPECT_NE(fresh, nullptr);
    pool.Free(std::move(a));
    // Null is ignored, so the count stays at 1, from a alone.
    pool.Free(nullptr);
    EXPECT_EQ(pool.Count(), 1);
    auto back = pool.Get();
    EXPECT_EQ(back.get(), raw);
    // The 5 written earlier is gone: Reset has run by the time an item is handed out again.
    EXPECT_EQ(back->value, 0);
}
