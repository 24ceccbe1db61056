#include "runtime/io/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

namespace runtime {

FolderLock::FolderLock(const std::filesystem::path& folder) : file_(fileIn(folder)) {
    fd_ = ::open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A folder that cannot be written may still hold the file from an earlier run: a lock on a
    // file opened for reading excludes just as well.
    if (fd_ < 0) fd_ = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) {
        reason_ = fmt::format("cannot open {}: {}", file_.string(), std::strerror(errno));
        return;
    }
    int rc = 0;
    do {
        rc = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc == 0) {
        state_ = State::Held;
        // Who holds it, for a person looking at the folder; the lock itself is what counts.
        const std::string pid = fmt::format("{}\n", ::getpid());
        if (::ftruncate(fd_, 0) == 0) (void)!::pwrite(fd_, pid.data(), pid.size(), 0);
        return;
    }
    const int error = errno;
    if (error == EWOULDBLOCK) {
        state_ = State::Taken;
        reason_ = fmt::format("{} is locked by another program", file_.string());
    } else {
        reason_ = fmt::format("cannot lock {}: {}", file_.string(), std::strerror(error));
    }
    ::close(fd_);
    fd_ = -1;
}

FolderLock::~FolderLock() {
    // Closing releases the lock. The file stays: removing it would let a program that opened
    // it just before lock a file no longer in the folder while a third one makes a new one.
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace runtime
