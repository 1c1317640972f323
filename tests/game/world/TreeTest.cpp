/*
 * Follows a tree from the first hit to the logs it leaves behind. ReceiveDamage counts hits by the
 * weapon's own number from the shipped table, and the last hit turns the trunk from a kinematic
 * body into a falling one. After at least 3 s the trunk must lie still, or a time-out must pass,
 * before it is replaced by logs and the tree leaves the scene. The cases therefore combine direct
 * calls for the hits with simulated physics for the fall. Numbers of hits are looked up or
 * asserted first, so a change to the table shows up as such.
 */
#include "game/world/Tree/TreeScript.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Item/Fuel.h"
#include "game/player/Level/PlayerLevel.h"
#include "tests/game/world/WorldFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class TreeTest : public worldtest::WorldTest {
protected:
    void SetUp() override {
        MakeManager();
        MakeItemPools();
        camp = MakeCamp();
        // Felling by the player adds experience here, which the felling cases compare before and
        // after.
        hub->playerLevel = GameObject::Create("PlayerLevel", hub->transform())->AddComponent<PlayerLevel>();
        GameObject* ground = GameObject::Create("Ground");
        // The box is 1 thick and centred at -0.5, so its top lies at y = 0, where the trees stand.
        ground->transform()->SetPosition(Vector3(0, -0.5f, 0));
        ground->AddComponent<engine::BoxCollider>()->SetSize(Vector3(200, 1, 200));
    }

    // A tree as the map authors it: the standing trigger on the root, a stump, a trunk that falls.
    TreeScript* MakeTree(TreeType type, const Vector3& at) {
        GameObject* go = GameObject::Create("Tree");
        go->SetTag("Tree");
        go->transform()->SetPosition(at);
        auto* tree = go->AddComponent<TreeScript>();
        tree->treeType = type;
        auto* stand = go->AddComponent<engine::BoxCollider>();
        stand->SetIsTrigger(true);
        tree->treeCollider = stand;
        GameObject* base = GameObject::Create("Base", go->transform());
        tree->treeBaseCollider = base->AddComponent<engine::BoxCollider>();
        // The stump's collider and the trunk's box start disabled, which leaves the trigger on the
        // root as the one active collider of a standing tree.
        tree->treeBaseCollider->SetEnabled(false);
        GameObject* trunk = GameObject::Create("TreeBody", go->transform());
        // The box is 4 high and centred at 2.5, so the trunk reaches from 0.5 to 4.5 and starts
        // clear of the ground.
        trunk->transform()->SetLocalPosition(Vector3(0, 2.5f, 0));
        tree->treeBodyRb = trunk->AddComponent<engine::Rigidbody>();
        tree->treeBodyRb->SetMass(60);
        tree->treeBodyRb->SetIsKinematic(true);
        auto* box = trunk->AddComponent<engine::BoxCollider>();
        box->SetSize(Vector3(0.7f, 4, 0.7f));
        box->SetEnabled(false);
        tree->treeBodyCollider = box;
        // Init comes after every part has been assigned and the type set, so that it finds the
        // tree complete.
        tree->Init();
        // Enters the tree by hand, as no chunk is opened here. The felling cases check that it is
        // gone from this list afterwards.
        camp.env->availableTrees.emplace_back(tree);
        return tree;
    }
    std::vector<Fuel*> Logs() const {
        std::vector<Fuel*> out;
        for (Fuel* f : engine::FindObjectsOfType<Fuel>())
            if (f->fuelID == FuelID::Log) out.push_back(f);
        return out;
    }
    // Gives the hits a weapon needs, with 0 both for a weapon that cannot chop this size and for
    // an item without a weapon row.
    int Chop(GlobalItemID axe, bool big) const {
        const RawWP* row = gm->GetWeaponData(axe);
        return row ? (big ? row->BigTreeChop : row->SmallTreeChop) : 0;
    }

    Camp camp;
};

TEST_F(TreeTest, HitsCountPerWeaponAndAnotherWeaponStartsAgain) {
    ASSERT_EQ(Chop(GlobalItemID::Axe_1, false), 3);
    ASSERT_EQ(Chop(GlobalItemID::Axe_2, false), 2);
    TreeScript* tree = MakeTree(TreeType::Small_Tree_1, Vector3(0, 0, 0));
    tree->ReceiveDamage(GlobalItemID::Axe_1, true);
    tree->ReceiveDamage(GlobalItemID::Axe_1, true);
    // Two hits with Axe_1 leave 3 - 2 = 1. The change to Axe_2 starts again at 2 and this hit
    // takes one off, so 1 remains and the next hit fells the tree.
    tree->ReceiveDamage(GlobalItemID::Axe_2, true);
    EXPECT_FALSE(tree->UnValiable()) << "two hits of A are lost when B strikes";
    EXPECT_FLOAT_EQ(tree->_treeHp(), 1);
    EXPECT_EQ(tree->previouslyUsedWeapon, GlobalItemID::Axe_2);
    tree->ReceiveDamage(GlobalItemID::Axe_2, true);
    EXPECT_TRUE(tree->UnValiable());
    EXPECT_FALSE(tree->treeCollider->enabled()) << "a felled tree takes no more hits";
    EXPECT_TRUE(tree->treeBodyCollider->enabled());
    EXPECT_FALSE(tree->treeBodyRb->isKinematic());
}

TEST_F(TreeTest, AWeaponThatCannotChopOnlyWarns) {
    TreeScript* big = MakeTree(TreeType::Big_Tree_1, Vector3(0, 0, 0));
    ASSERT_EQ(Chop(GlobalItemID::Axe_1, true), 0);
    for (GlobalItemID weapon : {GlobalItemID::Axe_1, GlobalItemID::Apple}) {
        SCOPED_TRACE(ToString(weapon));
        // The second hit comes from the same weapon, so the case covers both the change of weapon
        // and a repeated blow.
        big->ReceiveDamage(weapon, true);
        big->ReceiveDamage(weapon, true);
        EXPECT_EQ(TakeWarning(), "You need a better axe!");
        EXPECT_FALSE(big->UnValiable());
        // The hit points read 0 although the tree stands, so felling must not be judged by a zero
        // alone.
        EXPECT_FLOAT_EQ(big->_treeHp(), 0);
    }
}

TEST_F(TreeTest, AShakeEndsAtTheTreesHeight) {
    TreeScript* tree = MakeTree(TreeType::Small_Tree_1, Vector3(4, 0, 0));
    tree->ReceiveDamage(GlobalItemID::Axe_1, true);
    Step(2);
    // This hit comes two frames after the first, soon enough to disturb a shake that is still
    // running. Two hits of the three needed leave the tree standing, and its height must return to
    // exactly 0 without drift.
    tree->ReceiveDamage(GlobalItemID::Axe_1, true);
    RunFor(0.3);
    EXPECT_FLOAT_EQ(tree->transform()->localPosition().y, 0);
}

// One felling: who strikes, whether the wood booster is on, the logs set on the tree and the logs
// that must come out.
struct FellCase {
    bool isPlayer;
    bool booster;
    int logs;
    int expected;
};

class TreeFellTest : public TreeTest, public ::testing::WithParamInterface<FellCase> {};

TEST_P(TreeFellTest, AFelledTreeFallsBreaksIntoLogsAndLeaves) {
    const FellCase& c = GetParam();
    // Set before the first hit, since the number of logs is already fixed when the last hit lands.
    hub->_boosterManager->extraWoodBoosterStatus = c.booster;
    TreeScript* tree = MakeTree(TreeType::Small_Tree_2, Vector3(0, 0, 0));
    tree->logsToSpawn = c.logs;
    const int xp = hub->playerLevel->CurrentXP;
    for (int i = 0; i < Chop(GlobalItemID::Axe_2, false); ++i) tree->ReceiveDamage(GlobalItemID::Axe_2, c.isPlayer);
    ASSERT_TRUE(tree->UnValiable());
    EXPECT_EQ(tree->newLogsToSpawn, c.expected);
    if (c.isPlayer)
        EXPECT_EQ(hub->playerLevel->CurrentXP, xp + gm->GetRawExp(EventExpID::Chop_Normal_Tree));
    else
        EXPECT_EQ(hub->playerLevel->CurrentXP, xp) << "a bot's felling gives no experience";
    RunFor(2.5, 0.02f);
    EXPECT_TRUE(Logs().empty()) << "logs come once the trunk lies still, after 3 s";
    // Still, or the time-out; the logs are looked at in the frame they appear, before they fall.
    for (int i = 0; i < 800 && tree->treeBodyRb->gameObject()->activeSelf(); ++i) Step(1, 0.02f);
    // The loop gives up after 800 steps of 0.02 s, which is 16 s, so this tells a broken trunk
    // from a wait that ran out.
    ASSERT_FALSE(tree->treeBodyRb->gameObject()->activeSelf()) << "the trunk breaks up";
    ASSERT_EQ(static_cast<int>(Logs().size()), c.expected);
    for (Fuel* log : Logs()) {
        // Measured from where the trunk came to rest, because the logs appear 3.5 to 5 units above
        // that point. The 1e-3 allows for float rounding.
        const float up = log->transform()->position().y - tree->treeBodyRb->transform()->position().y;
        EXPECT_GE(up, 3.5f - 1e-3f);
        EXPECT_LE(up, 5.0f + 1e-3f);
    }
    RunFor(0.3, 0.02f);
    EXPECT_FALSE(tree->gameObject()->activeSelf()) << "back in its pool";
    EXPECT_TRUE(camp.env->availableTrees.empty());
}

// The boosted counts match 1.5 times the logs, rounded to the nearest whole number with halves
// going to the even one: 3 gives 4.5 and then 4, 5 gives 7.5 and then 8, 1 gives 1.5 and then 2. A
// bot gets no bonus even with the booster on, and 0 logs stay 0.
INSTANTIATE_TEST_SUITE_P(Logs, TreeFellTest,
                         ::testing::Values(FellCase{true, false, 3, 3}, FellCase{true, true, 3, 4},
                                           FellCase{true, true, 5, 8}, FellCase{true, true, 1, 2},
                                           FellCase{false, true, 3, 3}, FellCase{true, false, 0, 0}));

TEST_F(TreeTest, ATrunkThatNeverStopsStillBreaksUp) {
    TreeScript* tree = MakeTree(TreeType::Small_Tree_1, Vector3(0, 0, 0));
    tree->logsToSpawn = 2;
    // Three hits are what Axe_1 needs for a small tree.
    for (int i = 0; i < 3; ++i) tree->ReceiveDamage(GlobalItemID::Axe_1, false);
    // No ground under it any more: the trunk falls for ever.
    for (auto* box : engine::FindObjectsOfType<engine::BoxCollider>())
        if (box->gameObject()->name() == "Ground") box->gameObject()->SetActive(false);
    // The 3 s minimum and the whole time-out have to pass, and half a second more leaves room for
    // the frame that spawns the logs.
    RunFor(3 + TreeScript::kStillTimeout + 0.5, 0.05f);
    EXPECT_EQ(static_cast<int>(Logs().size()), 2);
}

}  // namespace
