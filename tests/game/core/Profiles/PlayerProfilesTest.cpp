/*
 * Checks the player's profile against an in-memory store: what it loads, what Save writes under
 * each key, how damaged values are repaired, and which events and feedback follow a change of cups
 * or gold. A profile loads while it is constructed, so a test that needs stored values must write
 * them first and build the profile afterwards. Changes then live in the object until Save writes
 * them out in one flush. The event bus and the feedback hook outlive a single profile, so the
 * fixture clears both after each test.
 */
#include "game/core/Profiles/PlayerProfiles.h"

#include <climits>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/storage/MemoryPreferencesStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/Profiles/MiniEventProfile.h"
#include "packages/core/EventManager/EventManager.h"
#include "tests/game/core/Profiles/ProfileTestData.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::PlayerPrefs;
using engine::PreferenceValue;
using Tarnwick::PlayerProfiles;
using namespace profiletest;

// The cast does no range check, so the tables below can use outfit numbers just as they appear in
// the saved text.
CharacterType Outfit(int n) { return static_cast<CharacterType>(n); }

std::vector<CharacterType> Outfits(std::initializer_list<int> numbers) {
    std::vector<CharacterType> v;
    for (int n : numbers) v.push_back(Outfit(n));
    return v;
}

// Keeps a direct view of the store beside PlayerPrefs, because the tests also look at its size,
// raw values and flush counts.
class PlayerProfilesTest : public testsupport::EngineTest {
protected:
    PlayerProfilesTest() {
        auto store = std::make_unique<engine::MemoryPreferencesStore>();
        // The pointer is taken before the move hands ownership to PlayerPrefs. It stays usable
        // only while this store is the installed one, so a test must not call SetStore again and
        // then use `store_`.
        store_ = store.get();
        PlayerPrefs::SetStore(std::move(store));
    }
    // Listeners and feedback objects are locals of the test bodies, registered by pointer. Without
    // this cleanup a later test could call into an object that no longer exists.
    ~PlayerProfilesTest() override {
        Ostrel::Core::EventManager::Instance().RemoveAllListener();
        PlayerProfiles::SetFeedback(nullptr);
    }

    engine::MemoryPreferencesStore* store_;
};

TEST_F(PlayerProfilesTest, FirstStartReadsEveryDefaultAndWritesNothing) {
    PlayerProfiles p;
    // Checked straight after construction: defaults are only held in memory and reach the store
    // with the first Save.
    EXPECT_EQ(store_->size(), 0u);
    EXPECT_EQ(p.Level, 1);
    EXPECT_EQ(p.Gold, 50);
    EXPECT_EQ(p.Gem, 0);
    EXPECT_EQ(p.Cup, 0);
    EXPECT_EQ(p.Rank, 1000);
    EXPECT_EQ(p.avaPlayer, 0);
    EXPECT_EQ(p.playerDay, 1);
    EXPECT_EQ(p.campfireExp, 0);
    EXPECT_EQ(p.campfireLevel, 0);
    EXPECT_EQ(p.CraftbenchLevel, 1);
    EXPECT_EQ(p.CurrleftHand, GlobalItemID::None);
    EXPECT_FALSE(p.IsFirstOpenIOSPlatform);
    EXPECT_FALSE(p.allowCampfireLevelSaving);
    EXPECT_FALSE(p.viewedStory);

    EXPECT_EQ(p.outfitProfile.skinUnlocked, Outfits({0, 8}));
    EXPECT_EQ(p.outfitProfile.skinEquip, Outfit(0));
    EXPECT_EQ(p.outfitProfile.choosedSkin, 0);
    ASSERT_EQ(p.outfitProfile.skinInfoRewards.size(), 27u);
    // The rewards cover outfits 1 to 28 without 8, which makes 27 entries. Outfits 0 and 8 are
    // unlocked from the start and get no default entry, so the expected number steps from 7 to 9.
    int expected = 1;
    for (const auto& [type, count] : p.outfitProfile.skinInfoRewards) {
        if (expected == 8) ++expected;
        EXPECT_EQ(static_cast<int>(type), expected++);
        EXPECT_EQ(count, 0);
    }

    EXPECT_TRUE(p.inventoryProfile.petUnlocked.empty());
    EXPECT_TRUE(p.inventoryProfile.petEquiped.empty());
    EXPECT_EQ(p.inventoryProfile.petInfoRewards, std::vector<std::int32_t>(25, 0));
    EXPECT_EQ(p.inventoryProfile.vehicleEquip, VehicleType::None);
    EXPECT_TRUE(p.inventoryProfile.vehicleUnlocked.empty());
    EXPECT_EQ(p.inventoryProfile.vehicleInfoRewards, std::vector<std::int32_t>(7, 0));

    const auto& c = p.playerCupBonusProfile;
    EXPECT_TRUE(c.bonusGrantedItemIDs.empty() && c.bonusGrantedCraftItemIDs.empty() && c.bonusGrantedPetIDs.empty() &&
                c.bonusGrantedVehicleIDs.empty() && c.bonusGrantedOutfitIDs.empty());
    // The bounds take in seven ammo kinds while the save holds six ammo keys; each kind must still
    // answer 0.
    for (int kind = 0; kind <= 6; ++kind) EXPECT_EQ(p.ammoProfile.GetAmmo(static_cast<AmmoType>(kind)), 0);
}

// Flags and enum values are stored as integers, lists as text joined by commas, and reward counts
// as "outfit,count" pairs joined by semicolons. The comparison covers the type as well as the
// value, so the text "3" would not match the integer 3.
TEST_F(PlayerProfilesTest, SaveWritesEveryKeyInItsFormat) {
    PlayerProfiles p;
    Customize(p, 1);
    // Two entries in descending order keep the expected text short and show that pairs are written
    // in list order, not sorted by outfit.
    p.outfitProfile.skinInfoRewards = {{Outfit(3), 2}, {Outfit(1), 0}};
    p.Save();

    struct Case {
        const char* key;
        PreferenceValue value;
    } cases[] = {
        {"Level", 3}, {"Gold", 1001}, {"Gem", 4}, {"Cup", 41}, {"Rank", 18}, {"ava_player", 1}, {"fist_o_ios", 1},
        {"LH", 71}, {"allow_saving_campfire_level", 1}, {"viewed_story", 1}, {"player_day", 6}, {"campfire_exp", 301},
        {"campfire_level", 2}, {"CrB", 3}, {"skin_equip", 2}, {"choosed_skin", 1},
        {"skin_unlocked", std::string("8,0,2,20")}, {"skin_info_reward", std::string("3,2;1,0")},
        {"pet_unlocked", std::string("2,25,3")}, {"pet_use", std::string("25,2")},
        {"pet_info_reward", std::string("1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2")},
        {"vehicle_equip", 2}, {"vehicle_unlocked", std::string("6,2")},
        {"vehicle_info_reward", std::string("1,0,0,4,0,0,1")},
        {"granted_cup_bonus_items", std::string("0,61,1")}, {"granted_cup_bonus_craft_items", std::string("49,1")},
        {"granted_cup_bonus_pets", std::string("0,2")}, {"granted_cup_bonus_vehicles", std::string("3")},
        {"granted_cup_bonus_outfits", std::string("0,8,1")},
        {"revolver_ammo", 11}, {"shotgun_ammo", 21}, {"crossbow_ammo", 31}, {"raygun_ammo", 41},
        {"snowball_ammo", 51}, {"frozen_shuriken_ammo", 61},
    };
    // Ties this table to the shared key list, so a key added there needs a row here. The size
    // check at the end then proves that Save wrote no key outside the table.
    EXPECT_EQ(std::size(cases), std::size(kProfileKeys));
    for (const auto& c : cases) {
        const PreferenceValue* stored = store_->Find(c.key);
        ASSERT_NE(stored, nullptr) << c.key;
        EXPECT_EQ(*stored, c.value) << c.key;
    }
    EXPECT_EQ(store_->size(), std::size(cases));
}

// An emptied list must still be written. If Save skipped it, the list from an earlier save would
// stay in the store and come back on the next load.
TEST_F(PlayerProfilesTest, EmptyListsAreWrittenAsEmptyText) {
    PlayerProfiles p;
    p.outfitProfile.skinUnlocked.clear();
    p.outfitProfile.skinInfoRewards.clear();
    p.inventoryProfile.petInfoRewards.clear();
    p.Save();
    for (const char* key : {"skin_unlocked", "skin_info_reward", "pet_unlocked", "pet_use", "pet_info_reward",
                            "vehicle_unlocked", "granted_cup_bonus_items", "granted_cup_bonus_outfits"}) {
        ASSERT_TRUE(PlayerPrefs::HasKey(key)) << key;
        EXPECT_EQ(PlayerPrefs::GetString(key, "missing"), "") << key;
    }
}

TEST_F(PlayerProfilesTest, SavedProfileLoadsBackUnchanged) {
    {
        // This profile is gone before the next one is built, so whatever the second one holds must
        // have come through the store.
        PlayerProfiles p;
        Customize(p, 3);
        p.Save();
    }
    const Snapshot saved = TakeSnapshot();
    PlayerProfiles loaded;
    EXPECT_EQ(loaded.Gold, 1003);
    EXPECT_EQ(loaded.CurrleftHand, GlobalItemID::FlashLight_1);
    EXPECT_EQ(loaded.outfitProfile.skinUnlocked, Outfits({8, 0, 4, 20}));
    EXPECT_EQ(loaded.outfitProfile.GetRewardCount(Outfit(3)), 4);
    EXPECT_EQ(loaded.inventoryProfile.petEquiped, (std::vector<std::int32_t>{25, 4}));
    EXPECT_EQ(loaded.inventoryProfile.vehicleEquip, VehicleType::BlackDragon);
    EXPECT_EQ(loaded.ammoProfile.frozenShurikenAmmo, 63);

    // With the store emptied, the second save has to produce each key by itself; leftovers from
    // the first save would otherwise hide a value that was not loaded or not written.
    PlayerPrefs::DeleteAll();
    loaded.Save();
    EXPECT_EQ(TakeSnapshot(), saved);
}

TEST_F(PlayerProfilesTest, OneSaveIsOneFlush) {
    PlayerProfiles p;
    Customize(p, 2);
    // The count is taken relative to this point, so flushes made during setup do not matter.
    const int before = store_->flushCount();
    p.Save();
    EXPECT_EQ(store_->flushCount(), before + 1);
    EXPECT_FALSE(store_->HasPendingChanges());
    // All the profile's keys arrive in the same flush. Splitting the save over several flushes
    // would let an interrupted save leave keys of two rounds side by side.
    EXPECT_EQ(store_->lastFlushChanges(), std::size(kProfileKeys));
}

// Pieces may be outfit numbers or exact names; unknown ones are dropped, and the starting outfits
// 0 and 8 are appended if absent. "Knight,2" loads as 16, 2, 0, 8 and is saved back as numbers.
// Duplicates are kept, and 28 is the highest number accepted.
TEST_F(PlayerProfilesTest, UnlockedOutfitsLoadFromNumbersAndNames) {
    struct Case {
        const char* text;
        std::vector<CharacterType> loaded;
        const char* resaved;
    } cases[] = {
        {"8,3", Outfits({8, 3, 0}), "8,3,0"},
        {"Knight,2", Outfits({16, 2, 0, 8}), "16,2,0,8"},
        {"knight,3", Outfits({3, 0, 8}), "3,0,8"},  // names are case-sensitive
        {"x,3,,300,-1", Outfits({3, 0, 8}), "3,0,8"},
        {"0,0,8", Outfits({0, 0, 8}), "0,0,8"},
        {" 5 ", Outfits({5, 0, 8}), "5,0,8"},
        {"29,255,28", Outfits({28, 0, 8}), "28,0,8"},  // numbers past the last outfit
        {"", Outfits({0, 8}), "0,8"},
    };
    for (const auto& c : cases) {
        // The previous case's Save left its own list under this key, so the text must be replaced
        // before the next profile is constructed.
        PlayerPrefs::SetString("skin_unlocked", c.text);
        PlayerProfiles p;
        EXPECT_EQ(p.outfitProfile.skinUnlocked, c.loaded) << c.text;
        p.Save();
        EXPECT_EQ(PlayerPrefs::GetString("skin_unlocked"), c.resaved) << c.text;
    }
}

// A piece counts only if it is exactly two numbers and names a known outfit. In "3,2;3,5;x" the
// second pair overwrites the first in place, giving 3 a count of 5, and the outfits still lacking
// follow in ascending order with 0. Stored entries for 0 and 8 are kept on top of the usual 27,
// hence 29 in the last case.
TEST_F(PlayerProfilesTest, RewardCountsLoadFromPairs) {
    struct Case {
        const char* text;
        // Lists only the leading entries; `entries` checks the length of the whole list.
        std::vector<std::pair<int, int>> counts;  // outfit, count: first entries in order
        std::size_t entries;
    } cases[] = {
        {"3,2;3,5;x", {{3, 5}, {1, 0}, {2, 0}, {4, 0}}, 27},
        {"1,2,3;4;;5,", {{1, 0}, {2, 0}}, 27},
        {"200,1;28,-4;2, 7", {{28, -4}, {2, 7}, {1, 0}, {3, 0}}, 27},
        {"0,4;8,1", {{0, 4}, {8, 1}, {1, 0}}, 29},
    };
    for (const auto& c : cases) {
        PlayerPrefs::SetString("skin_info_reward", c.text);
        PlayerProfiles p;
        const auto& rewards = p.outfitProfile.skinInfoRewards;
        EXPECT_EQ(rewards.size(), c.entries) << c.text;
        // The second bound keeps a list that came out too short from being read past its end; the
        // size check above has already reported it.
        for (std::size_t i = 0; i < c.counts.size() && i < rewards.size(); ++i) {
            EXPECT_EQ(static_cast<int>(rewards[i].first), c.counts[i].first) << c.text << " entry " << i;
            EXPECT_EQ(rewards[i].second, c.counts[i].second) << c.text << " entry " << i;
        }
    }
    PlayerPrefs::SetString("skin_info_reward", "3,2;3,5;x");
    PlayerProfiles p;
    p.Save();
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(PlayerPrefs::GetString("skin_info_reward").rfind("3,5;1,0;2,0;4,0;", 0), 0u);
}

// A corrupt value reads as its key's default; every other key loads as saved, and loading
// writes nothing.
TEST_F(PlayerProfilesTest, CorruptValuesReadAsDefaultsAndSpareTheOtherKeys) {
    // `resaved` is what the next Save must write for the key. Scalars of the wrong type are not
    // converted: the text "2" under CrB gives the default 1. Numbers out of range are bounded or
    // replaced, so a campfire_exp of 2147483647 becomes 1000000000 and an LH of 200 becomes 43.
    // Lists lose only their bad pieces: "1,x,30,2,-3" is saved back as "1,2".
    struct Case {
        const char* key;
        PreferenceValue stored;
        PreferenceValue resaved;
    } cases[] = {
        {"Gold", std::string("lots"), 50},
        {"Cup", std::string(""), 0},
        {"Rank", 1.5f, 1000},
        {"player_day", std::string("{\"day\":3"), 1},
        {"CrB", std::string("2"), 1},
        {"CrB", 0, 1},
        {"player_day", -3, 1},
        {"campfire_level", -1, 0},
        {"campfire_exp", 2147483647, 1000000000},
        {"campfire_exp", -7, 0},
        // The avatar is only tested for being non-zero: any number is kept as stored.
        {"ava_player", 2, 2},
        {"ava_player", -1, -1},
        {"LH", 200, 43},
        {"LH", 84, 43},
        {"LH", -1, 43},
        {"skin_equip", 29, 0},
        {"skin_equip", std::string("Knight"), 0},
        {"vehicle_equip", 7, 0},
        {"vehicle_equip", std::string("3"), 0},
        {"fist_o_ios", 2, 0},
        {"viewed_story", std::string("1"), 0},
        {"skin_unlocked", 5, std::string("0,8")},
        {"skin_info_reward", std::string("garbage"), std::string("1,0;2,0;3,0;4,0;5,0;6,0;7,0;9,0;10,0;11,0;12,0;13,0;"
                                                                 "14,0;15,0;16,0;17,0;18,0;19,0;20,0;21,0;22,0;23,0;"
                                                                 "24,0;25,0;26,0;27,0;28,0")},
        {"pet_unlocked", std::string("1,x,30,2,-3"), std::string("1,2")},
        {"pet_use", std::string("0,3,0"), std::string("3")},
        {"pet_info_reward", std::string("a,b"), std::string("0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0")},
        {"vehicle_unlocked", std::string("7,1,99"), std::string("1")},
        {"vehicle_info_reward", 12, std::string("0,0,0,0,0,0,0")},
        {"granted_cup_bonus_pets", std::string(",,"), std::string("")},
        {"revolver_ammo", std::string("9"), 0},
    };
    for (const auto& c : cases) {
        // Removes the previous case's keys, so that each case damages exactly one key of an
        // otherwise good save.
        PlayerPrefs::DeleteAll();
        {
            PlayerProfiles p;
            Customize(p, 4);
            p.Save();
        }
        Snapshot expected = TakeSnapshot();
        // Picks the setter from the type the variant holds, so the damaged value is stored with
        // that type and wrong-type reads are really exercised.
        std::visit([&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::int32_t>) PlayerPrefs::SetInt(c.key, v);
            else if constexpr (std::is_same_v<V, float>) PlayerPrefs::SetFloat(c.key, v);
            else PlayerPrefs::SetString(c.key, v);
        }, c.stored);
        Snapshot corrupt = TakeSnapshot();

        PlayerProfiles p;
        // Compares the store from before and after construction. A bench level above the top model
        // is the exception that does write while loading, and has its own test below.
        EXPECT_EQ(TakeSnapshot(), corrupt) << c.key << ": loading wrote to the store";
        p.Save();
        // Only the damaged key may differ from the good save; the loop below holds the others to
        // their saved values.
        expected[c.key] = c.resaved;
        const Snapshot resaved = TakeSnapshot();
        // A key absent from the new save makes `at` throw, which the test framework reports as a
        // failure.
        for (const auto& [key, value] : expected) EXPECT_EQ(resaved.at(key), value) << "corrupt " << c.key << ", key " << key;
    }
}

// The bench has five models: a saved level above them reads as the top one, is written back at
// once and says which key it was.
TEST_F(PlayerProfilesTest, ABenchLevelAboveTheModelsIsBoundedAndWrittenBack) {
    // 9 is lowered to the top level 5, while 5 itself marks the edge that must pass without a
    // warning.
    for (const auto& [stored, loaded] : {std::pair{9, 5}, {5, 5}, {3, 3}}) {
        PlayerPrefs::DeleteAll();
        logs.Clear();
        PlayerPrefs::SetInt("CrB", stored);
        PlayerProfiles p;
        EXPECT_EQ(p.CraftbenchLevel, loaded) << stored;
        // No Save has run yet, so the corrected number can only have been written by the load.
        EXPECT_EQ(PlayerPrefs::GetInt("CrB"), loaded) << stored;
        EXPECT_EQ(logs.Contains(engine::LogType::Warning, "CrB"), stored != loaded) << stored;
    }
}

// Records what the handlers see at the moment they are called. The cup total is read from the
// profile, not from the event, so a matching number shows that the total was updated before the
// event went out. `profile` must therefore be set before the first change.
struct CupListener {
    int raised = 0;
    int lastCup = -1;
    PlayerProfiles* profile = nullptr;
    void OnCup(AddCupEvent&) {
        ++raised;
        lastCup = profile->Cup;
    }
    int gold = -1;
    int goldRaised = 0;
    void OnGold(GoldEvent& e) {
        gold = e.Gold;
        ++goldRaised;
    }
};

TEST_F(PlayerProfilesTest, CupAndGoldChangesRaiseTheirEventsWithTheNewTotal) {
    PlayerProfiles p;
    CupListener l;
    l.profile = &p;
    auto& bus = Ostrel::Core::EventManager::Instance();
    // The bus is given the address of a local, so nothing may raise these events between the end
    // of this test and the fixture's cleanup.
    bus.AddListener<AddCupEvent>(&l, &CupListener::OnCup);
    bus.AddListener<GoldEvent>(&l, &CupListener::OnGold);

    // The total carries over from row to row and stops at the integer limits. From -2, adding
    // INT_MAX gives INT_MAX - 2; adding 10 more would overflow and stays at INT_MAX; adding
    // INT_MIN then gives -1.
    struct Case {
        int cup;
        bool skip;
        int total;
    } cups[] = {{5, true, 5}, {0, true, 5}, {0, false, 5}, {-7, false, -2}, {INT_MAX, false, INT_MAX - 2},
                {10, false, INT_MAX}, {INT_MIN, true, -1}};
    int raised = 0;
    for (const auto& c : cups) {
        p.SetCup(c.cup, c.skip);
        EXPECT_EQ(p.GetCup(), c.total);
        // The event is raised on each call, even for a change of 0 and even with `skip` set.
        EXPECT_EQ(l.raised, ++raised);
        EXPECT_EQ(l.lastCup, c.total);
    }

    // Gold starts at its default of 50, so -10 leaves 40 and +25 then gives 65.
    p.ChangeGold(-10);
    EXPECT_EQ(p.Gold, 40);
    EXPECT_EQ(l.gold, 40);
    p.ChangeGold(25);
    EXPECT_EQ(l.gold, 65);
    // One above the lowest value, minus 5, must stop at INT_MIN instead of wrapping round to a
    // large positive amount.
    p.Gold = INT_MIN + 1;
    p.ChangeGold(-5);
    EXPECT_EQ(p.Gold, INT_MIN);
    EXPECT_EQ(l.goldRaised, 3);
    // Changes stay in memory until the next save.
    EXPECT_FALSE(PlayerPrefs::HasKey("Cup"));
    EXPECT_FALSE(PlayerPrefs::HasKey("Gold"));
}

// Writes down the calls in order, with the gold held at that moment, so a test can tell whether a
// sound played before or after the amount changed.
struct RecordingFeedback : Tarnwick::ProfileFeedback {
    const PlayerProfiles* profile = nullptr;
    std::vector<std::string> played;
    void PlayCupBurst() override { played.push_back("cup burst"); }
    void PlayGoldBurst() override { played.push_back("gold burst at " + std::to_string(profile->Gold)); }
    void PlayMoneySound() override { played.push_back("coin sound at " + std::to_string(profile->Gold)); }
    void Vibrate(VibraType type) override { played.push_back("vibrate " + ToString(type)); }
};

// A cup burst is left out only when `skip` is set and the change is zero or negative. A gain
// bursts even with `skip`, and a loss without it bursts too.
TEST_F(PlayerProfilesTest, CupBurstsAreHeldBackOnlyForNoGainWithSkipAndGoldGainsPlayFirst) {
    PlayerProfiles p;
    RecordingFeedback f;
    f.profile = &p;
    PlayerProfiles::SetFeedback(&f);

    struct Case {
        int cup;
        bool skip;
        bool burst;
    } cups[] = {{5, true, true}, {0, true, false}, {0, false, true}, {-3, true, false}, {-3, false, true}, {1, false, true}};
    for (const auto& c : cups) {
        SCOPED_TRACE(std::to_string(c.cup) + (c.skip ? " skip" : ""));
        // Emptied for each case, so the comparison sees only the calls of that one change.
        f.played.clear();
        p.SetCup(c.cup, c.skip);
        EXPECT_EQ(f.played, c.burst ? std::vector<std::string>{"cup burst"} : std::vector<std::string>{});
    }

    // Only a gain gives gold feedback. The first case silently takes 50 down to 40; the gain of 25
    // then reports 40 in both entries because feedback runs before the addition, and the total
    // ends at 65.
    struct GoldCase {
        int value;
        std::vector<std::string> played;
    } golds[] = {
        {-10, {}},
        {0, {}},
        {25, {"coin sound at 40", "gold burst at 40", "vibrate all"}},
    };
    for (const auto& c : golds) {
        SCOPED_TRACE(c.value);
        f.played.clear();
        p.ChangeGold(c.value);
        EXPECT_EQ(f.played, c.played);
    }
    EXPECT_EQ(p.Gold, 65);

    // Without a feedback object the changes still take effect, here 65 to 70, and nothing is
    // played.
    PlayerProfiles::SetFeedback(nullptr);
    f.played.clear();
    p.SetCup(5, false);
    p.ChangeGold(5);
    EXPECT_TRUE(f.played.empty());
    EXPECT_EQ(p.Gold, 70);
}

TEST_F(PlayerProfilesTest, MiniEventProfileKeepsItsOwnKey) {
    Tarnwick::MiniEventProfile m;
    m.Load();
    EXPECT_EQ(m.firstCollected, 0);
    m.firstCollected = 6;
    // Saving this small profile sets its key but does not flush. The value can be read from the
    // store at once, yet it waits for a later flush to be made lasting.
    const int flushes = store_->flushCount();
    m.Save();
    EXPECT_EQ(store_->flushCount(), flushes);
    // A second object has no link to the first, so the 6 it loads must have come from the store.
    Tarnwick::MiniEventProfile other;
    other.Load();
    EXPECT_EQ(other.firstCollected, 6);
    EXPECT_EQ(PlayerPrefs::GetInt("first_collected"), 6);
}

}  // namespace
