#pragma once
// Reads the properties of one component out of its template JSON. Every getter leaves the
// target untouched when the property is absent, and logs a clear error (and leaves it untouched)
// when the value has the wrong shape. Properties that no getter asked for are reported by
// reportUnread(), so a misspelt property in a template does not go unnoticed.
#include "runtime/core/Vector.h"
#include "runtime/render/Color.h"

#include <nlohmann/json.hpp>

#include <array>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

class GameObject;

class PropertyReader {
public:
    // `where` names the template, object and component for error texts. `resolve` turns an
    // object path (relative to the component's object: "", ".", "..", "Child/Grandchild",
    // "../Sibling") into the object, or nullptr.
    using Resolver = std::function<GameObject*(std::string_view path)>;
    PropertyReader(const nlohmann::ordered_json& properties, std::string where, Resolver resolve);

    bool has(std::string_view key) const;
    const std::string& where() const { return where_; }

    void read(std::string_view key, float& out);
    void read(std::string_view key, int& out);
    void read(std::string_view key, bool& out);
    void read(std::string_view key, std::string& out);
    void read(std::string_view key, Vec2& out);
    void read(std::string_view key, Vec3& out);
    void read(std::string_view key, std::vector<std::string>& out);
    // Colours: "#RGB", "#RRGGBB", "#RRGGBBAA", a colour name, or [r, g, b(, a)] in 0..1.
    void readColor(std::string_view key, Color& out);
    // One of the given names; `out` becomes its index.
    void readEnum(std::string_view key, std::initializer_list<std::string_view> names, int& out);
    template <typename E>
    void readEnum(std::string_view key, std::initializer_list<std::string_view> names, E& out) {
        int v = static_cast<int>(out);
        readEnum(key, names, v);
        out = static_cast<E>(v);
    }
    // An object named by a path; absent, null or unresolved (logged) leaves nullptr.
    GameObject* readObject(std::string_view key);
    // The raw value, for readers with shapes of their own (marks it read); nullptr when absent.
    const nlohmann::ordered_json* raw(std::string_view key);

    // Logs every property that nothing read. Returns how many there were.
    int reportUnread() const;
    // Errors logged through this reader so far.
    int errors() const { return errors_; }
    void error(std::string_view key, std::string_view what);

private:
    const nlohmann::ordered_json* find(std::string_view key);

    const nlohmann::ordered_json& properties_;
    std::string where_;
    Resolver resolve_;
    std::set<std::string, std::less<>> read_;
    int errors_ = 0;
};

}  // namespace runtime
