/*
 * Wraps POSIX calls and std::filesystem so that failures come back as values. Both readers go
 * through readAll; writeText goes through writeBytes, which fills a temporary file beside the
 * target and renames it into place. The name temporaryNameFor gives such a file is the one
 * removeStaleTemporaries parses to tell which process made it, so the two must change together.
 * safeJoin checks a name first as text and then against the links on disk.
 */
#include "runtime/io/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <limits>
#include <system_error>

#include <fmt/format.h>
#include <fmt/std.h>

#include "runtime/log/Log.h"

namespace runtime::files {
namespace {

// The error number is a parameter so that a caller can save errno before its clean-up calls
// overwrite it.
Error systemError(std::string_view what, const Path& path, int code) {
    return Error{fmt::format("{} {}: {}", what, path.string(), std::strerror(code))};
}

Error fsError(std::string_view what, const Path& path, const std::error_code& ec) {
    return Error{fmt::format("{} {}: {}", what, path.string(), ec.message())};
}

// Closes the descriptor on every path out of a function.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Gives up ownership and leaves -1, so the destructor does not close the number again after it
    // may have been reused. writeBytes needs this to close by hand and see the result.
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

template <typename Container>
Result<Container> readAll(const Path& path) {
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) return systemError("cannot open", path, errno);
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) return systemError("cannot read", path, errno);
    // Opening a folder for reading succeeds on POSIX, so it has to be recognised here to get a
    // clear message.
    if (S_ISDIR(info.st_mode)) return Error{fmt::format("cannot read {}: is a folder", path.string())};
    Container data;
    // The size is only a hint for reserving: a file may report 0 or change while it is read, so
    // the loop goes on until read returns 0.
    if (info.st_size > 0) data.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return systemError("cannot read", path, errno);
        }
        if (n == 0) break;
        data.insert(data.end(), buffer, buffer + n);
    }
    return data;
}

bool writeFully(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        // write may accept only part of the data. With 10 bytes and 4 accepted, the pointer moves
        // on by 4 and the next round offers the remaining 6.
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

Path temporaryNameFor(const Path& path) {
    static std::atomic<unsigned> counter{0};
    Path temp = path;
    // The process id separates running programs and the counter separates writes within one, so
    // "save.json" may become "save.json.tmp-4242-0". Appending to the full path keeps the file in
    // the target's folder, which the rename needs to stay on one file system.
    temp += fmt::format(".tmp-{}-{}", ::getpid(), counter++);
    return temp;
}

// A name from data may hold anything; keep the log line readable.
std::string printable(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // Through a signed char, bytes from 0x80 up would be negative and count as control
        // characters; this way UTF-8 passes unchanged, while a newline becomes \x0a.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) out += fmt::format("\\x{:02x}", u);
        else out += c;
    }
    return out;
}

}  // namespace

Result<std::string> readText(const Path& path) { return readAll<std::string>(path); }

int removeStaleTemporaries(const Path& folder) {
    namespace fs = std::filesystem;
    int removed = 0;
    std::error_code ec;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string name = it->path().filename().string();
        const auto at = name.rfind(".tmp-");
        if (at == std::string::npos || at == 0) continue;
        // ".tmp-<pid>-<n>", digits only.
        const std::string tail = name.substr(at + 5);
        const auto dash = tail.find('-');
        // For "812-3" the dash is at 3 and the name passes; "-3", "812-", "8x-3" and "8-1-2" are
        // all left alone.
        if (dash == std::string::npos || dash == 0 || dash + 1 == tail.size() ||
            tail.find_first_not_of("0123456789-") != std::string::npos || tail.find('-', dash + 1) != std::string::npos)
            continue;
        long pid = 0;
        try {
            // stol throws when the digits do not fit a long; such a file is kept.
            pid = std::stol(tail.substr(0, dash));
        } catch (...) {
            continue;
        }
        if (pid == ::getpid()) continue;
        // Signal 0 sends nothing and only asks whether the process exists; EPERM means it does but
        // belongs to another user. The range test comes first because kill treats 0 as the
        // caller's process group and the cast could change a larger number. A number outside the
        // range counts as not running.
        if (pid > 0 && pid <= std::numeric_limits<pid_t>::max() && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM))
            continue;  // that process still runs
        std::error_code gone;
        if (fs::remove(it->path(), gone)) {
            ++removed;
            logInfo("removed the temporary file {} left by an earlier run", printable(it->path().string()));
        }
    }
    return removed;
}

Result<Bytes> readBytes(const Path& path) { return readAll<Bytes>(path); }

Result<> writeText(const Path& path, std::string_view text) {
    return writeBytes(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

Result<> writeBytes(const Path& path, std::span<const std::uint8_t> bytes) {
    if (path.empty() || !path.has_filename()) return Error{fmt::format("cannot write '{}': not a file name", path.string())};
    const Path temp = temporaryNameFor(path);
    // O_EXCL makes the open fail if the name is already there, so an existing file is not
    // overwritten.
    Descriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (fd.get() < 0) return systemError("cannot create", temp, errno);
    auto fail = [&](std::string_view what) -> Result<> {
        // Saved first, since close and unlink may change errno.
        const int code = errno;
        ::close(fd.release());
        ::unlink(temp.c_str());
        return systemError(what, path, code);
    };
    if (!writeFully(fd.get(), bytes.data(), bytes.size())) return fail("cannot write");
    // Must come before the rename; otherwise a power cut could leave the new name pointing at data
    // that was not yet on the disk.
    if (::fsync(fd.get()) != 0) return fail("cannot flush");
    // close can still report a failed write, so its result decides whether the target is replaced.
    if (::close(fd.release()) != 0) {
        const int code = errno;
        ::unlink(temp.c_str());
        return systemError("cannot write", path, code);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int code = errno;
        ::unlink(temp.c_str());
        return systemError("cannot replace", path, code);
    }
    // The rename itself lives in the folder; flush it too so the new name survives a power cut.
    const Path folder = path.has_parent_path() ? path.parent_path() : Path(".");
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The result is ignored because the new file is already in place by now.
    if (dir.get() >= 0) ::fsync(dir.get());
    return {};
}

Result<> createFolders(const Path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return fsError("cannot create folder", folder, ec);
    if (!std::filesystem::is_directory(folder, ec))
        return Error{fmt::format("cannot create folder {}: a file has that name", folder.string())};
    return {};
}

Result<std::vector<std::string>> list(const Path& folder) {
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec) return fsError("cannot list", folder, ec);
    std::vector<std::string> names;
    // A failing increment sets ec and turns the iterator into the end, so the error is looked at
    // after the loop and a partial list is not returned.
    for (const std::filesystem::directory_iterator end; it != end; it.increment(ec)) {
        names.push_back(it->path().filename().string());
    }
    if (ec) return fsError("cannot list", folder, ec);
    std::sort(names.begin(), names.end());
    return names;
}

bool exists(const Path& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

bool isFolder(const Path& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

Result<> remove(const Path& path) {
    std::error_code ec;
    // A symbolic link is removed itself; what it points to stays.
    std::filesystem::remove_all(path, ec);
    if (ec) return fsError("cannot delete", path, ec);
    return {};
}

Result<> move(const Path& from, const Path& to) {
    std::error_code ec;
    std::filesystem::rename(from, to, ec);
    if (!ec) return {};
    // Only a move between file systems falls back to copying. The source is deleted after the copy
    // has succeeded, so a failed copy leaves it whole, though part of the target may exist.
    if (ec != std::errc::cross_device_link) return Error{fmt::format("cannot move {} to {}: {}", from.string(), to.string(), ec.message())};
    std::filesystem::copy(from, to,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) return Error{fmt::format("cannot copy {} to {}: {}", from.string(), to.string(), ec.message())};
    return files::remove(from);
}


std::optional<Path> safeJoin(const Path& base, std::string_view name) {
    auto refuse = [&](std::string_view why) -> std::optional<Path> {
        logError("refused file name '{}' under {}: {}", printable(name), base.string(), why);
        return std::nullopt;
    };
    if (name.empty()) return refuse("empty");
    if (name.find('\0') != std::string_view::npos) return refuse("contains a NUL byte");
    if (name.find('\\') != std::string_view::npos) return refuse("contains a backslash");
    if (name.front() == '/') return refuse("absolute");
    Path relative;
    std::size_t start = 0;
    // The <= lets a trailing slash yield one last empty part: "a/" gives "a", then "" at start 2,
    // which is skipped.
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        const std::string_view part = name.substr(start, end - start);
        if (part == "..") return refuse("leaves its folder");
        if (!part.empty() && part != ".") relative /= Path(std::string(part));
        start = end + 1;
    }
    if (relative.empty()) return refuse("names the folder itself");
    Path joined = base / relative;
    // A symbolic link inside the base may point anywhere; compare the resolved paths.
    std::error_code ec;
    // weakly_canonical resolves the part of a path that exists and keeps the rest, so a file yet
    // to be created can be checked too.
    const Path realBase = std::filesystem::weakly_canonical(base, ec);
    if (ec) return joined;  // base does not resolve: nothing inside it can be a link yet
    const Path realJoined = std::filesystem::weakly_canonical(joined, ec);
    if (ec) return refuse(ec.message());
    auto b = realBase.begin();
    auto j = realJoined.begin();
    // Compares whole components, not characters: /data/save2 is not inside /data/save although the
    // text begins the same.
    for (; b != realBase.end(); ++b, ++j) {
        if (b->empty() && std::next(b) == realBase.end()) break;  // trailing separator of the base
        if (j == realJoined.end() || *b != *j) return refuse("leaves its folder through a link");
    }
    // Reached when a link inside the base resolves back to the base.
    if (j == realJoined.end()) return refuse("names the folder itself");
    return joined;
}

}  // namespace runtime::files

namespace runtime::files {

bool rotateIfLarger(const Path& path, std::uintmax_t limit) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    // A missing file gives an error and counts as nothing to rotate; a size equal to the limit
    // does rotate.
    if (ec || size < limit) return false;
    Path older = path;
    older += ".1";
    std::filesystem::rename(path, older, ec);
    return !ec;
}

}  // namespace runtime::files
