#pragma once
// RectMask2D: graphics at and below its object are drawn only inside its rectangle (and hit
// testing ignores what lies outside it). Nested masks clip to their intersection.
#include "runtime/core/Component.h"
#include "runtime/core/Vector.h"

namespace runtime {

class RectMask2D : public Cloneable<RectMask2D> {
public:
    DrawRole drawRole() const override { return DrawRole::RectMask; }
    // The rectangle in world space (screen pixels, origin lower-left).
    Rect worldClipRect() const;
};

}  // namespace runtime
