// bundlegen: makes ".hd" asset bundles from folders, and checks bundles open.
//
//   bundlegen build SOURCE_FOLDER OUT.hd [--name NAME]
//   bundlegen build-all SOURCES_ROOT OUT_ROOT     every folder holding a manifest or the usual
//                                                  subfolders becomes OUT_ROOT/<its path>.hd
//   bundlegen check FILE_OR_FOLDER...             opens every ".hd" file; fails on the first that
//                                                  does not open
//
// A source folder holds objects/*.json (templates), pictures/*.png|*.svg, clips/*.json and
// skeletons/*.json; a manifest naming each by its file name without the suffix is written into
// the archive (a manifest.json of the folder itself is used as it is). Output is reproducible:
// entries in name order, fixed times, fixed compression, a fixed 10-byte header.
#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/bundle/AssetBundle.h"
#include "runtime/io/Files.h"

namespace fs = std::filesystem;

namespace {

// A char array without a closing NUL, so sizeof is exactly the 10 bytes that build puts before the
// archive.
constexpr char kHeader[10] = {'S', 'D', 'K', 'B', 'U', 'N', 'D', 'L', '0', '1'};
// Stamped on each entry in place of the file's own time, so the same sources give the same archive
// bytes whenever they are built.
constexpr time_t kFixedTime = 1767225600;  // 2026-01-01 00:00:00 UTC

// Lower-cased so that "A.PNG" counts as a picture. The lambda takes unsigned char because tolower
// is undefined for negative values.
std::string suffixOf(const fs::path& p) {
    std::string s = p.extension().string();
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool isSourceFolder(const fs::path& dir) {
    if (fs::exists(dir / "manifest.json")) return true;
    for (const char* sub : {"objects", "pictures", "clips", "skeletons"})
        if (fs::is_directory(dir / sub)) return true;
    return false;
}

// Entry name -> file, in name order; the manifest is made when the folder has none.
bool collect(const fs::path& src, const std::string& name, std::map<std::string, std::string>& entries,
             std::string& manifestText) {
    // The ordered variant keeps keys in the order they were inserted, which keeps the manifest
    // text stable from run to run.
    nlohmann::ordered_json manifest = {{"format", runtime::AssetBundle::Format}, {"name", name}};
    const struct {
        const char* folder;
        std::vector<std::string> suffixes;
    } kinds[] = {{"objects", {".json"}}, {"pictures", {".png", ".svg"}}, {"clips", {".json"}}, {"skeletons", {".json"}}};
    for (const auto& kind : kinds) {
        const fs::path dir = src / kind.folder;
        if (!fs::is_directory(dir)) continue;
        std::vector<fs::path> files;
        // Only files directly in the folder are taken; deeper folders are not entered.
        for (const auto& e : fs::directory_iterator(dir))
            if (e.is_regular_file()) files.push_back(e.path());
        // Directory iteration has no defined order, so without this sort the generated manifest
        // could differ between machines.
        std::sort(files.begin(), files.end());
        nlohmann::ordered_json table = nlohmann::ordered_json::object();
        for (const fs::path& f : files) {
            if (std::find(kind.suffixes.begin(), kind.suffixes.end(), suffixOf(f)) == kind.suffixes.end()) {
                std::cerr << "bundlegen: " << f << " is not data of its folder; left out\n";
                continue;
            }
            const std::string entry = std::string(kind.folder) + "/" + f.filename().string();
            entries[entry] = f.string();
            // The name drops the suffix, so pictures/a.png and pictures/a.svg both go in the
            // archive but share the name "a", which ends up at the later one in order, the .svg.
            table[f.stem().string()] = entry;
        }
        // A kind whose folder exists but is empty still gets an empty table; a kind without a
        // folder gets no key.
        manifest[kind.folder] = table;
    }
    // The folder's own manifest replaces only the generated text. The entries gathered above are
    // still packed, whether or not that manifest names them.
    if (fs::exists(src / "manifest.json")) {
        auto text = runtime::files::readText(src / "manifest.json");
        if (!text) {
            std::cerr << "bundlegen: " << text.error() << "\n";
            return false;
        }
        manifestText = *text;
    } else {
        manifestText = manifest.dump(1) + "\n";
    }
    return true;
}

// The archive is assembled in memory, prefixed with the header and opened once as a bundle before
// anything is written, so a bundle that does not open leaves no file at out.
bool build(const fs::path& src, const fs::path& out, const std::string& name) {
    std::map<std::string, std::string> entries;
    std::string manifestText;
    if (!collect(src, name, entries, manifestText)) return false;

    zip_error_t err;
    zip_error_init(&err);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &err);
    zip_t* zip = buffer ? zip_open_from_source(buffer, ZIP_TRUNCATE, &err) : nullptr;
    if (!zip) {
        std::cerr << "bundlegen: " << zip_error_strerror(&err) << "\n";
        return false;
    }
    // Closing the archive releases its reference to the source; this extra one keeps the buffer
    // alive so the finished bytes can be read back below.
    zip_source_keep(buffer);
    std::vector<std::string> keep;  // contents live until the archive is closed
    // libzip is given pointers into these strings and does not copy them. The reserve, one slot
    // per entry and one for the manifest, prevents a reallocation that would move short strings
    // and leave those pointers dangling.
    keep.reserve(entries.size() + 1);
    auto add = [&](const std::string& entry, std::string data) {
        keep.push_back(std::move(data));
        zip_source_t* s = zip_source_buffer(zip, keep.back().data(), keep.back().size(), 0);
        // A successful add hands the source over to the archive; after a failed one it is still
        // ours and has to be freed here.
        const zip_int64_t index = s ? zip_file_add(zip, entry.c_str(), s, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            if (s) zip_source_free(s);
            return false;
        }
        zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 9);
        zip_file_set_mtime(zip, static_cast<zip_uint64_t>(index), kFixedTime, 0);
        return true;
    };
    // The manifest goes in first, then the entries in the map's key order. Collected keys start
    // with a kind's folder, so none of them can clash with it.
    bool ok = add(std::string(runtime::AssetBundle::ManifestName), manifestText);
    for (const auto& [entry, file] : entries) {
        auto bytes = runtime::files::readBytes(file);
        if (!bytes) {
            std::cerr << "bundlegen: " << bytes.error() << "\n";
            ok = false;
            break;
        }
        ok = ok && add(entry, std::string(bytes->begin(), bytes->end()));
    }
    if (!ok || zip_close(zip) != 0) {
        std::cerr << "bundlegen: cannot write the archive: " << zip_strerror(zip) << "\n";
        if (ok) zip_discard(zip);
        zip_source_free(buffer);
        return false;
    }
    runtime::Bytes file(kHeader, kHeader + sizeof kHeader);
    zip_stat_t st;
    zip_source_stat(buffer, &st);
    if (zip_source_open(buffer) == 0) {
        std::vector<std::uint8_t> data(static_cast<std::size_t>(st.size));
        zip_source_read(buffer, data.data(), data.size());
        zip_source_close(buffer);
        file.insert(file.end(), data.begin(), data.end());
    }
    zip_source_free(buffer);

    // The runtime's own loader is the test: the header and archive must open from memory before
    // they reach the disk.
    auto opened = runtime::AssetBundle::openBytes(file, out.string());
    if (!opened) {
        std::cerr << "bundlegen: the bundle made from " << src << " does not open: " << opened.error() << "\n";
        return false;
    }
    if (auto made = runtime::files::createFolders(out.parent_path()); !made) {
        std::cerr << "bundlegen: " << made.error() << "\n";
        return false;
    }
    if (auto written = runtime::files::writeBytes(out, file); !written) {
        std::cerr << "bundlegen: " << written.error() << "\n";
        return false;
    }
    // The entry count leaves out the manifest, which is added separately.
    std::cout << "bundlegen: " << out.string() << " (" << file.size() << " bytes, " << entries.size() << " entries)\n";
    return true;
}

// Each source folder below root becomes one bundle, named by its path: root/garden/sun gives the
// name "garden/sun" and the file outRoot/garden/sun.hd. Root itself is not visited. The list is
// complete before the first build, so files written under root cannot disturb the walk.
bool buildAll(const fs::path& root, const fs::path& outRoot) {
    bool ok = true;
    std::vector<fs::path> sources;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_directory() && isSourceFolder(e.path())) sources.push_back(e.path());
    std::sort(sources.begin(), sources.end());
    for (const fs::path& src : sources) {
        const std::string rel = fs::relative(src, root).generic_string();
        // build stands on the left of && so that it still runs after an earlier failure; the other
        // way round the first failure would skip the rest.
        ok = build(src, outRoot / (rel + ".hd"), rel) && ok;
    }
    return ok;
}

// A folder is searched at all depths for the exact suffix ".hd", while a path that is not a folder
// is opened whatever its suffix. A folder without bundles passes.
bool check(const fs::path& target) {
    std::vector<fs::path> files;
    if (fs::is_directory(target)) {
        for (const auto& e : fs::recursive_directory_iterator(target))
            if (e.is_regular_file() && e.path().extension() == ".hd") files.push_back(e.path());
    } else {
        files.push_back(target);
    }
    std::sort(files.begin(), files.end());
    bool ok = true;
    for (const fs::path& f : files) {
        auto opened = runtime::AssetBundle::openFile(f);
        if (!opened) {
            std::cerr << "bundlegen check: " << opened.error() << "\n";
            // A bundle that does not open is reported and the remaining ones are still tried; the
            // failure shows in the result.
            ok = false;
            continue;
        }
        std::cout << "bundlegen check: " << f.string() << " opens (" << (*opened)->objectNames().size() << " objects, "
                  << (*opened)->pictureNames().size() << " pictures)\n";
    }
    return ok;
}

// Exit code 2 marks a wrong command line, as opposed to 1 for work that failed.
int usage() {
    std::cerr << "usage: bundlegen build SOURCE OUT.hd [--name NAME] | build-all SOURCES OUT | check PATH...\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return usage();
    if (args[0] == "build" && (args.size() == 3 || (args.size() == 5 && args[3] == "--name"))) {
        // Without --name the bundle is called after its output file: out/garden.hd gives "garden".
        const std::string name = args.size() == 5 ? args[4] : fs::path(args[2]).stem().string();
        return build(args[1], args[2], name) ? 0 : 1;
    }
    if (args[0] == "build-all" && args.size() == 3) return buildAll(args[1], args[2]) ? 0 : 1;
    if (args[0] == "check" && args.size() >= 2) {
        bool ok = true;
        // As in buildAll, the call comes first so that each path is checked even after a failure.
        for (std::size_t i = 1; i < args.size(); ++i) ok = check(args[i]) && ok;
        return ok ? 0 : 1;
    }
    return usage();
}
