#pragma once
// Preferences saved with SQLite in <data dir>/prefs.db, in WAL mode with synchronous FULL: a flush
// is one transaction, so after a crash or power loss the file holds all of it or none of it.
//
// The file holds one table, which a player can read with `sqlite3 prefs.db 'SELECT * FROM prefs'`:
//
//   CREATE TABLE prefs (
//       key   TEXT PRIMARY KEY NOT NULL,
//       type  TEXT NOT NULL,  -- 'int', 'float' or 'text'
//       value NOT NULL        -- INTEGER for 'int', REAL for 'float' (a NaN is the text 'NaN'), TEXT for 'text'
//   );
//
// Opening loads every row into memory; after that only Flush touches the file. A file that is not
// a database, fails its integrity check or holds another schema is renamed, with its -wal and -shm
// files, to prefs.db.corrupt-<UTC time> (never overwritten or deleted) and the store starts empty.
// A row with an unknown type or a value that does not fit its type is skipped with an error and
// left in the file; the other rows load.
#include <filesystem>
#include <string>

#include "engine/storage/PreferencesStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePreferencesStore final : public PreferencesStore {
public:
    static constexpr const char* kFileName = "prefs.db";

    // Opens <Paths::DataDir()>/prefs.db.
    SqlitePreferencesStore();
    explicit SqlitePreferencesStore(const std::filesystem::path& dataDir);
    ~SqlitePreferencesStore() override;

    const std::filesystem::path& path() const { return path_; }
    // False when the file could not be opened (already logged): values then live in memory only
    // and every flush fails, so nothing on disk is touched.
    bool isOpen() const { return db_ != nullptr; }
    // Where a corrupt file was moved when opening; empty when none was.
    const std::filesystem::path& movedAsidePath() const { return movedAside_; }

protected:
    bool WriteChanges(bool clearAll, std::span<const PreferenceChange> changes) override;
    bool SyncToDisk() override;

private:
    enum class OpenResult { Ok, Corrupt, Failed };

    void Open();
    OpenResult TryOpen(std::string& reason);
    OpenResult CheckSchema(std::string& reason);
    OpenResult LoadRows(std::string& reason);
    bool Prepare(const char* sql, sqlite3_stmt*& out, std::string& reason);
    bool MoveAside(const std::string& reason);
    void Close();
    bool Run(sqlite3_stmt* statement);
    bool WriteOne(const PreferenceChange& change);

    std::filesystem::path dir_;
    std::filesystem::path path_;
    std::filesystem::path movedAside_;
    std::string lastError_;
    sqlite3* db_ = nullptr;
    bool wal_ = false;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* clear_ = nullptr;
};

}  // namespace engine
