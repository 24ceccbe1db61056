/*
 * Fetches typed values from the JSON object of one component. The getters go through find(), which
 * records the key in read_, then check the value's shape and either write the target or call
 * error(), which logs and counts. A malformed value is thus still recorded, and reportUnread()
 * names only keys nobody asked for, so it belongs after all reading. The JSON is held by reference
 * and must outlive the reader.
 */
#include "runtime/template/PropertyReader.h"

#include "runtime/log/Log.h"

#include <cmath>
#include <limits>

namespace runtime {

namespace {
// A JSON number that a float or an int holds; larger ones are refused like other wrong values
// (the conversion would be undefined).
bool floatOf(const nlohmann::ordered_json& v, float& out) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    // The negated comparison also refuses NaN, for which every comparison is false. 1e39 is
    // refused, as a float ends near 3.4e38.
    if (!(std::fabs(d) <= std::numeric_limits<float>::max())) return false;
    out = static_cast<float>(d);
    return true;
}

bool intOf(const nlohmann::ordered_json& v, int& out) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    // Whole values written as fractions pass: 3.0 becomes 3, while 3.5 is refused. The range is
    // tested before the casts below, so 2147483648 never reaches them.
    if (std::floor(d) != d || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max()) return false;
    out = v.is_number_integer() ? static_cast<int>(v.get<long long>()) : static_cast<int>(d);
    return true;
}
}  // namespace

PropertyReader::PropertyReader(const nlohmann::ordered_json& properties, std::string where, Resolver resolve)
    : properties_(properties), where_(std::move(where)), resolve_(std::move(resolve)) {}

// Only looks: unlike find() it does not mark the key as read, so a key that is merely tested still
// counts as unread.
bool PropertyReader::has(std::string_view key) const {
    return properties_.is_object() && properties_.contains(key);
}

const nlohmann::ordered_json* PropertyReader::find(std::string_view key) {
    // Properties that are not an object act as if each key were absent.
    if (!properties_.is_object()) return nullptr;
    auto it = properties_.find(key);
    if (it == properties_.end()) return nullptr;
    read_.emplace(key);
    return &*it;
}

void PropertyReader::error(std::string_view key, std::string_view what) {
    ++errors_;
    logError("template {}: property '{}' {}", where_, key, what);
}

void PropertyReader::read(std::string_view key, float& out) {
    if (auto* v = find(key)) {
        if (!floatOf(*v, out)) error(key, "must be a number");
    }
}

void PropertyReader::read(std::string_view key, int& out) {
    if (auto* v = find(key)) {
        if (!intOf(*v, out)) error(key, "must be a whole number");
    }
}

void PropertyReader::read(std::string_view key, bool& out) {
    if (auto* v = find(key)) {
        if (v->is_boolean()) out = v->get<bool>();
        else error(key, "must be true or false");
    }
}

void PropertyReader::read(std::string_view key, std::string& out) {
    if (auto* v = find(key)) {
        if (v->is_string()) out = v->get<std::string>();
        else error(key, "must be a text");
    }
}

namespace {
// May have filled the first elements of out when a later one fails, so callers pass a scratch
// array and copy it only on success.
template <std::size_t N>
bool numbers(const nlohmann::ordered_json& v, float (&out)[N]) {
    if (!v.is_array() || v.size() != N) return false;
    for (std::size_t i = 0; i < N; ++i) {
        if (!floatOf(v[i], out[i])) return false;
    }
    return true;
}
}  // namespace

void PropertyReader::read(std::string_view key, Vec2& out) {
    if (auto* v = find(key)) {
        float f[2];
        if (numbers(*v, f)) out = {f[0], f[1]};
        else error(key, "must be an array of 2 numbers");
    }
}

void PropertyReader::read(std::string_view key, Vec3& out) {
    if (auto* v = find(key)) {
        float f[3];
        if (numbers(*v, f)) out = {f[0], f[1], f[2]};
        else error(key, "must be an array of 3 numbers");
    }
}

void PropertyReader::read(std::string_view key, std::vector<std::string>& out) {
    if (auto* v = find(key)) {
        // The whole array is checked before out is cleared, so ["a", 1] leaves the old list
        // intact.
        bool ok = v->is_array();
        if (ok)
            for (const auto& e : *v) ok = ok && e.is_string();
        if (!ok) {
            error(key, "must be an array of texts");
            return;
        }
        out.clear();
        for (const auto& e : *v) out.push_back(e.get<std::string>());
    }
}

void PropertyReader::readColor(std::string_view key, Color& out) {
    auto* v = find(key);
    if (!v) return;
    if (v->is_string()) {
        if (auto c = parseHtmlColor(v->get_ref<const std::string&>())) out = *c;
        else error(key, "is not a colour like \"#RRGGBB\", \"#RRGGBBAA\" or a colour name");
        return;
    }
    if (v->is_array() && (v->size() == 3 || v->size() == 4)) {
        // Alpha starts at 1, so [1, 0, 0] is opaque red. Filling a scratch array keeps out
        // unchanged when a later element is bad.
        float ch[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < v->size(); ++i) {
            if (!floatOf((*v)[i], ch[i])) {
                error(key, "must hold numbers from 0 to 1");
                return;
            }
        }
        out = {ch[0], ch[1], ch[2], ch[3]};
        return;
    }
    error(key, "is not a colour like \"#RRGGBB\" or [r, g, b, a]");
}

void PropertyReader::readEnum(std::string_view key, std::initializer_list<std::string_view> names, int& out) {
    auto* v = find(key);
    if (!v) return;
    // The comparison is exact, including case: with "Wrap" and "Overflow", "Overflow" gives 1 and
    // "overflow" gets the error. Values that are not strings, even a valid index, end there too.
    if (v->is_string()) {
        int i = 0;
        for (std::string_view n : names) {
            if (n == v->get_ref<const std::string&>()) {
                out = i;
                return;
            }
            ++i;
        }
    }
    std::string list;
    for (std::string_view n : names) list += (list.empty() ? "" : ", ") + std::string(n);
    error(key, "must be one of: " + list);
}

GameObject* PropertyReader::readObject(std::string_view key) {
    auto* v = find(key);
    // An explicit null means "no object" and is not an error.
    if (!v || v->is_null()) return nullptr;
    if (!v->is_string()) {
        error(key, "must be an object path");
        return nullptr;
    }
    // Without a resolver each path counts as unresolved and is logged.
    GameObject* target = resolve_ ? resolve_(v->get_ref<const std::string&>()) : nullptr;
    if (!target) error(key, "names no object: \"" + v->get<std::string>() + "\"");
    return target;
}

const nlohmann::ordered_json* PropertyReader::raw(std::string_view key) { return find(key); }

// The result is not added to errors_, so a caller that wants both counts must combine them.
int PropertyReader::reportUnread() const {
    int unread = 0;
    if (!properties_.is_object()) return 0;
    for (auto it = properties_.begin(); it != properties_.end(); ++it) {
        if (read_.count(it.key())) continue;
        ++unread;
        logError("template {}: unknown property '{}'", where_, it.key());
    }
    return unread;
}

}  // namespace runtime
