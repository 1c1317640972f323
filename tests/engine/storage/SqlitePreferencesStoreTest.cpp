/*
 * Tests the preferences store against real database files in a scratch folder that each test gets
 * for itself. Most tests open a store, set values, flush, and then check the outcome through a
 * reopened store or through a separate raw SQLite connection that bypasses the store's own reading
 * code. The raw connection also builds what the store has to cope with: rows of the wrong type, a
 * trigger that refuses an insert, and databases with a foreign schema. Tests that inspect the file
 * assert that the flush succeeded first, since later checks would otherwise say nothing about what
 * was written.
 */
#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/storage/SqlitePreferencesStore.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace engine {
namespace {
namespace fs = std::filesystem;
using storage_test::ErrorLog;
using storage_test::ReadBytes;
using storage_test::TempDir;
using storage_test::WriteBytes;

// A second connection to the file, as a player with the sqlite3 command would have.
class RawDb {
public:
    // The create flag lets the corruption cases build a database from nothing. A failed open is
    // recorded as a test failure but does not stop the test, and SQLite normally still hands back
    // a handle then, which the destructor closes.
    explicit RawDb(const fs::path& file) {
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
            ADD_FAILURE() << "cannot open " << file;
    }
    // sqlite3_close accepts null but refuses while a statement is still open, so Rows finalizes
    // its statement before it returns.
    ~RawDb() { sqlite3_close(db_); }
    // A copy would close the same handle twice.
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    void Exec(const std::string& sql) {
        char* err = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) ADD_FAILURE() << sql << ": " << err;
        // SQLite allocates the message, so it has to go back through sqlite3_free, which accepts
        // the null left by a successful run.
        sqlite3_free(err);
    }
    // Each row as "a|b|c", the way the sqlite3 command shows it.
    std::vector<std::string> Rows(const std::string& sql) {
        std::vector<std::string> rows;
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db_);
            // A failed prepare leaves the statement null, so this early return has nothing to
            // finalize.
            return rows;
        }
        while (sqlite3_step(s) == SQLITE_ROW) {
            std::string row;
            for (int c = 0; c < sqlite3_column_count(s); ++c) {
                if (c) row += '|';
                // SQLite converts numbers to text here and gives a null pointer for SQL NULL. The
                // pointer is good only until the next step, so the text is copied into the row at
                // once.
                const auto* text = sqlite3_column_text(s, c);
                row += text ? reinterpret_cast<const char*>(text) : "NULL";
            }
            rows.push_back(row);
        }
        sqlite3_finalize(s);
        return rows;
    }

private:
    sqlite3* db_ = nullptr;
};

class SqlitePrefs : public ::testing::Test {
protected:
    // Calling this again on the same folder is how a test plays a restart of the game.
    std::unique_ptr<SqlitePreferencesStore> Open() { return std::make_unique<SqlitePreferencesStore>(dir.path()); }
    fs::path File() const { return dir / "prefs.db"; }
    std::vector<fs::path> MovedAside() const {
        std::vector<fs::path> found;
        for (const auto& e : fs::directory_iterator(dir.path()))
            if (e.path().filename().string().starts_with("prefs.db.corrupt-")) found.push_back(e.path());
        return found;
    }

    // The fixture outlives the locals of a test body, so stores and raw connections are closed
    // before the folder is removed.
    TempDir dir;
};

TEST_F(SqlitePrefs, ValuesSurviveAFlushAndAReopen) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Edge values that a detour through decimal text or a careless comparison could lose: negative
    // zero, both infinities, the largest and the smallest positive float, and not-a-number.
    const float floats[] = {0.1f, -0.f, std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min(), nan};
    // The length of 10 is spelled out because building the string from the bare literal would stop
    // at the inner NUL and keep 3 characters.
    const std::string texts[] = {"", "Ash & 'Birch' \"Oak\"", "\xE6\xA3\xAE\xE3\x81\xAE\xE7\x81\xAB",
                                 std::string("nul\0inside", 10), std::string(100000, 'x')};
    {
        // The block destroys this store before the second one opens, so the reads below come from
        // the file and not from memory.
        auto s = Open();
        ASSERT_TRUE(s->isOpen());
        s->SetInt("min", std::numeric_limits<std::int32_t>::min());
        s->SetInt("max", std::numeric_limits<std::int32_t>::max());
        for (size_t i = 0; i < std::size(floats); ++i) s->SetFloat("f" + std::to_string(i), floats[i]);
        for (size_t i = 0; i < std::size(texts); ++i) s->SetString("t" + std::to_string(i), texts[i]);
        s->SetInt("", 5);
        // This key would break or change any SQL statement it was pasted into, so it survives only
        // if keys are bound as parameters or escaped.
        s->SetString("key with 'quotes'; DROP TABLE prefs", "v");
        ASSERT_TRUE(s->Flush());
    }
    auto s = Open();
    EXPECT_EQ(s->GetInt("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(s->GetInt("max"), std::numeric_limits<std::int32_t>::max());
    for (size_t i = 0; i < std::size(floats); ++i) {
        SCOPED_TRACE(floats[i]);
        // The fallback of 123 equals none of the stored values, so a missing row cannot pass for a
        // good one.
        float got = s->GetFloat("f" + std::to_string(i), 123.f);
        // NaN compares unequal even to itself and needs its own check. The others are compared by
        // their bits, because == would accept 0 for -0.
        if (std::isnan(floats[i]))
            EXPECT_TRUE(std::isnan(got));
        else
            EXPECT_EQ(std::bit_cast<std::uint32_t>(got), std::bit_cast<std::uint32_t>(floats[i]));
    }
    for (size_t i = 0; i < std::size(texts); ++i) EXPECT_EQ(s->GetString("t" + std::to_string(i)), texts[i]) << i;
    EXPECT_EQ(s->GetInt(""), 5);
    EXPECT_EQ(s->GetString("key with 'quotes'; DROP TABLE prefs"), "v");
    // 2 integers, 7 floats, 5 texts and the 2 odd keys make 16, so nothing was merged or dropped.
    EXPECT_EQ(s->size(), 2 + std::size(floats) + std::size(texts) + 2);
}

TEST_F(SqlitePrefs, FileIsWalAndReadableWithPlainSql) {
    auto s = Open();
    s->SetInt("Lv", 3);
    s->SetFloat("vol", 0.5f);
    s->SetString("name", "Ash");
    ASSERT_TRUE(s->Flush());

    RawDb raw(File());
    // WAL mode is recorded in the file itself, so a fresh connection reports it without having set
    // it.
    EXPECT_EQ(raw.Rows("PRAGMA journal_mode"), std::vector<std::string>{"wal"});
    // typeof shows how SQLite holds the value, as opposed to the type column the store writes. 0.5
    // is exact in binary, so widening it from float to double adds no stray digits.
    EXPECT_EQ(raw.Rows("SELECT key, type, typeof(value), value FROM prefs ORDER BY key"),
              (std::vector<std::string>{"Lv|int|integer|3", "name|text|text|Ash", "vol|float|real|0.5"}));
}

// A plain flush lives in the log until it is synced; the durable one leaves the file complete on
// its own, so nothing waits on a log a power loss could cut.
TEST_F(SqlitePrefs, ADurableFlushLeavesEverythingInTheFileItself) {
    auto s = Open();
    s->SetInt("Lv", 3);
    ASSERT_TRUE(s->Flush());
    EXPECT_GT(fs::file_size(dir / "prefs.db-wal"), 0u);
    s->SetInt("day", 7);
    ASSERT_TRUE(s->FlushDurably());
    // file_size throws for a missing file, so the log is expected to remain, emptied to zero
    // bytes.
    EXPECT_EQ(fs::file_size(dir / "prefs.db-wal"), 0u);

    // In another folder SQLite finds no log beside the database, so the rows can only come from
    // the main file.
    TempDir copy;
    fs::copy_file(File(), copy / "prefs.db");  // the file alone, without the log
    RawDb raw(copy / "prefs.db");
    EXPECT_EQ(raw.Rows("SELECT key, value FROM prefs ORDER BY key"), (std::vector<std::string>{"Lv|3", "day|7"}));
}

TEST_F(SqlitePrefs, LaterFlushesWriteOnlyChangedAndDeletedKeys) {
    auto s = Open();
    s->SetInt("a", 1);
    s->SetInt("b", 2);
    s->SetInt("c", 3);
    ASSERT_TRUE(s->Flush());

    // Edits behind the store's back show which rows a flush rewrites.
    RawDb raw(File());
    // The store still remembers b as 2 while the file says 99, so a flush that wrote every key
    // would put the 2 back. The row for c must go although its value no longer matches what the
    // store wrote.
    raw.Exec("UPDATE prefs SET value = 99 WHERE key IN ('b', 'c')");
    s->SetInt("a", 10);
    s->SetInt("b", 2);  // unchanged: must not be written back over the 99
    s->DeleteKey("c");
    ASSERT_TRUE(s->Flush());
    EXPECT_EQ(raw.Rows("SELECT key, value FROM prefs ORDER BY key"), (std::vector<std::string>{"a|10", "b|99"}));

    ASSERT_TRUE(s->Flush());  // nothing pending
    EXPECT_EQ(raw.Rows("SELECT key, value FROM prefs ORDER BY key"), (std::vector<std::string>{"a|10", "b|99"}));
}

TEST_F(SqlitePrefs, AFailedFlushWritesNothingAndIsRetried) {
    auto s = Open();
    s->SetInt("old", 1);
    ASSERT_TRUE(s->Flush());

    RawDb raw(File());
    // Only the key boom is refused, so other inserts of the same flush may succeed before it.
    // ABORT undoes just the failing statement, so those rows stay out of the file only if the
    // store rolls the whole flush back.
    raw.Exec("CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'boom' BEGIN SELECT RAISE(ABORT, 'disk says no'); END");
    s->SetInt("first", 1);
    s->SetInt("boom", 2);
    s->SetInt("last", 3);
    s->DeleteKey("old");
    {
        ErrorLog log;
        EXPECT_FALSE(s->Flush());
        EXPECT_TRUE(log.Mentions("disk says no"));
    }
    // The deletion of old is undone along with the inserts.
    EXPECT_EQ(raw.Rows("SELECT key FROM prefs ORDER BY key"), std::vector<std::string>{"old"});

    raw.Exec("DROP TRIGGER refuse");
    // No value is set again before this call, so the failed flush must have kept its changes
    // pending.
    ASSERT_TRUE(s->Flush());
    s.reset();
    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("first"), 1);
    EXPECT_EQ(reopened->GetInt("boom"), 2);
    EXPECT_EQ(reopened->GetInt("last"), 3);
    EXPECT_FALSE(reopened->HasKey("old"));
}

TEST_F(SqlitePrefs, BadRowsAreSkippedAndTheRestLoads) {
    Open().reset();  // creates the table
    {
        RawDb raw(File());
        // The first five rows are valid and the other eight are not. 4294967296 is 2 to the power
        // of 32 and would wrap to 0 in 32 bits; 1e300 is far above the largest float, about
        // 3.4e38. SQLite turns a bound NaN into NULL, so not-a-number is spelled as text.
        raw.Exec(R"(INSERT INTO prefs (key, type, value) VALUES
            ('good int', 'int', 7), ('good float', 'float', 0.25), ('good text', 'text', 'hi'),
            ('whole float', 'float', 5), ('nan float', 'float', 'NaN'),
            ('unknown type', 'bool', 1), ('int as text', 'int', 'seven'), ('int too big', 'int', 4294967296),
            ('int as real', 'int', 1.5), ('float as text', 'float', 'abc'), ('float too big', 'float', 1e300),
            ('text as int', 'text', 12), ('blob text', 'text', x'00ff'))");
    }
    ErrorLog log;
    auto s = Open();
    ASSERT_TRUE(s->isOpen());
    EXPECT_TRUE(s->movedAsidePath().empty());
    EXPECT_EQ(s->GetInt("good int"), 7);
    EXPECT_EQ(s->GetFloat("good float"), 0.25f);
    EXPECT_EQ(s->GetString("good text"), "hi");
    EXPECT_EQ(s->GetFloat("whole float"), 5.f);
    EXPECT_TRUE(std::isnan(s->GetFloat("nan float")));
    EXPECT_EQ(s->size(), 5u);
    for (const char* bad : {"unknown type", "int as text", "int too big", "int as real", "float as text",
                            "float too big", "text as int", "blob text"}) {
        EXPECT_FALSE(s->HasKey(bad)) << bad;
        // The quotes around the key keep a message about a longer key from matching.
        EXPECT_TRUE(log.Mentions(std::string("'") + bad + "'")) << bad;
    }

    // Skipped rows stay in the file for whoever wants to repair them...
    s->SetInt("good int", 8);
    ASSERT_TRUE(s->Flush());
    EXPECT_EQ(RawDb(File()).Rows("SELECT count(*) FROM prefs"), std::vector<std::string>{"13"});
    // ...until the game deletes everything.
    s->DeleteAll();
    s->SetInt("fresh", 1);
    ASSERT_TRUE(s->Flush());
    EXPECT_EQ(RawDb(File()).Rows("SELECT key FROM prefs"), std::vector<std::string>{"fresh"});
}

// Writes a database whose pages are then damaged.
void WriteValidDatabase(const fs::path& file) {
    RawDb raw(file);
    raw.Exec("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL)");
    // 2000 values of 200 characters take about 400 kB, which spreads the rows over many pages. The
    // connection closes on return, so the file is complete before a caller damages it.
    raw.Exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
             "INSERT INTO prefs SELECT 'key' || i, 'text', printf('%.200c', 'v') FROM n");
}

TEST_F(SqlitePrefs, AnUnreadableFileIsMovedAsideWithItsJournalAndTheStoreStartsEmpty) {
    struct Case {
        const char* name;
        void (*make)(const fs::path& file);
    };
    // The first two cases are no database at all, the next two start out valid and are then
    // damaged, and the last two are intact databases with the wrong tables. The store must
    // therefore check the schema too, and not rely on SQLite reporting an error.
    const Case cases[] = {
        {"garbage bytes", [](const fs::path& f) { WriteBytes(f, std::string(4096, '\x5a') + "not a database"); }},
        {"a few bytes", [](const fs::path& f) { WriteBytes(f, "SQLite"); }},
        {"damaged pages",
         [](const fs::path& f) {
             WriteValidDatabase(f);
             std::string bytes = ReadBytes(f);
             // Starts at the third page and overwrites the first 64 bytes of each, where SQLite
             // keeps the page header. The file header and the schema on page one stay intact, so
             // the damage shows up only when the rows are read.
             for (size_t i = 4096 * 2; i < bytes.size(); i += 4096) bytes.replace(i, 64, std::string(64, '\xff'));
             WriteBytes(f, bytes);
         }},
        {"truncated",
         [](const fs::path& f) {
             WriteValidDatabase(f);
             // The database header still records the full number of pages, so the file is shorter
             // than it claims.
             fs::resize_file(f, fs::file_size(f) / 2);
         }},
        {"another schema", [](const fs::path& f) { RawDb(f).Exec("CREATE TABLE prefs (name TEXT, score INTEGER)"); }},
        {"another program's database", [](const fs::path& f) { RawDb(f).Exec("CREATE TABLE photos (id INTEGER)"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir local;
        const fs::path file = local / "prefs.db";
        c.make(file);
        // The log has to move with its database. Left behind, it would carry the name SQLite uses
        // for the log of the new prefs.db.
        WriteBytes(local / "prefs.db-wal", "stale journal");
        // Read before the store opens, because afterwards this path holds the new file.
        const std::string original = ReadBytes(file);

        ErrorLog log;
        auto s = std::make_unique<SqlitePreferencesStore>(local.path());
        ASSERT_TRUE(s->isOpen());
        EXPECT_EQ(s->size(), 0u);
        const fs::path moved = s->movedAsidePath();
        ASSERT_FALSE(moved.empty());
        EXPECT_EQ(moved.parent_path(), local.path());
        EXPECT_TRUE(moved.filename().string().starts_with("prefs.db.corrupt-")) << moved;
        EXPECT_EQ(ReadBytes(moved), original);
        EXPECT_EQ(ReadBytes(moved.string() + "-wal"), "stale journal");
        EXPECT_TRUE(log.Mentions(moved.string()));

        // The new file is a working store.
        s->SetInt("after", 1);
        ASSERT_TRUE(s->Flush());
        s.reset();
        SqlitePreferencesStore reopened(local.path());
        EXPECT_EQ(reopened.GetInt("after"), 1);
        EXPECT_TRUE(reopened.movedAsidePath().empty());
    }
}

TEST_F(SqlitePrefs, RepeatedCorruptionNeverOverwritesAnEarlierCopy) {
    ErrorLog log;
    std::vector<fs::path> moved;
    for (const char* bytes : {"first garbage", "second garbage", "third garbage"}) {
        WriteBytes(File(), std::string(bytes) + std::string(600, '#'));
        // The temporary store is destroyed at the end of this statement, so its file is closed
        // before the next round overwrites it. The rounds follow each other at once, so a name
        // built from a coarse clock alone would repeat.
        moved.push_back(Open()->movedAsidePath());
    }
    ASSERT_EQ(MovedAside().size(), 3u);
    EXPECT_NE(moved[0], moved[1]);
    EXPECT_NE(moved[1], moved[2]);
    EXPECT_TRUE(ReadBytes(moved[0]).starts_with("first garbage"));
    EXPECT_TRUE(ReadBytes(moved[1]).starts_with("second garbage"));
    EXPECT_TRUE(ReadBytes(moved[2]).starts_with("third garbage"));
}

TEST_F(SqlitePrefs, AFolderThatCannotBeCreatedLeavesAMemoryOnlyStore) {
    // A regular file in the middle of the path makes creating the folder fail whatever rights the
    // user running the tests has.
    WriteBytes(dir / "file", "a file, not a folder");
    ErrorLog log;
    SqlitePreferencesStore s(dir / "file" / "data");
    EXPECT_FALSE(s.isOpen());
    EXPECT_FALSE(log.errors.empty());

    s.SetInt("a", 1);
    EXPECT_EQ(s.GetInt("a"), 1);
    // Values keep working in memory, but the flush reports failure and the change stays pending.
    EXPECT_FALSE(s.Flush());
    EXPECT_TRUE(s.HasPendingChanges());
    EXPECT_EQ(ReadBytes(dir / "file"), "a file, not a folder");
}

}  // namespace
}  // namespace engine
