#pragma once
// File operations on the local disk. None of them throws: failures (missing file, permission,
// full disk) come back as an Error with the path and the system's reason, for the caller to log.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/io/Result.h"

namespace runtime::files {

using Path = std::filesystem::path;

Result<std::string> readText(const Path& path);
Result<Bytes> readBytes(const Path& path);

// Atomic replacement: the data goes to a temporary file in the same folder, is flushed to the
// disk and then renamed over the target, so a reader (or a crash) sees the old file or the new
// one, never a part. The folder must exist.
Result<> writeText(const Path& path, std::string_view text);
Result<> writeBytes(const Path& path, std::span<const std::uint8_t> bytes);

// Removes the temporary files atomic writes left in the folder and its subfolders when their
// process died before renaming them ("<name>.tmp-<pid>-<n>" of a process that is not running);
// the number removed. Those of a running process are kept.
int removeStaleTemporaries(const Path& folder);

// Creates the folder and any missing parents; an existing folder is fine.
Result<> createFolders(const Path& folder);
// Names of the entries of a folder, sorted.
Result<std::vector<std::string>> list(const Path& folder);
bool exists(const Path& path);
bool isFolder(const Path& path);
// Removes a file, or a folder with everything in it. A path that does not exist is not an error.
Result<> remove(const Path& path);
// Renames; across file systems copies, then removes the source. Replaces an existing file.
Result<> move(const Path& from, const Path& to);

// Log files are kept in bounds: once `path` holds at least `limit` bytes it is renamed to
// "<path>.1" (replacing an older one) so the next line starts a new file. True when it rotated.
bool rotateIfLarger(const Path& path, std::uintmax_t limit);
// The size log files rotate at.
inline constexpr std::uintmax_t kLogFileLimit = 1024 * 1024;

// base / name, for a name that comes from data (a bundle entry, a download, a setting). Refused,
// with a logged error: empty names, absolute names, any ".." part, backslashes, NUL bytes, names
// that come down to the base itself ("." or "./"), and names that leave the base through a
// symbolic link. "a//b" and "./a" are accepted as "a/b" and "a".
std::optional<Path> safeJoin(const Path& base, std::string_view name);

}  // namespace runtime::files
