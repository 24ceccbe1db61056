#pragma once
// An asset bundle: a ZIP archive of data behind a 10-byte file header, opened from a file or
// from bytes. It holds templates (the JSON form of runtime/template), pictures (PNG or SVG),
// animation clips and skeletons (our JSON forms) and "manifest.json", which names the objects
// the game asks for:
//
//   {"format": 1, "name": "plant/plant01_0",
//    "objects":   {"p01_0": "objects/p01_0.json"},
//    "pictures":  {"p01_0_icon": "pictures/p01_0_icon.png"},
//    "clips":     {"grow": "clips/grow.json"},
//    "skeletons": {"bird": "skeletons/bird.json"}}
//
// Data only: a bundle cannot bring code or new component types; its templates are built with
// the components the game already knows. Opening checks everything before anything is used:
// every entry name must stay inside the archive (no absolute names, "..", backslashes or NUL),
// only .json, .png and .svg entries are allowed, the manifest must name entries that exist,
// and every JSON entry must parse. A bundle that fails any check does not open.
//
// Inside a bundle's templates a picture of the same bundle is named "bundle:" + its name
// ("sprite": "bundle:p01_0_icon"); other sprites and shared parts come from the game's own
// resources as usual.
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/io/Result.h"

namespace runtime {

class GameObject;
class Scene;
class Sprite;

struct TemplateNode;

// One object taken out of a bundle: its template and the bundle pictures it names, kept so
// that copies can be made after the bundle is unloaded.
class BundlePrefab {
public:
    BundlePrefab(std::string path, std::shared_ptr<const TemplateNode> node,
                 std::map<std::string, std::shared_ptr<Sprite>> pictures);
    const std::string& path() const { return path_; }
    const TemplateNode& node() const { return *node_; }
    // A new object tree under parent; null (logged) when it cannot be built.
    GameObject* instantiate(Scene& scene, GameObject* parent = nullptr) const;

private:
    std::string path_;
    std::shared_ptr<const TemplateNode> node_;
    std::map<std::string, std::shared_ptr<Sprite>> pictures_;
};

class AssetBundle {
public:
    static constexpr std::size_t HeaderLength = 10;
    static constexpr int Format = 1;
    static constexpr std::string_view ManifestName = "manifest.json";
    static constexpr std::string_view PicturePrefix = "bundle:";

    ~AssetBundle();
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    // The archive proper (the header already dropped). `where` names it in errors.
    static Result<std::shared_ptr<AssetBundle>> openArchive(Bytes archive, std::string where);
    // A whole bundle file's bytes, header included.
    static Result<std::shared_ptr<AssetBundle>> openBytes(const Bytes& fileBytes, std::string where);
    // A bundle file on the disk, read from byte `offset` (the header's length for ".hd" files).
    static Result<std::shared_ptr<AssetBundle>> openFile(const std::filesystem::path& file,
                                                         std::size_t offset = HeaderLength);

    // The name the manifest gives (may be empty).
    const std::string& name() const { return name_; }
    const std::string& where() const { return where_; }

    bool hasObject(std::string_view name) const { return objects_.count(std::string(name)) > 0; }
    bool hasPicture(std::string_view name) const { return pictures_.count(std::string(name)) > 0; }
    std::vector<std::string> objectNames() const;
    std::vector<std::string> pictureNames() const;
    std::vector<std::string> clipNames() const;
    std::vector<std::string> skeletonNames() const;

    // The JSON text of a named object (template), clip or skeleton; nothing when absent.
    std::optional<std::string> objectText(std::string_view name) const;
    std::optional<std::string> clipText(std::string_view name) const;
    std::optional<std::string> skeletonText(std::string_view name) const;
    // A named picture as a sprite, decoded once per bundle; null (logged) when absent or broken.
    std::shared_ptr<Sprite> picture(std::string_view name);
    // The named object, ready to be copied; null (logged) when absent or broken.
    std::shared_ptr<BundlePrefab> prefab(std::string_view name);
    // A new object tree from the named template under parent; null (logged) when the bundle has
    // no such object or it cannot be built. The objects keep what they took from the bundle
    // after it is unloaded.
    GameObject* instantiate(std::string_view name, Scene& scene, GameObject* parent = nullptr);

    // Drops decoded pictures and the archive; objects already made are not touched. Later
    // requests find nothing.
    void unload();
    bool unloaded() const { return unloaded_; }

    // The check every entry name passes: relative, no "..", no backslash, no NUL, not empty.
    static bool entryNameIsSafe(std::string_view name);

private:
    AssetBundle() = default;
    std::optional<std::string> entryText(const std::string& entry) const;

    std::string where_;
    std::string name_;
    std::map<std::string, Bytes> entries_;  // entry name -> contents, read once at open
    std::map<std::string, std::string> objects_, pictures_, clips_, skeletons_;
    std::map<std::string, std::shared_ptr<Sprite>> decoded_;
    bool unloaded_ = false;
};

}  // namespace runtime
