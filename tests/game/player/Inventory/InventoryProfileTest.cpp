/*
 * Checks how an inventory profile is built, saved as JSON under "P_I" and loaded again. Save
 * writes the record and flushes the store; Load rebuilds the lists and puts a default in place of
 * each part it cannot use, without writing anything back. Each test starts on an empty in-memory
 * store, and the last one switches to SQLite to show that the record outlives the store object.
 * Lists hold shared pointers, so the tests turn them into plain number tuples before comparing.
 */
#include "game/player/Inventory/InventoryProfile.h"

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/storage/MemoryPreferencesStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SqlitePreferencesStore.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::PlayerPrefs;
using Tarnwick::InventoryItem;
using Tarnwick::InventoryProfile;

// Each call makes a new entry, so two equal pointers in a test mean the same entry is shared, not
// merely an equal one.
std::shared_ptr<InventoryItem> Item(ItemType type, GlobalItemID id, int number) {
    return std::make_shared<InventoryItem>(InventoryItem{type, id, number});
}

// Entries as comparable values.
std::vector<std::tuple<int, int, int>> Entries(const InventoryProfile::ItemList& list) {
    // Entries are dereferenced without a null check, so this may only be given lists from which
    // nulls have been dropped.
    std::vector<std::tuple<int, int, int>> v;
    for (const auto& e : list) v.emplace_back(static_cast<int>(e->itemType), static_cast<int>(e->itemID), e->number);
    return v;
}

using E = std::vector<std::tuple<int, int, int>>;
// One weapon with type 0, id 0 and number 16, which is Axe_1 in enum terms. It stands in whenever
// a profile gets no usable weapon list.
const E kDefaultWeapons = {{0, 0, 16}};

// Whitespace removed, for comparing with the record's compact form.
std::string Squeeze(const std::string& s) {
    // Drops spaces and newlines inside quoted text too, which does no harm as the record's names
    // and values contain none.
    std::string out;
    for (char c : s)
        if (c != ' ' && c != '\n') out += c;
    return out;
}

class InventoryProfileTest : public testsupport::EngineTest {
protected:
    // PlayerPrefs takes over the store, so store_ only observes it and must not be used once a
    // test has set another store.
    InventoryProfileTest() {
        auto store = std::make_unique<engine::MemoryPreferencesStore>();
        store_ = store.get();
        PlayerPrefs::SetStore(std::move(store));
    }
    engine::MemoryPreferencesStore* store_;
};

TEST_F(InventoryProfileTest, ANewGameHasTheFirstAxeAndSavesExactlyThat) {
    InventoryProfile p = InventoryProfile::Load();
    EXPECT_EQ(p.SlotNumber, 16);
    EXPECT_EQ(p.SlotBonus, 0);
    EXPECT_TRUE(p.Inventory.empty());
    EXPECT_EQ(Entries(p.Weapon), kDefaultWeapons);
    EXPECT_TRUE(p.Contruction.empty());
    // The default axe exists only in the loaded profile; loading a new game stores nothing.
    EXPECT_EQ(store_->size(), 0u);

    const int flushes = store_->flushCount();
    p.Save();
    // One Save means one flush, however many members the record has.
    EXPECT_EQ(store_->flushCount(), flushes + 1);
    // Pet and vehicle members are written even when empty, so the record always has the same set
    // of names.
    EXPECT_EQ(Squeeze(PlayerPrefs::GetString("P_I")),
              "{\"SlotNumber\":16,\"SlotBonus\":0,\"Inventory\":[],\"Weapon\":[{\"itemType\":0,\"itemID\":0,\"number\":16}],"
              "\"Contruction\":[],\"vehicleUnlocked\":[],\"vehicleEquip\":0,\"vehicleInfoRewards\":[],\"petUnlocked\":[],"
              "\"petEquiped\":[],\"petInfoRewards\":[]}");
}

TEST_F(InventoryProfileTest, TheRecordIsPrettyPrintedInMemberOrderAndRoundTrips) {
    const InventoryProfile::ItemList stacks = {Item(ItemType::Food, GlobalItemID::Apple, 3),
                                               Item(ItemType::Fuel, GlobalItemID::Log, 5)};
    const InventoryProfile::ItemList weapons = {Item(ItemType::Weapon, GlobalItemID::Axe_1, 16),
                                                Item(ItemType::Other, GlobalItemID::FlashLight_1, 1)};
    const InventoryProfile::ItemList built = {Item(ItemType::Product, GlobalItemID::Bed_1, 1)};
    InventoryProfile p(16, 2, stacks, weapons, built);
    // Entries are shared with the caller's lists, the lists are not.
    EXPECT_EQ(p.Inventory[0], stacks[0]);
    p.Save();
    const std::string text = PlayerPrefs::GetString("P_I");
    // Squeeze hides the layout, so the indent of four spaces and the space after the colon are
    // checked here on the raw text.
    EXPECT_NE(text.find("\n    \"SlotNumber\": 16,\n"), std::string::npos) << text;
    // Items are stored by their enum numbers, such as 15 for Apple and 70 for FlashLight_1.
    // Renumbering the enums would turn entries in existing saves into other items, and this text
    // would catch it.
    EXPECT_EQ(Squeeze(text),
              "{\"SlotNumber\":16,\"SlotBonus\":2,\"Inventory\":[{\"itemType\":1,\"itemID\":15,\"number\":3},"
              "{\"itemType\":2,\"itemID\":22,\"number\":5}],\"Weapon\":[{\"itemType\":0,\"itemID\":0,\"number\":16},"
              "{\"itemType\":5,\"itemID\":70,\"number\":1}],\"Contruction\":[{\"itemType\":6,\"itemID\":49,\"number\":1}],"
              "\"vehicleUnlocked\":[],\"vehicleEquip\":0,\"vehicleInfoRewards\":[],\"petUnlocked\":[],\"petEquiped\":[],"
              "\"petInfoRewards\":[]}");

    InventoryProfile q = InventoryProfile::Load();
    EXPECT_EQ(q.SlotNumber, 16);
    EXPECT_EQ(q.SlotBonus, 2);
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(Entries(q.Inventory), (E{{1, 15, 3}, {2, 22, 5}}));
    EXPECT_EQ(Entries(q.Weapon), (E{{0, 0, 16}, {5, 70, 1}}));
    EXPECT_EQ(Entries(q.Contruction), (E{{6, 49, 1}}));
}

TEST_F(InventoryProfileTest, AnEmptyWeaponListIsSavedAsTheAxeButAStoredEmptyOneStands) {
    // The constructor itself puts the axe in, so a profile built without weapons already has it
    // before any Save.
    InventoryProfile p(20, 0, {}, {}, {});
    EXPECT_EQ(Entries(p.Weapon), kDefaultWeapons);

    // A weapon list that is present but empty is a valid value and is kept. Only an absent or
    // unusable one gives the axe.
    PlayerPrefs::SetString("P_I", "{\"SlotNumber\":20,\"SlotBonus\":1,\"Inventory\":[],\"Weapon\":[],\"Contruction\":[]}");
    InventoryProfile q = InventoryProfile::Load();
    EXPECT_TRUE(q.Weapon.empty());
    EXPECT_EQ(q.SlotNumber, 20);
}

TEST_F(InventoryProfileTest, PetAndVehicleMembersAreNeverRead) {
    // petInfoRewards has the wrong type on purpose: since these members are skipped, it must not
    // disturb the reading of SlotNumber.
    PlayerPrefs::SetString("P_I", "{\"SlotNumber\":16,\"petUnlocked\":[1,2],\"vehicleEquip\":3,\"petInfoRewards\":\"x\"}");
    InventoryProfile q = InventoryProfile::Load();
    EXPECT_TRUE(q.petUnlocked.empty());
    EXPECT_EQ(q.vehicleEquip, VehicleType::None);
    EXPECT_EQ(q.SlotNumber, 16);
    EXPECT_EQ(Entries(q.Weapon), kDefaultWeapons);
}

// A record that cannot be read keeps what it can; the store is left as it was.
TEST_F(InventoryProfileTest, CorruptRecordsGiveDefaultsPartByPart) {
    // Text that does not parse loses everything: the truncated case contains a complete SlotNumber
    // of 30 and still gives 16. Once the text parses to an object, each member stands alone, so a
    // SlotNumber stored as text, a SlotBonus of 2.5, a negative capacity or one too large for an
    // int gives only that member its default.
    struct Case {
        const char* name;
        std::string text;
        int slotNumber;
        int slotBonus;
        E inventory;
        E weapons;
        E contruction;
    } cases[] = {
        {"garbage", "not json", 16, 0, {}, kDefaultWeapons, {}},
        {"empty", "", 16, 0, {}, kDefaultWeapons, {}},
        {"truncated", "{\"SlotNumber\":30,\"SlotBonus\":2,\"Inventory\":[{\"itemType\":1,\"itemID\":15", 16, 0, {},
         kDefaultWeapons, {}},
        {"an array", "[1,2,3]", 16, 0, {}, kDefaultWeapons, {}},
        {"no members", "{}", 16, 0, {}, kDefaultWeapons, {}},
        {"compact, other names", "{\"SlotNumber\":18,\"Extra\":true,\"Inventory\":[{\"itemType\":1,\"itemID\":16,\"number\":2}]}",
         18, 0, {{1, 16, 2}}, kDefaultWeapons, {}},
        {"wrong member types",
         "{\"SlotNumber\":\"16\",\"SlotBonus\":2.5,\"Inventory\":{},\"Weapon\":7,\"Contruction\":[{\"itemType\":6,\"itemID\":49,\"number\":1}]}",
         16, 0, {}, kDefaultWeapons, {{6, 49, 1}}},
        {"negative and huge capacity", "{\"SlotNumber\":-4,\"SlotBonus\":99999999999}", 16, 0, {}, kDefaultWeapons, {}},
        {"bad entries",
         "{\"SlotNumber\":16,\"SlotBonus\":3,\"Inventory\":[{\"itemType\":1,\"itemID\":15,\"number\":3},"
         "{\"itemType\":1,\"itemID\":84,\"number\":1},{\"itemType\":9,\"itemID\":15,\"number\":1},"
         "{\"itemType\":1,\"itemID\":-1,\"number\":1},{\"itemType\":1,\"itemID\":16,\"number\":\"2\"},7,null,"
         "{\"itemType\":2,\"itemID\":22}],\"Weapon\":[{\"itemType\":0,\"itemID\":300,\"number\":1},"
         "{\"itemType\":0,\"itemID\":5,\"number\":1}]}",
         16, 3, {{1, 15, 3}, {2, 22, 0}}, {{0, 5, 1}}, {}},
    };
    // Within a list, bad entries are dropped one at a time and good ones keep their order. Ids 84,
    // -1 and 300, type 9, a number given as text, a bare 7 and null all go. An entry without a
    // number stays and counts as 0, which is how {2, 22, 0} comes about.
    for (const auto& c : cases) {
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetString("P_I", c.text);
        // A quick bar record is stored beside the inventory, so the loop can show that a bad
        // inventory does not make Load touch it.
        PlayerPrefs::SetString("Q_b", "{\"slotIDs\":[0,43,43,43,43,43,43]}");
        InventoryProfile q = InventoryProfile::Load();
        EXPECT_EQ(q.SlotNumber, c.slotNumber) << c.name;
        EXPECT_EQ(q.SlotBonus, c.slotBonus) << c.name;
        EXPECT_EQ(Entries(q.Inventory), c.inventory) << c.name;
        EXPECT_EQ(Entries(q.Weapon), c.weapons) << c.name;
        EXPECT_EQ(Entries(q.Contruction), c.contruction) << c.name;
        // The unreadable text must still be there afterwards; replacing it with defaults would
        // destroy what is left of the player's save.
        EXPECT_EQ(PlayerPrefs::GetString("P_I"), c.text) << c.name;
        EXPECT_EQ(PlayerPrefs::GetString("Q_b"), "{\"slotIDs\":[0,43,43,43,43,43,43]}") << c.name;
    }
    PlayerPrefs::DeleteAll();
    // The key exists but holds an integer instead of text, and this gives the defaults as well.
    PlayerPrefs::SetInt("P_I", 3);
    EXPECT_EQ(Entries(InventoryProfile::Load().Weapon), kDefaultWeapons);
}

TEST_F(InventoryProfileTest, NullEntriesAreLeftOut) {
    // A weapon list with nothing but a null counts as empty and gets the axe. In the inventory
    // list the null goes and the berry stays.
    InventoryProfile p(16, 0, {nullptr, Item(ItemType::Food, GlobalItemID::Berry, 1)}, {nullptr}, {nullptr});
    EXPECT_EQ(Entries(p.Weapon), kDefaultWeapons);
    p.Save();
    InventoryProfile q = InventoryProfile::Load();
    EXPECT_EQ(Entries(q.Inventory), (E{{1, 16, 1}}));
    EXPECT_EQ(Entries(q.Weapon), kDefaultWeapons);
    EXPECT_TRUE(q.Contruction.empty());
}

TEST_F(InventoryProfileTest, AFreshStoreOnTheSameFolderReadsTheRecord) {
    namespace fs = std::filesystem;
    // mkdtemp replaces the six X characters in place, so it needs a writable string that ends with
    // them.
    std::string pattern = (fs::temp_directory_path() / "inventory-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    PlayerPrefs::SetStore(std::make_unique<engine::SqlitePreferencesStore>(dir));
    InventoryProfile(24, 4, {Item(ItemType::Trading, GlobalItemID::Bolt, 9)}, {Item(ItemType::Weapon, GlobalItemID::Spear, 1)},
                     {Item(ItemType::Product, GlobalItemID::Torch, 2)})
        .Save();
    // Kept as the first store returns it, to compare with what the second store reads from the
    // folder.
    const std::string text = PlayerPrefs::GetString("P_I");

    // The first store is let go before the second opens the same folder, so the text below must
    // come from the files and not from memory.
    PlayerPrefs::SetStore(nullptr);
    PlayerPrefs::SetStore(std::make_unique<engine::SqlitePreferencesStore>(dir));
    EXPECT_EQ(PlayerPrefs::GetString("P_I"), text);
    InventoryProfile q = InventoryProfile::Load();
    EXPECT_EQ(q.SlotNumber, 24);
    EXPECT_EQ(q.SlotBonus, 4);
    EXPECT_EQ(Entries(q.Inventory), (E{{3, 26, 9}}));
    EXPECT_EQ(Entries(q.Weapon), (E{{0, 5, 1}}));
    EXPECT_EQ(Entries(q.Contruction), (E{{6, 59, 2}}));

    // The store is released before its folder is deleted. With an error code remove_all does not
    // throw, so a failed cleanup cannot fail the test.
    PlayerPrefs::SetStore(nullptr);
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
