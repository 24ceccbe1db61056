/*
 * Walks the object tree once, parents before children, and turns it into a flat list of graphics
 * in drawing order. On the way down a context carries the current layer, the combined group effect
 * and the clip rectangle, and graphics are filed into their layer with those values. The layers
 * are then sorted and joined end to end.
 */
#include "runtime/ui/graphics/DrawList.h"

#include <algorithm>

#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/graphics/Canvas.h"
#include "runtime/ui/graphics/CanvasGroup.h"
#include "runtime/ui/graphics/Graphic.h"
#include "runtime/ui/graphics/RectMask2D.h"

namespace runtime {

namespace {

struct Layer {
    Canvas* canvas;
    int sortingOrder;
    std::vector<DrawItem> items;
};

// Passed by value, so what an object adds reaches its own subtree and never its siblings. The
// layer is an index, not a pointer, because the layer vector may reallocate as it grows.
struct Context {
    int layer = -1;
    CanvasGroup::Effect group;
    std::optional<Rect> clip;
};

// Rectangles that don't overlap give a zero-sized result, which still counts as a clip; an empty
// optional means no mask at all.
Rect intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void visit(GameObject& object, Context ctx, std::vector<Layer>& layers) {
    if (!object.activeInHierarchy()) return;
    bool hasCanvas = false;
    for (std::size_t i = 0; i < object.componentCount() && !hasCanvas; ++i) {
        const Component* c = object.component(i);
        hasCanvas = c && c->drawRole() == Component::DrawRole::Canvas;
    }
    if (Canvas* canvas = hasCanvas ? object.getComponent<Canvas>() : nullptr) {
        if (!canvas->enabled()) return;  // a switched-off canvas hides what it holds
        if (canvas->startsLayer()) {
            // Laid out before going further, since the mask rectangles read below depend on the
            // canvas's placement.
            if (canvas->isRootCanvas()) canvas->updateRootLayout();
            layers.push_back({canvas, canvas->sortingOrder(), {}});
            ctx.layer = static_cast<int>(layers.size()) - 1;
        }
    }
    // Groups and masks are gathered in a pass of their own, so they affect a graphic on the same
    // object even when it comes before them in the component list.
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        Component* c = object.component(i);
        if (!c || !c->enabled()) continue;
        const Component::DrawRole role = c->drawRole();
        if (role == Component::DrawRole::CanvasGroup) {
            ctx.group = static_cast<CanvasGroup*>(c)->combine(ctx.group);
        } else if (role == Component::DrawRole::RectMask) {
            Rect r = static_cast<RectMask2D*>(c)->worldClipRect();
            ctx.clip = ctx.clip ? intersect(*ctx.clip, r) : r;
        }
    }
    if (ctx.layer >= 0) {
        for (std::size_t i = 0; i < object.componentCount(); ++i) {
            Component* c = object.component(i);
            if (!c || c->drawRole() != Component::DrawRole::Graphic) continue;
            auto* graphic = static_cast<Graphic*>(c);
            if (!graphic->isActiveAndEnabled()) continue;
            Layer& layer = layers[static_cast<std::size_t>(ctx.layer)];
            layer.items.push_back({graphic, layer.canvas, layer.sortingOrder, ctx.group.alpha,
                                   ctx.group.interactable, ctx.group.blocksRaycasts, ctx.clip});
        }
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) visit(*object.child(i), ctx, layers);
}

}  // namespace

void DrawList::build(Scene& scene, std::vector<DrawItem>& out) {
    out.clear();
    std::vector<Layer> layers;
    for (std::size_t i = 0; i < scene.rootCount(); ++i) visit(*scene.root(i), Context{}, layers);
    // Stability matters: layers were added in hierarchy order, and equal sort orders must keep it.
    std::stable_sort(layers.begin(), layers.end(),
                     [](const Layer& a, const Layer& b) { return a.sortingOrder < b.sortingOrder; });
    for (Layer& layer : layers) out.insert(out.end(), layer.items.begin(), layer.items.end());
}

}  // namespace runtime
