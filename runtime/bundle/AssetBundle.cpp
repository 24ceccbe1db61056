/*
 * Reads a zip archive into memory, checks it as a whole, and then serves its templates, clips,
 * skeletons and pictures by name. Both ways of opening cut off a header and meet in openArchive(),
 * which checks the entries, then the manifest, then the templates; the first failure refuses the
 * bundle. The manifest's tables map public names to entry names, and entries_ maps those to bytes.
 * A prefab takes its parsed template and decoded pictures with it, so it no longer needs the
 * bundle.
 */
#include "runtime/bundle/AssetBundle.h"

#include <zip.h>

#include <algorithm>
#include <cstring>
#include <limits>

#include <nlohmann/json.hpp>

#include "runtime/assets/Sprite.h"
#include "runtime/io/Files.h"
#include "runtime/log/Log.h"
#include "runtime/template/TemplateNode.h"
#include "runtime/template/Templates.h"

namespace runtime {

namespace {

// Above this an archive is refused before it is inflated: bundles are pictures and templates.
constexpr zip_uint64_t kMaxEntryBytes = 64ull * 1024 * 1024;
// Counted over the declared sizes of the entries, so many entries below their own limit can still
// be refused together.
constexpr zip_uint64_t kMaxTotalBytes = 256ull * 1024 * 1024;
constexpr zip_int64_t kMaxEntries = 10000;

bool endsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string lower(std::string_view s) {
    std::string out(s);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // bytes above 127 would be where char is signed.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool dataEntry(std::string_view name) {
    const std::string l = lower(name);
    return endsWith(l, ".json") || endsWith(l, ".png") || endsWith(l, ".svg");
}

Error fail(const std::string& where, const std::string& why) { return Error{"bundle " + where + ": " + why}; }

struct ZipCloser {
    void operator()(zip_t* z) const {
        // Discarding closes the archive without writing anything back.
        if (z) zip_discard(z);
    }
};

}  // namespace

AssetBundle::~AssetBundle() = default;

// Accepts only relative names with forward slashes. A colon is refused because it can mark a drive
// on Windows. Only a whole part equal to ".." counts as climbing out: "a/../b.png" is refused,
// while "a..b/c.png" passes.
bool AssetBundle::entryNameIsSafe(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos || name.find(':') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        // Without a further slash, find gives npos and min turns it into the end of the name, so
        // the last part is examined too. For "a/../b" the parts begin at 0 and 2, and the second
        // one ends the check.
        const std::size_t slash = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, slash - start);
        if (part == "..") return false;
        start = slash + 1;
    }
    return true;
}

Result<std::shared_ptr<AssetBundle>> AssetBundle::openBytes(const Bytes& fileBytes, std::string where) {
    // Exactly the header's length passes here and is then refused by openArchive() as an empty
    // archive.
    if (fileBytes.size() < HeaderLength) return fail(where, "shorter than its 10-byte header");
    return openArchive(Bytes(fileBytes.begin() + HeaderLength, fileBytes.end()), std::move(where));
}

Result<std::shared_ptr<AssetBundle>> AssetBundle::openFile(const std::filesystem::path& file, std::size_t offset) {
    auto bytes = files::readBytes(file);
    if (!bytes) return fail(file.string(), bytes.error());
    // Checked before the iterator is moved by offset, which would otherwise run past the end of
    // the bytes.
    if (bytes->size() < offset) return fail(file.string(), "shorter than its header");
    return openArchive(Bytes(bytes->begin() + static_cast<std::ptrdiff_t>(offset), bytes->end()), file.string());
}

Result<std::shared_ptr<AssetBundle>> AssetBundle::openArchive(Bytes archive, std::string where) {
    if (archive.empty()) return fail(where, "no archive after the header");
    zip_error_t zerr;
    zip_error_init(&zerr);
    // The 0 tells libzip not to take ownership of the buffer. It reads straight from archive,
    // which must stay alive and unchanged until zip is closed; as a parameter it outlives the
    // local zip.
    zip_source_t* src = zip_source_buffer_create(archive.data(), archive.size(), 0, &zerr);
    if (!src) {
        const std::string why = zip_error_strerror(&zerr);
        zip_error_fini(&zerr);
        return fail(where, why);
    }
    std::unique_ptr<zip_t, ZipCloser> zip(zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &zerr));
    if (!zip) {
        // Opening takes over the source only on success, so after a failure it is still ours to
        // free.
        zip_source_free(src);
        // The text is copied before zip_error_fini(), which may release the memory it points to.
        const std::string why = std::string("not a readable archive: ") + zip_error_strerror(&zerr);
        zip_error_fini(&zerr);
        return fail(where, why);
    }
    zip_error_fini(&zerr);

    std::shared_ptr<AssetBundle> bundle(new AssetBundle());
    bundle->where_ = where;
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    if (count < 0 || count > kMaxEntries) return fail(where, "too many entries");
    zip_uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        // The raw flag gives the name's bytes as stored, without converting their encoding. The
        // valid bits tell which fields of st were filled in.
        if (zip_stat_index(zip.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW, &st) != 0 || !(st.valid & ZIP_STAT_NAME))
            return fail(where, "an entry cannot be read");
        const std::string name = st.name;
        if (endsWith(name, "/")) {
            // The trailing slash is removed first, so a folder obeys the same rules as a file:
            // "../" is refused, and so is a lone "/", which leaves an empty name.
            if (!entryNameIsSafe(name.substr(0, name.size() - 1)))
                return fail(where, "the entry \"" + log::outside(name) + "\" would leave the bundle");
            continue;  // folders carry nothing
        }
        if (!entryNameIsSafe(name)) return fail(where, "the entry \"" + log::outside(name) + "\" would leave the bundle");
        if (!dataEntry(name)) return fail(where, "the entry \"" + log::outside(name) + "\" is not data (only .json, .png, .svg)");
        // The declared size decides how much memory is allocated below, so it must be present and
        // within both limits before the entry is read.
        if (!(st.valid & ZIP_STAT_SIZE)) return fail(where, "the entry \"" + log::outside(name) + "\" gives no size");
        if (st.size > kMaxEntryBytes)
            return fail(where, fmt::format("the entry \"{}\" declares {} bytes, over the limit of {} an entry",
                                           log::outside(name), st.size, kMaxEntryBytes));
        // Added up as entries are met: with five of 60 MiB the sum reaches 240 after the fourth
        // and 300 at the fifth, which is refused. Each size is already capped at 64 MiB, so the
        // sum cannot overflow.
        if ((total += st.size) > kMaxTotalBytes)
            return fail(where, fmt::format("the entries up to \"{}\" declare {} bytes, over the limit of {} a bundle",
                                           log::outside(name), total, kMaxTotalBytes));
        // The comparison is exact, so names that differ only in case are separate entries.
        if (bundle->entries_.count(name)) return fail(where, "the entry \"" + log::outside(name) + "\" is there twice");
        zip_file_t* f = zip_fopen_index(zip.get(), static_cast<zip_uint64_t>(i), 0);
        if (!f) return fail(where, "the entry \"" + log::outside(name) + "\" cannot be opened: " + zip_strerror(zip.get()));
        Bytes data(static_cast<std::size_t>(st.size));
        // An empty entry is not read at all; 0 bytes then match its declared size.
        const zip_int64_t got = data.empty() ? 0 : zip_fread(f, data.data(), data.size());
        const bool broken = got < 0 || static_cast<zip_uint64_t>(got) != st.size;
        // Fetched before zip_fclose(), because the message belongs to the open entry.
        const std::string why = broken ? zip_file_strerror(f) : "";
        zip_fclose(f);
        if (broken) {
            // A short read without an error: the entry holds less than its header declares.
            if (got >= 0)
                return fail(where, fmt::format("the entry \"{}\" is damaged: it declares {} bytes but holds {}",
                                               log::outside(name), st.size, got));
            return fail(where, "the entry \"" + log::outside(name) + "\" is damaged: " + why);
        }
        const std::string l = lower(name);
        if (endsWith(l, ".png") || endsWith(l, ".svg"))
            if (auto problem = pictureHeaderProblem(data))
                return fail(where, "the picture \"" + log::outside(name) + "\" is damaged: " + *problem);
        // The data is moved into the bundle, so nothing in entries_ depends on the archive once
        // this function returns.
        bundle->entries_.emplace(name, std::move(data));
    }

    auto manifestIt = bundle->entries_.find(std::string(ManifestName));
    if (manifestIt == bundle->entries_.end()) return fail(where, "no manifest.json");
    // Every JSON entry must parse, so a damaged template is caught here and not mid-game.
    nlohmann::json manifest;
    // The manifest is picked up in the same pass. Its name must match exactly, while the .json
    // ending is matched in either case.
    for (const auto& [name, data] : bundle->entries_) {
        if (!endsWith(lower(name), ".json")) continue;
        try {
            auto j = nlohmann::json::parse(data.begin(), data.end());
            if (name == ManifestName) manifest = std::move(j);
        } catch (const std::exception& e) {
            return fail(where, "the entry \"" + log::outside(name) + "\" is not valid JSON: " + e.what());
        }
    }
    // Has to come before value(), which throws when called on anything but an object.
    if (!manifest.is_object()) return fail(where, "manifest.json is not an object");
    if (manifest.value("format", 0) != Format) return fail(where, "manifest.json has no \"format\": 1");
    // The name is optional; without it name_ keeps its initial value.
    if (auto n = manifest.find("name"); n != manifest.end()) {
        if (!n->is_string()) return fail(where, "manifest.json \"name\" is not a text");
        bundle->name_ = n->get<std::string>();
    }
    // Ties a manifest section to the map it fills and the endings its entries may have. A null
    // suffix is an unused slot.
    struct Table {
        const char* key;
        std::map<std::string, std::string>* into;
        const char* suffixes[2];
    };
    const Table tables[] = {{"objects", &bundle->objects_, {".json", nullptr}},
                            {"pictures", &bundle->pictures_, {".png", ".svg"}},
                            {"clips", &bundle->clips_, {".json", nullptr}},
                            {"skeletons", &bundle->skeletons_, {".json", nullptr}}};
    for (const Table& t : tables) {
        auto it = manifest.find(t.key);
        // A bundle may leave out a section, which leaves that map empty.
        if (it == manifest.end()) continue;
        if (!it->is_object()) return fail(where, std::string("manifest.json \"") + t.key + "\" is not an object");
        for (auto e = it->begin(); e != it->end(); ++e) {
            if (!e->is_string()) return fail(where, "manifest.json names \"" + e.key() + "\" without an entry");
            const std::string entry = e->get<std::string>();
            // Holding to this rule means a name found in one of the tables leads to stored bytes
            // for as long as the bundle is loaded.
            if (!bundle->entries_.count(entry))
                return fail(where, "manifest.json names the missing entry \"" + entry + "\"");
            // Matching ignores case, so "hero.PNG" fits under pictures, while "hero.json" there
            // rejects the bundle.
            const std::string l = lower(entry);
            bool fits = false;
            for (const char* suffix : t.suffixes)
                if (suffix && endsWith(l, suffix)) fits = true;
            if (!fits) return fail(where, "manifest.json lists \"" + entry + "\" under " + t.key);
            (*t.into)[e.key()] = entry;
        }
    }
    // Templates must be templates: parsed now, so that a broken one rejects the bundle.
    for (const auto& [object, entry] : bundle->objects_) {
        std::string error;
        const auto text = bundle->entryText(entry);
        // Only success matters here and the parsed tree is dropped; prefab() parses the text again
        // when the object is asked for.
        if (!text || !parseTemplate(*text, where + ":" + entry, error))
            return fail(where, "the object \"" + object + "\" is not a template: " + error);
    }
    return bundle;
}

std::optional<std::string> AssetBundle::entryText(const std::string& entry) const {
    auto it = entries_.find(entry);
    if (it == entries_.end()) return std::nullopt;
    // The caller gets a copy, which stays valid after unload().
    return std::string(it->second.begin(), it->second.end());
}

namespace {
std::vector<std::string> keysOf(const std::map<std::string, std::string>& m) {
    std::vector<std::string> out;
    // The map is ordered, so names come out sorted rather than in manifest order.
    for (const auto& [k, v] : m) out.push_back(k);
    return out;
}
std::optional<std::string> lookup(const std::map<std::string, std::string>& m, std::string_view name) {
    auto it = m.find(std::string(name));
    if (it == m.end()) return std::nullopt;
    return it->second;
}
}  // namespace

std::vector<std::string> AssetBundle::objectNames() const { return keysOf(objects_); }
std::vector<std::string> AssetBundle::pictureNames() const { return keysOf(pictures_); }
std::vector<std::string> AssetBundle::clipNames() const { return keysOf(clips_); }
std::vector<std::string> AssetBundle::skeletonNames() const { return keysOf(skeletons_); }

std::optional<std::string> AssetBundle::objectText(std::string_view name) const {
    auto entry = lookup(objects_, name);
    return entry ? entryText(*entry) : std::nullopt;
}
std::optional<std::string> AssetBundle::clipText(std::string_view name) const {
    auto entry = lookup(clips_, name);
    return entry ? entryText(*entry) : std::nullopt;
}
std::optional<std::string> AssetBundle::skeletonText(std::string_view name) const {
    auto entry = lookup(skeletons_, name);
    return entry ? entryText(*entry) : std::nullopt;
}

// Decodes on first request and keeps the sprite in decoded_, so later calls share one texture.
// After unload() a request returns null without a log line.
std::shared_ptr<Sprite> AssetBundle::picture(std::string_view name) {
    auto entry = lookup(pictures_, name);
    if (!entry) {
        if (!unloaded_) logError("bundle {} has no picture \"{}\"", where_, name);
        return nullptr;
    }
    auto& slot = decoded_[std::string(name)];
    // A failed decode leaves the slot null, so the next request tries again.
    if (!slot) {
        auto it = entries_.find(*entry);
        if (it == entries_.end()) return nullptr;
        slot = spriteFromBytes(it->second, where_ + ":" + *entry);
    }
    return slot;
}

// Builds a new prefab on each call, parsing the template anew, though the decoded pictures are
// shared through picture(). Callers that need many copies of an object save that work by keeping
// the prefab.
std::shared_ptr<BundlePrefab> AssetBundle::prefab(std::string_view name) {
    const auto text = objectText(name);
    if (!text) {
        if (!unloaded_) logError("bundle {} has no object \"{}\"", where_, name);
        return nullptr;
    }
    std::string error;
    const std::string path = where_ + ":" + std::string(name);
    auto node = parseTemplate(*text, path, error);
    if (!node) {
        logError("bundle {}: object \"{}\" cannot be read: {}", where_, name, error);
        return nullptr;
    }
    // The bundle pictures the template names, decoded now so the prefab outlives the bundle.
    std::map<std::string, std::shared_ptr<Sprite>> pictures;
    std::size_t at = 0;
    // The template is searched as plain text for strings that begin with the prefix, whatever
    // field they stand in. In "bundle:star" the marker covers the opening quote and the prefix,
    // and the name runs to the closing quote, giving "star".
    const std::string marker = "\"" + std::string(PicturePrefix);
    while ((at = text->find(marker, at)) != std::string::npos) {
        const std::size_t begin = at + marker.size();
        const std::size_t close = text->find('"', begin);
        if (close == std::string::npos) break;
        const std::string picName = text->substr(begin, close - begin);
        // A name used several times is looked up once it has a sprite and not again. A picture
        // that cannot be decoded is left out, and the prefab is still made.
        if (!pictures.count(picName) && hasPicture(picName))
            if (auto sprite = picture(picName)) pictures.emplace(picName, std::move(sprite));
        // Going on from the closing quote always moves forward, since it lies beyond the marker
        // just found.
        at = close;
    }
    // The tree is shared and const, so instances are built from it without changing it.
    return std::make_shared<BundlePrefab>(path, std::make_shared<const TemplateNode>(std::move(*node)),
                                          std::move(pictures));
}

GameObject* AssetBundle::instantiate(std::string_view name, Scene& scene, GameObject* parent) {
    auto made = prefab(name);
    // The temporary prefab lives until its instantiate() returns.
    return made ? made->instantiate(scene, parent) : nullptr;
}

BundlePrefab::BundlePrefab(std::string path, std::shared_ptr<const TemplateNode> node,
                           std::map<std::string, std::shared_ptr<Sprite>> pictures)
    : path_(std::move(path)), node_(std::move(node)), pictures_(std::move(pictures)) {}

GameObject* BundlePrefab::instantiate(Scene& scene, GameObject* parent) const {
    // While the tree is built, "bundle:x" sprites are this object's pictures.
    SpriteLibrary& sprites = SpriteLibrary::instance();
    // The source captures this, so it must be removed before the prefab can go away. While it is
    // registered, canLoadLater() is false, which tells users of the library to fetch sprites at
    // once instead of after the source is gone.
    const int source = sprites.addSource([this](std::string_view p) -> std::shared_ptr<Sprite> {
        // Paths without the prefix are declined with null, which leaves them to older sources and
        // resources/.
        if (p.substr(0, AssetBundle::PicturePrefix.size()) != AssetBundle::PicturePrefix) return nullptr;
        auto it = pictures_.find(std::string(p.substr(AssetBundle::PicturePrefix.size())));
        return it == pictures_.end() ? nullptr : it->second;
    });
    GameObject* made = Templates::main().instantiate(*node_, path_, scene, parent);
    sprites.removeSource(source);
    return made;
}

// Frees the stored bytes and the bundle's own hold on its sprites. Sprites and prefabs already
// handed out stay usable, because they share ownership of what they need. The flag is what quiets
// later requests in picture() and prefab(), which find empty tables from now on.
void AssetBundle::unload() {
    unloaded_ = true;
    decoded_.clear();
    entries_.clear();
    objects_.clear();
    pictures_.clear();
    clips_.clear();
    skeletons_.clear();
}

}  // namespace runtime
