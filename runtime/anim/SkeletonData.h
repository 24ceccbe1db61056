#pragma once
// Data of the skeletal-animation stand-in: a setup pose and named animations over four pose
// channels of one drawn picture. Files live in the data folder, "Anim/Skeletons/Plant01"
// being resources/Anim/Skeletons/Plant01.json:
//
//   {
//     "setup": { "offset": [0, 0], "scale": [1, 1], "rotation": 0, "color": [1, 1, 1, 1] },
//     "animations": {
//       "dianji": { "length": 0.6,
//                   "curves": [ { "property": "scale", "keys": [ { "t": 0, "v": [1, 1] },
//                                 { "t": 0.3, "v": [1.2, 0.9], "ease": "OutQuad" },
//                                 { "t": 0.6, "v": [1, 1] } ] } ],
//                   "events": [ { "t": 0.3, "function": "hit" } ] },
//       "bide": { ... }
//     }
//   }
//
// Each animation is a clip (AnimationClip.h) whose curves name pose channels instead of
// properties: offset (2, added to the setup offset), scale (2, times the setup scale),
// rotation (1, degrees added) and color (4, times the setup colour); ".x"-style parts work
// as for clips. Event "function" names are the event names the state reports.
#include "runtime/anim/AnimationClip.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace runtime {

struct SkeletonPose {
    std::array<float, 2> offset{0.0f, 0.0f};
    std::array<float, 2> scale{1.0f, 1.0f};
    float rotation = 0.0f;
    std::array<float, 4> color{1.0f, 1.0f, 1.0f, 1.0f};

    bool operator==(const SkeletonPose&) const = default;
};

class SkeletonData {
public:
    // nullptr (and an error naming `what`) when the text is not skeleton data.
    static std::shared_ptr<SkeletonData> parse(std::string_view text, std::string_view what);
    // By resource path from the data folder, cached; nullptr (logged) when missing or bad.
    static std::shared_ptr<const SkeletonData> load(const std::string& resourcePath);

    // nullptr when there is no such animation.
    const AnimationClip* findAnimation(std::string_view name) const;

    // Puts `animation` at `time` onto `pose` (only the channels it keys).
    static void applyAnimation(const AnimationClip& animation, float time, const SkeletonPose& setup,
                               SkeletonPose& pose);

    std::string name;
    SkeletonPose setup;
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> animations;
};

using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

}  // namespace runtime
