/*
 * Turns clip JSON into AnimationClip objects and works out a curve's values at a given time. load
 * looks in a cache by resource path, then reads the file and passes its text to parse, which hands
 * the parsed root to clipFromValue. That one takes the property lookup as an argument, so the same
 * reading code can serve other sets of properties. Keys and events are sorted here, and
 * ClipCurve::sample relies on that order for its search.
 */
#include "runtime/anim/AnimationClip.h"

#include "runtime/anim/ClipJson.h"
#include "runtime/anim/ClipProperties.h"
#include "runtime/io/DataPaths.h"
#include "runtime/io/Files.h"
#include "runtime/json/JsonValue.h"
#include "runtime/log/Log.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace runtime {
namespace {

using json::JsonValue;

std::optional<float> number(const JsonValue* value) {
    if (!value || !value->is_number()) return std::nullopt;
    const double d = value->get<double>();
    if (!std::isfinite(d)) return std::nullopt;
    return static_cast<float>(d);
}

// A value of another type counts as absent and gives the fallback without a log line: "name": 5 is
// treated like no name at all.
std::string text(const JsonValue& object, const char* name, std::string fallback = {}) {
    const JsonValue* value = json::member(object, name);
    return value && value->is_string() ? value->get<std::string>() : fallback;
}

// A key's value: a number or an array of `components` numbers.
bool readValue(const JsonValue* value, int components, std::array<float, 4>& out) {
    if (!value) return false;
    if (value->is_number()) {
        if (components != 1) return false;
        out[0] = *number(value);
        return true;
    }
    if (value->is_boolean() && components == 1) {
        out[0] = value->get<bool>() ? 1.0f : 0.0f;
        return true;
    }
    // The count has to match exactly: a three-part property refuses [1, 1] as well as [1, 1, 1,
    // 1].
    if (!value->is_array() || static_cast<int>(value->size()) != components) return false;
    for (int i = 0; i < components; ++i) {
        const auto v = number(&(*value)[static_cast<std::size_t>(i)]);
        if (!v) return false;
        out[static_cast<std::size_t>(i)] = *v;
    }
    return true;
}

std::optional<ClipCurve> readCurve(const JsonValue& item, std::string_view what, std::size_t index,
                                   const CurveComponents& componentsOf) {
    if (!item.is_object()) {
        logError("clip {}: curve {} is not an object", what, index);
        return std::nullopt;
    }
    ClipCurve curve;
    curve.path = text(item, "path");
    curve.property = text(item, "property");
    curve.components = componentsOf(curve.property);
    if (curve.components == 0) {
        logError("clip {}: curve {} animates unknown property \"{}\"", what, index, curve.property);
        return std::nullopt;
    }
    const JsonValue* keys = json::member(item, "keys");
    // An empty list is refused too, so a curve that gets through has at least one key;
    // clipFromValue calls keys.back() on the strength of that.
    if (!keys || !keys->is_array() || keys->empty()) {
        logError("clip {}: curve {} (\"{}\") has no keys", what, index, curve.property);
        return std::nullopt;
    }
    for (const JsonValue& k : *keys) {
        Keyframe key;
        // -1 stands for a missing or non-numeric time, so the one test for t below 0 also catches
        // those.
        const float t = k.is_object() ? number(json::member(k, "t")).value_or(-1.0f) : -1.0f;
        if (t < 0.0f || !readValue(json::member(k, "v"), curve.components, key.value)) {
            logError("clip {}: curve {} (\"{}\") has a bad key {}", what, index, curve.property,
                     json::dumpValue(k));
            return std::nullopt;
        }
        key.time = t;
        const std::string ease = text(k, "ease", "Linear");
        if (ease == "Step") {
            key.step = true;
        } else if (auto e = easeFromName(ease)) {
            key.ease = *e;
        } else {
            logError("clip {}: curve {} (\"{}\") names unknown ease \"{}\"; Linear is used", what, index,
                     curve.property, ease);
        }
        curve.keys.push_back(key);
    }
    // Keys may stand in any order in the file. Equal times keep their file order, which makes a
    // jump possible: with keys at 0, 0.5, 0.5 and 1, times just under 0.5 approach the first of
    // the pair and 0.5 itself gives the second.
    std::stable_sort(curve.keys.begin(), curve.keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    return curve;
}

std::optional<AnimationEvent> readEvent(const JsonValue& item, std::string_view what, std::size_t index) {
    const float t = item.is_object() ? number(json::member(item, "t")).value_or(-1.0f) : -1.0f;
    const std::string function = item.is_object() ? text(item, "function") : std::string();
    if (t < 0.0f || function.empty()) {
        logError("clip {}: event {} needs a time and a function name", what, index);
        return std::nullopt;
    }
    AnimationEvent event;
    event.time = t;
    event.function = function;
    event.stringParameter = text(item, "string");
    event.floatParameter = number(json::member(item, "float")).value_or(0.0f);
    event.intParameter = static_cast<int>(number(json::member(item, "int")).value_or(0.0f));
    return event;
}

// Names match exactly and in lower case. clipWrapName goes the other way, so a new wrap mode needs
// an entry in both.
std::optional<ClipWrap> wrapFromName(std::string_view name) {
    if (name == "once") return ClipWrap::Once;
    if (name == "loop") return ClipWrap::Loop;
    if (name == "pingpong") return ClipWrap::PingPong;
    if (name == "clamp") return ClipWrap::ClampForever;
    return std::nullopt;
}

// Built on first use. The map owns a share of each clip, so a loaded clip stays in memory until
// clearCache even when nothing else holds it.
std::map<std::string, ClipPtr>& cache() {
    static std::map<std::string, ClipPtr> clips;
    return clips;
}

}  // namespace

std::array<float, 4> ClipCurve::sample(float time) const {
    if (keys.empty()) return {};
    // These two tests also guard the search below: past them time lies strictly between the first
    // and last key, so both next and next - 1 point at real keys.
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    if (a.step || b.time <= a.time) return a.value;
    // The share of the way from a to b, shaped by a's ease. From 0.8 at 0 s to 1 at 0.3 s with
    // Linear, 0.15 s gives f = 0.5 and the value 0.9.
    const float f = evaluateEase(a.ease, (time - a.time) / (b.time - a.time));
    std::array<float, 4> out{};
    // Eases that overshoot give an f above 1, which carries the value past b for a while.
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = a.value[i] + (b.value[i] - a.value[i]) * f;
    return out;
}

std::shared_ptr<AnimationClip> clipFromValue(const json::JsonValue& root, std::string_view what,
                                             const CurveComponents& componentsOf) {
    if (!root.is_object()) {
        logError("clip {}: not a clip (a JSON object is expected)", what);
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>();
    // The default name is the last part of what: "Anim/PopIn" gives "PopIn", and a string without
    // a slash is taken whole.
    const auto slash = what.rfind('/');
    clip->name = text(root, "name", std::string(slash == std::string_view::npos ? what : what.substr(slash + 1)));
    const std::string wrap = text(root, "wrap", "once");
    if (auto w = wrapFromName(wrap)) {
        clip->wrap = *w;
    } else {
        logError("clip {}: unknown wrap \"{}\"; once is used", what, wrap);
    }
    if (const JsonValue* curves = json::member(root, "curves"); curves && curves->is_array()) {
        for (std::size_t i = 0; i < curves->size(); ++i)
            if (auto curve = readCurve((*curves)[i], what, i, componentsOf)) clip->curves.push_back(std::move(*curve));
    }
    if (const JsonValue* events = json::member(root, "events"); events && events->is_array()) {
        for (std::size_t i = 0; i < events->size(); ++i)
            if (auto event = readEvent((*events)[i], what, i)) clip->events.push_back(std::move(*event));
    }
    // AnimationState fires events in list order, so an update that passes several needs them
    // sorted by time.
    std::stable_sort(clip->events.begin(), clip->events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    float last = 0.0f;
    for (const ClipCurve& curve : clip->curves) last = std::max(last, curve.keys.back().time);
    for (const AnimationEvent& event : clip->events) last = std::max(last, event.time);
    // A given length wins over the keys, whether longer or shorter: 0.5 with a last key at 0.3
    // holds for 0.2 s. With no length, curves or events the clip's length is 0.
    const auto length = number(json::member(root, "length"));
    if (length && *length >= 0.0f) {
        clip->length = *length;
    } else {
        if (json::member(root, "length")) logError("clip {}: bad length; the last key's time is used", what);
        clip->length = last;
    }
    return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::parse(std::string_view source, std::string_view what) {
    const auto root = json::parseValue(source, what);
    if (!root) return nullptr;
    return clipFromValue(*root, what, clipCurveComponents);
}

// The path as given is the cache key. Failures are not stored, so a later call for the same path
// tries the file again.
ClipPtr AnimationClip::load(const std::string& resourcePath) {
    auto& clips = cache();
    if (auto it = clips.find(resourcePath); it != clips.end()) return it->second;
    const auto file = files::safeJoin(DataPaths::current().dataFolder(), resourcePath + ".json");
    if (!file) return nullptr;  // safeJoin logged why
    const auto source = files::readText(*file);
    if (!source) {
        logError("clip {}: cannot read ({})", resourcePath, source.error());
        return nullptr;
    }
    std::shared_ptr<AnimationClip> clip = parse(*source, resourcePath);
    if (!clip) return nullptr;
    clips[resourcePath] = clip;
    return clip;
}

// Drops the cache's shares only: clips still held elsewhere live on, and the next load of their
// path makes a separate object.
void AnimationClip::clearCache() { cache().clear(); }

std::string_view clipWrapName(ClipWrap wrap) {
    switch (wrap) {
        case ClipWrap::Once:
            return "once";
        case ClipWrap::Loop:
            return "loop";
        case ClipWrap::PingPong:
            return "pingpong";
        case ClipWrap::ClampForever:
            return "clamp";
    }
    return "once";
}

}  // namespace runtime
