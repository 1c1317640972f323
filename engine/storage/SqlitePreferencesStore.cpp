#include "engine/storage/SqlitePreferencesStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <stdio.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Paths.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE prefs (\n"
    "    key   TEXT PRIMARY KEY NOT NULL,\n"
    "    type  TEXT NOT NULL,  -- 'int', 'float' or 'text'\n"
    "    value NOT NULL        -- INTEGER for 'int', REAL for 'float' (a NaN is the text 'NaN'), TEXT for 'text'\n"
    ")";

constexpr std::array<const char*, 3> kTypeNames = {"int", "float", "text"};
constexpr const char* kNaNText = "NaN";

bool IsCorruption(int rc) {
    switch (rc & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_FORMAT:
            return true;
        default:
            return false;
    }
}

std::string ErrorOf(sqlite3* db, int rc) {
    const char* msg = db ? sqlite3_errmsg(db) : nullptr;
    return msg && *msg ? std::string(msg) : std::string(sqlite3_errstr(rc));
}

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

// rename(2) that fails instead of replacing an existing target.
bool RenameNoReplace(const fs::path& from, const fs::path& to, std::string& error) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) {
        error = std::strerror(errno);
        return false;
    }
    // The filesystem cannot do it atomically; the instance lock keeps others out meanwhile.
    std::error_code ec;
    if (fs::exists(to, ec) || ec) {
        error = ec ? ec.message() : to.string() + " already exists";
        return false;
    }
    fs::rename(from, to, ec);
    if (ec) error = ec.message();
    return !ec;
}

fs::path WithSuffix(const fs::path& p, const char* suffix) { return fs::path(p.string() + suffix); }

std::string_view ColumnText(sqlite3_stmt* s, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(s, column))) : std::string_view();
}

// The value of one row as its type says, or a reason it cannot be one.
bool DecodeValue(std::string_view type, sqlite3_stmt* s, PreferenceValue& out, std::string& reason) {
    const int column = 2;
    const int stored = sqlite3_column_type(s, column);
    if (type == kTypeNames[0]) {
        if (stored != SQLITE_INTEGER) {
            reason = "an 'int' value that is not an integer";
            return false;
        }
        sqlite3_int64 v = sqlite3_column_int64(s, column);
        if (!std::in_range<std::int32_t>(v)) {
            reason = "an 'int' value out of the 32-bit range";
            return false;
        }
        out.emplace<std::int32_t>(static_cast<std::int32_t>(v));
        return true;
    }
    if (type == kTypeNames[1]) {
        if (stored == SQLITE_FLOAT || stored == SQLITE_INTEGER) {
            double d = sqlite3_column_double(s, column);
            if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()) {
                reason = "a 'float' value out of range";
                return false;
            }
            out.emplace<float>(static_cast<float>(d));
            return true;
        }
        if (stored == SQLITE_TEXT) {
            std::string_view text = ColumnText(s, column);
            float f = 0;
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), f);
            if (ec == std::errc() && end == text.data() + text.size()) {
                out.emplace<float>(f);
                return true;
            }
        }
        reason = "a 'float' value that is not a number";
        return false;
    }
    if (type == kTypeNames[2]) {
        if (stored != SQLITE_TEXT) {
            reason = "a 'text' value that is not text";
            return false;
        }
        out.emplace<std::string>(ColumnText(s, column));
        return true;
    }
    reason = "an unknown type";
    return false;
}

}  // namespace

SqlitePreferencesStore::SqlitePreferencesStore() : SqlitePreferencesStore(Paths::DataDir()) {}

SqlitePreferencesStore::SqlitePreferencesStore(const fs::path& dataDir)
    : dir_(dataDir), path_(dataDir / kFileName) {
    Open();
}

SqlitePreferencesStore::~SqlitePreferencesStore() { Close(); }

void SqlitePreferencesStore::Open() {
    std::error_code ec;
    fs::create_directories(dir_, ec);
    if (ec) {
        EngineLog::Errorf("preferences: cannot create the folder {}: {}; preferences will not be saved",
                          dir_.string(), ec.message());
        return;
    }
    std::string reason;
    OpenResult result = TryOpen(reason);
    if (result == OpenResult::Corrupt) {
        Close();
        if (!MoveAside(reason)) return;
        reason.clear();
        result = TryOpen(reason);
    }
    if (result != OpenResult::Ok) {
        Close();
        EngineLog::Errorf("preferences: cannot open {}: {}; preferences will not be saved this session",
                          path_.string(), reason);
    }
}

SqlitePreferencesStore::OpenResult SqlitePreferencesStore::TryOpen(std::string& reason) {
    // SQLite's memory statistics take a global mutex on every allocation of every statement; nothing
    // reads them. Only possible before SQLite's first use in the process, so a later call just fails.
    static const bool statsOff = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    (void)statsOff;
    std::error_code ec;
    const bool existed = fs::exists(path_, ec);
    // The store is used from the main thread only, so the connection needs no mutex of its own.
    int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc != SQLITE_OK) {
        reason = ErrorOf(db_, rc);
        // A file that exists but cannot be opened is as lost to us as a corrupt one.
        return IsCorruption(rc) || (existed && (rc & 0xff) == SQLITE_CANTOPEN) ? OpenResult::Corrupt
                                                                               : OpenResult::Failed;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 2000);
    // Until the file is known to be good, closing must not checkpoint a -wal into it or delete
    // the -wal: both belong to what gets moved aside.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    // Before anything writes to the file: a journal-mode switch on a damaged file could spread it.
    sqlite3_stmt* check = nullptr;
    // One problem is enough to know, and keeps the logged reason short.
    if (!Prepare("PRAGMA integrity_check(1)", check, reason))
        return IsCorruption(sqlite3_errcode(db_)) ? OpenResult::Corrupt : OpenResult::Failed;
    rc = sqlite3_step(check);
    std::string verdict = rc == SQLITE_ROW ? std::string(ColumnText(check, 0)) : std::string();
    if (rc != SQLITE_ROW) reason = ErrorOf(db_, rc);
    sqlite3_finalize(check);
    if (rc != SQLITE_ROW) return IsCorruption(rc) ? OpenResult::Corrupt : OpenResult::Failed;
    if (verdict != "ok") {
        for (char& c : verdict)
            if (c == '\n') c = ' ';
        reason = "integrity check failed: " + verdict;
        return OpenResult::Corrupt;
    }

    if (OpenResult r = CheckSchema(reason); r != OpenResult::Ok) return r;
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    sqlite3_stmt* mode = nullptr;
    if (!Prepare("PRAGMA journal_mode=WAL", mode, reason)) return OpenResult::Failed;
    rc = sqlite3_step(mode);
    std::string journal = rc == SQLITE_ROW ? std::string(ColumnText(mode, 0)) : std::string();
    sqlite3_finalize(mode);
    wal_ = journal == "wal";
    if (!wal_)
        EngineLog::Warningf("preferences: {} is not in WAL mode ({}); saving goes on with a rollback journal",
                            path_.string(), journal.empty() ? ErrorOf(db_, rc) : journal);
    // With the write-ahead log a commit need not wait for the disk: a killed process loses none,
    // a power loss at worst the last commits, and never corrupts. SyncToDisk makes them durable.
    // A rollback journal needs the full sync to be safe at all.
    if ((rc = sqlite3_exec(db_, wal_ ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL", nullptr, nullptr,
                           nullptr)) != SQLITE_OK) {
        reason = ErrorOf(db_, rc);
        return OpenResult::Failed;
    }

    // Each upsert's statement journal would otherwise be a temporary file; losing the setting only
    // costs speed, so its answer is not checked.
    sqlite3_exec(db_, "PRAGMA temp_store=MEMORY", nullptr, nullptr, nullptr);
    if (OpenResult r = LoadRows(reason); r != OpenResult::Ok) return r;

    if (!Prepare("BEGIN IMMEDIATE", begin_, reason) || !Prepare("COMMIT", commit_, reason) ||
        !Prepare("ROLLBACK", rollback_, reason) ||
        !Prepare("INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
                 "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
                 upsert_, reason) ||
        !Prepare("DELETE FROM prefs WHERE key = ?1", delete_, reason) ||
        !Prepare("DELETE FROM prefs", clear_, reason))
        return OpenResult::Failed;
    return OpenResult::Ok;
}

SqlitePreferencesStore::OpenResult SqlitePreferencesStore::CheckSchema(std::string& reason) {
    sqlite3_stmt* info = nullptr;
    if (!Prepare("SELECT name, pk FROM pragma_table_info('prefs')", info, reason)) return OpenResult::Failed;
    bool hasKey = false, hasType = false, hasValue = false;
    int columns = 0;
    int rc;
    while ((rc = sqlite3_step(info)) == SQLITE_ROW) {
        ++columns;
        std::string_view name = ColumnText(info, 0);
        if (name == "key") hasKey = sqlite3_column_int(info, 1) == 1;
        if (name == "type") hasType = true;
        if (name == "value") hasValue = true;
    }
    if (rc != SQLITE_DONE) reason = ErrorOf(db_, rc);
    sqlite3_finalize(info);
    if (rc != SQLITE_DONE) return IsCorruption(rc) ? OpenResult::Corrupt : OpenResult::Failed;

    if (columns > 0) {
        if (columns == 3 && hasKey && hasType && hasValue) return OpenResult::Ok;
        reason = "the prefs table does not have the columns key (primary key), type and value";
        return OpenResult::Corrupt;
    }

    sqlite3_stmt* objects = nullptr;
    if (!Prepare("SELECT count(*) FROM sqlite_master", objects, reason)) return OpenResult::Failed;
    rc = sqlite3_step(objects);
    const int count = rc == SQLITE_ROW ? sqlite3_column_int(objects, 0) : -1;
    sqlite3_finalize(objects);
    if (count != 0) {
        // Someone else's database: not ours to add a table to.
        reason = count > 0 ? "the database has no prefs table" : ErrorOf(db_, rc);
        return count > 0 ? OpenResult::Corrupt : OpenResult::Failed;
    }
    if ((rc = sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr)) != SQLITE_OK) {
        reason = ErrorOf(db_, rc);
        return OpenResult::Failed;
    }
    return OpenResult::Ok;
}

SqlitePreferencesStore::OpenResult SqlitePreferencesStore::LoadRows(std::string& reason) {
    sqlite3_stmt* select = nullptr;
    if (!Prepare("SELECT key, type, value FROM prefs", select, reason)) return OpenResult::Failed;
    // Collected first, so that a read error halfway leaves the store empty rather than half-loaded.
    std::vector<std::pair<std::string, PreferenceValue>> rows;
    std::string why;
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        std::string_view key = ColumnText(select, 0);
        std::string_view type = ColumnText(select, 1);
        PreferenceValue value;
        if (sqlite3_column_type(select, 0) != SQLITE_TEXT) {
            EngineLog::Errorf("preferences: skipped a row of {} whose key is not text", path_.string());
        } else if (!DecodeValue(type, select, value, why)) {
            EngineLog::Errorf("preferences: skipped key '{}' of {}: {} (type '{}')", key, path_.string(), why, type);
        } else {
            rows.emplace_back(std::string(key), std::move(value));
        }
    }
    if (rc != SQLITE_DONE) reason = ErrorOf(db_, rc);
    sqlite3_finalize(select);
    if (rc != SQLITE_DONE) return IsCorruption(rc) ? OpenResult::Corrupt : OpenResult::Failed;
    for (auto& [key, value] : rows) Load(key, std::move(value));
    return OpenResult::Ok;
}

bool SqlitePreferencesStore::Prepare(const char* sql, sqlite3_stmt*& out, std::string& reason) {
    int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &out, nullptr);
    if (rc == SQLITE_OK) return true;
    reason = ErrorOf(db_, rc);
    out = nullptr;
    return false;
}

bool SqlitePreferencesStore::MoveAside(const std::string& reason) {
    const std::string stamp = UtcStamp();
    fs::path target;
    std::error_code ec;
    for (int n = 1;; ++n) {
        target = dir_ / (std::string(kFileName) + ".corrupt-" + stamp + (n > 1 ? "-" + std::to_string(n) : ""));
        if (!fs::exists(target, ec) && !fs::exists(WithSuffix(target, "-wal"), ec) &&
            !fs::exists(WithSuffix(target, "-shm"), ec))
            break;
    }
    std::string error;
    if (!RenameNoReplace(path_, target, error)) {
        EngineLog::Errorf("preferences: {} is unreadable ({}) and could not be moved aside ({}); "
                          "preferences will not be saved this session",
                          path_.string(), reason, error);
        return false;
    }
    // The journal files go with it: a stale -wal next to a new file would be replayed into it.
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path side = WithSuffix(path_, suffix);
        if (fs::exists(side, ec) && !RenameNoReplace(side, WithSuffix(target, suffix), error)) {
            EngineLog::Errorf("preferences: could not move {} aside: {}; preferences will not be saved this session",
                              side.string(), error);
            return false;
        }
    }
    movedAside_ = target;
    EngineLog::Errorf("preferences: {} is unreadable ({}); moved it to {} and started with empty preferences",
                      path_.string(), reason, target.string());
    return true;
}

void SqlitePreferencesStore::Close() {
    for (sqlite3_stmt** s : {&begin_, &commit_, &rollback_, &upsert_, &delete_, &clear_}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

bool SqlitePreferencesStore::Run(sqlite3_stmt* statement) {
    int rc = sqlite3_step(statement);
    const bool ok = rc == SQLITE_DONE || rc == SQLITE_ROW;
    if (!ok) lastError_ = ErrorOf(db_, rc);
    sqlite3_reset(statement);
    // Bindings point into the store's strings; drop them before those can change.
    sqlite3_clear_bindings(statement);
    return ok;
}

bool SqlitePreferencesStore::WriteOne(const PreferenceChange& change) {
    const char* key = change.key.data() ? change.key.data() : "";
    if (!change.value) {
        sqlite3_bind_text64(delete_, 1, key, change.key.size(), SQLITE_STATIC, SQLITE_UTF8);
        return Run(delete_);
    }
    const PreferenceValue& v = *change.value;
    sqlite3_bind_text64(upsert_, 1, key, change.key.size(), SQLITE_STATIC, SQLITE_UTF8);
    sqlite3_bind_text(upsert_, 2, kTypeNames[v.index()], -1, SQLITE_STATIC);
    if (const auto* i = std::get_if<std::int32_t>(&v)) {
        sqlite3_bind_int(upsert_, 3, *i);
    } else if (const auto* f = std::get_if<float>(&v)) {
        // SQLite turns a NaN into NULL, which the NOT NULL column would refuse and fail the whole flush.
        if (std::isnan(*f))
            sqlite3_bind_text(upsert_, 3, kNaNText, -1, SQLITE_STATIC);
        else
            sqlite3_bind_double(upsert_, 3, static_cast<double>(*f));
    } else {
        const std::string& s = std::get<std::string>(v);
        sqlite3_bind_text64(upsert_, 3, s.c_str(), s.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    return Run(upsert_);
}

bool SqlitePreferencesStore::WriteChanges(bool clearAll, std::span<const PreferenceChange> changes) {
    if (!db_) {
        EngineLog::Errorf("preferences: not saved, {} is not open", path_.string());
        return false;
    }
    if (!clearAll && changes.empty()) return true;

    bool ok = Run(begin_);
    if (ok && clearAll) ok = Run(clear_);
    for (std::size_t i = 0; ok && i < changes.size(); ++i) ok = WriteOne(changes[i]);
    if (ok) ok = Run(commit_);
    if (ok) return true;

    EngineLog::Errorf("preferences: saving to {} failed: {}; the changes stay pending", path_.string(), lastError_);
    // Some errors roll the transaction back by themselves.
    if (!sqlite3_get_autocommit(db_)) Run(rollback_);
    return false;
}

// Copies the log into the file and syncs both (and empties the log).
bool SqlitePreferencesStore::SyncToDisk() {
    if (!db_) return false;
    if (!wal_) return true;  // every commit was already synced
    const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc == SQLITE_OK) return true;
    EngineLog::Errorf("preferences: syncing {} to disk failed: {}", path_.string(), ErrorOf(db_, rc));
    return false;
}

}  // namespace engine
