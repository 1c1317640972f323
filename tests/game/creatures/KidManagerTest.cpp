/*
 * Checks how the saved text of rescued children is read: split at commas, with repeats and
 * unreadable pieces dropped. The preferences live in a memory store, so nothing outside the test
 * is read or written.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/storage/MemoryPreferencesStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/creatures/MissingKid/KidManager.h"
#include "tests/support/EngineTest.h"

namespace {

class KidManagerTest : public testsupport::EngineTest {
protected:
    KidManagerTest() { engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferencesStore>()); }
    ~KidManagerTest() override {
        // The app shuts down first, so its objects are gone before the store they may use is taken
        // away.
        app.Shutdown();
        engine::PlayerPrefs::SetStore(nullptr);
    }
};

TEST_F(KidManagerTest, TheRescuedChildrenComeFromTheirKeyAndOnlyUnreadablePiecesAreSkipped) {
    struct Case {
        const char* saved;  // nullptr: no key
        // Every readable number, in order; rescued lists just those that name a child.
        std::vector<int> kept;
        std::vector<KidType> rescued;
    };
    // For instance, 99999999999 does not fit an int and is dropped like x, and the second 3 is a
    // repeat.
    const Case cases[] = {
        {nullptr, {}, {}},
        {"", {}, {}},
        {"0,2", {0, 2}, {KidType::Dino, KidType::Kraken}},
        // Numbers naming no child are kept for the next save, once each and in order.
        {"3, x,1,,9,-1,1", {3, 1, 9, -1}, {KidType::Squid, KidType::Koala}},
        {"2,x,0,3,3,99999999999", {2, 0, 3}, {KidType::Kraken, KidType::Dino, KidType::Squid}},
        {"4", {4}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved ? c.saved : "(no key)");
        // The store is shared by all cases, so a case without a key has to delete the previous
        // one.
        if (c.saved)
            engine::PlayerPrefs::SetString(KidManager::kRescuedKey, c.saved);
        else
            engine::PlayerPrefs::DeleteKey(KidManager::kRescuedKey);
        auto* m = engine::GameObject::Create("Kids")->AddComponent<KidManager>();
        m->SetInfor();
        EXPECT_EQ(m->_rescuedKids, c.kept);
        for (KidType k : {KidType::Dino, KidType::Koala, KidType::Kraken, KidType::Squid})
            EXPECT_EQ(m->IsKidRescued(k), std::find(c.rescued.begin(), c.rescued.end(), k) != c.rescued.end());
    }
}

}  // namespace
