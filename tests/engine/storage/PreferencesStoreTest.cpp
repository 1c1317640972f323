/*
 * Tests the preference stores and the PlayerPrefs front that forwards to one installed store.
 * Reads see each change at once, while a flush hands the backend only the changes collected since
 * the last successful one, with a flag when everything must be cleared first. A failed flush loses
 * nothing and is retried by the next. RecordingStore captures these handovers, and
 * MemoryPreferencesStore serves where only the visible values matter.
 */
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/storage/MemoryPreferencesStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferencesStore.h"

namespace engine {
namespace {

// Keeps what each flush was handed, so tests can see exactly which changes reach a backend.
class RecordingStore final : public PreferencesStore {
public:
    // One handover to the backend. A change without a value means that the key is deleted;
    // clearAll means the backend must be emptied before the changes are applied.
    struct Flushed {
        bool clearAll = false;
        std::vector<std::pair<std::string, std::optional<PreferenceValue>>> changes;
    };
    // Failed attempts are listed here too, since the record is made before the result is returned.
    std::vector<Flushed> flushes;
    bool fail = false;

    // Valid only after at least one flush; on an empty list, back() is undefined.
    const Flushed& last() const { return flushes.back(); }

protected:
    bool WriteChanges(bool clearAll, std::span<const PreferenceChange> changes) override {
        Flushed f{clearAll, {}};
        // Keys and values are copied, so the record does not rely on the span's data after this
        // call returns.
        for (const auto& c : changes)
            f.changes.emplace_back(std::string(c.key), c.value ? std::optional(*c.value) : std::nullopt);
        flushes.push_back(std::move(f));
        return !fail;
    }
};

using Change = std::pair<std::string, std::optional<PreferenceValue>>;

// A value holds exactly one of the three types, so just one of these setters runs.
void Write(PreferencesStore& s, const std::string& key, const PreferenceValue& v) {
    if (auto* i = std::get_if<std::int32_t>(&v)) s.SetInt(key, *i);
    if (auto* f = std::get_if<float>(&v)) s.SetFloat(key, *f);
    if (auto* t = std::get_if<std::string>(&v)) s.SetString(key, *t);
}

TEST(PreferencesStore, EachKeyHasOneTypeAndTheLastWriteDecidesIt) {
    const PreferenceValue values[] = {std::int32_t{-7}, 2.5f, std::string("text")};
    // Runs all nine pairs of types on a fresh store each time, including a type followed by
    // itself. The index gives the type held: 0 for int, 1 for float, 2 for string.
    for (const auto& first : values) {
        for (const auto& second : values) {
            SCOPED_TRACE("first type " + std::to_string(first.index()) + ", then " + std::to_string(second.index()));
            MemoryPreferencesStore s;
            Write(s, "k", first);
            Write(s, "k", second);
            ASSERT_TRUE(s.HasKey("k"));
            ASSERT_NE(s.Find("k"), nullptr);
            // Compares the type as well as the value, so an int stored as a float would fail here.
            EXPECT_EQ(*s.Find("k"), second);
            // The getters of the other two types see their defaults, not a conversion.
            EXPECT_EQ(s.GetInt("k", 11), second.index() == 0 ? -7 : 11);
            EXPECT_EQ(s.GetFloat("k", 0.25f), second.index() == 1 ? 2.5f : 0.25f);
            EXPECT_EQ(s.GetString("k", "dflt"), second.index() == 2 ? "text" : "dflt");
            EXPECT_EQ(s.size(), 1u);
        }
    }
}

TEST(PreferencesStore, MissingKeysGiveTheDefaults) {
    MemoryPreferencesStore s;
    EXPECT_FALSE(s.HasKey("none"));
    EXPECT_EQ(s.GetInt("none"), 0);
    EXPECT_EQ(s.GetFloat("none"), 0.f);
    EXPECT_EQ(s.GetString("none"), "");
    EXPECT_EQ(s.GetInt("none", 42), 42);
    EXPECT_EQ(s.GetString("none", "x"), "x");
    // Keys are compared whole: neither a prefix nor an empty key matches another.
    s.SetInt("Lv", 3);
    // An empty key is an ordinary key with its own value, not an error.
    s.SetInt("", 9);
    EXPECT_FALSE(s.HasKey("L"));
    EXPECT_FALSE(s.HasKey("Lv "));
    EXPECT_EQ(s.GetInt(""), 9);
}

TEST(PreferencesStore, DeleteKeyAndDeleteAll) {
    MemoryPreferencesStore s;
    s.SetInt("a", 1);
    s.SetString("b", "two");
    s.SetFloat("c", 3.f);

    s.DeleteKey("a");
    s.DeleteKey("a");        // twice is harmless
    s.DeleteKey("missing");  // so is an unknown key
    EXPECT_FALSE(s.HasKey("a"));
    EXPECT_EQ(s.GetInt("a", -1), -1);
    EXPECT_EQ(s.size(), 2u);

    // A deleted key comes back with whatever type is written next.
    s.SetString("a", "back");
    EXPECT_EQ(s.GetString("a"), "back");
    // The key now holds a string, so the int getter falls back to its default even though an int
    // was stored there earlier.
    EXPECT_EQ(s.GetInt("a", -1), -1);

    s.DeleteAll();
    EXPECT_EQ(s.size(), 0u);
    for (const char* k : {"a", "b", "c"}) EXPECT_FALSE(s.HasKey(k)) << k;
    // Clearing must not block later writes: a key removed by DeleteAll can be set again.
    s.SetInt("b", 5);
    EXPECT_EQ(s.GetInt("b"), 5);
}

TEST(PreferencesStore, FlushHandsOverOnlyWhatChanged) {
    RecordingStore s;
    s.SetInt("a", 1);
    s.SetInt("b", 2);
    s.SetInt("a", 3);  // twice before a flush: one change, the last value
    ASSERT_TRUE(s.Flush());
    // The second write to "a" replaces its pending value but keeps its place, so "a" still comes
    // before "b".
    EXPECT_EQ(s.last().changes, (std::vector<Change>{{"a", PreferenceValue(3)}, {"b", PreferenceValue(2)}}));
    EXPECT_FALSE(s.HasPendingChanges());

    // A flush with nothing pending still reaches the backend, with an empty list; otherwise last()
    // would show the two changes from before.
    ASSERT_TRUE(s.Flush());
    EXPECT_TRUE(s.last().changes.empty());

    s.SetInt("a", 3);  // the same value again is no change
    s.SetInt("b", 20);
    s.DeleteKey("a");
    ASSERT_TRUE(s.Flush());
    // The order is that of the first real change since the flush: rewriting 3 did not count, so
    // "a" enters only with its deletion, after "b".
    EXPECT_EQ(s.last().changes, (std::vector<Change>{{"b", PreferenceValue(20)}, {"a", std::nullopt}}));

    // Once its deletion is flushed, the key is gone for good: deleting again changes nothing.
    s.DeleteKey("a");
    ASSERT_TRUE(s.Flush());
    EXPECT_TRUE(s.last().changes.empty());
    EXPECT_EQ(s.size(), 1u);
}

TEST(PreferencesStore, SameValueIsJudgedBitwiseForFloats) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float first, second;
        bool changed;
    };
    // Comparing with == would get two rows wrong: 0 equals -0 though their sign bits differ, and a
    // NaN never equals itself though the bits are the same, which would rewrite it at each save.
    const Case cases[] = {{1.5f, 1.5f, false}, {0.f, -0.f, true}, {nan, nan, false}, {1.f, 2.f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + " then " + std::to_string(c.second));
        RecordingStore s;
        s.SetFloat("f", c.first);
        ASSERT_TRUE(s.Flush());
        s.SetFloat("f", c.second);
        ASSERT_TRUE(s.Flush());
        EXPECT_EQ(s.last().changes.size(), c.changed ? 1u : 0u);
        // Separates -0 from 0, which an ordinary comparison cannot do, and so proves that the
        // second value was stored.
        EXPECT_EQ(std::signbit(s.GetFloat("f")), std::signbit(c.second));
    }
}

TEST(PreferencesStore, FailedFlushKeepsEveryChangeForTheNextOne) {
    RecordingStore s;
    s.SetInt("kept", 1);
    ASSERT_TRUE(s.Flush());

    s.SetInt("a", 1);
    s.DeleteKey("kept");
    s.fail = true;
    EXPECT_FALSE(s.Flush());
    EXPECT_TRUE(s.HasPendingChanges());
    // The failure concerns only the backend: the deletion is already visible to readers and is not
    // rolled back.
    EXPECT_FALSE(s.HasKey("kept"));

    s.SetString("b", "later");
    s.fail = false;
    ASSERT_TRUE(s.Flush());
    // Changes from the failed flush come first, in their old order, followed by the one made
    // since.
    EXPECT_EQ(s.last().changes, (std::vector<Change>{{"a", PreferenceValue(1)},
                                                     {"kept", std::nullopt},
                                                     {"b", PreferenceValue(std::string("later"))}}));
}

TEST(PreferencesStore, DeleteAllClearsTheBackendThenWritesLaterValues) {
    RecordingStore s;
    s.SetInt("old", 1);
    ASSERT_TRUE(s.Flush());

    // Never flushed, so the clear must drop it from the pending changes. "old" did reach the
    // backend, but needs no deletion of its own because clearAll covers it.
    s.SetInt("lost", 2);
    s.DeleteAll();
    s.SetInt("new", 3);
    s.fail = true;
    EXPECT_FALSE(s.Flush());
    s.fail = false;
    ASSERT_TRUE(s.Flush());
    EXPECT_TRUE(s.last().clearAll);  // survives the failed attempt
    EXPECT_EQ(s.last().changes, (std::vector<Change>{{"new", PreferenceValue(3)}}));

    ASSERT_TRUE(s.Flush());
    // The success above used up the clear. If the flag stayed set, each later flush would wipe
    // values already saved.
    EXPECT_FALSE(s.last().clearAll);
}

TEST(MemoryPreferencesStore, CountsFlushesAndCanBeToldToFail) {
    MemoryPreferencesStore s;
    s.SetInt("a", 1);
    s.SetFailFlushes(true);
    EXPECT_FALSE(s.Save());
    EXPECT_TRUE(s.HasPendingChanges());
    s.SetFailFlushes(false);
    EXPECT_TRUE(s.Save());
    EXPECT_TRUE(s.Flush());
    // Save and Flush each count once, and the failed attempt counts too. The change went out with
    // the second call, so the third had none left to hand over.
    EXPECT_EQ(s.flushCount(), 3);
    EXPECT_EQ(s.lastFlushChanges(), 0u);
    EXPECT_EQ(s.GetInt("a"), 1);
}

class PlayerPrefsTest : public ::testing::Test {
protected:
    // The installed store is shared by the whole process, so it is replaced after each test to
    // keep its values out of the next one.
    void TearDown() override { PlayerPrefs::SetStore(nullptr); }
};

TEST_F(PlayerPrefsTest, WorksWithoutAnInstalledStore) {
    // Passing null does not leave PlayerPrefs without a store: the calls below must still write,
    // read, save and delete as usual.
    PlayerPrefs::SetStore(nullptr);
    PlayerPrefs::SetInt("Lv", 3);
    PlayerPrefs::SetString("name", "Ash");
    EXPECT_EQ(PlayerPrefs::GetInt("Lv"), 3);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ash");
    EXPECT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::DeleteKey("Lv");
    EXPECT_FALSE(PlayerPrefs::HasKey("Lv"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("name"));
}

TEST_F(PlayerPrefsTest, CallsReachTheInstalledStoreUntilItIsReplaced) {
    auto owned = std::make_unique<MemoryPreferencesStore>();
    // Taken before the move, because PlayerPrefs owns the store afterwards. This pointer may be
    // used only until the next SetStore.
    MemoryPreferencesStore* store = owned.get();
    PlayerPrefs::SetStore(std::move(owned));
    EXPECT_EQ(&PlayerPrefs::Store(), store);

    PlayerPrefs::SetFloat("vol", 0.5f);
    EXPECT_EQ(store->GetFloat("vol"), 0.5f);
    // One save must cause exactly one flush of the installed store.
    PlayerPrefs::Save();
    EXPECT_EQ(store->flushCount(), 1);

    PlayerPrefs::SetStore(nullptr);  // `store` is gone now; a fresh, empty one stands in
    EXPECT_FALSE(PlayerPrefs::HasKey("vol"));
    PlayerPrefs::SetInt("x", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("x"), 1);
}

}  // namespace
}  // namespace engine
