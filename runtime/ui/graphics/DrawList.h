#pragma once
// The graphics of a scene in the order they are drawn, each with what its canvas, canvas
// groups and masks make of it. The renderer draws the list front to back as given; hit
// testing walks it from the end (the topmost graphic first).
#include <optional>
#include <vector>

#include "runtime/core/Vector.h"

namespace runtime {

class Canvas;
class Graphic;
class Scene;

struct DrawItem {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;      // the canvas whose layer it draws in
    int sortingOrder = 0;          // that layer's sort order
    float alpha = 1.0f;            // product of the canvas groups above
    bool interactable = true;      // canvas groups above
    bool blocksRaycasts = true;    // canvas groups above
    std::optional<Rect> clip;      // world rectangle of the masks above, when any
};

class DrawList {
public:
    // Lays out the root canvases, then lists every active, enabled graphic under a canvas.
    static void build(Scene& scene, std::vector<DrawItem>& out);
    static std::vector<DrawItem> build(Scene& scene) {
        std::vector<DrawItem> out;
        build(scene, out);
        return out;
    }
};

}  // namespace runtime
