#pragma once
// A read-only view of one value in parsed JSON, and the parsed document that owns the values.
// The record reader works through these so that record headers stay free of the full JSON
// library (it is large and slow to compile).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include <nlohmann/json_fwd.hpp>

namespace runtime::json {

class JsonNode {
public:
    explicit JsonNode(const nlohmann::ordered_json& value) : value_(&value) {}

    bool isNull() const;
    bool isObject() const;
    bool isArray() const;
    const char* kindName() const;

    // Objects: members in text order; missing names give nothing.
    std::optional<JsonNode> member(std::string_view name) const;
    // Arrays and objects: number of elements or members (0 for other values).
    std::size_t size() const;
    // Element of an array, name and value of a member of an object; null (or an empty name)
    // for an index out of range or a value of another kind.
    JsonNode at(std::size_t index) const;
    std::string_view keyAt(std::size_t index) const;
    JsonNode valueAt(std::size_t index) const;

    // False, leaving out untouched, when the value is not of that kind. Integers accept
    // fractional numbers only when they are whole and in range.
    bool read(bool& out) const;
    bool read(std::int64_t& out) const;
    bool read(std::uint64_t& out) const;
    bool read(double& out) const;
    bool read(std::string& out) const;

    const nlohmann::ordered_json& value() const { return *value_; }

private:
    const nlohmann::ordered_json* value_;
};

class JsonDocument {
public:
    // Nothing, with the reason in error, when the text is not JSON.
    static std::optional<JsonDocument> parse(std::string_view text, std::string* error = nullptr);

    JsonDocument(JsonDocument&&) noexcept;
    JsonDocument& operator=(JsonDocument&&) noexcept;
    ~JsonDocument();

    JsonNode root() const { return JsonNode(*root_); }

private:
    explicit JsonDocument(std::unique_ptr<nlohmann::ordered_json> root);
    std::unique_ptr<nlohmann::ordered_json> root_;
};

// The readable name of a type for error lines ("sudoku::SaveData").
std::string typeName(const std::type_info& type);

}  // namespace runtime::json
