#pragma once
// Reading clips from a JSON value already parsed, for formats that hold clips inside them
// (skeleton data holds one clip per animation, over its own pose channels).
#include "runtime/anim/AnimationClip.h"
#include "runtime/json/JsonValue.h"

#include <functional>
#include <memory>
#include <string_view>

namespace runtime {

// Values per key for a curve's property name; 0 rejects the curve.
using CurveComponents = std::function<int(std::string_view property)>;

std::shared_ptr<AnimationClip> clipFromValue(const json::JsonValue& root, std::string_view what,
                                             const CurveComponents& componentsOf);

}  // namespace runtime
