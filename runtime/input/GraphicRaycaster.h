#pragma once
// Hit testing of the interface's graphics, in draw order.
//
// GraphicRaycaster is the switch on a canvas: graphics whose nearest canvas has an enabled
// GraphicRaycaster beside it can be hit, others cannot (a canvas lifted over the interface for
// show can thus let touches through). GraphicRaycast is the raycaster the event system asks:
// it walks the scene's draw list from the topmost graphic down and reports every graphic that
// is a raycast target, lies under the point, is inside the masks above it, and is not under a
// canvas group that stops raycasts.
#include "runtime/core/Component.h"
#include "runtime/input/Raycaster.h"

namespace runtime {

class Scene;

class GraphicRaycaster : public Cloneable<GraphicRaycaster> {
public:
    // Whether the graphics of the canvas on this object's nearest canvas object are hit tested.
    static bool enabledFor(const GameObject& canvasObject);
};

class GraphicRaycast : public Raycaster {
public:
    explicit GraphicRaycast(Scene& scene) : scene_(&scene) {}
    void raycast(Vec2 screenPosition, std::vector<RaycastResult>& out) override;

private:
    Scene* scene_;
};

}  // namespace runtime
