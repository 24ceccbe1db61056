#pragma once
// A template as read from its JSON file, before any object exists: a tree of nodes, each with
// a name, an active flag, rect transform values, engine components with their properties, and
// children. A node may instead refer to another template by path; the instantiator expands it.
// The file format is described in runtime/template/README.md.
#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

struct TemplateRect {
    std::optional<std::array<float, 2>> anchorMin;
    std::optional<std::array<float, 2>> anchorMax;
    std::optional<std::array<float, 2>> pivot;
    std::optional<std::array<float, 2>> anchoredPosition;
    std::optional<std::array<float, 2>> sizeDelta;
    std::optional<std::array<float, 3>> localScale;
    std::optional<float> localRotation;  // degrees about z
};

struct TemplateComponent {
    std::string type;
    nlohmann::ordered_json properties;  // every member of the component's JSON except "type"
};

struct TemplateNode {
    std::string name;
    std::optional<bool> active;           // unset: active (or, for a reference, the referenced root's flag)
    std::optional<std::string> reference; // "template": another template's path
    TemplateRect rect;
    std::vector<TemplateComponent> components;
    std::vector<TemplateNode> children;
};

// Reads one template. `where` names the template in error texts. On malformed input returns
// nothing and sets `error` to a message that says where in the tree the fault is.
std::optional<TemplateNode> parseTemplate(std::string_view text, const std::string& where, std::string& error);

}  // namespace runtime
