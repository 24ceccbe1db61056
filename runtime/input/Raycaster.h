#pragma once
// A source of hits under a screen point. The event system asks every enabled raycaster and
// orders the union topmost first. The graphic raycaster on a canvas is the one the interface
// uses; anything else that should take touches can add its own.
#include "runtime/input/PointerEventData.h"

#include <vector>

namespace runtime {

class Raycaster {
public:
    virtual ~Raycaster() = default;
    // Appends the hits at screenPosition, any order; the event system sorts them.
    virtual void raycast(Vec2 screenPosition, std::vector<RaycastResult>& out) = 0;
};

// Topmost first: a later-drawn canvas (higher sort order) before an earlier one, and within
// the same order the graphic drawn last.
bool raycastComesFirst(const RaycastResult& a, const RaycastResult& b);

}  // namespace runtime
