/*
 * Turns template paths into live object trees in separate passes, so that a failure is found
 * before anything is created. load fetches the text from the added sources or the folder, parses
 * it and caches the tree; Build::expand then replaces references with the trees they name and
 * checks component types. Only after that does instantiate create the root, let build add children
 * and components, and let readProperties fill them in. The root stays inactive until the last
 * step. The cache belongs to one folder and one set of sources, and is cleared when either
 * changes.
 */
#include "runtime/template/Templates.h"

#include "runtime/core/Component.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/io/DataPaths.h"
#include "runtime/io/Files.h"
#include "runtime/log/Log.h"

#include <algorithm>

namespace runtime {

namespace {

// The object a relative path names from `from`: ".", "..", child names, joined by "/".
GameObject* resolveRelative(GameObject* from, std::string_view path) {
    GameObject* at = from;
    std::size_t start = 0;
    // The <= gives an empty path one pass, which returns `from` itself. "../Icon" takes ".." to
    // the parent, then "Icon" to a child of it; a null at either step ends the walk. Empty parts
    // are skipped, so a leading or doubled slash changes nothing.
    while (at && start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view part = path.substr(start, end - start);
        if (part == "..") at = at->parent();
        else if (!part.empty() && part != ".") at = at->findChild(part);
        start = end + 1;
    }
    return at;
}

// Merges value by value: a reference that sets only the pivot keeps the referenced root's anchors,
// size and the rest.
void mergeRect(TemplateRect& into, const TemplateRect& over) {
    if (over.anchorMin) into.anchorMin = over.anchorMin;
    if (over.anchorMax) into.anchorMax = over.anchorMax;
    if (over.pivot) into.pivot = over.pivot;
    if (over.anchoredPosition) into.anchoredPosition = over.anchoredPosition;
    if (over.sizeDelta) into.sizeDelta = over.sizeDelta;
    if (over.localScale) into.localScale = over.localScale;
    if (over.localRotation) into.localRotation = over.localRotation;
}

// An unset value makes no call, so the transform keeps what it had when the object was created.
void applyRect(RectTransform& t, const TemplateRect& r) {
    auto v2 = [](const std::array<float, 2>& a) { return Vec2(a[0], a[1]); };
    if (r.anchorMin) t.setAnchorMin(v2(*r.anchorMin));
    if (r.anchorMax) t.setAnchorMax(v2(*r.anchorMax));
    if (r.pivot) t.setPivot(v2(*r.pivot));
    if (r.sizeDelta) t.setSizeDelta(v2(*r.sizeDelta));
    if (r.anchoredPosition) t.setAnchoredPosition(v2(*r.anchoredPosition));
    if (r.localScale) t.setLocalScale({(*r.localScale)[0], (*r.localScale)[1], (*r.localScale)[2]});
    if (r.localRotation) t.setLocalRotation({0.0f, 0.0f, *r.localRotation});
}

// "UI/PageMain" gives "PageMain"; a path without a slash is returned whole.
std::string lastSegment(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

// One instantiation: expands references, then builds and reads.
struct Templates::Build {
    Templates& owner;
    std::vector<std::string> stack;  // template paths being expanded, for cycles
    // Set where the first fault is found; the outer expand calls just pass false up, so the
    // innermost message survives.
    std::string error;

    // A copy of node with every reference below it replaced by the referenced tree.
    bool expand(const TemplateNode& node, const std::string& path, const std::string& where, TemplateNode& out) {
        if (node.reference) {
            const std::string& ref = *node.reference;
            // The stack holds only the templates open on the way down to this node, starting with
            // the instantiated path. Two siblings may therefore refer to the same template, while
            // A to B to A is caught at the second A.
            if (std::find(stack.begin(), stack.end(), ref) != stack.end()) {
                error = fmt::format("template {}: {} refers to {}, which contains it (a cycle)", path, where, ref);
                return false;
            }
            // This shared pointer keeps the referenced tree alive through the recursion, whatever
            // happens to the cache meanwhile.
            auto referenced = owner.load(ref);
            if (!referenced) {
                error = fmt::format("template {}: {} refers to template {}, which cannot be loaded", path, where, ref);
                return false;
            }
            stack.push_back(ref);
            TemplateNode base;
            // The path passed down is now the referenced template's, so errors inside it name that
            // template and not the one that refers to it.
            const bool ok = expand(*referenced, ref, referenced->name.empty() ? lastSegment(ref) : referenced->name, base);
            stack.pop_back();
            if (!ok) return false;
            // Name order: the referring node's own name wins, then the referenced root's, then the
            // last segment of the path.
            if (base.name.empty()) base.name = lastSegment(ref);
            if (!node.name.empty()) base.name = node.name;
            if (node.active) base.active = node.active;
            mergeRect(base.rect, node.rect);
            base.reference.reset();
            // Components are appended, not merged by type: one declared on both sides is created
            // twice, the referenced one first.
            for (const auto& c : node.components) base.components.push_back(c);
            // The referring node's children come after the referenced ones. They are expanded with
            // the reference already off the stack, so such a child may refer to the same template
            // again without being taken for a cycle.
            for (std::size_t i = 0; i < node.children.size(); ++i) {
                TemplateNode child;
                if (!expand(node.children[i], path, where + "/" + (node.children[i].name.empty() ? fmt::format("[{}]", i) : node.children[i].name), child))
                    return false;
                base.children.push_back(std::move(child));
            }
            out = std::move(base);
        } else {
            out.name = node.name;
            out.active = node.active;
            out.rect = node.rect;
            out.components = node.components;
            out.children.clear();
            for (std::size_t i = 0; i < node.children.size(); ++i) {
                TemplateNode child;
                // An unnamed child appears in error texts by its index: the third one under
                // "PageMain" is "PageMain/[2]".
                if (!expand(node.children[i], path, where + "/" + (node.children[i].name.empty() ? fmt::format("[{}]", i) : node.children[i].name), child))
                    return false;
                out.children.push_back(std::move(child));
            }
        }
        // Checking types here, before any object exists, is what lets build and readProperties use
        // the registry entry without a null check.
        for (const auto& c : out.components)
            if (!owner.registry_->find(c.type)) {
                error = fmt::format("template {}: object {} has unknown component type '{}'", path, where, c.type);
                return false;
            }
        return true;
    }

    // `declared` points into the expanded tree, so that tree must stay in place and unchanged
    // until readProperties is done.
    struct Made {
        GameObject* object;
        const TemplateComponent* declared;
        Component* component;
    };
    std::vector<Made> made;

    // Fills in an object that already exists and creates the ones below it, depth first. The
    // active flag is applied by whoever created the object: here for children, in instantiate for
    // the root.
    void build(const TemplateNode& node, GameObject& object) {
        applyRect(object.rectTransform(), node.rect);
        for (const auto& c : node.components) {
            const auto* entry = owner.registry_->find(c.type);
            Component* comp = entry->create(object);
            // A null component is recorded as well; readProperties skips it.
            made.push_back({&object, &c, comp});
        }
        for (const auto& childNode : node.children) {
            GameObject* child = object.createChild(childNode.name.empty() ? "GameObject" : childNode.name);
            if (childNode.active && !*childNode.active) child->setActive(false);
            build(childNode, *child);
        }
    }

    // Runs after the whole tree is built because a property may name another object by relative
    // path, such as a later sibling that did not exist when this component was created.
    void readProperties(const std::string& path) {
        for (const Made& m : made) {
            if (!m.component) continue;
            const auto* entry = owner.registry_->find(m.declared->type);
            const std::string where = fmt::format("{}: object {}: component {}", path, m.object->path(), m.declared->type);
            // Paths in the properties start from the object that holds the component, not from the
            // template's root.
            PropertyReader reader(m.declared->properties, where, [obj = m.object](std::string_view p) { return resolveRelative(obj, p); });
            if (entry->read) entry->read(*m.component, reader);
            reader.reportUnread();
        }
    }
};

// An empty folder stands for the current data folder, looked up at each use. The registry is kept
// by pointer and must outlive this object.
Templates::Templates(std::filesystem::path folder, ComponentRegistry& registry) : folder_(std::move(folder)), registry_(&registry) {}

void Templates::setFolder(std::filesystem::path folder) {
    folder_ = std::move(folder);
    cache_.clear();
}

// A new source may supply a path that is already cached from elsewhere, hence the cleared cache.
// Ids count up from 1 and are not reused after a removal.
int Templates::addSource(Source source) {
    const int id = nextSource_++;
    sources_.emplace_back(id, std::move(source));
    cache_.clear();
    return id;
}

void Templates::removeSource(int id) {
    sources_.erase(std::remove_if(sources_.begin(), sources_.end(), [id](const auto& s) { return s.first == id; }), sources_.end());
    cache_.clear();
}

// Sources are asked in the order they were added and the first with a text wins; the folder is
// tried last. `error` is set only when nothing is returned.
std::optional<std::string> Templates::readText(std::string_view path, std::string& error) {
    for (auto& [id, source] : sources_)
        if (auto text = source(path)) return text;
    const auto base = folder_.empty() ? DataPaths::current().dataFolder() : folder_;
    auto file = files::safeJoin(base, std::string(path) + ".json");
    if (!file) {
        error = fmt::format("template path '{}' is not a valid name", path);
        return std::nullopt;
    }
    if (!files::exists(*file)) {
        error = fmt::format("template {} does not exist ({})", path, file->string());
        return std::nullopt;
    }
    auto text = files::readText(*file);
    if (!text) {
        error = fmt::format("template {} cannot be read: {}", path, text.error());
        return std::nullopt;
    }
    return std::move(text.value());
}

std::shared_ptr<const TemplateNode> Templates::load(std::string_view path) {
    // The templates of the host's data folder follow that folder when it changes.
    const auto base = folder_.empty() ? DataPaths::current().dataFolder() : folder_;
    if (base != cacheFolder_) {
        cache_.clear();
        cacheFolder_ = base;
    }
    if (auto it = cache_.find(path); it != cache_.end()) return it->second;
    std::string error;
    auto text = readText(path, error);
    if (!text) {
        logError("{}", error);
        return nullptr;
    }
    // Failures are not cached, so the next load of the same path tries again and logs again.
    auto node = parseTemplate(*text, std::string(path), error);
    if (!node) {
        logError("{}", error);
        return nullptr;
    }
    auto shared = std::make_shared<const TemplateNode>(std::move(*node));
    cache_.emplace(std::string(path), shared);
    return shared;
}

// Looks for the text without parsing it, so a malformed template still exists here although load
// returns nullptr for it.
bool Templates::exists(std::string_view path) {
    if (cache_.count(path)) return true;
    for (auto& [id, source] : sources_)
        if (source(path)) return true;
    const auto base = folder_.empty() ? DataPaths::current().dataFolder() : folder_;
    auto file = files::safeJoin(base, std::string(path) + ".json");
    return file && files::exists(*file);
}

GameObject* Templates::instantiate(std::string_view path, Scene& scene, GameObject* parent) {
    auto root = load(path);
    if (!root) {
        logError("template {}: nothing instantiated", path);
        return nullptr;
    }
    return instantiate(*root, path, scene, parent);
}

// Takes a tree that need not come from the cache; `path` then serves for error texts, cycle
// detection and the fallback name.
GameObject* Templates::instantiate(const TemplateNode& rootNode, std::string_view path, Scene& scene, GameObject* parent) {
    const std::string p(path);
    Build b{*this, {p}, {}};
    TemplateNode tree;
    if (!b.expand(rootNode, p, rootNode.name.empty() ? lastSegment(p) : rootNode.name, tree)) {
        logError("{}; nothing instantiated", b.error);
        return nullptr;
    }
    if (tree.name.empty()) tree.name = lastSegment(p);
    // The first change to the scene, made only once expansion has succeeded.
    GameObject* root = scene.createObject(tree.name, parent);
    // Built inactive so that no hook runs before every property is in place.
    root->setActive(false);
    b.build(tree, *root);
    b.readProperties(p);
    if (!tree.active || *tree.active) root->setActive(true);
    return root;
}

Templates& Templates::main() {
    // The empty folder makes this instance follow the host's data folder.
    static Templates templates{std::filesystem::path{}};
    return templates;
}

}  // namespace runtime
