/*
 * Turns JSON text into a tree and answers typed reads by dotted name from two such trees, the
 * loaded values and the registered defaults. Loading ends in fromText, and any failure there gives
 * back an object with empty values, so reads still work and fall through to defaults. The typed
 * getters share read(), which finds entries through lookup(); set and setDefault share put(),
 * which creates the levels that lookup() only walks.
 */
#include "runtime/app/Settings.h"

#include "runtime/log/Log.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace runtime {

using Json = nlohmann::ordered_json;

Settings Settings::fromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        logError("Settings file \"{}\" cannot be read; using defaults", path);
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    return fromText(text.str(), path);
}

Settings Settings::fromText(std::string_view text, const std::string& source) {
    Settings s;
    Json parsed;
    try {
        // The parse_error handler has to stay ahead of the general one: it is a derived type, and
        // the general handler would otherwise take it and lose the position.
        parsed = Json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        // JSON reports the byte it stopped at; people read line and column.
        const std::size_t stop = std::min<std::size_t>(e.byte > 0 ? e.byte - 1 : 0, text.size());
        std::size_t line = 1, column = 1;
        for (std::size_t i = 0; i < stop; ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        logError("Settings \"{}\" are not valid JSON (line {}, column {}); using defaults", source, line, column);
        return s;
    } catch (const nlohmann::json::exception& e) {
        // Well-formed text the reader still refuses, e.g. a number too large for any type. The
        // reader's message quotes the text, which may hold keys: only its kind is logged.
        logError("Settings \"{}\" hold a value that cannot be read (JSON error {}); using defaults", source, e.id);
        return s;
    }
    if (!parsed.is_object()) {
        logError("Settings \"{}\" are not a JSON object; using defaults", source);
        return s;
    }
    s.values_ = std::move(parsed);
    return s;
}

// Assigning a whole Settings here replaces defaults_ and reported_ along with the values, so
// defaults registered before that are gone.
Settings& Settings::active() {
    static Settings s;
    return s;
}

// "hosts.sync" takes "hosts" first, then "sync", where no dot is left and the rest becomes empty.
// A key that itself contains a dot cannot be reached. The pointer leads into the tree and holds
// only until that tree is changed.
const Json* Settings::lookup(const Json& root, std::string_view name) const {
    const Json* cur = &root;
    while (!name.empty()) {
        const std::size_t dot = name.find('.');
        const std::string part(name.substr(0, dot));
        if (!cur->is_object()) return nullptr;
        auto it = cur->find(part);
        if (it == cur->end()) return nullptr;
        cur = &*it;
        name = dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
    }
    return cur;
}

// An explicit null in the file counts as absent, so has() is false for it and reads use the
// default.
const Json* Settings::find(std::string_view name) const {
    if (const Json* v = lookup(values_, name); v && !v->is_null()) return v;
    return nullptr;
}

bool Settings::has(std::string_view name) const { return find(name) != nullptr; }

// A registered default of the right type replaces the caller's fallback before the value is looked
// at: with default 60, a missing or wrongly typed value reads as 60 even if the caller passed 30.
template <typename T, typename Check>
T Settings::read(std::string_view name, T fallback, Check isType, const char* typeName) const {
    const Json* d = lookup(defaults_, name);
    if (d && isType(*d)) fallback = d->get<T>();
    const Json* v = find(name);
    if (!v) return fallback;
    // The check comes before get<T>(), which throws on a mismatched type.
    if (!isType(*v)) {
        // Read every frame by some callers: one line per name is enough.
        if (reported_.insert(std::string(name)).second)
            logError("Setting \"{}\" is not {}; using its default", name, typeName);
        return fallback;
    }
    return v->get<T>();
}

std::string Settings::text(std::string_view name, const std::string& fallback) const {
    return read<std::string>(name, fallback, [](const Json& j) { return j.is_string(); }, "text");
}

// 60 is accepted but 60.0 is not, as JSON reads it as a floating-point value; number() takes both.
long long Settings::integer(std::string_view name, long long fallback) const {
    return read<long long>(name, fallback, [](const Json& j) { return j.is_number_integer(); }, "a whole number");
}

double Settings::number(std::string_view name, double fallback) const {
    return read<double>(name, fallback, [](const Json& j) { return j.is_number(); }, "a number");
}

bool Settings::flag(std::string_view name, bool fallback) const {
    return read<bool>(name, fallback, [](const Json& j) { return j.is_boolean(); }, "true or false");
}

namespace {
// Missing levels appear as null through operator[] and become objects on the next pass. A plain
// value in the way is overwritten: putting "a.b" where "a" is 5 drops the 5.
void put(Json& root, std::string_view name, Json value) {
    Json* cur = &root;
    while (true) {
        const std::size_t dot = name.find('.');
        const std::string part(name.substr(0, dot));
        if (!cur->is_object()) *cur = Json::object();
        if (dot == std::string_view::npos) {
            (*cur)[part] = std::move(value);
            return;
        }
        cur = &(*cur)[part];
        name = name.substr(dot + 1);
    }
}
}  // namespace

void Settings::set(std::string_view name, Json value) { put(values_, name, std::move(value)); }

void Settings::setDefault(std::string_view name, Json value) { put(defaults_, name, std::move(value)); }

}  // namespace runtime
