/*
 * Serves typed values from memory and writes the changes to an SQLite file in batches. Opening
 * loads the whole table into a map; getters read only that map, while setters change it and mark
 * the key as pending. commitPending() writes the pending keys in one transaction, at the end of
 * each frame once attachTo() was called, and save() also flushes the log. A file that cannot be
 * used is put aside, read without being written, or left alone, depending on the cause, and the
 * store then works on a fresh file or in memory.
 */
#include "runtime/store/KeyValueStore.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <variant>

#include <fmt/format.h>

#include "runtime/core/Engine.h"
#include "runtime/io/Files.h"
#include "runtime/log/Log.h"

namespace runtime {
namespace {

// Written into the file header so that a foreign database under our name is recognised.
constexpr int kApplicationId = 0x53444b56;  // "SDKV"
// Version 0 is the same table without the version mark (and, in the first stores, without the
// application id); it is marked on opening. A higher version than this one is never touched.
constexpr int kSchemaVersion = 1;
// The write-ahead log is copied into the main file every this many pages and then kept at most
// this size: it stays small, and the room it keeps lets later commits be written on a disk that
// has filled up meanwhile.
constexpr int kCheckpointPages = 64;
constexpr int kLogSizeLimit = 512 * 1024;

// These numbers are the alternatives' positions in Value and are also stored in the kind column.
// The getters compare them with index() and writePending() stores index(), so the two orders must
// stay equal, and renumbering would misread existing files.
enum Kind : int { kInt = 0, kFloat = 1, kText = 2 };

using Value = std::variant<int, float, std::string>;

// With is_transparent here and std::equal_to<> in the containers, a string_view can be looked up
// without building a std::string.
struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// The results differ in what open() may do with the file: after Fault it may be moved aside, while
// after Busy or Newer it stays where it is.
enum class OpenResult { Ok, Fault, Busy, Newer };

// The low byte is the primary code, whatever detail an extended code adds: SQLITE_BUSY_SNAPSHOT is
// 517, and 517 & 0xff is 5, SQLITE_BUSY.
bool isBusy(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }
bool isDamage(int rc) { return (rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB; }
// What a full disk looks like from here: no space, or a write the system refused.
bool isNoSpace(int rc) { return (rc & 0xff) == SQLITE_FULL || (rc & 0xff) == SQLITE_IOERR; }

// UTC time down to the second, in an order that sorts by name. Two calls within one second give
// the same text, so putAside() adds a counter when needed.
std::string stamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &utc);
    return buffer;
}

// Whether this process may write the path (effective ids, as the open itself would see them).
bool writable(const std::filesystem::path& path) {
    return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

// A file: URI for sqlite3_open_v2, so query parameters can ask for read-only access.
std::string fileUri(const std::filesystem::path& path, std::string_view query) {
    std::string uri = "file:";
    // Characters with a meaning in a URI are escaped, as are control and non-ASCII bytes: a '?' in
    // a folder name becomes %3F instead of starting the query. The bytes are unsigned, so each one
    // above 0x7f gives exactly two hex digits.
    for (const unsigned char c : std::filesystem::absolute(path).string()) {
        if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7f) {
            uri += fmt::format("%{:02X}", c);
        } else {
            uri += static_cast<char>(c);
        }
    }
    uri += '?';
    uri += query;
    return uri;
}

}  // namespace

// The map is what readers see; the database follows it at each commit. A key in dirty that is
// still in values is written, and one that is missing there is deleted. The statements belong to
// db and have to be finalized with it.
struct KeyValueStore::Impl {
    std::filesystem::path file;
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;
    sqlite3_stmt* eraseAll = nullptr;
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* rollback = nullptr;

    std::unordered_map<std::string, Value, StringHash, std::equal_to<>> values;
    std::unordered_set<std::string, StringHash, std::equal_to<>> dirty;
    // All rows are to be deleted before the dirty keys are written.
    bool clearAll = false;
    // True only while db is the store's own file; false for the in-memory database, which needs
    // neither checkpoints nor recovery.
    bool persistent = false;
    bool readOnly = false;  // values read from a file that cannot be written
    std::optional<std::filesystem::path> aside;
    std::optional<int> newerVersion;
    // The text of the last failure, kept so that a failure repeating each frame is logged once;
    // empty while writing works.
    std::string lastCommitError;
    KeyValueStore::WriteState writeState = KeyValueStore::WriteState::Ok;
    Engine* engine = nullptr;
    int frameHook = 0;
    int listener = 0;
    // Called with false before a write is attempted and with true after it was committed. A failed
    // attempt gives no second call.
    KeyValueStore::CommitWatcher watcher;

    ~Impl() { close(); }

    // With a connection this is the text of its latest error, so it must be asked before another
    // call on that connection, such as a rollback, replaces it.
    std::string message(int rc) const { return db ? sqlite3_errmsg(db) : sqlite3_errstr(rc); }

    void close() {
        // Finalizing a null statement does nothing, so close() can be called at any stage of a
        // half-finished open and more than once.
        for (sqlite3_stmt** s : {&upsert, &erase, &eraseAll, &begin, &commit, &rollback}) {
            sqlite3_finalize(*s);
            *s = nullptr;
        }
        if (db) sqlite3_close_v2(db);
        db = nullptr;
    }

    // Runs one statement to its end; rc is the first failure.
    bool exec(const char* sql, int& rc) {
        char* error = nullptr;
        rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
        sqlite3_free(error);
        return rc == SQLITE_OK;
    }

    // The first column of the first row of a query.
    std::optional<std::string> queryText(const char* sql, int& rc) {
        // No value means that the query failed, with the reason in rc. A query without a row, or
        // with NULL in it, gives an empty string, so callers can tell a missing table from an
        // unreadable file.
        sqlite3_stmt* stmt = nullptr;
        rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
        if (rc != SQLITE_OK) return std::nullopt;
        std::optional<std::string> result;
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            // The text belongs to the statement and is copied before the statement is finalized.
            const auto* text = sqlite3_column_text(stmt, 0);
            result = text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            rc = SQLITE_OK;
            result = std::string();
        }
        sqlite3_finalize(stmt);
        return result;
    }

    // Opens the path, identifies it, checks it, and only then switches the journal mode, creates
    // or marks the table and loads the values. Each result other than Ok leaves the connection
    // closed and the cause in reason. On Ok the values have been replaced by those of the opened
    // database, so a caller that wants to keep the old ones must move them out first.
    OpenResult tryOpen(const std::filesystem::path& path, std::string& reason) {
        close();
        std::filesystem::path logFile = path;
        logFile += "-wal";
        // Noted before opening, since reading the file can itself create the log.
        const bool hadLog = files::exists(logFile);
        int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        auto fail = [&](std::string what) {
            // The text arrives by value because the last call below passes reason itself. The
            // result is chosen from rc before closing; a refusal found by our own checks has rc at
            // SQLITE_OK and so counts as Fault.
            reason = std::move(what);
            const OpenResult result = isBusy(rc) ? OpenResult::Busy : OpenResult::Fault;
            close();
            return result;
        };
        if (rc != SQLITE_OK) return fail(fmt::format("cannot open: {}", message(rc)));
        sqlite3_extended_result_codes(db, 1);
        // A lock held by someone else is waited for up to one second before it is reported as
        // busy.
        sqlite3_busy_timeout(db, 1000);
        const bool inMemory = path == ":memory:";
        // One program at a time uses the file (the data folder is locked as well), so the log's
        // index lives in this process's memory: no shared-memory file, which would fault the
        // process when the disk cannot back it.
        if (!inMemory && !exec("PRAGMA locking_mode=EXCLUSIVE", rc)) return fail(message(rc));

        // Look before changing anything: a file that turns out not to be ours is kept as it was.
        auto appId = queryText("PRAGMA application_id", rc);
        // Each query runs only if the one before it succeeded, so rc still holds the first failure
        // when tables is empty.
        auto version = appId ? queryText("PRAGMA user_version", rc) : std::nullopt;
        auto tables = version ? queryText("SELECT count(*) FROM sqlite_schema", rc) : std::nullopt;
        if (!tables) {
            if ((rc & 0xff) == SQLITE_NOTADB) return fail("damaged: not a database file");
            return fail(fmt::format("cannot read: {}", message(rc)));
        }
        // SQLite answers 0 to all three for a database it has just created, and for one whose
        // first transaction never completed.
        const bool fresh = *appId == "0" && *version == "0" && *tables == "0";
        bool migrate = false;
        if (!fresh) {
            const bool ours = *appId == std::to_string(kApplicationId);
            const int storeVersion = std::atoi(version->c_str());
            if (ours && storeVersion > kSchemaVersion) {
                // Written by a later game: leave every byte as it is, the log included.
                sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
                reason = fmt::format("written by a newer version of the game (store version {}, this game knows {})",
                                     storeVersion, kSchemaVersion);
                newerVersion = storeVersion;
                close();
                // Reading made an empty log where there was none: take it away again.
                std::error_code ec;
                if (!hadLog && std::filesystem::file_size(logFile, ec) == 0 && !ec) std::filesystem::remove(logFile, ec);
                return OpenResult::Newer;
            }
            if (storeVersion < kSchemaVersion) {
                // Only an exact column list counts as the old layout. Without a prefs table
                // group_concat gives NULL, which arrives as an empty string and does not match.
                auto layout = queryText("SELECT group_concat(name, ',') FROM pragma_table_info('prefs')", rc);
                if (!layout) return fail(fmt::format("cannot read: {}", message(rc)));
                // An unmarked file (id 0, version 0) with the three columns is accepted and marked
                // later. The same file with an unrelated application id is refused below.
                migrate = (ours || *appId == "0") && *layout == "key,kind,value";
                if (!migrate && ours) return fail(fmt::format("store version {} without its table", storeVersion));
            }
            if (!ours && !migrate)
                return fail(fmt::format("not a key/value store (application id {}, {} tables)", *appId, *tables));
            // Healthy content answers with the single row "ok"; otherwise the first problem found
            // becomes the reason. It runs before the journal mode is changed.
            auto check = queryText("PRAGMA quick_check", rc);
            if (!check) return fail(fmt::format("cannot check: {}", message(rc)));
            if (*check != "ok") return fail(fmt::format("damaged: {}", *check));
        }

        auto mode = queryText("PRAGMA journal_mode=WAL", rc);
        if (!mode) return fail(fmt::format("cannot read: {}", message(rc)));
        // SQLite reports a refused switch by naming the mode still in force, not by an error, so
        // the answer has to be compared. The in-memory database answers with its own mode and is
        // let through.
        if (!inMemory && *mode != "wal") return fail(fmt::format("cannot use a write-ahead log (journal mode {})", *mode));
        // In this mode a commit is not forced to the disk each time: a power cut can lose the
        // latest commits but does not damage the file. save() closes that gap with a checkpoint.
        if (!exec("PRAGMA synchronous=NORMAL", rc)) return fail(message(rc));
        const std::string bounds =
            fmt::format("PRAGMA wal_autocheckpoint={};PRAGMA journal_size_limit={};", kCheckpointPages, kLogSizeLimit);
        if (!exec(bounds.c_str(), rc)) return fail(message(rc));
        if (fresh) {
            // Table and marks are made in one transaction, so a run killed here leaves a file that
            // still counts as fresh next time, not a table without its marks.
            const std::string create = fmt::format(
                "BEGIN IMMEDIATE;"
                "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;"
                "PRAGMA application_id={};PRAGMA user_version={};COMMIT;",
                kApplicationId, kSchemaVersion);
            if (!exec(create.c_str(), rc)) return fail(fmt::format("cannot create the table: {}", message(rc)));
        } else if (migrate) {
            // The rows keep their format; only the marks are new.
            const std::string mark = fmt::format("BEGIN IMMEDIATE;PRAGMA application_id={};PRAGMA user_version={};COMMIT;",
                                                 kApplicationId, kSchemaVersion);
            if (!exec(mark.c_str(), rc)) return fail(fmt::format("cannot mark the store version: {}", message(rc)));
            logInfo("key/value store {}: brought store version {} up to {}", file.string(), *version, kSchemaVersion);
        }

        const std::pair<sqlite3_stmt**, const char*> statements[] = {
            {&upsert, "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                      "ON CONFLICT(key) DO UPDATE SET kind=excluded.kind, value=excluded.value"},
            {&erase, "DELETE FROM prefs WHERE key=?1"},
            {&eraseAll, "DELETE FROM prefs"},
            {&begin, "BEGIN IMMEDIATE"},
            {&commit, "COMMIT"},
            {&rollback, "ROLLBACK"},
        };
        // Preparing resolves the table and column names, so this must follow the creation of the
        // table, and a table of the right name with other columns is found out here.
        for (const auto& [stmt, sql] : statements) {
            rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
            if (rc != SQLITE_OK) return fail(fmt::format("wrong table layout: {}", message(rc)));
        }
        if (!load(rc, reason)) return fail(reason);
        return OpenResult::Ok;
    }

    // Replaces the values with the rows of the table. Rows whose kind and stored type do not agree
    // are counted and skipped: their keys read as absent, but loading does not delete them from
    // the file.
    bool load(int& rc, std::string& reason) {
        values.clear();
        sqlite3_stmt* stmt = nullptr;
        rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &stmt, nullptr);
        if (rc != SQLITE_OK) {
            reason = fmt::format("wrong table layout: {}", message(rc));
            return false;
        }
        int skipped = 0;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            const auto* keyText = sqlite3_column_text(stmt, 0);
            // The length is taken in bytes, so a key with a zero byte inside is not cut short.
            std::string key(keyText ? reinterpret_cast<const char*>(keyText) : "",
                            static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)));
            const int kind = sqlite3_column_int(stmt, 1);
            const int type = sqlite3_column_type(stmt, 2);
            if (kind == kInt && type == SQLITE_INTEGER) {
                const sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
                // A number outside the 32-bit range, such as 3000000000, is skipped; the cast
                // would turn it into a different value.
                if (v < INT32_MIN || v > INT32_MAX) {
                    ++skipped;
                    continue;
                }
                values.insert_or_assign(std::move(key), Value(std::in_place_index<0>, static_cast<int>(v)));
            } else if (kind == kFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
                values.insert_or_assign(std::move(key),
                                        Value(std::in_place_index<1>, static_cast<float>(sqlite3_column_double(stmt, 2))));
            } else if (kind == kText && type == SQLITE_TEXT) {
                const auto* text = sqlite3_column_text(stmt, 2);
                values.insert_or_assign(
                    std::move(key),
                    Value(std::in_place_index<2>, std::string(reinterpret_cast<const char*>(text),
                                                              static_cast<std::size_t>(sqlite3_column_bytes(stmt, 2)))));
            } else {
                ++skipped;
            }
        }
        sqlite3_finalize(stmt);
        // The loop ends on the last row as well as on an error, and only SQLITE_DONE means that
        // every row was read. A partial result is reported as a failure.
        if (rc != SQLITE_DONE) {
            reason = fmt::format("cannot read the values: {}", message(rc));
            return false;
        }
        rc = SQLITE_OK;
        if (skipped > 0) logError("key/value store {}: skipped {} values of no known kind", file.string(), skipped);
        return true;
    }

    // Renames the file (and its journal files) out of the way; false when that was impossible.
    bool putAside(const std::string& reason) {
        // The connection goes first, so that SQLite no longer uses the files when they are
        // renamed. The values in memory are not touched, which the recovery in commitPending()
        // relies on.
        close();
        std::filesystem::path target = file;
        target += ".broken-" + stamp();
        // If the plain name is taken, the next ones tried end in -2, then -3.
        for (int n = 2; files::exists(target); ++n) {
            target = file;
            target += fmt::format(".broken-{}-{}", stamp(), n);
        }
        if (files::exists(file)) {
            if (auto moved = files::move(file, target); !moved) {
                logError("key/value store {} cannot be used ({}) nor put aside: {}", file.string(), reason, moved.error());
                return false;
            }
        }
        // SQLite finds the log by the database's name plus a suffix. Moving it under the matching
        // new name keeps the old data together and keeps the log away from the fresh file.
        for (const char* suffix : {"-wal", "-shm"}) {
            std::filesystem::path from = file, to = target;
            from += suffix;
            to += suffix;
            if (files::exists(from)) (void)files::move(from, to);
        }
        logError("key/value store {} cannot be used ({}); kept it as {} and started a fresh store", file.string(), reason,
                 target.string());
        aside = target;
        return true;
    }

    // Reads the values of a file that cannot be written, then keeps working in memory: the
    // player sees the saved state, and nothing of the file is touched. A log whose index file
    // cannot be made is read as it stands on disk (immutable).
    bool openReadOnly(std::string& reason) {
        close();
        int rc = SQLITE_OK;
        // A log left by a killed run has no index file (the store keeps it in memory), and none
        // can be made here: such a file is read from a private copy elsewhere.
        std::optional<std::filesystem::path> copy;
        // Removes the temporary folder on every way out of the function. It is declared after
        // copy, so it is destroyed first, while the path it refers to still exists.
        struct CopyGone {
            std::optional<std::filesystem::path>& folder;
            ~CopyGone() {
                std::error_code ec;
                if (folder) std::filesystem::remove_all(*folder, ec);
            }
        } copyGone{copy};
        // Three ways of reading, tried until one loads. "copy" is no SQLite parameter but stands
        // for a private copy opened with mode=ro. Immutable comes last because SQLite then takes
        // the file as unchanging and does no locking.
        for (const char* query : {"mode=ro", "copy", "immutable=1"}) {
            close();
            std::filesystem::path from = file;
            if (std::string_view(query) == "copy") {
                std::filesystem::path log = file;
                log += "-wal";
                if (!files::exists(log)) continue;
                copy = privateCopy(log);
                if (!copy) continue;
                from = *copy / file.filename();
                query = "mode=ro";
            }
            rc = sqlite3_open_v2(fileUri(from, query).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
            // A failure here moves on to the next way; the error of the last attempt becomes the
            // reason after the loop.
            if (rc != SQLITE_OK) continue;
            auto appId = queryText("PRAGMA application_id", rc);
            auto version = appId ? queryText("PRAGMA user_version", rc) : std::nullopt;
            if (!version) continue;
            // Accepts a marked store or one with neither mark. Another program's file ends the
            // search at once, since opening it differently would not make it ours.
            if (*appId != std::to_string(kApplicationId) && !(*appId == "0" && *version == "0")) {
                reason = fmt::format("not a key/value store (application id {})", *appId);
                close();
                return false;
            }
            if (const int storeVersion = std::atoi(version->c_str()); storeVersion > kSchemaVersion) {
                reason = fmt::format("written by a newer version of the game (store version {}, this game knows {})",
                                     storeVersion, kSchemaVersion);
                newerVersion = storeVersion;
                close();
                return false;
            }
            if (load(rc, reason)) {
                // Opening the in-memory database loads its empty table and so clears the values;
                // they are held here meanwhile. They are not marked dirty and are served from the
                // map alone.
                auto held = std::move(values);
                std::string ignored;
                if (tryOpen(":memory:", ignored) != OpenResult::Ok) {
                    reason = "cannot start in memory: " + ignored;
                    values = std::move(held);
                    return false;
                }
                values = std::move(held);
                return true;
            }
        }
        reason = fmt::format("cannot read: {}", message(rc));
        close();
        return false;
    }

    // The file and its log copied into a new temporary folder, or nothing.
    std::optional<std::filesystem::path> privateCopy(const std::filesystem::path& log) const {
        std::error_code ec;
        // mkdtemp replaces the X characters in this buffer with the name it chose and creates the
        // folder, so the path is built from the buffer only afterwards.
        std::string pattern = (std::filesystem::temp_directory_path(ec) / "sudoku-store-XXXXXX").string();
        if (ec || ::mkdtemp(pattern.data()) == nullptr) return std::nullopt;
        const std::filesystem::path folder = pattern;
        // Both copies keep their file names, so SQLite finds the log beside the database. If
        // either copy fails, the whole folder is removed.
        std::filesystem::copy_file(file, folder / file.filename(), ec);
        if (!ec) std::filesystem::copy_file(log, folder / log.filename(), ec);
        if (ec) {
            std::filesystem::remove_all(folder, ec);
            return std::nullopt;
        }
        return folder;
    }

    void openInMemory(const std::string& why) {
        logError("key/value store {}: {}; values are kept in memory only and are lost at exit", file.string(), why);
        std::string reason;
        persistent = false;
        if (tryOpen(":memory:", reason) != OpenResult::Ok) logError("key/value store: cannot start in memory: {}", reason);
    }

    // Chooses how the store will work. A place that cannot be written is only read; an empty,
    // damaged or unrelated file is put aside and replaced; a newer or busy one stays where it is.
    // In each case without a usable file the store goes on in memory, so the getters and setters
    // keep working.
    void open() {
        if (file.has_parent_path()) {
            if (auto made = files::createFolders(file.parent_path()); !made) logError("key/value store: {}", made.error());
        }
        std::string reason;
        const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
        // The folder counts as well as the file, because SQLite creates the log beside the
        // database.
        if (!writable(folder) || (files::exists(file) && !writable(file))) {
            persistent = false;
            readOnly = true;
            if (!files::exists(file)) {
                logError("key/value store {}: the folder cannot be written; progress made now cannot be saved", file.string());
            } else if (openReadOnly(reason)) {
                logError("key/value store {}: the folder cannot be written; the saved values are shown, but progress made "
                         "now cannot be saved",
                         file.string());
                return;
            } else {
                logError("key/value store {}: the folder cannot be written and the file cannot be read ({}); it is left "
                         "as it is",
                         file.string(), reason);
            }
            // Drops what a failed attempt may have read before the store starts empty in memory.
            values.clear();
            if (tryOpen(":memory:", reason) != OpenResult::Ok) logError("key/value store: cannot start in memory: {}", reason);
            return;
        }
        if (files::exists(file) && emptyWithoutLog()) {
            // A file with nothing in it once held a store that has been lost (cut short on the
            // disk); keep it for inspection rather than silently start again over it.
            if (!putAside("the file is empty")) return openInMemory("no usable file");
        }
        OpenResult result = tryOpen(file, reason);
        if (result == OpenResult::Newer) {
            logError("key/value store {} was {}; it is left untouched", file.string(), reason);
            values.clear();
            if (tryOpen(":memory:", reason) != OpenResult::Ok) logError("key/value store: cannot start in memory: {}", reason);
            return;
        }
        // Only a fault moves the file. One that is merely busy belongs to a running program and
        // must keep its name.
        if (result == OpenResult::Fault && files::exists(file)) {
            if (!putAside(reason)) return openInMemory("no usable file");
            // The old file is out of the way now, so this attempt creates a fresh store under the
            // same name.
            result = tryOpen(file, reason);
        }
        if (result == OpenResult::Busy) return openInMemory("file in use by another program (" + reason + ")");
        if (result != OpenResult::Ok) return openInMemory(reason);
        // Reached only when the store's own file is open and loaded.
        persistent = true;
    }

    // An empty main file is normal while the log holds everything not yet copied into it.
    bool emptyWithoutLog() const {
        std::error_code ec;
        // If the size cannot be read, the file is not called empty and the normal open decides. A
        // missing log, in contrast, counts as an empty one below.
        if (std::filesystem::file_size(file, ec) != 0 || ec) return false;
        std::filesystem::path log = file;
        log += "-wal";
        const auto logSize = std::filesystem::file_size(log, ec);
        return ec || logSize == 0;
    }

    // Runs a prepared statement once and makes it ready for the next use. Clearing the bindings
    // matters because the texts are bound without a copy and may change after this returns.
    bool step(sqlite3_stmt* stmt, int& rc) {
        rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        return rc == SQLITE_DONE || rc == SQLITE_ROW;
    }

    // Writes all pending changes in one transaction, so the file holds either all of them or none.
    // The pending marks are left alone, which lets the caller run it again. After a false result
    // the transaction may still be open, and the caller must end it.
    bool writePending(int& rc) {
        if (!step(begin, rc)) return false;
        // This has to come before the keys: after deleteAll() and setInt("a", 1) the old rows go
        // first and "a" is then written. The other way round "a" would be lost.
        if (clearAll && !step(eraseAll, rc)) return false;
        for (const std::string& key : dirty) {
            const auto it = values.find(key);
            // The key was deleted since the last commit. If it was also first set since then, no
            // row exists and the delete simply matches nothing.
            if (it == values.end()) {
                // SQLITE_STATIC makes SQLite use the string in place. It stays unchanged in the
                // set until step() has run the statement and cleared the binding.
                sqlite3_bind_text(erase, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
                if (!step(erase, rc)) return false;
                continue;
            }
            sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            sqlite3_bind_int(upsert, 2, static_cast<int>(it->second.index()));
            if (const int* i = std::get_if<0>(&it->second)) sqlite3_bind_int(upsert, 3, *i);
            else if (const float* f = std::get_if<1>(&it->second)) sqlite3_bind_double(upsert, 3, *f);
            else {
                const std::string& s = std::get<2>(it->second);
                sqlite3_bind_text(upsert, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
            }
            if (!step(upsert, rc)) return false;
        }
        return step(commit, rc);
    }

    // Returns true when nothing is left to write. On failure the changes stay pending. mayRecover
    // is false in the call made after a recovery, so a second damaged file cannot lead to endless
    // recursion.
    bool commitPending(bool mayRecover) {
        if (!clearAll && dirty.empty()) return true;
        if (!db) return false;
        int rc = SQLITE_OK;
        if (watcher) watcher(false);
        std::string error;
        bool written = writePending(rc);
        if (!written) {
            // Read before the rollback, which would replace the connection's error text.
            error = message(rc);
            endFailedTransaction();
            if (isNoSpace(rc) && persistent) {
                // The disk may have filled: copy the log into the main file and try once more, so
                // that the commit goes into the room the log already has.
                if (sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) == SQLITE_OK) {
                    written = writePending(rc);
                    if (!written) {
                        error = message(rc);
                        endFailedTransaction();
                    }
                }
            }
        }
        if (written) {
            // Forgotten only after COMMIT succeeded, so a failure before that loses no change.
            dirty.clear();
            clearAll = false;
            if (watcher) watcher(true);
            if (!lastCommitError.empty()) logInfo("key/value store {}: writing again", file.string());
            lastCommitError.clear();
            writeState = KeyValueStore::WriteState::Ok;
            return true;
        }
        if (isDamage(rc) && persistent && mayRecover) {
            // The file went bad under us: keep it aside and write everything we hold afresh.
            if (putAside(error)) {
                std::string reason;
                // Loading the fresh file clears the values, so they are moved out first and put
                // back afterwards.
                auto held = std::move(values);
                if (tryOpen(file, reason) == OpenResult::Ok) {
                    values = std::move(held);
                    // The new file has no rows, so each value held must be written, not just the
                    // recent changes. Pending deletions need no mark of their own: those keys are
                    // simply not among the values.
                    clearAll = true;
                    dirty.clear();
                    for (const auto& [key, value] : values) dirty.insert(key);
                    return commitPending(false);
                }
                values = std::move(held);
                openInMemory(reason);
                return false;
            }
        }
        // Log once per kind of failure; the changes stay pending and are tried again next frame.
        writeState = isNoSpace(rc) ? KeyValueStore::WriteState::NoSpace : KeyValueStore::WriteState::Failing;
        // The count takes the clearing of all rows as one change: three dirty keys after
        // deleteAll() make 4.
        if (error != lastCommitError) {
            logError("key/value store {}: cannot write {} changes: {}", file.string(), dirty.size() + (clearAll ? 1 : 0), error);
        }
        lastCommitError = error;
        return false;
    }

    void endFailedTransaction() {
        // Some errors make SQLite roll back by itself, and BEGIN may have failed before any
        // transaction existed. Autocommit is on in both cases, and a ROLLBACK would then be an
        // error of its own.
        if (db && !sqlite3_get_autocommit(db)) {
            int ignored = 0;
            step(rollback, ignored);
        }
    }

    // Null when the key is absent. The pointer leads into the map, so it is to be used before the
    // values change again.
    const Value* find(std::string_view key) const {
        const auto it = values.find(key);
        return it == values.end() ? nullptr : &it->second;
    }

    // The new value replaces the old one whatever its kind, so a key set as text and then as a
    // number is a number from then on. Setting an equal value still marks the key for writing.
    void set(std::string_view key, Value value) {
        auto it = values.find(key);
        if (it == values.end()) {
            values.emplace(std::string(key), std::move(value));
        } else {
            it->second = std::move(value);
        }
        if (dirty.find(key) == dirty.end()) dirty.emplace(key);
    }
};

namespace {
KeyValueStore* g_current = nullptr;
}

// The store that was current is remembered before this one takes its place: after A and then B,
// current() gives B, and destroying B brings A back. Stores therefore have to go in the reverse
// order of their making.
KeyValueStore::KeyValueStore(std::filesystem::path file) : impl_(std::make_unique<Impl>()), previous_(g_current) {
    impl_->file = std::move(file);
    impl_->open();
    g_current = this;
}

KeyValueStore::~KeyValueStore() {
    // The engine's callbacks hold this store's address, so they are removed before anything else
    // is taken down. The last changes are then written while the connection is still open.
    detach();
    if (!impl_->commitPending(true) && hasPendingChanges())
        logError("key/value store {}: {} changes could not be written before closing and are lost", impl_->file.string(),
                 impl_->dirty.size() + (impl_->clearAll ? 1 : 0));
    if (g_current == this) g_current = previous_;
}

KeyValueStore* KeyValueStore::current() { return g_current; }

void KeyValueStore::attachTo(Engine& engine) {
    // Attaching again first removes the old callbacks, so changes are not committed twice per
    // frame. The engine must outlive the attachment, since detach() calls back into it.
    detach();
    impl_->engine = &engine;
    impl_->frameHook = engine.addFrameHook(FramePhase::EndOfFrame, "key/value store commit", [this] { commitFrame(); });
    ApplicationListener listener;
    listener.onPause = [this](bool paused) {
        // Going into the pause saves; coming out of it has nothing to do.
        if (paused) save();
    };
    listener.onQuit = [this] { save(); };
    impl_->listener = engine.addApplicationListener("key/value store save", std::move(listener));
}

void KeyValueStore::detach() {
    if (!impl_->engine) return;
    impl_->engine->removeFrameHook(impl_->frameHook);
    impl_->engine->removeApplicationListener(impl_->listener);
    // Marks the hook and listener numbers as no longer valid and makes a second detach() harmless.
    impl_->engine = nullptr;
}

int KeyValueStore::getInt(std::string_view key, int fallback) const {
    const Value* v = impl_->find(key);
    // Kinds are not converted: after setInt("n", 3), getFloat("n", 0.5f) returns 0.5.
    return v && v->index() == kInt ? std::get<0>(*v) : fallback;
}

float KeyValueStore::getFloat(std::string_view key, float fallback) const {
    const Value* v = impl_->find(key);
    return v && v->index() == kFloat ? std::get<1>(*v) : fallback;
}

std::string KeyValueStore::getString(std::string_view key, std::string_view fallback) const {
    const Value* v = impl_->find(key);
    return v && v->index() == kText ? std::get<2>(*v) : std::string(fallback);
}

void KeyValueStore::setInt(std::string_view key, int value) { impl_->set(key, Value(std::in_place_index<0>, value)); }

void KeyValueStore::setFloat(std::string_view key, float value) { impl_->set(key, Value(std::in_place_index<1>, value)); }

void KeyValueStore::setString(std::string_view key, std::string_view value) {
    impl_->set(key, Value(std::in_place_index<2>, std::string(value)));
}

bool KeyValueStore::hasKey(std::string_view key) const { return impl_->find(key) != nullptr; }

void KeyValueStore::deleteKey(std::string_view key) {
    const auto it = impl_->values.find(key);
    // An absent key needs no mark: either it was not loaded from the file, or its deletion is
    // already pending.
    if (it == impl_->values.end()) return;
    impl_->values.erase(it);
    if (impl_->dirty.find(key) == impl_->dirty.end()) impl_->dirty.emplace(key);
}

void KeyValueStore::deleteAll() {
    impl_->values.clear();
    // Earlier marks are covered by the deletion of all rows. Keys set after this are marked anew
    // and written after that deletion.
    impl_->dirty.clear();
    impl_->clearAll = true;
}

bool KeyValueStore::commitFrame() { return impl_->commitPending(true); }

void KeyValueStore::setCommitWatcher(CommitWatcher watcher) { impl_->watcher = std::move(watcher); }

// Commits and then makes the result last through a power cut, which a commit alone does not ensure
// with synchronous=NORMAL. In memory there is nothing to flush, so a successful commit is enough
// for true there.
bool KeyValueStore::save() {
    if (!impl_->commitPending(true)) return false;
    if (!impl_->persistent || !impl_->db) return true;
    // A checkpoint flushes the log to the disk before copying it into the main file.
    const int rc = sqlite3_wal_checkpoint_v2(impl_->db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    // The changes are already committed at this point and no longer pending; false says only that
    // the flush failed.
    if (rc != SQLITE_OK) {
        logError("key/value store {}: cannot flush to disk: {}", impl_->file.string(), impl_->message(rc));
        return false;
    }
    return true;
}

bool KeyValueStore::hasPendingChanges() const { return impl_->clearAll || !impl_->dirty.empty(); }

const std::filesystem::path& KeyValueStore::file() const { return impl_->file; }

bool KeyValueStore::isPersistent() const { return impl_->persistent; }

// Also true when the folder cannot be written and there is no file to read yet.
bool KeyValueStore::isReadOnly() const { return impl_->readOnly; }

const std::optional<std::filesystem::path>& KeyValueStore::setAside() const { return impl_->aside; }

const std::optional<int>& KeyValueStore::newerVersion() const { return impl_->newerVersion; }

// Tells how the last write attempt went; an error state stays until a later commit with changes
// succeeds.
KeyValueStore::WriteState KeyValueStore::writeState() const { return impl_->writeState; }

}  // namespace runtime
