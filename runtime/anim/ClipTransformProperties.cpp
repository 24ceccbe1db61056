// Layout properties every object has: its rect transform and its activation.
#include "runtime/anim/ClipProperties.h"

namespace runtime::detail {

void addTransformClipProperties() {
    registerClipProperty("anchoredPosition", 2, nullptr);
    registerClipProperty("sizeDelta", 2, nullptr);
    registerClipProperty("localPosition", 3, nullptr);
    registerClipProperty("localScale", 3, nullptr);
    registerClipProperty("localRotation", 3, nullptr);
    registerClipProperty("active", 1, nullptr);
    registerClipProperty("color", 4, nullptr);
    registerClipProperty("alpha", 1, nullptr);
    registerClipProperty("fillAmount", 1, nullptr);
}

}  // namespace runtime::detail
