#pragma once
// An exclusive lock on a folder for the life of the object: one program at a time on a data
// folder. The lock is an advisory lock (flock) on a small file in the folder, released by the
// system when the program ends however it ends, so a killed program leaves no stale lock.
#include <filesystem>
#include <string>

namespace runtime {

class FolderLock {
public:
    enum class State {
        Held,      // this object holds the lock
        Taken,     // another program (or another lock object) holds it
        Unlocked,  // no lock file could be made or opened (e.g. a folder that cannot be written)
    };

    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State state() const { return state_; }
    bool held() const { return state_ == State::Held; }
    // Why the lock could not be used (Taken or Unlocked), for the log.
    const std::string& reason() const { return reason_; }
    const std::filesystem::path& file() const { return file_; }

    static std::filesystem::path fileIn(const std::filesystem::path& folder) { return folder / "sudoku.lock"; }

private:
    std::filesystem::path file_;
    int fd_ = -1;
    State state_ = State::Unlocked;
    std::string reason_;
};

}  // namespace runtime
