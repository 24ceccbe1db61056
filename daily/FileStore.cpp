/*
 * Wraps the runtime's file calls so that failures come back as false, an empty optional or a
 * message text. Both writers create the parent folder first and give up if that fails.
 */
#include "daily/FileStore.h"

#include <filesystem>
#include <set>
#include <string>

#include "runtime/io/Files.h"
#include "runtime/log/Log.h"

namespace sudoku {

bool FileStore::CreateFolder(const std::string& folder) {
    if (auto r = runtime::files::createFolders(folder); !r) {
        // A folder refused once (a read-only data folder) is refused at every try: said once.
        static std::set<std::string> refused;
        // insert reports true only for a folder not yet in the set, so its second refusal still
        // returns false but logs nothing.
        if (refused.insert(folder).second) runtime::logError("create folder failure {}", folder);
        return false;
    }
    return true;
}

bool FileStore::WriteBytes(const std::string& path, const Bytes& data) {
    if (!CreateFolder(std::filesystem::path(path).parent_path().string())) return false;
    if (auto r = runtime::files::writeBytes(path, data); !r) {
        runtime::logError("e:cannot write {}", path);
        return false;
    }
    return true;
}

bool FileStore::WriteText(const std::string& path, const std::string& text) {
    if (!CreateFolder(std::filesystem::path(path).parent_path().string())) return false;
    // The newline is added here, so even an empty text gives a file with one line end.
    if (auto r = runtime::files::writeText(path, text + "\n"); !r) {
        runtime::logError("e:cannot write {}", path);
        return false;
    }
    return true;
}

bool FileStore::Exists(const std::string& path) { return runtime::files::exists(path); }

std::optional<FileStore::Bytes> FileStore::ReadBytes(const std::string& path) {
    auto r = runtime::files::readBytes(path);
    if (!r) return std::nullopt;
    return Bytes(r->begin(), r->end());
}

std::string FileStore::ReadText(const std::string& path) {
    auto r = runtime::files::readText(path);
    // Any failed read ends here, not just an absent file, so callers must not take a non-empty
    // result for content.
    if (!r) return "no exist" + path;
    return *r;
}

}  // namespace sudoku
