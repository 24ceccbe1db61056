#pragma once
// Templates by path: "UI/PageMain" is <data folder>/UI/PageMain.json. Loaded templates are kept
// parsed, so instantiating the same panel again reads no file. instantiate() builds the tree
// under a parent with its engine components and their properties; the hooks of the new
// components run only once the whole tree is built and its properties read.
//
// Anything wrong (missing file, malformed JSON, an unknown component type, a template that
// refers to itself) is logged with the template's path and gives no object at all.
#include "runtime/template/ComponentRegistry.h"
#include "runtime/template/TemplateNode.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

class GameObject;
class Scene;

class Templates {
public:
    // Templates under `folder` (normally the data folder), components from `registry`.
    explicit Templates(std::filesystem::path folder, ComponentRegistry& registry = ComponentRegistry::engine());

    const std::filesystem::path& folder() const { return folder_; }
    void setFolder(std::filesystem::path folder);

    // An extra place templates come from before the folder (asset bundles, tests): returns the
    // JSON text of a path, or nothing when it does not have it.
    using Source = std::function<std::optional<std::string>(std::string_view path)>;
    int addSource(Source source);
    void removeSource(int id);

    // The parsed template, or nullptr (logged) when it is missing or malformed.
    std::shared_ptr<const TemplateNode> load(std::string_view path);
    bool exists(std::string_view path);
    // Forgets parsed templates (after a bundle changed them).
    void clearCache() { cache_.clear(); }

    // A new object tree from the template under parent (top level for nullptr); nullptr
    // (logged) on any error, with nothing left behind.
    GameObject* instantiate(std::string_view path, Scene& scene, GameObject* parent = nullptr);
    GameObject* instantiate(const TemplateNode& root, std::string_view path, Scene& scene, GameObject* parent = nullptr);

    // The templates of the data folder the host set up.
    static Templates& main();

private:
    struct Build;
    std::optional<std::string> readText(std::string_view path, std::string& error);

    std::filesystem::path folder_;
    ComponentRegistry* registry_;
    std::vector<std::pair<int, Source>> sources_;
    int nextSource_ = 1;
    std::map<std::string, std::shared_ptr<const TemplateNode>, std::less<>> cache_;
    std::filesystem::path cacheFolder_;  // the folder the cached templates came from
};

}  // namespace runtime
