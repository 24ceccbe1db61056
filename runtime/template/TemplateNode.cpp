/*
 * Turns template text into a tree of TemplateNode values. parseTemplate parses the JSON, then
 * readNode walks it depth first, calling itself for children and readRect for rects. A wrong shape
 * goes to fail(), whose ParseError parseTemplate turns into the error text, so the first problem
 * ends the work and no partial tree comes back. Component properties are copied without being
 * checked.
 */
#include "runtime/template/TemplateNode.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace runtime {

namespace {

using Json = nlohmann::ordered_json;

struct ParseError {
    std::string message;
};

// at is the path of the faulty node and is empty for the root, whose messages then carry no
// prefix. A nested one reads "children[0]: rect must be an object".
[[noreturn]] void fail(const std::string& at, const std::string& what) {
    throw ParseError{at.empty() ? what : fmt::format("{}: {}", at, what)};
}

// A number a float holds (a larger one would convert to nothing defined).
bool isFloat(const Json& v) {
    // The type test must come first: get<double>() throws the library's own exception for other
    // types, and parseTemplate catches only ParseError.
    return v.is_number() && std::fabs(v.get<double>()) <= std::numeric_limits<float>::max();
}

// An absent key gives nullopt, which keeps "not stated" apart from a stated zero. A key that is
// present but wrong ends the parse.
template <std::size_t N>
std::optional<std::array<float, N>> readVector(const Json& rect, const char* key, const std::string& at) {
    auto it = rect.find(key);
    if (it == rect.end()) return std::nullopt;
    if (!it->is_array() || it->size() != N) fail(at, fmt::format("rect.{} must be an array of {} numbers", key, N));
    std::array<float, N> out{};
    for (std::size_t i = 0; i < N; ++i) {
        if (!isFloat((*it)[i])) fail(at, fmt::format("rect.{} must be an array of {} numbers", key, N));
        out[i] = static_cast<float>((*it)[i].get<double>());
    }
    return out;
}

TemplateRect readRect(const Json& rect, const std::string& at) {
    if (!rect.is_object()) fail(at, "rect must be an object");
    static const char* const known[] = {"anchorMin", "anchorMax", "pivot", "anchoredPosition",
                                        "sizeDelta", "localScale", "localRotation"};
    // Unknown keys are refused, so a misspelt one is not silently ignored. A new rect value needs
    // an entry in known as well as a read below.
    for (auto it = rect.begin(); it != rect.end(); ++it) {
        bool ok = false;
        for (const char* k : known) ok = ok || it.key() == k;
        if (!ok) fail(at, fmt::format("unknown rect value '{}'", it.key()));
    }
    TemplateRect r;
    r.anchorMin = readVector<2>(rect, "anchorMin", at);
    r.anchorMax = readVector<2>(rect, "anchorMax", at);
    r.pivot = readVector<2>(rect, "pivot", at);
    r.anchoredPosition = readVector<2>(rect, "anchoredPosition", at);
    r.sizeDelta = readVector<2>(rect, "sizeDelta", at);
    r.localScale = readVector<3>(rect, "localScale", at);
    if (auto it = rect.find("localRotation"); it != rect.end()) {
        if (!isFloat(*it)) fail(at, "rect.localRotation must be a number");
        r.localRotation = static_cast<float>(it->get<double>());
    }
    return r;
}

// root is true only for the call from parseTemplate, so "format" is accepted at the top and is an
// unknown member in children.
TemplateNode readNode(const Json& j, const std::string& at, bool root) {
    if (!j.is_object()) fail(at, "an object node must be a JSON object");
    TemplateNode node;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        const Json& v = it.value();
        if (key == "name") {
            if (!v.is_string()) fail(at, "name must be a string");
            node.name = v.get<std::string>();
        } else if (key == "active") {
            if (!v.is_boolean()) fail(at, "active must be true or false");
            node.active = v.get<bool>();
        } else if (key == "template") {
            if (!v.is_string() || v.get_ref<const std::string&>().empty())
                fail(at, "template must be a template path");
            node.reference = v.get<std::string>();
        } else if (key == "rect") {
            node.rect = readRect(v, at);
        } else if (key == "components") {
            if (!v.is_array()) fail(at, "components must be an array");
            for (std::size_t i = 0; i < v.size(); ++i) {
                // Extends the path for error texts: inside "children[2]" the first component is
                // "children[2].components[0]", and at the root just "components[0]".
                const std::string cat = fmt::format("{}{}components[{}]", at, at.empty() ? "" : ".", i);
                const Json& c = v[i];
                if (!c.is_object()) fail(cat, "a component must be a JSON object");
                auto type = c.find("type");
                if (type == c.end() || !type->is_string()) fail(cat, "a component needs a \"type\" name");
                TemplateComponent comp;
                comp.type = type->get<std::string>();
                comp.properties = Json::object();
                // Everything but "type" becomes a property.
                for (auto p = c.begin(); p != c.end(); ++p)
                    if (p.key() != "type") comp.properties[p.key()] = p.value();
                node.components.push_back(std::move(comp));
            }
        } else if (key == "children") {
            if (!v.is_array()) fail(at, "children must be an array");
            for (std::size_t i = 0; i < v.size(); ++i)
                node.children.push_back(
                    readNode(v[i], fmt::format("{}{}children[{}]", at, at.empty() ? "" : ".", i), false));
        } else if (root && key == "format") {
            // Reserved for later versions of the format; version 1 is the only one.
            if (!v.is_number_integer() || v.get<int>() != 1) fail(at, "unsupported template format");
        } else {
            fail(at, fmt::format("unknown member '{}'", key));
        }
    }
    // Checked after the loop because members may come in any order. The slash separates names in
    // object paths, so a name containing one could not be addressed.
    if (node.name.find('/') != std::string::npos) fail(at, fmt::format("name '{}' must not contain '/'", node.name));
    return node;
}

}  // namespace

// error is written only on failure and otherwise keeps its old content, so test the returned
// optional and not the text.
std::optional<TemplateNode> parseTemplate(std::string_view text, const std::string& where, std::string& error) {
    // With exceptions off, a syntax error comes back as a discarded value, which is tested next.
    Json j = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) {
        error = fmt::format("template {} is not valid JSON", where);
        return std::nullopt;
    }
    try {
        return readNode(j, "", true);
    } catch (const ParseError& e) {
        error = fmt::format("template {}: {}", where, e.message);
        return std::nullopt;
    }
}

}  // namespace runtime
