#pragma once
// The game's key/value store: int, float and text values under text keys, kept in an SQLite
// file (WAL journal). Every change is visible to reads at once and is written to the file by
// the next commitFrame(), which the frame loop calls at the end of each frame: all changes of a
// frame go in one transaction, so a crash after a frame loses nothing that frame showed.
//
// A key holds one value of one kind; setting it with another kind replaces the value and its
// kind. Reading a key that is absent, or that holds another kind, gives the caller's default
// (so getInt of a text value is the default, never a conversion).
//
// A store file that cannot be opened, is damaged, or is not a store of ours is renamed with a
// time-stamped suffix (kept for inspection, never deleted), the fault is logged, and a fresh
// file is used; so is an empty file (a store cut short). When no file can be used at all the
// store keeps working in memory and says so. A file in a folder that cannot be written is read
// without touching it: the saved values show, and changes stay in memory. A store written by a
// newer version of the game is left as it is, byte for byte; the store then runs in memory
// and says which version it found, so that the program can refuse to start on it. An older
// store is brought up to date (its rows keep their format).
//
// The file is used by one connection at a time (exclusive locking, no shared-memory file), and
// its write-ahead log is kept small.
// Nothing here throws. Main thread only.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace runtime {

class Engine;

class KeyValueStore {
public:
    explicit KeyValueStore(std::filesystem::path file);
    // The store's file in a persistent folder.
    static std::filesystem::path fileIn(const std::filesystem::path& persistentFolder) {
        return persistentFolder / "prefs.db";
    }
    // The store made last and still alive: the one class-wide game helpers use. Stores are
    // expected to go in the reverse order of their making (as in a host or a test).
    static KeyValueStore* current();
    ~KeyValueStore();  // commits what is pending
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0.0f) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    // Writes every change since the last commit in one transaction. False (logged, changes
    // kept for the next try) when the file refused them, e.g. a full disk.
    bool commitFrame();
    // commitFrame, then makes everything committed so far survive a power cut, not only a crash.
    // For explicit saves and for pause and quit.
    bool save();
    bool hasPendingChanges() const;
    // Told (false) before each transaction that writes changes to the file and (true) once it
    // is committed, whether from the frame's end or an explicit save: for tests that follow
    // exactly what is on the disk.
    using CommitWatcher = std::function<void(bool committed)>;
    void setCommitWatcher(CommitWatcher watcher);

    // Commits at the end of every frame of engine, and saves at once when the application is
    // paused or quits (after the components' own pause and quit handlers have written).
    // Replaces an earlier attachment. Detach, or destroy the store, before the engine goes.
    void attachTo(Engine& engine);
    void detach();

    const std::filesystem::path& file() const;
    // False when the store runs in memory because no file could be used.
    bool isPersistent() const;
    // True when the file or its folder cannot be written: the values read from the file are
    // shown but changes are not saved (isPersistent is false as well).
    bool isReadOnly() const;
    // Where the last unusable file was put aside, if one was.
    const std::optional<std::filesystem::path>& setAside() const;
    // The version of a store written by a newer game, which was left untouched.
    const std::optional<int>& newerVersion() const;
    // How the last commit went: written, refused for want of space (a full disk), or refused
    // for another reason. Changes refused stay pending and are tried again at each commit.
    enum class WriteState { Ok, NoSpace, Failing };
    WriteState writeState() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    KeyValueStore* previous_ = nullptr;
};

}  // namespace runtime
