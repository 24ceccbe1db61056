// What clips animate on graphics: colour, alpha (of the object's canvas group, else of its
// graphic) and an image's fill amount.
#include "runtime/anim/ClipProperties.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/graphics/CanvasGroup.h"
#include "runtime/ui/graphics/Graphic.h"
#include "runtime/ui/graphics/Image.h"

namespace runtime::detail {
namespace {

// Makes the access for one component type. The component is looked up once, at binding, and kept
// as a handle that both functions check on each call, so after the component is destroyed a read
// leaves `out` as it was and a write does nothing. An object without the component gives an empty
// access, which ClipBinding::bind logs and skips.
template <typename C, typename Read, typename Write>
ClipAccess componentAccess(GameObject& target, Read read, Write write) {
    C* component = target.getComponent<C>();
    if (!component) return {};
    Handle<C> handle(component);
    ClipAccess access;
    access.read = [handle, read](std::array<float, 4>& out) {
        if (C* c = handle.get()) read(*c, out);
    };
    access.write = [handle, write](const std::array<float, 4>& in) {
        if (C* c = handle.get()) write(*c, in);
    };
    return access;
}

}  // namespace

void addGraphicClipProperties() {
    registerClipProperty("color", 4, [](GameObject& o) {
        return componentAccess<Graphic>(
            o,
            [](Graphic& g, std::array<float, 4>& out) {
                // Slots run r, g, b, a, the order partIndex counts in, so "color.a" is slot 3.
                const Color& c = g.color();
                out = {c.r, c.g, c.b, c.a};
            },
            [](Graphic& g, const std::array<float, 4>& in) { g.setColor({in[0], in[1], in[2], in[3]}); });
    });
    registerClipProperty("alpha", 1, [](GameObject& o) {
        // The choice between group and graphic is made once, when the curve is bound; a group
        // added later has no effect until the next bind.
        if (o.getComponent<CanvasGroup>()) {
            return componentAccess<CanvasGroup>(
                o, [](CanvasGroup& g, std::array<float, 4>& out) { out[0] = g.alpha(); },
                [](CanvasGroup& g, const std::array<float, 4>& in) { g.setAlpha(in[0]); });
        }
        return componentAccess<Graphic>(
            o, [](Graphic& g, std::array<float, 4>& out) { out[0] = g.alpha(); },
            [](Graphic& g, const std::array<float, 4>& in) { g.setAlpha(in[0]); });
    });
    registerClipProperty("fillAmount", 1, [](GameObject& o) {
        return componentAccess<Image>(
            o, [](Image& i, std::array<float, 4>& out) { out[0] = i.fillAmount(); },
            [](Image& i, const std::array<float, 4>& in) { i.setFillAmount(in[0]); });
    });
}

}  // namespace runtime::detail
