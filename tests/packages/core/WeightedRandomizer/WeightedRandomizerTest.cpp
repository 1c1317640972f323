/*
 * Tests weighted picking, where each entry holds a running sum of weights and a draw below the
 * total selects the first entry whose sum exceeds it. Draws come from the process-wide random
 * generator, so the tests either predict the next draw from a copy of its state or compare the
 * state before and after. Adding or updating a value refreshes the total that the next draw uses.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Random.h"
#include "packages/core/WeightedRandomizer/WeightedRandomizer.h"

using namespace Ostrel::Core;
using engine::Random;
using engine::RandomGenerator;

namespace {
// The draw the randomizer will make next, read from a copy of the global generator.
int NextDraw(int total) {
    // Drawing from a copy leaves the global generator where it was, so GetRandom afterwards gets
    // the very same number.
    RandomGenerator copy;
    copy.SetState(Random::Global().state());
    return copy.Range(0, total);
}
}  // namespace

TEST(WeightedRandomizerTest, CumulativeSumsPickTheFirstEntryAboveTheDraw) {
    WeightedRandomizer<std::string> w(4, 77);
    w.AddOrUpdateValue("A", 1);
    w.AddOrUpdateValue("B", 3);
    ASSERT_EQ(w.ElementList().size(), 2u);
    // Weights 1 and 3 give sums 1 and 4. With draws from 0 to 3, only 0 is below the first sum and
    // gives A; 1, 2 and 3 give B.
    EXPECT_EQ(w.ElementList()[0].AdjustedWeight, 1.0f);
    EXPECT_EQ(w.ElementList()[1].AdjustedWeight, 4.0f);
    for (int i = 0; i < 50; ++i) {
        // Has to be read before GetRandom, which moves the generator on.
        const int r = NextDraw(4);
        EXPECT_EQ(w.GetRandom(), r == 0 ? "A" : "B") << "draw " << r;
    }
}

TEST(WeightedRandomizerTest, ASeedReseedsTheGlobalGenerator) {
    RandomGenerator expected(1234);
    WeightedRandomizer<int> seeded(0, 1234);
    // Equal first draws show that the constructor seeded the global generator with 1234.
    EXPECT_EQ(Random::Range(0, 1000000), expected.Range(0, 1000000));
    const auto before = Random::Global().state().s0;
    // A seed of zero leaves the global generator alone, and a later SetSeed does not reseed it at
    // that moment either.
    WeightedRandomizer<int> unseeded(0, 0);
    unseeded.SetSeed(99);
    EXPECT_EQ(Random::Global().state().s0, before);
}

TEST(WeightedRandomizerTest, ZeroAndNegativeWeightsAreNeverDrawn) {
    Random::InitState(5);
    WeightedRandomizer<int> w(4, 0);
    w.AddOrUpdateValue(1, 0);
    w.AddOrUpdateValue(2, -5);
    w.AddOrUpdateValue(3, 2);
    w.AddOrUpdateValue(4, 1);
    // The total is 2 + 1, as zero and negative weights add nothing, yet GetWeight still reports
    // the -5 that was given.
    EXPECT_EQ(w.TotalWeight(), 3);
    EXPECT_EQ(w.GetWeight(2), -5);
    std::map<int, int> seen;
    for (int i = 0; i < 300; ++i) ++seen[w.GetRandom()];
    EXPECT_EQ(seen.count(1), 0u);
    EXPECT_EQ(seen.count(2), 0u);
    // Odds of two to one over 300 draws leave a wide margin, and the fixed seed makes the outcome
    // repeatable.
    EXPECT_GT(seen[3], seen[4]);

    WeightedRandomizer<int> none(2, 0);
    none.AddOrUpdateValue(7, 0);
    none.AddOrUpdateValue(8, -1);
    const auto state = Random::Global().state().s0;
    EXPECT_EQ(none.GetRandom(), 0);  // nothing to draw from: no draw, the default value
    EXPECT_EQ(Random::Global().state().s0, state);

    WeightedRandomizer<int> huge(2, 0);
    huge.AddOrUpdateValue(1, INT32_MAX);
    huge.AddOrUpdateValue(2, 5);
    EXPECT_EQ(huge.TotalWeight(), INT32_MAX);  // stops at the top instead of wrapping
    // The first entry's sum already equals the capped total, so every possible draw lies below it
    // and the second entry is not reached.
    EXPECT_EQ(huge.GetRandom(), 1);
}

TEST(WeightedRandomizerTest, EmptyClearedAndUpdatedLists) {
    WeightedRandomizer<std::string> w(2, 0);
    EXPECT_EQ(w.GetRandom(), "");
    EXPECT_EQ(w.TryGetValue("A"), nullptr);
    EXPECT_EQ(w.GetWeight("A"), 0);

    w.AddOrUpdateValue("A", 2);
    w.AddOrUpdateValue("A", 5);  // an update, not a second entry
    ASSERT_EQ(w.ElementList().size(), 1u);
    ASSERT_NE(w.TryGetValue("A"), nullptr);
    EXPECT_EQ(w.TryGetValue("A")->Weight, 5);
    // The second call replaces the weight, so the total is 5 and not 2 + 5.
    EXPECT_EQ(w.TotalWeight(), 5);

    w.ClearElementList();
    EXPECT_EQ(w.TotalWeight(), 5);
    const auto state = Random::Global().state().s0;
    EXPECT_EQ(w.GetRandom(), "");  // still draws against the old total
    EXPECT_NE(Random::Global().state().s0, state);
}
