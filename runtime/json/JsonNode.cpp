/*
 * Answers questions about parsed JSON by forwarding them to nlohmann's ordered_json, whose full
 * header is compiled here and not in JsonNode.h. JsonDocument::parse puts the tree on the heap,
 * root() gives a JsonNode pointing into it, and member, at and valueAt lead on to further nodes.
 * Nodes are bare pointers that own nothing, so they may be used only while the tree they point
 * into lives.
 */
#include "runtime/json/JsonNode.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <typeinfo>

#include <nlohmann/json.hpp>

namespace runtime::json {

using Json = nlohmann::ordered_json;

bool JsonNode::isNull() const { return value_->is_null(); }
bool JsonNode::isObject() const { return value_->is_object(); }
bool JsonNode::isArray() const { return value_->is_array(); }
const char* JsonNode::kindName() const { return value_->type_name(); }

std::optional<JsonNode> JsonNode::member(std::string_view name) const {
    if (!value_->is_object()) return std::nullopt;
    for (const auto& [key, value] : value_->get_ref<const Json::object_t&>()) {
        if (key == name) return JsonNode(value);
    }
    return std::nullopt;
}

std::size_t JsonNode::size() const {
    // The library's own size() gives 1 for a string or a number, hence the test of the kind first.
    return value_->is_array() || value_->is_object() ? value_->size() : 0;
}

namespace {
const Json& nullValue() {
    // Static, because the nodes made from it keep its address after the call.
    static const Json value;
    return value;
}
}  // namespace

JsonNode JsonNode::at(std::size_t index) const {
    if (!value_->is_array() || index >= value_->size()) return JsonNode(nullValue());
    return JsonNode((*value_)[index]);
}

std::string_view JsonNode::keyAt(std::size_t index) const {
    if (!value_->is_object() || index >= value_->size()) return {};
    return (value_->get_ref<const Json::object_t&>().begin() + static_cast<std::ptrdiff_t>(index))->first;
}

JsonNode JsonNode::valueAt(std::size_t index) const {
    if (!value_->is_object() || index >= value_->size()) return JsonNode(nullValue());
    return JsonNode((value_->get_ref<const Json::object_t&>().begin() + static_cast<std::ptrdiff_t>(index))->second);
}

bool JsonNode::read(bool& out) const {
    if (!value_->is_boolean()) return false;
    out = value_->get<bool>();
    return true;
}

bool JsonNode::read(std::int64_t& out) const {
    // is_number_integer is true for unsigned values too; those need the range check below.
    if (value_->is_number_integer() && !value_->is_number_unsigned()) {
        out = value_->get<std::int64_t>();
        return true;
    }
    if (value_->is_number_unsigned()) {
        const auto v = value_->get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return false;
        out = static_cast<std::int64_t>(v);
        return true;
    }
    if (value_->is_number_float()) {
        const double v = value_->get<double>();
        // -2^63 is exact as a double and allowed, while 2^63 no longer fits, so the upper test is
        // >=. The cast below would be undefined outside these bounds. 3.0 gives 3; 3.5 is refused.
        if (std::trunc(v) != v || v < -9.2233720368547758e18 || v >= 9.2233720368547758e18) return false;
        out = static_cast<std::int64_t>(v);
        return true;
    }
    return false;
}

bool JsonNode::read(std::uint64_t& out) const {
    if (value_->is_number_unsigned()) {
        out = value_->get<std::uint64_t>();
        return true;
    }
    // Signed and fractional numbers go through the int64 read: 5.0 gives 5, -1 is refused.
    std::int64_t v = 0;
    if (!read(v) || v < 0) return false;
    out = static_cast<std::uint64_t>(v);
    return true;
}

bool JsonNode::read(double& out) const {
    if (!value_->is_number()) return false;
    out = value_->get<double>();
    return true;
}

bool JsonNode::read(std::string& out) const {
    if (!value_->is_string()) return false;
    out = value_->get_ref<const std::string&>();
    return true;
}

std::optional<JsonDocument> JsonDocument::parse(std::string_view text, std::string* error) {
    try {
        return JsonDocument(std::make_unique<Json>(Json::parse(text.begin(), text.end())));
    } catch (const Json::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

JsonDocument::JsonDocument(std::unique_ptr<Json> root) : root_(std::move(root)) {}
// Defaulted here because destroying the tree needs its complete type, which the header only
// forward-declares. A move hands over the heap pointer, so existing nodes stay valid.
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;
JsonDocument::~JsonDocument() = default;

std::string typeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates the name with malloc, so it is copied and then freed; on failure the
    // raw name is used.
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string result = status == 0 && name ? name : type.name();
    std::free(name);
    return result;
}

}  // namespace runtime::json
