/*
 * Converts C++ values to JSON text and back by choosing a branch for each type at compile time.
 * writeValue and readValue are recursive counterparts: a record walks the tuple from its fields(),
 * containers walk their items, and the recursion ends at numbers, texts and booleans. toText
 * drives a JsonWriter, while fromText parses a document and hands its root to fromNode. Reading
 * carries a ReadLog along, so that a bad member is noted with its path and the rest is still read.
 * The macros at the end generate fields() from a list of member names.
 */
#pragma once
// Records as JSON text, members in declaration order, in the compact form the game stores:
//   struct SudokuTime {
//       int h = 0, m = 0, s = 0;
//       RUNTIME_RECORD(SudokuTime, h, m, s)
//   };
//   std::string text = runtime::json::toText(time);          // {"h":0,"m":1,"s":2}
//   std::optional<SudokuTime> back = runtime::json::fromText<SudokuTime>(text);
// A record lists its fields once, with the macro or by hand as a static fields() returning a
// tuple of runtime::json::field("name", &Type::member). Supported members: bool, integers,
// enums (as their numbers), float, double, std::string, records, std::optional, std::vector,
// std::set and std::map (string, integer or enum keys) of any of these.
// Reading: members missing from the text keep their defaults, unknown members are ignored, a
// member of the wrong kind keeps its default and is reported; text that is not JSON, or not of
// the record's shape at all, gives nothing. Problems are logged as errors naming the type.
#include <charconv>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "runtime/json/JsonNode.h"
#include "runtime/json/JsonWriter.h"

namespace runtime::json {

// name is only a view, so it must refer to text that outlives the field; the macros pass a string
// literal.
template <typename Class, typename Member>
struct Field {
    std::string_view name;
    Member Class::*member;
};

template <typename Class, typename Member>
constexpr Field<Class, Member> field(std::string_view name, Member Class::*member) {
    return {name, member};
}

// Asks only that T::fields() can be called. A struct that inherits from a record without a list of
// its own also passes, and then just the base's members are written and read.
template <typename T>
concept Record = requires { T::fields(); };

namespace detail {

// These match the exact container templates with any comparator or allocator; other types fall to
// the primary template and are false.
template <typename T> struct IsVector : std::false_type {};
template <typename T, typename A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <typename T> struct IsSet : std::false_type {};
template <typename T, typename C, typename A> struct IsSet<std::set<T, C, A>> : std::true_type {};
template <typename T> struct IsMap : std::false_type {};
template <typename K, typename V, typename C, typename A> struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <typename T> struct IsOptional : std::false_type {};
template <typename T> struct IsOptional<std::optional<T>> : std::true_type {};
// Depends on T, so that a static_assert on it fires only when its branch is instantiated. A plain
// false could be rejected even if the branch is never used.
template <typename T> inline constexpr bool kUnsupported = false;

// Where in the text a reader is, and what it could not read.
class ReadLog {
public:
    void problem(std::string_view expected, const JsonNode& found);
    bool atRoot() const { return path_.empty(); }
    bool rootFailed() const { return rootFailed_; }
    const std::string& problems() const { return problems_; }
    std::size_t enter(std::string_view member);
    std::size_t enter(std::size_t index);
    // mark must come from the matching enter. Cutting the path back to that length also drops the
    // separator that enter added.
    void leave(std::size_t mark) { path_.resize(mark); }

private:
    // Path of the value being read, such as "a.b[2]"; empty at the root.
    std::string path_;
    std::string problems_;
    // Set by a problem at an empty path; finishRead then refuses the whole value.
    bool rootFailed_ = false;
};

// Logs the outcome of a read of a value of the given type; false when it gave nothing.
bool finishRead(const ReadLog& log, const std::type_info& type);
std::optional<JsonDocument> parseFor(std::string_view text, const std::type_info& type);

template <typename K>
void writeKey(JsonWriter& w, const K& key) {
    if constexpr (std::is_convertible_v<const K&, std::string_view>) {
        w.key(key);
    } else if constexpr (std::is_enum_v<K> || std::is_integral_v<K>) {
        char buffer[24];
        const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(key));
        w.key(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
    } else {
        static_assert(kUnsupported<K>, "map keys are texts, integers or enums");
    }
}

template <typename K>
bool readKey(std::string_view text, K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        key = std::string(text);
        return true;
    } else {
        long long v = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        // The whole text must be a number: "12x" stops at the x and is refused, as is an empty
        // key.
        if (ec != std::errc{} || end != text.data() + text.size()) return false;
        using Base = std::conditional_t<std::is_enum_v<K>, std::underlying_type<K>, std::type_identity<K>>;
        using U = typename Base::type;
        if (v < static_cast<long long>(std::numeric_limits<U>::min()) ||
            static_cast<unsigned long long>(v) > static_cast<unsigned long long>(std::numeric_limits<U>::max()))
            return false;
        key = static_cast<K>(v);
        return true;
    }
}

}  // namespace detail

template <typename T>
void writeValue(JsonWriter& w, const T& v) {
    // bool counts as an integral type, so it must be tested before the integers or it would be
    // written as a number.
    if constexpr (std::is_same_v<T, bool>) {
        w.value(v);
    } else if constexpr (std::is_enum_v<T>) {
        writeValue(w, static_cast<std::underlying_type_t<T>>(v));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        w.value(static_cast<std::int64_t>(v));
    } else if constexpr (std::is_integral_v<T>) {
        w.value(static_cast<std::uint64_t>(v));
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        // float keeps its own overload: 0.1f is written as 0.1, whereas widening it to double
        // first would show the extra digits.
        w.value(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        w.value(std::string_view(v));
    } else if constexpr (Record<T>) {
        w.beginObject();
        // The comma fold runs from left to right, which puts the members in the text in the order
        // of fields().
        std::apply([&](const auto&... f) { ((w.key(f.name), writeValue(w, v.*(f.member))), ...); }, T::fields());
        w.endObject();
    } else if constexpr (detail::IsOptional<T>::value) {
        // The member is written even when empty; readValue turns the null back into an empty
        // optional.
        if (v) writeValue(w, *v);
        else w.nullValue();
    } else if constexpr (detail::IsVector<T>::value || detail::IsSet<T>::value) {
        w.beginArray();
        // Items of a std::vector<bool> are proxy objects. The cast makes a real bool of them, so
        // that T is deduced as a supported type.
        for (const auto& item : v) writeValue(w, static_cast<const typename T::value_type&>(item));
        w.endArray();
    } else if constexpr (detail::IsMap<T>::value) {
        w.beginObject();
        for (const auto& [key, item] : v) {
            detail::writeKey(w, key);
            writeValue(w, item);
        }
        w.endObject();
    } else {
        static_assert(detail::kUnsupported<T>, "type has no JSON form; give it a fields() list");
    }
}

// Reads node into v. Null leaves v as it was, as does a value of the wrong kind (reported in log).
template <typename T>
void readValue(const JsonNode& node, T& v, detail::ReadLog& log) {
    if (node.isNull()) {
        // Null empties an optional even if its default holds a value. Other types return with
        // their default and without a problem being noted.
        if constexpr (detail::IsOptional<T>::value) v.reset();
        return;
    }
    if constexpr (std::is_same_v<T, bool>) {
        if (!node.read(v)) log.problem("true or false", node);
    } else if constexpr (std::is_enum_v<T>) {
        // The number is checked against the enum's underlying type, not against its named values,
        // so a number without an enumerator is accepted.
        std::underlying_type_t<T> raw{};
        if constexpr (std::is_signed_v<std::underlying_type_t<T>>) {
            std::int64_t n = 0;
            if (!node.read(n) || n < std::numeric_limits<decltype(raw)>::min() || n > std::numeric_limits<decltype(raw)>::max())
                return log.problem("an integer in range", node);
            raw = static_cast<decltype(raw)>(n);
        } else {
            std::uint64_t n = 0;
            if (!node.read(n) || n > std::numeric_limits<decltype(raw)>::max()) return log.problem("an integer in range", node);
            raw = static_cast<decltype(raw)>(n);
        }
        v = static_cast<T>(raw);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        std::int64_t n = 0;
        // Checked in 64 bits before narrowing: 300 for an 8-bit member is reported and the member
        // keeps its value, instead of wrapping to 44.
        if (!node.read(n) || n < std::numeric_limits<T>::min() || n > std::numeric_limits<T>::max())
            return log.problem("an integer in range", node);
        v = static_cast<T>(n);
    } else if constexpr (std::is_integral_v<T>) {
        std::uint64_t n = 0;
        if (!node.read(n) || n > std::numeric_limits<T>::max()) return log.problem("an integer in range", node);
        v = static_cast<T>(n);
    } else if constexpr (std::is_same_v<T, float>) {
        double d = 0;
        // Checked first because converting a double beyond float's range is undefined.
        if (!node.read(d) || d > std::numeric_limits<float>::max() || d < -std::numeric_limits<float>::max())
            return log.problem("a number in range", node);
        v = static_cast<float>(d);
    } else if constexpr (std::is_same_v<T, double>) {
        if (!node.read(v)) log.problem("a number", node);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!node.read(v)) log.problem("a text", node);
    } else if constexpr (Record<T>) {
        if (!node.isObject()) return log.problem("an object", node);
        std::apply(
            [&](const auto&... f) {
                (
                    [&] {
                        // A missing member is skipped silently and keeps its value, so records can
                        // gain members and still read older text.
                        if (auto member = node.member(f.name)) {
                            const std::size_t mark = log.enter(f.name);
                            readValue(*member, v.*(f.member), log);
                            log.leave(mark);
                        }
                    }(),
                    ...);
            },
            T::fields());
    } else if constexpr (detail::IsOptional<T>::value) {
        // The inner read needs an object to fill. An optional that already holds a record keeps
        // it, so members missing from the text retain that record's values.
        if (!v) v.emplace();
        readValue(node, *v, log);
    } else if constexpr (detail::IsVector<T>::value || detail::IsSet<T>::value) {
        if (!node.isArray()) return log.problem("an array", node);
        // Collected apart and moved in at the end, so the text's items replace the default ones
        // instead of being added to them.
        T items;
        for (std::size_t i = 0; i < node.size(); ++i) {
            // A null or unreadable item stays value-initialised and is still added, so later
            // vector items keep their index. In a set, equal items merge into one.
            typename T::value_type item{};
            const std::size_t mark = log.enter(i);
            readValue(node.at(i), item, log);
            log.leave(mark);
            if constexpr (detail::IsVector<T>::value) items.push_back(std::move(item));
            else items.insert(std::move(item));
        }
        v = std::move(items);
    } else if constexpr (detail::IsMap<T>::value) {
        if (!node.isObject()) return log.problem("an object", node);
        T items;
        for (std::size_t i = 0; i < node.size(); ++i) {
            typename T::key_type key{};
            const std::size_t mark = log.enter(node.keyAt(i));
            // An entry whose key cannot be read is reported and left out; the other entries are
            // still read.
            if (!detail::readKey(node.keyAt(i), key)) {
                log.problem("a key of the map's kind", node.valueAt(i));
            } else {
                typename T::mapped_type item{};
                readValue(node.valueAt(i), item, log);
                // Different texts can give the same key, as "1" and "01" do for an integer; the
                // later entry wins.
                items.insert_or_assign(std::move(key), std::move(item));
            }
            log.leave(mark);
        }
        v = std::move(items);
    } else {
        static_assert(detail::kUnsupported<T>, "type has no JSON form; give it a fields() list");
    }
}

// The fields() list, not the text, decides what is written: each call starts with a fresh writer
// and gives one complete value.
template <typename T>
std::string toText(const T& value) {
    JsonWriter w;
    writeValue(w, value);
    return w.take();
}

// Reads a value of T from an already parsed node (a member of a configuration, say).
template <typename T>
std::optional<T> fromNode(const JsonNode& node) {
    detail::ReadLog log;
    T value{};
    // readValue accepts null silently, so without this test a null text would pass as a value full
    // of defaults. Here the path is still empty, which makes the read fail.
    if (node.isNull()) log.problem("a value", node);
    else readValue(node, value, log);
    if (!detail::finishRead(log, typeid(T))) return std::nullopt;
    return value;
}

template <typename T>
std::optional<T> fromText(std::string_view text) {
    // The document must stay alive during fromNode, whose nodes point into it. The result holds
    // copies and does not depend on it.
    const auto document = detail::parseFor(text, typeid(T));
    if (!document) return std::nullopt;
    return fromNode<T>(document->root());
}

}  // namespace runtime::json

// RUNTIME_RECORD(Type, member, member, ...) inside a struct: its JSON members, in this order.
// RUNTIME_RECORD_EXTENDS(Type, Base, member, ...): the base's members first, then these.
#define RUNTIME_RECORD(Type, ...)                                                                \
    static constexpr auto fields() {                                                             \
        using RuntimeRecordSelf_ [[maybe_unused]] = Type;                                                       \
        return std::make_tuple(RUNTIME_JSON_FOR_EACH_(RUNTIME_JSON_FIELD_, __VA_ARGS__));        \
    }
// Base needs a fields() of its own. Its member pointers also work on an object of the derived
// Type, so readers and writers need no special case.
#define RUNTIME_RECORD_EXTENDS(Type, Base, ...)                                                  \
    static constexpr auto fields() {                                                             \
        using RuntimeRecordSelf_ [[maybe_unused]] = Type;                                                       \
        return std::tuple_cat(Base::fields(),                                                    \
                              std::make_tuple(RUNTIME_JSON_FOR_EACH_(RUNTIME_JSON_FIELD_, __VA_ARGS__))); \
    }

// The JSON name is the member's spelling in C++, so renaming a member changes the stored format:
// old text then no longer fills it.
#define RUNTIME_JSON_FIELD_(member) ::runtime::json::field(#member, &RuntimeRecordSelf_::member)
#define RUNTIME_JSON_PARENS_ ()
// Four levels of four nested calls make 4 * 4 * 4 * 4 = 256 passes through RUNTIME_JSON_EXPAND1_.
// Each rescan can unfold a further member, which bounds the length of a list.
#define RUNTIME_JSON_EXPAND_(...) RUNTIME_JSON_EXPAND4_(RUNTIME_JSON_EXPAND4_(RUNTIME_JSON_EXPAND4_(RUNTIME_JSON_EXPAND4_(__VA_ARGS__))))
#define RUNTIME_JSON_EXPAND4_(...) RUNTIME_JSON_EXPAND3_(RUNTIME_JSON_EXPAND3_(RUNTIME_JSON_EXPAND3_(RUNTIME_JSON_EXPAND3_(__VA_ARGS__))))
#define RUNTIME_JSON_EXPAND3_(...) RUNTIME_JSON_EXPAND2_(RUNTIME_JSON_EXPAND2_(RUNTIME_JSON_EXPAND2_(RUNTIME_JSON_EXPAND2_(__VA_ARGS__))))
#define RUNTIME_JSON_EXPAND2_(...) RUNTIME_JSON_EXPAND1_(RUNTIME_JSON_EXPAND1_(RUNTIME_JSON_EXPAND1_(RUNTIME_JSON_EXPAND1_(__VA_ARGS__))))
#define RUNTIME_JSON_EXPAND1_(...) __VA_ARGS__
// __VA_OPT__ makes an empty list expand to nothing.
#define RUNTIME_JSON_FOR_EACH_(macro, ...) __VA_OPT__(RUNTIME_JSON_EXPAND_(RUNTIME_JSON_FOR_EACH_STEP_(macro, __VA_ARGS__)))
// A macro cannot expand inside itself. Here AGAIN_ is not yet followed by a parenthesis when first
// scanned, so it stays as it is; the next rescan sees AGAIN_ () and turns it into a new STEP_ for
// the remaining members. For h, m, s that takes three steps, and the last adds no comma.
#define RUNTIME_JSON_FOR_EACH_STEP_(macro, first, ...) \
    macro(first) __VA_OPT__(, RUNTIME_JSON_FOR_EACH_AGAIN_ RUNTIME_JSON_PARENS_(macro, __VA_ARGS__))
#define RUNTIME_JSON_FOR_EACH_AGAIN_() RUNTIME_JSON_FOR_EACH_STEP_
