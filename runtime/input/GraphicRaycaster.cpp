/*
 * Turns a screen point into the list of graphics under it. The point is converted to world space,
 * a draw list is built on each call, and its items are tested from last to first. An item that
 * passes the tests, ending with enabledFor on its canvas, is appended to the caller's vector,
 * whose earlier contents stay.
 */
#include "runtime/input/GraphicRaycaster.h"

#include "runtime/core/GameObject.h"
#include "runtime/input/EventSystem.h"
#include "runtime/ui/graphics/Canvas.h"
#include "runtime/ui/graphics/DrawList.h"
#include "runtime/ui/graphics/Graphic.h"

namespace runtime {

bool GraphicRaycaster::enabledFor(const GameObject& canvasObject) {
    for (GraphicRaycaster* r : canvasObject.getComponents<GraphicRaycaster>())
        if (r->isActiveAndEnabled()) return true;
    return false;
}

void GraphicRaycast::raycast(Vec2 screenPosition, std::vector<RaycastResult>& out) {
    const EventSystem* events = EventSystem::current();
    const Vec2 world = events ? events->toWorld(screenPosition) : screenPosition;
    std::vector<DrawItem> items;
    DrawList::build(*scene_, items);
    // Counts an unsigned index down: three items are visited as 2, 1, 0, and an empty list never
    // enters the body.
    for (std::size_t i = items.size(); i-- > 0;) {
        const DrawItem& item = items[i];
        Graphic* g = item.graphic;
        if (!g || !g->raycastTarget() || !item.blocksRaycasts) continue;
        // The cheap geometric tests first; the canvas lookup walks the tree.
        if (item.clip && !item.clip->contains(world)) continue;
        if (!g->containsWorldPoint(world)) continue;
        Canvas* own = g->canvas();
        if (!own || !GraphicRaycaster::enabledFor(*own->gameObject())) continue;
        RaycastResult r;
        r.gameObject = Handle<GameObject>(g->gameObject());
        r.graphic = Handle<Graphic>(g);
        r.sortOrder = item.sortingOrder;
        r.drawIndex = static_cast<int>(i);
        out.push_back(r);
    }
}

}  // namespace runtime
