/*
 * Turns skeleton JSON into a setup pose and named clips, and writes sampled clips onto a pose. The
 * resource path is looked up in the cache first; on a miss the file is read, parsed and stored.
 * Parsing and playback share one name lookup, so the component count a curve is parsed with agrees
 * with the channel it later drives. Bad parts are dropped singly where possible: a bad setup falls
 * back to neutral and a bad animation is skipped, while text without an animations object fails as
 * a whole.
 */
#include "runtime/anim/SkeletonData.h"

#include "runtime/anim/ClipJson.h"
#include "runtime/io/DataPaths.h"
#include "runtime/io/Files.h"
#include "runtime/log/Log.h"

#include <cmath>

namespace runtime {
namespace {

enum class Channel { Offset, Scale, Rotation, Color, None };

// The channel a curve name refers to and which of its values (-1 for all).
Channel channelOf(std::string_view name, int& part) {
    part = -1;
    const auto dot = name.find('.');
    // Without a dot, find gives npos and substr then takes the whole name, so "scale" and
    // "scale.x" both yield the base "scale".
    std::string_view base = name.substr(0, dot);
    Channel channel = Channel::None;
    int count = 0;
    if (base == "offset") channel = Channel::Offset, count = 2;
    else if (base == "scale") channel = Channel::Scale, count = 2;
    else if (base == "rotation") channel = Channel::Rotation, count = 1;
    else if (base == "color") channel = Channel::Color, count = 4;
    if (channel == Channel::None || dot == std::string_view::npos) return channel;
    const std::string_view suffix = name.substr(dot + 1);
    static constexpr std::string_view kParts[] = {"x", "y", "z", "w"};
    static constexpr std::string_view kColorParts[] = {"r", "g", "b", "a"};
    // Only suffixes within the channel's own width match: "offset.y" gives part 1, "offset.z"
    // gives None. Colour takes both spellings, so "color.g" and "color.y" are both part 1.
    for (int i = 0; i < count; ++i) {
        if (suffix == kParts[i] || (channel == Channel::Color && suffix == kColorParts[i])) {
            part = i;
            return channel;
        }
    }
    // An unknown suffix rejects the name outright; falling back to the bare channel would drive
    // all its values by mistake.
    return Channel::None;
}

// Tells the clip parser how many numbers each key of a curve holds: "scale" gives 2, "scale.y" 1,
// "color" 4, and a name that is no channel 0.
int channelComponents(std::string_view name) {
    int part = -1;
    switch (channelOf(name, part)) {
        case Channel::Offset:
        case Channel::Scale:
            return part >= 0 ? 1 : 2;
        case Channel::Rotation:
            return 1;
        case Channel::Color:
            return part >= 0 ? 1 : 4;
        case Channel::None:
            return 0;
    }
    return 0;
}

// Fills `out` with exactly `count` finite numbers or returns false. A failure partway leaves the
// earlier slots already overwritten, so callers need a scratch target.
bool readFloats(const json::JsonValue* value, float* out, std::size_t count) {
    if (!value) return true;  // missing: keep the default
    // A single value may be written bare or as a one-element array: 90 and [90] both work for
    // rotation.
    if (count == 1 && value->is_number()) {
        out[0] = value->get<float>();
        return std::isfinite(out[0]);
    }
    if (!value->is_array() || value->size() != count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!(*value)[i].is_number()) return false;
        out[i] = (*value)[i].get<float>();
        if (!std::isfinite(out[i])) return false;
    }
    return true;
}

// Built on first use and filled only by load, which never removes an entry, so loaded data stays
// shared until the process ends.
std::map<std::string, SkeletonDataPtr>& cache() {
    static std::map<std::string, SkeletonDataPtr> data;
    return data;
}

}  // namespace

std::shared_ptr<SkeletonData> SkeletonData::parse(std::string_view text, std::string_view what) {
    const auto root = json::parseValue(text, what);
    if (!root) return nullptr;
    const json::JsonValue* animations = json::member(*root, "animations");
    if (!root->is_object() || !animations || !animations->is_object()) {
        logError("skeleton {}: not skeleton data (an object with \"animations\" is expected)", what);
        return nullptr;
    }
    auto data = std::make_shared<SkeletonData>();
    // The data is named after the last path segment: "Anim/Skeletons/Plant01" becomes "Plant01".
    const auto slash = what.rfind('/');
    data->name = std::string(slash == std::string_view::npos ? what : what.substr(slash + 1));
    if (const json::JsonValue* setup = json::member(*root, "setup")) {
        // Read into a local pose and copied over only when all four channels are good, so a bad
        // setup never leaves a mix of file and default values.
        SkeletonPose pose;
        const bool ok = setup->is_object() && readFloats(json::member(*setup, "offset"), pose.offset.data(), 2) &&
                        readFloats(json::member(*setup, "scale"), pose.scale.data(), 2) &&
                        readFloats(json::member(*setup, "rotation"), &pose.rotation, 1) &&
                        readFloats(json::member(*setup, "color"), pose.color.data(), 4);
        if (ok) {
            data->setup = pose;
        } else {
            logError("skeleton {}: bad setup pose; the neutral pose is used", what);
        }
    }
    for (const auto& [name, value] : animations->items()) {
        const std::string label = std::string(what) + "/" + name;
        // Passing channelComponents makes the clip parser measure curve names as pose channels
        // instead of object properties.
        auto clip = clipFromValue(value, label, channelComponents);
        if (!clip) continue;
        clip->name = name;
        data->animations[name] = std::move(clip);
    }
    return data;
}

// Only successes are cached. A path that failed is tried again on the next call, so a file that
// appears later can still load.
SkeletonDataPtr SkeletonData::load(const std::string& resourcePath) {
    auto& data = cache();
    if (auto it = data.find(resourcePath); it != data.end()) return it->second;
    const auto file = files::safeJoin(DataPaths::current().dataFolder(), resourcePath + ".json");
    if (!file) return nullptr;
    const auto source = files::readText(*file);
    if (!source) {
        logError("skeleton {}: cannot read ({})", resourcePath, source.error());
        return nullptr;
    }
    auto parsed = parse(*source, resourcePath);
    if (!parsed) return nullptr;
    data[resourcePath] = parsed;
    return parsed;
}

// The map's transparent comparison lets a string_view be looked up without building a string. The
// pointer belongs to this data and is good only while the data keeps the clip.
const AnimationClip* SkeletonData::findAnimation(std::string_view name) const {
    const auto it = animations.find(name);
    return it == animations.end() ? nullptr : it->second.get();
}

// Each value is worked out from `setup`, never from what `pose` already holds, so applying every
// frame does not pile up. When two curves drive the same value, the later one in the list wins.
void SkeletonData::applyAnimation(const AnimationClip& animation, float time, const SkeletonPose& setup,
                                  SkeletonPose& pose) {
    for (const ClipCurve& curve : animation.curves) {
        int part = -1;
        const Channel channel = channelOf(curve.property, part);
        const std::array<float, 4> v = curve.sample(time);
        const auto put = [&](float* target, const float* base, std::size_t count, auto combine) {
            // A one-part curve has its only number in v[0], whichever part it drives. For
            // "scale.y" sampled at 0.5 over a setup of 2, target[1] becomes 1 and target[0] is
            // left alone.
            if (part >= 0) {
                target[part] = combine(base[part], v[0]);
                return;
            }
            for (std::size_t i = 0; i < count; ++i) target[i] = combine(base[i], v[i]);
        };
        const auto add = [](float a, float b) { return a + b; };
        const auto mul = [](float a, float b) { return a * b; };
        switch (channel) {
            case Channel::Offset:
                put(pose.offset.data(), setup.offset.data(), 2, add);
                break;
            case Channel::Scale:
                put(pose.scale.data(), setup.scale.data(), 2, mul);
                break;
            case Channel::Rotation:
                pose.rotation = setup.rotation + v[0];
                break;
            case Channel::Color:
                put(pose.color.data(), setup.color.data(), 4, mul);
                break;
            case Channel::None:
                break;
        }
    }
}

}  // namespace runtime
