#pragma once
// Keyframe clips: named, timed curves over properties of an object and its children, with
// timed events. Clips are data files, "Anim/PopIn" being resources/Anim/PopIn.json:
//
//   {
//     "name": "PopIn",                  (optional; defaults to the file name)
//     "length": 0.5,                    (seconds; optional, defaults to the last key or event)
//     "wrap": "once",                   (once | loop | pingpong | clamp)
//     "curves": [
//       { "path": "",                   (child path from the animated object, "" = itself)
//         "property": "localScale",     (see ClipProperties.h; "localScale.x" animates one part)
//         "keys": [ { "t": 0,   "v": [0.8, 0.8, 1], "ease": "OutBack" },
//                   { "t": 0.3, "v": [1, 1, 1] } ] },
//       { "path": "Icon", "property": "active", "keys": [ { "t": 0, "v": 0 }, { "t": 0.2, "v": 1 } ] }
//     ],
//     "events": [ { "t": 0.25, "function": "PlayGiftFall", "string": "", "float": 0, "int": 0 } ]
//   }
//
// A key's "ease" shapes the way from it to the next key (Linear when absent, "Step" holds the
// key's value until the next key). A single number stands for a one-value "v". Bad curves and
// events are logged and left out; a file that is not a clip gives no clip.
#include "runtime/tween/Ease.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

enum class ClipWrap { Once, Loop, PingPong, ClampForever };

struct Keyframe {
    float time = 0.0f;
    std::array<float, 4> value{};
    Ease ease = Ease::Linear;
    bool step = false;
};

struct ClipCurve {
    std::string path;
    std::string property;  // as written, "localScale" or "localScale.x"
    int components = 1;    // values per key
    std::vector<Keyframe> keys;  // sorted by time

    // The curve's values at `time`; before the first key the first, after the last the last.
    std::array<float, 4> sample(float time) const;
};

struct AnimationEvent {
    float time = 0.0f;
    std::string function;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
};

class AnimationClip {
public:
    AnimationClip() = default;

    // From clip text; nullptr (and an error naming `what`) when it is not a clip. Without a
    // "name" the clip is named after the last part of `what`.
    static std::shared_ptr<AnimationClip> parse(std::string_view text, std::string_view what);
    // From the data folder by resource path ("Anim/PopIn"), cached per path; nullptr
    // (logged) when missing or bad.
    static std::shared_ptr<const AnimationClip> load(const std::string& resourcePath);
    static void clearCache();

    std::string name;
    float length = 0.0f;
    ClipWrap wrap = ClipWrap::Once;
    std::vector<ClipCurve> curves;
    std::vector<AnimationEvent> events;  // sorted by time
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

std::string_view clipWrapName(ClipWrap wrap);

}  // namespace runtime
