#pragma once
// Canvas: a drawing layer. A canvas with no canvas above it is a root canvas: it covers the
// screen, and its scale factor (set by a CanvasScaler beside it) turns interface units into
// screen pixels, so world space is screen pixels with the origin at the lower-left corner.
//
// Draw order: layers by sort order (ties in hierarchy order), and inside a layer the graphics
// in hierarchy order. Root canvases and canvases with override sorting start layers; any
// other nested canvas draws within the layer above it.
#include "runtime/core/Component.h"

namespace runtime {

// Extra vertex channels passed to the shaders (flags), as effects ask for them.
enum ShaderChannel : unsigned {
    kChannelNone = 0,
    kChannelTexCoord1 = 1,
    kChannelTexCoord2 = 2,
    kChannelTexCoord3 = 4,
    kChannelNormal = 8,
    kChannelTangent = 16,
};

class Canvas : public Cloneable<Canvas> {
public:
    DrawRole drawRole() const override { return DrawRole::Canvas; }
    Canvas() = default;
    Canvas(const Canvas& other);

    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void setOverrideSorting(bool on) { overrideSorting_ = on; }
    // The sort order this canvas draws at: its own when it starts a layer, else its layer's.
    int effectiveSortingOrder() const;
    bool startsLayer() const { return isRootCanvas() || overrideSorting_; }

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;

    // Interface units to screen pixels (root canvases; nested ones report their root's).
    float scaleFactor() const;
    void setScaleFactor(float scale);

    unsigned additionalShaderChannels() const { return channels_; }
    void setAdditionalShaderChannels(unsigned channels) { channels_ = channels; }

    // Root canvases: makes the rectangle cover the screen at the scale factor (and asks a
    // CanvasScaler beside it for the factor first). Nested canvases: nothing.
    void updateRootLayout();
    // Every root canvas of the scene; cheap when nothing changed.
    static void updateAllRootLayouts(class Scene& scene);

protected:
    void onEnable() override { updateRootLayout(); }

private:
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.0f;
    unsigned channels_ = kChannelNone;
};

}  // namespace runtime
