/*
 * Checks the camp's bots from their decisions and daily work to flight, death and revival. Most
 * tests make a bot, force it into one state with ChangeState instead of waiting for a random
 * decision, and then run time until the state ends or a limit passes. Durations are tested from
 * both sides, with one run ending just before the expected moment and a second just after it.
 * Where chance plays a part, a test either replays the generator from a known seed or repeats the
 * draw many times. Trees, bushes and the fire are shared through the fixture, so the order of
 * steps within a test matters.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "game/core/Event/AddBurnableToCampfire.h"
#include "game/creatures/Boss/BossController.h"
#include "game/creatures/Enemy/EBolt.h"
#include "game/creatures/Enemy/EnemyTakeDamage.h"
#include "game/world/Bush/BushScript.h"
#include "packages/core/EventManager/EventManager.h"
#include "tests/game/creatures/BotFixture.h"

namespace {

using namespace bottest;
using engine::Time;

// The outcome of a decision whose generator starts in `state`: the winning row and its draws.
std::pair<NPCState, int> Expected(const std::vector<AIBehavior>& rows, engine::RandomGenerator g) {
    // Takes one 32-bit draw per row, scales it to the range from 0 up to but not including 1, and
    // lets the row win if the value is below its chance. The generator is passed by value, so the
    // caller's copy does not move.
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        if (static_cast<double>(g.NextUInt()) / 4294967296.0 < rows[static_cast<std::size_t>(i)].Chance)
            return {rows[static_cast<std::size_t>(i)].Type, i + 1};
    // No row won, which takes all six draws of the six-row table, and the bot falls back to
    // patrol.
    return {NPCState::Patrol, 6};
}

TEST_F(BotTest, TheDecisionDrawsOncePerRowUpToItsWinner) {
    // With trees on offer, a decision for the tree can really end in that state instead of failing
    // for want of a target.
    for (int i = 0; i < 8; ++i) MakeTree(TreeType::Small_Tree_1, Vector3(-30, 0, -30 + 6.0f * static_cast<float>(i)));
    PlayerAI* ai = MakeBot(Vector3(6, 0, 0));
    EXPECT_EQ(ai->states().count(), 16);
    ASSERT_EQ(ai->_behaviors.size(), 6u);
    EXPECT_EQ(ai->_behaviors.front().Type, NPCState::MoveToTree);
    EXPECT_EQ(ai->_behaviors.back().Type, NPCState::Wander);

    // The number of draws is the row's position in the table: the first row needs one draw, and
    // the last is reached after five misses.
    const std::pair<NPCState, int> cases[] = {
        {NPCState::MoveToTree, 1}, {NPCState::UpgradeCampfire, 2}, {NPCState::UpgradeEquip, 5}, {NPCState::Wander, 6}};
    for (const auto& [state, draws] : cases) {
        SCOPED_TRACE(static_cast<int>(state));
        std::uint32_t seed = 1;
        engine::RandomGenerator g;
        // Searches for the first seed that leads to the wanted state. After the break, g still
        // stands at the start of that seed, because Expected worked on a copy.
        for (;; ++seed) {
            g.InitState(seed);
            if (Expected(ai->_behaviors, g).first == state) break;
        }
        ASSERT_EQ(Expected(ai->_behaviors, g).second, draws);
        ai->ChangeState<EquipWeaponState>();  // any state but patrol
        // Gives the bot the same starting point as g, so both see the same sequence.
        ai->_random.InitState(seed);
        ai->DecidedState();
        EXPECT_EQ(ai->currentState, state);
        // Moves g forward by the expected number of draws. The next numbers agree only if the bot
        // has used exactly as many, so one draw too many or too few shows up.
        for (int i = 0; i < draws; ++i) g.NextUInt();
        EXPECT_EQ(ai->_random.NextUInt(), g.NextUInt()) << "exactly " << draws << " draws";
    }

    PlayerAI* twin1 = MakeBot(Vector3(-6, 0, 0));
    PlayerAI* twin2 = MakeBot(Vector3(-6, 0, 3));
    // The two were made without a frame between them, so a seed taken from the time alone would
    // give both the same sequence.
    EXPECT_NE(twin1->_random.NextUInt(), twin2->_random.NextUInt()) << "bots made in one frame draw apart";
}

TEST_F(BotTest, DamageFromAHitBoxAndABoltThenDeathAndTheDelayedDeactivation) {
    PlayerAI* ai = MakeBot(Vector3(8, 0, 0));
    auto* capsule = ai->GetComponent<engine::Collider>();

    // The claw and the wolf are bare objects: the callback is called by hand, so neither needs to
    // be near the bot.
    GameObject* claw = GameObject::Create("Claw");
    auto* clawBox = claw->AddComponent<engine::BoxCollider>();
    auto* receiver = claw->AddComponent<EnemyTakeDamage>();
    auto* wolf = GameObject::Create("Wolf")->AddComponent<Enemy>();
    wolf->Damage = 12.9f;
    receiver->enemy = wolf;
    receiver->col = clawBox;
    receiver->OnTriggerEnter(capsule);
    // Damage of 12.9 counts as 12, which leaves 88 of the 100 points.
    EXPECT_EQ(ai->Hp, 88) << "the fraction is dropped";
    EXPECT_FALSE(clawBox->enabled()) << "one blow per swing";

    auto* bolt = GameObject::Create("Bolt")->AddComponent<EBolt>();
    // 88 less 83 leaves 5, so the next blow of 5 brings the bot to exactly zero, the edge case for
    // death.
    bolt->Damage = 83;
    bolt->OnTriggerEnter(capsule);
    EXPECT_EQ(ai->Hp, 5);

    // The first blow switched the collider off. It is turned on again to stand for the next swing.
    clawBox->SetEnabled(true);
    wolf->Damage = 5;
    receiver->OnTriggerEnter(capsule);
    EXPECT_TRUE(ai->IsDead());
    EXPECT_TRUE(ai->_action->_IsDie);
    clawBox->SetEnabled(true);
    receiver->OnTriggerEnter(capsule);
    EXPECT_EQ(ai->Hp, 0) << "a corpse takes no more hits";

    auto* animator = ShownSkin(ai)->GetComponent<engine::Animator>();
    // The two runs place the deactivation between 1.3 and 1.7 s after death. Until then the object
    // must stay active, or the death pose would be cut short.
    RunFor(1.3);
    EXPECT_TRUE(ai->gameObject()->activeSelf());
    EXPECT_TRUE(animator->GetBool("IsDie")) << "the death pose is still pushed";
    RunFor(0.4);
    EXPECT_FALSE(ai->gameObject()->activeSelf());
}

TEST_F(BotTest, AReusedBotStartsCleanAndKeepsItsWeapons) {
    PlayerAI* ai = MakeBot(Vector3(8, 0, 0));
    TreeScript* tree = MakeTree(TreeType::Small_Tree_1, Vector3(20, 0, 0), 3);  // never rolled at level 0
    // From here to the return, the bot is left in the middle of things by hand: armed, with a
    // marked tree, jumping, attacking and counted as inside the fire.
    ai->_currentWP = WeaponID::Axe_3;
    ai->_currentLH = WeaponID::Shield_1;
    ai->_targetTree = tree;
    tree->IsSelected(true);
    ai->_action->_IsJump = true;
    // Left off, this would keep the next life standing still while its agent walks on. The wander
    // at the end of the test checks for that.
    ai->_agent->SetUpdatePosition(false);
    ai->_action->_IsMove = true;
    ai->_action->_IsAttack = true;
    ai->inCampFire = 1;
    gm->objectPool.DestroyPlayerAI(ai->gameObject());
    Step();

    PlayerAI* again = MakeBot(Vector3(8, 0, 0));
    ASSERT_EQ(again, ai) << "the pool hands the same bot back";
    // Weapons are the exception to the clean start: they stay with the bot from one life to the
    // next.
    EXPECT_EQ(ai->_currentWP, WeaponID::Axe_3);
    EXPECT_EQ(ai->_currentLH, WeaponID::Shield_1);
    EXPECT_FALSE(ai->_action->_IsJump);
    EXPECT_FALSE(ai->_action->_IsAttack);
    EXPECT_TRUE(ai->_agent->updatePosition());
    EXPECT_FALSE(ai->InCampFire());
    // The mark belongs to the tree, not to the bot. If it were not lifted, no other bot would be
    // offered this tree.
    EXPECT_FALSE(tree->IsSelected()) << "the old life's tree is free again";
    EXPECT_EQ(ai->Hp, 100);

    ai->ChangeState<WanderState>();
    const Vector3 from = ai->transform()->position();
    RunFor(2);
    EXPECT_GT(Vector3::Distance(from, ai->transform()->position()), 2.0f) << "it walks";
}

TEST_F(BotTest, CampfireContactsAreCounted) {
    PlayerAI* ai = MakeBot(Vector3(30, 0, 0));
    GameObject* zone = GameObject::Create("Zone");
    zone->SetTag("Campfire");
    auto* zoneSphere = zone->AddComponent<engine::SphereCollider>();
    GameObject* hit = GameObject::Create("Hit");
    hit->SetTag("Campfire");
    auto* hitBox = hit->AddComponent<engine::BoxCollider>();
    // Two colliders with the same tag make the count 2. The first exit lowers it to 1, still
    // inside, and the second to 0. A simple flag would be cleared too early.
    ai->OnTriggerEnter(zoneSphere);
    ai->OnTriggerEnter(hitBox);
    ai->OnTriggerExit(hitBox);
    EXPECT_TRUE(ai->InCampFire()) << "leaving the hit box is not leaving the zone";
    ai->OnTriggerExit(zoneSphere);
    EXPECT_FALSE(ai->InCampFire());
}

// ---- The work cycle ----

TEST_F(BotTest, ABotFellsATreeThroughItsSwingWaitsAndScans) {
    // Runs the work cycle with as little help as possible: the test starts the walk, and walking,
    // chopping and waiting follow from the bot itself.
    TreeScript* tree = MakeTree(TreeType::Small_Tree_1, Vector3(14, 0, 0));
    PlayerAI* ai = MakeBot(Vector3(4, 0, 0));
    ai->ChangeState<MoveToTreeState>();
    ASSERT_TRUE(ai->IsIn<MoveToTreeState>());
    EXPECT_EQ(ai->_targetTree.get(), tree);
    EXPECT_TRUE(tree->IsSelected());
    ASSERT_TRUE(RunUntil([&] { return ai->IsIn<ChopTreeState>(); }, 10));
    ASSERT_TRUE(RunUntil([&] { return tree->UnValiable(); }, 15)) << "felled by the bot's own swings";
    // The moment of felling is noted here to measure the wait that follows. The tolerance of 0.2
    // covers the steps of 0.05 in which RunUntil looks.
    const double felled = Time::timeAsDouble();
    ASSERT_TRUE(RunUntil([&] { return !ai->IsIn<ChopTreeState>(); }, 10, 0.05));
    EXPECT_NEAR(Time::timeAsDouble() - felled, 6.0, 0.2);
    EXPECT_TRUE(tree->IsSelected()) << "a felled tree keeps its mark";
    // The tree was listed at level 0 by default, so this query looks at the very list that holds
    // it.
    EXPECT_EQ(trees->GetRandomTree(0, 60), nullptr) << "and is never offered again";
}

TEST_F(BotTest, ATreeFelledByThePlayerStillMeansSixSeconds) {
    TreeScript* tree = MakeTree(TreeType::Small_Tree_1, Vector3(10, 0, 0));
    PlayerAI* ai = MakeBot(Vector3(6, 0, 0));
    ai->ChangeState<ChopTreeState>();
    // The chopping state was entered without a walk to a tree, so the target is filled in by hand
    // before the first frame.
    ai->_targetTree = tree;
    Step();
    // With an argument this sets the felled mark, and without one it reads it. No swing of the bot
    // is involved.
    tree->UnValiable(true);
    Step();
    // Together the runs reach 5.8 and 6.2 s, one on either side of the six-second wait.
    RunFor(5.8);
    EXPECT_TRUE(ai->IsIn<ChopTreeState>());
    RunFor(0.4);
    EXPECT_FALSE(ai->IsIn<ChopTreeState>());
}

TEST_F(BotTest, AStuckBotGivesUpAfterFiveSecondsAndReleasesTheTree) {
    TreeScript* tree = MakeTree(TreeType::Small_Tree_1, Vector3(40, 0, 0));
    PlayerAI* ai = MakeBot(Vector3(4, 0, 0));
    ai->ChangeState<MoveToTreeState>();
    ASSERT_TRUE(ai->IsIn<MoveToTreeState>());
    // A speed of zero stands for a blocked path: the bot keeps its state and its target but gets
    // no nearer.
    ai->_agent->SetSpeed(0);
    RunFor(4.8);
    EXPECT_TRUE(ai->IsIn<MoveToTreeState>());
    RunFor(0.4);
    EXPECT_FALSE(ai->IsIn<MoveToTreeState>());
    // Giving up has to free the mark as well, or the tree would stay reserved for a bot that no
    // longer wants it.
    EXPECT_FALSE(tree->IsSelected());
}

TEST_F(BotTest, ABigTreeNeedsAnAxeThatChopsBigTrees) {
    TreeScript* big = MakeTree(TreeType::Big_Tree_1, Vector3(12, 0, 0));
    PlayerAI* ai = MakeBot(Vector3(4, 0, 0));
    const RawWP* axe = gm->GetWeaponData(ai->_currentAxe);
    ASSERT_NE(axe, nullptr);
    ai->ChangeState<MoveToTreeState>();
    // The expectation follows the weapon data. Whichever axe the bot starts with, the matching
    // half of the rule is tested.
    if (axe->BigTreeChop > 0) {
        EXPECT_EQ(ai->_targetTree.get(), big);
    } else {
        EXPECT_NE(ai->_targetTree.get(), big);
        EXPECT_FALSE(big->IsSelected()) << "a rejected tree stays on offer";
    }
}

TEST_F(BotTest, TheScanConsidersTenAndLootingTakesTheNearestOncePerSecond) {
    PlayerAI* ai = MakeBot(Vector3(30, 0, 0));
    // Twelve fuels in a row from x = 36 to 41.5, two more than the scan may keep.
    for (int i = 0; i < 12; ++i) MakeItem(Vector3(30 + 6 + 0.5f * static_cast<float>(i), 0.3f, 6));
    Step();
    ai->ChangeState<ScanItemState>();
    EXPECT_EQ(ai->lootTarget.size(), 10u);

    // The first batch is removed so that just the three items placed below are left to loot.
    for (const auto& r : ai->lootTarget) r->gameObject()->SetActive(false);
    ai->lootTarget.clear();
    Item* nearest = MakeItem(Vector3(31, 0.3f, 0));
    Item* middle = MakeItem(Vector3(32.5f, 0.3f, 0));
    Item* far = MakeItem(Vector3(33.5f, 0.3f, 1));
    Step();
    // Put in out of order on purpose. Their distances from the bot are about 3.6, 1 and 2.5, so
    // taking the list from the front would pick the wrong one first.
    ai->lootTarget = {engine::Ref<Item>(far), engine::Ref<Item>(nearest), engine::Ref<Item>(middle)};
    ai->ChangeState<LootItemState>();
    Step(2);  // the first frame picks the target, the next takes it
    EXPECT_FALSE(nearest->gameObject()->activeSelf());
    EXPECT_TRUE(middle->gameObject()->activeSelf());
    // At 0.8 s the second item must still lie there, and at 1.1 s it is gone. The third follows
    // within the next second.
    RunFor(0.8);
    EXPECT_TRUE(middle->gameObject()->activeSelf()) << "one a second";
    RunFor(0.3);
    EXPECT_FALSE(middle->gameObject()->activeSelf());
    EXPECT_TRUE(far->gameObject()->activeSelf());
    RunFor(1.0);
    EXPECT_FALSE(far->gameObject()->activeSelf());
}

// ---- Feeding and equipment ----

TEST_F(BotTest, FuelByCampfireLevel) {
    struct Case {
        float x;
        FuelID byLevel[4];
    };
    // Each limit is tested just below and exactly on it. At level 1, 69.9 gives a log and 70 gives
    // coal, so the limits 70, 85 and 95 belong to the upper range.
    const Case cases[] = {
        {69.9f, {FuelID::Log, FuelID::Log, FuelID::Log, FuelID::Log}},
        {70, {FuelID::Log, FuelID::Coal, FuelID::Coal, FuelID::Coal}},
        {84.9f, {FuelID::Log, FuelID::Coal, FuelID::Coal, FuelID::Coal}},
        {85, {FuelID::Log, FuelID::Log, FuelID::OldChair, FuelID::OldChair}},
        {94.9f, {FuelID::Log, FuelID::Log, FuelID::OldChair, FuelID::OldChair}},
        {95, {FuelID::Log, FuelID::Log, FuelID::Log, FuelID::GasCan}},
    };
    for (const Case& c : cases)
        for (int level = 0; level < 4; ++level)
            EXPECT_EQ(UpCampfireState::FuelFor(level, c.x), c.byLevel[level]) << c.x << " at level " << level;
}

TEST_F(BotTest, FeedingRaisesTheFireAndItsEndLeavesHuntedAndDeadBotsAlone) {
    // Counts the feeding events. The listener is removed in the destructor, so it is gone even
    // when a failed assertion leaves the test early and no event reaches a dead object.
    struct Count {
        int n = 0;
        Count() { Ostrel::Core::EventManager::Instance().AddListener<AddBurnableToCampfire>(this, &Count::On); }
        ~Count() { Ostrel::Core::EventManager::Instance().RemoveListener<AddBurnableToCampfire>(this, &Count::On); }
        void On(AddBurnableToCampfire&) { ++n; }
    } fed;
    const int before = camp.fire->campfireExperience;
    PlayerAI* ai = MakeBot(Vector3(12, 0, 0));
    ai->ChangeState<UpCampfireState>();
    ASSERT_TRUE(RunUntil([&] { return !ai->IsIn<UpCampfireState>(); }, 12));
    // One or two feedings are both correct, so the test accepts the range and asks only that the
    // fire gained from it.
    EXPECT_GE(fed.n, 1);
    EXPECT_LE(fed.n, 2);
    EXPECT_GT(camp.fire->campfireExperience, before);

    clock->nightEventsStarted = true;  // the hunted bot waits by the fire
    PlayerAI* hunted = MakeBot(Vector3(-12, 0, 0));
    hunted->ChangeState<UpCampfireState>();
    // Waits until feeding has really begun, so that the hunt interrupts it halfway. The same is
    // done with the bot that dies.
    ASSERT_TRUE(RunUntil([&] { return hunted->State<UpCampfireState>()->_isUpgrading; }, 10));
    hunted->WoftStartHunt();
    PlayerAI* dead = MakeBot(Vector3(0, 0, 12));
    dead->ChangeState<UpCampfireState>();
    ASSERT_TRUE(RunUntil([&] { return dead->State<UpCampfireState>()->_isUpgrading; }, 10));
    // One point left and five damage: the bot dies in the middle of feeding.
    dead->Hp = 1;
    dead->TakeDamage(5);
    // Leaves a second for anything still pending from the feeding, which must not move either bot
    // to a new task.
    RunFor(1.0);
    EXPECT_FALSE(hunted->IsIn<AIPatrolState>());
    EXPECT_TRUE(hunted->IsIn<AIRunToCampFireState>() || hunted->IsIn<AIIdleState>() || hunted->IsIn<RunAwayState>());
    EXPECT_TRUE(dead->IsIn<UpCampfireState>()) << "a corpse does not walk off";
}

TEST_F(BotTest, EquipmentNeverTradesDownNorPassesTheUnlock) {
    PlayerAI* ai = MakeBot(Vector3(8, 0, 0));
    auto* state = ai->State<EquipWeaponState>();
    for (int level = 0; level <= 3; ++level) {
        camp.fire->campfireLevel = level;
        // The choice is drawn at random, so it is repeated 40 times per level. The hands are reset
        // each time, as the comparison below needs to know what was held.
        for (int i = 0; i < 40; ++i) {
            ai->_currentWP = WeaponID::Axe_1;
            ai->_currentLH = WeaponID::None;
            const WeaponID id = state->Choose();
            const AIWeapon* row = nullptr;
            for (const auto& r : gm->data.rawAIWeaponData.aIWeapons)
                if (r.Type == id) row = &r;
            ASSERT_NE(row, nullptr);
            EXPECT_LE(row->CampfireUnlock, level);
            // Compares like with like: a shield with the left hand, any other weapon with the
            // right.
            const WeaponID held = gm->itemIsShield(id) ? ai->_currentLH : ai->_currentWP;
            if (id != held) {
                // Equal rank is allowed, so a sideways trade passes and only a step down fails.
                EXPECT_GE(gm->GetWPRank(id), gm->GetWPRank(held));
            }
        }
    }
    // The strongest weapon in hand stays there.
    camp.fire->campfireLevel = 6;
    // The best weapon is looked up in the data, so the test still holds when the table changes.
    WeaponID best = WeaponID::Axe_1;
    for (const auto& r : gm->data.rawAIWeaponData.aIWeapons)
        if (!gm->itemIsShield(r.Type) && r.Type != WeaponID::None && r.Rank > gm->GetWPRank(best)) best = r.Type;
    for (int i = 0; i < 40; ++i) {
        ai->_currentWP = best;
        const WeaponID id = state->Choose();
        // A shield goes to the other hand and does not replace the weapon, so such a draw says
        // nothing about this rule.
        if (!gm->itemIsShield(id)) {
            EXPECT_TRUE(id == best || gm->GetWPRank(id) == gm->GetWPRank(best));
        }
    }
}

TEST_F(BotTest, ABotsShieldStaysInHandWhileThePlayerHoldsAGun) {
    PlayerAI* ai = MakeBot(Vector3(8, 0, 0));
    // The gun belongs to the player. A bot's skin has to ignore it, which is why the shield is
    // checked on the bot's shown body.
    camp.player->currItemRH = GlobalItemID::Revolver;
    Tarnwick::PlayerSkin* skin = ShownSkin(ai);
    ai->ShowShield(WeaponID::Shield_1);
    EXPECT_TRUE(skin->isShieldActive());
}

// ---- Spawning and lists ----

TEST_F(BotTest, TheSpawnerPlacesThreeToFiveAtFiveMetres) {
    // Number and place are drawn at random, so the start is repeated six times with a new spawner.
    for (int run = 0; run < 6; ++run) {
        auto* spawner = GameObject::Create("Spawner")->AddComponent<AISpawnManager>();
        Step();
        const int n = static_cast<int>(spawner->activeAIs.size());
        EXPECT_GE(n, 3);
        EXPECT_LE(n, 5);
        // The first bots go back to the pool, and one more is then placed alone to measure its
        // position and direction.
        for (const auto& ai : spawner->activeAIs) gm->objectPool.DestroyPlayerAI(ai->gameObject());
        PlayerAI* placed = spawner->SpawnAI();
        ASSERT_NE(placed, nullptr);
        const Vector3 p = placed->transform()->position();
        EXPECT_NEAR(std::sqrt(p.x * p.x + p.z * p.z), 5, 0.35f);
        const float yaw = placed->transform()->eulerAngles().y;
        // Adding 720 keeps the value positive, and the extra 1 moves exact multiples of 60 away
        // from the wrap. A yaw of 59.8 gives 0.8, close to 1, where a plain remainder would give
        // 59.8 and look wrong.
        EXPECT_NEAR(std::fmod(yaw + 720.0f + 1.0f, 60.0f), 1.0f, 0.6f) << "one of six directions";
        gm->objectPool.DestroyPlayerAI(placed->gameObject());
        // Removed at once, so the old spawner is gone before the next round begins.
        engine::Object::DestroyImmediate(spawner->gameObject());
        Step();
    }
}

TEST_F(BotTest, FullDeathAndRemovalSequence) {
    auto* spawner = GameObject::Create("Spawner")->AddComponent<AISpawnManager>();
    Step();
    while (spawner->activeAIs.size() < 5) spawner->SpawnAI();
    spawner->Roll(0.5f);
    EXPECT_EQ(spawner->activeAIs.size(), 5u) << "full: nothing placed";

    spawner->activeAIs[0]->TakeDamage(200);
    // Longer than the delay after which a dead bot is switched off, so the spawner sees a finished
    // death.
    RunFor(2);
    spawner->Roll(0.5f);
    // The dead bot keeps its entry, so the list grows to six while five are alive. The limit
    // applies to the living, not to the length of the list.
    EXPECT_EQ(spawner->activeAIs.size(), 6u);
    EXPECT_EQ(spawner->AliveCount(), 5);

    spawner->activeAIs[1]->WoftStartHunt();
    for (int i = 0; i < 20; ++i) {
        // The low roll alternates with 0.5, which above placed a bot when there was room. Twenty
        // rounds give removals many chances to hit the hunted bot.
        spawner->Roll(0.1f);
        spawner->Roll(0.5f);
    }
    EXPECT_TRUE(spawner->activeAIs[1]->gameObject()->activeSelf()) << "a hunted bot is never removed";
    EXPECT_EQ(spawner->activeAIs.size(), 6u) << "returned bots come back as the same entries";

    for (int i = 0; i < 50; ++i) {
        // Arbitrary rolls after the chosen ones: whatever the order, the living must not exceed
        // maxAI.
        spawner->Roll(engine::Random::value());
        EXPECT_LE(spawner->AliveCount(), spawner->maxAI);
    }
}

TEST_F(BotTest, TreeAndBushQueries) {
    TreeScript* nearTree = MakeTree(TreeType::Small_Tree_1, Vector3(45, 0, 0), 1);  // 5 from the player
    TreeScript* farTree = MakeTree(TreeType::Small_Tree_2, Vector3(-40, 0, 0), 1);
    struct Case {
        const char* name;
        int level;
        float radius;
        TreeScript* expected;
    };
    // The rows depend on each other and must keep their order. A tree that has been returned is
    // marked, so the same query gives the near tree, then the far one, then nothing.
    const Case cases[] = {
        {"below the levels", -1, 60, nullptr},
        {"above the levels", 7, 60, nullptr},
        {"an empty level", 2, 60, nullptr},
        {"the near one first", 1, 60, nearTree},
        {"then the far one, though beyond the radius", 1, 60, farTree},
        {"then none", 1, 60, nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(trees->GetRandomTree(c.level, c.radius), c.expected) << c.name;

    // The mark from the query above is lifted first. Otherwise the tree would be missing because
    // it was taken, and not because it is inactive.
    farTree->IsSelected(false);
    farTree->gameObject()->SetActive(false);
    EXPECT_EQ(trees->GetRandomTree(1, 60), nullptr) << "an inactive tree is missing";

    auto* bush = GameObject::Create("Bush")->AddComponent<BushScript>();
    bushes->Lv_3.emplace_back(bush);
    // No list exists for level 9 and the one for level 2 is empty. Both give null instead of
    // failing.
    EXPECT_EQ(bushes->GetRandomBush(9), nullptr);
    EXPECT_EQ(bushes->GetRandomBush(2), nullptr);
    EXPECT_EQ(bushes->GetRandomBush(3), bush);
    EXPECT_EQ(bushes->GetRandomBush(3), nullptr) << "a chosen bush is never offered again";
}

// ---- Hunted ----

TEST_F(BotTest, AHuntedBotRunsToTheFireFleesWhileItIsOutAndWorksByDay) {
    clock->nightEventsStarted = true;
    camp.fire->campfireExperience = 50;
    PlayerAI* ai = MakeBot(Vector3(25, 0, 0));
    ai->WoftStartHunt();
    EXPECT_TRUE(ai->IsTarget());
    // Idle is the state of a hunted bot that has reached the burning fire. The distance check
    // below confirms that it waits there and not somewhere on the way.
    ASSERT_TRUE(RunUntil([&] { return ai->IsIn<AIIdleState>(); }, 10));
    const Vector3 p = ai->transform()->position();
    EXPECT_LT(std::sqrt(p.x * p.x + p.z * p.z), 6.5f);

    // Puts the fire out under the waiting bot. One frame must be enough to start the flight, since
    // the place has stopped protecting it.
    camp.fire->campfireExperience = 0;
    Step();
    EXPECT_TRUE(ai->IsIn<RunAwayState>());
    RunFor(3);
    const Vector3 q = ai->transform()->position();
    EXPECT_GT(std::sqrt(q.x * q.x + q.z * q.z), 10.0f) << "away from the dead fire";

    camp.fire->campfireExperience = 50;
    Step();
    EXPECT_TRUE(ai->IsIn<AIRunToCampFireState>());
    ASSERT_TRUE(RunUntil([&] { return ai->IsIn<AIIdleState>(); }, 10));
    clock->nightEventsStarted = false;
    Step();
    EXPECT_FALSE(ai->IsIn<AIIdleState>()) << "daybreak: back to work";

    // By day with the fire out, the waiting bot ends its frame fleeing.
    PlayerAI* other = MakeBot(Vector3(-8, 0, 0));
    // The clock was set to day above, and the fire goes out on the next line, so two reasons to
    // leave the idle state meet in one frame.
    other->ChangeState<AIIdleState>();
    camp.fire->campfireExperience = 0;
    Step();
    EXPECT_TRUE(other->IsIn<RunAwayState>());
}

TEST_F(BotTest, WithoutAFlightPointTheBotUsesItsOwnPositionAndRetries) {
    camp.fire->transform()->SetPosition(Vector3(500, 0, 500));  // no mesh within reach of the fire
    PlayerAI* ai = MakeBot(Vector3(5, 0, 5));
    const Vector3 at = ai->transform()->position();
    ai->ChangeState<RunAwayState>();
    // The bot's own position becomes the target, so it stays where it is instead of running
    // towards a point that was never found.
    EXPECT_LT(Vector3::Distance(ai->State<RunAwayState>()->_targetPos, at), 0.01f);
    RunFor(0.5);
    EXPECT_TRUE(ai->IsIn<RunAwayState>());
    EXPECT_LT(Vector3::Distance(ai->transform()->position(), at), 0.5f);
}

TEST_F(BotTest, HuntOnADeadOrInactiveBotOnlyMarksIt) {
    PlayerAI* ai = MakeBot(Vector3(8, 0, 0));
    ai->ChangeState<WanderState>();
    // Killed first. For a living bot, the hunt would also change the state.
    ai->TakeDamage(500);
    ai->WoftStartHunt();
    EXPECT_TRUE(ai->IsTarget());
    EXPECT_TRUE(ai->IsIn<WanderState>());
    ai->WoftStopHunt();
    // Ending the hunt takes the mark away again and, like its start, leaves the dead bot's state
    // untouched.
    EXPECT_FALSE(ai->IsTarget());
    EXPECT_TRUE(ai->IsIn<WanderState>());
}

TEST_F(BotTest, TheWolfHuntsABotWhenTheChanceSaysSo) {
    auto* spawner = GameObject::Create("Spawner")->AddComponent<AISpawnManager>();
    hub->_spawnManager = spawner;
    Step();
    auto* boss = GameObject::Create("Boss")->AddComponent<BossController>();
    // A chance of 1 takes the luck out of the choice, so a living bot has to be picked.
    boss->botTargetChance = 1;
    IBossTarget* t = boss->GetTarget();
    ASSERT_NE(t, nullptr);
    EXPECT_NE(t, static_cast<IBossTarget*>(camp.player));
    // With every bot dead, the full chance no longer helps and the choice falls back to the
    // player.
    for (const auto& ai : spawner->activeAIs) ai->TakeDamage(500);
    EXPECT_EQ(boss->GetTarget(), static_cast<IBossTarget*>(camp.player)) << "dead bots are no targets";
}

// ---- Dormant ----

TEST_F(BotTest, APigIsChosenOverAChickenThenHuntedThenTheBotScans) {
    FillPool<Enemy>();
    // The chicken is 8 from the bot and the pig about 10.8, so choosing the pig shows that the
    // kind of animal outweighs the distance.
    Enemy* chicken = gm->objectPool.GetEnemy(EnemyID::Chicken, Vector3(14, 0, 0))->GetComponent<Enemy>();
    Enemy* pig = gm->objectPool.GetEnemy(EnemyID::Pig, Vector3(16, 0, 4))->GetComponent<Enemy>();
    chicken->SetInfor();
    pig->SetInfor();
    PlayerAI* ai = MakeBot(Vector3(6, 0, 0));
    Step();
    ai->ChangeState<SelectTargetState>();
    EXPECT_EQ(ai->chosen.get(), pig);
    EXPECT_TRUE(ai->IsIn<HuntingState>());
    RunFor(2);
    // Set directly, so the prey is dead without a blow from the bot. The hunt must notice this
    // within one frame and drop its target.
    pig->health = 0;
    Step();
    EXPECT_EQ(ai->chosen.get(), nullptr);
    EXPECT_FALSE(ai->IsIn<HuntingState>());
}

TEST_F(BotTest, TheReviveLandsOnTheMesh) {
    PlayerAI* ai = MakeBot(Vector3(8, 0, 0));
    ai->ChangeState<AIDieState>();
    EXPECT_TRUE(ai->_action->_IsDie);
    // By 5.3 s the bot is up again, but it still has to leave the state, which the last run of 3.2
    // s allows for.
    RunFor(5.3);
    EXPECT_FALSE(ai->_action->_IsDie);
    const Vector3 p = ai->transform()->position();
    EXPECT_LT(std::abs(p.y), 0.5f) << "at the fire's height, not 48 m up";
    // Measured from the origin, the bot stands between 11.4 and 14.6 away: near the camp, but not
    // in the fire.
    EXPECT_NEAR(std::sqrt(p.x * p.x + p.z * p.z), 13, 1.6f);
    RunFor(3.2);
    EXPECT_FALSE(ai->IsIn<AIDieState>());
}

}  // namespace
