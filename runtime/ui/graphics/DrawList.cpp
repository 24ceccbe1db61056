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

struct Context {
    int layer = -1;
    CanvasGroup::Effect group;
    std::optional<Rect> clip;
};

Rect intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void visit(GameObject& object, Context ctx, std::vector<Layer>& layers) {
    if (!object.activeInHierarchy()) return;
    if (Canvas* canvas = object.getComponent<Canvas>()) {
        if (!canvas->enabled()) return;  // a switched-off canvas hides what it holds
        if (canvas->startsLayer()) {
            if (canvas->isRootCanvas()) canvas->updateRootLayout();
            layers.push_back({canvas, canvas->sortingOrder(), {}});
            ctx.layer = static_cast<int>(layers.size()) - 1;
        }
    }
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        Component* c = object.component(i);
        if (!c || !c->enabled()) continue;
        if (auto* group = dynamic_cast<CanvasGroup*>(c)) {
            ctx.group = group->combine(ctx.group);
        } else if (auto* mask = dynamic_cast<RectMask2D*>(c)) {
            Rect r = mask->worldClipRect();
            ctx.clip = ctx.clip ? intersect(*ctx.clip, r) : r;
        }
    }
    if (ctx.layer >= 0) {
        for (std::size_t i = 0; i < object.componentCount(); ++i) {
            auto* graphic = dynamic_cast<Graphic*>(object.component(i));
            if (!graphic || !graphic->isActiveAndEnabled()) continue;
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
    std::stable_sort(layers.begin(), layers.end(),
                     [](const Layer& a, const Layer& b) { return a.sortingOrder < b.sortingOrder; });
    for (Layer& layer : layers) out.insert(out.end(), layer.items.begin(), layer.items.end());
}

}  // namespace runtime
