#pragma once
// Settings: named values from a JSON file, read by dotted name ("hosts.analytics").
//
//   { "hosts": { "analytics": "https://...", "sync": "https://..." },
//     "keys":  { "bundle": "..." },
//     "targetFrameRate": 60 }
//
// A value missing from the file reads as the default registered for its name (setDefault),
// else as the caller's fallback. A value of the wrong type reads the same way, with one logged
// error per name. A file that cannot be read or parsed is a logged error (with the line and
// column where the JSON breaks) and every value reads as its default. Values are never logged (keys are secrets).
#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <string_view>

namespace runtime {

class Settings {
public:
    Settings() = default;

    static Settings fromFile(const std::string& path);
    // source names the text in error lines.
    static Settings fromText(std::string_view text, const std::string& source = "settings");

    bool has(std::string_view name) const;
    std::string text(std::string_view name, const std::string& fallback = {}) const;
    long long integer(std::string_view name, long long fallback = 0) const;
    double number(std::string_view name, double fallback = 0.0) const;
    bool flag(std::string_view name, bool fallback = false) const;
    // "hosts." + name; empty means no server: the game runs offline.
    std::string host(std::string_view name) const { return text("hosts." + std::string(name)); }

    void set(std::string_view name, nlohmann::ordered_json value);
    // The value a name has when neither the file nor the caller gives one.
    void setDefault(std::string_view name, nlohmann::ordered_json value);
    const nlohmann::ordered_json& values() const { return values_; }

    // The settings of this run (the host installs the loaded file here).
    static Settings& active();

private:
    const nlohmann::ordered_json* lookup(const nlohmann::ordered_json& root, std::string_view name) const;
    const nlohmann::ordered_json* find(std::string_view name) const;
    template <typename T, typename Check>
    T read(std::string_view name, T fallback, Check isType, const char* typeName) const;

    nlohmann::ordered_json values_ = nlohmann::ordered_json::object();
    nlohmann::ordered_json defaults_ = nlohmann::ordered_json::object();
    mutable std::set<std::string> reported_;  // names whose wrong type was logged
};

}  // namespace runtime
