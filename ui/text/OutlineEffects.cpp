/*
 * Widens the triangles of a graphic so that a shader has room for an outline or a shadow, and
 * refreshes such graphics after the glyph atlas was rebuilt. On awake an effect checks its
 * material, makes sure a registration component is present, opens the vertex channels it needs and
 * sets the material values. Rebuild later runs the mesh through ExpandTriangles, where each
 * subclass decides through Offsets how far a vertex moves. The registry keeps handles to the
 * registered effects, and its Tick switches their objects off and on when a rebuild is pending.
 */
#include "ui/text/OutlineEffects.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/assets/GlyphAtlas.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "runtime/ui/graphics/Canvas.h"
#include "runtime/ui/graphics/Graphic.h"

namespace sudoku {

using runtime::UIVertex;
using runtime::Vec2;

float OutlineEffectBase::Min3(float a, float b, float c) { return std::min({a, b, c}); }
float OutlineEffectBase::Max3(float a, float b, float c) { return std::max({a, b, c}); }
Vec2 OutlineEffectBase::Min3(Vec2 a, Vec2 b, Vec2 c) { return {Min3(a.x, b.x, c.x), Min3(a.y, b.y, c.y)}; }
Vec2 OutlineEffectBase::Max3(Vec2 a, Vec2 b, Vec2 c) { return {Max3(a.x, b.x, c.x), Max3(a.y, b.y, c.y)}; }

// A failed material check stops everything: no registration, no channels, no values. The
// registration component is added only if absent, so several effects on one object share it.
// Marking the vertices dirty at the end asks for a mesh built with the effect.
void OutlineEffectBase::awake() {
    if (!CheckMaterial()) return;
    if (!getComponent<OutlineEffectRegistUtil>()) gameObject()->addComponent<OutlineEffectRegistUtil>();
    EnableShaderChannels();
    ApplyMaterialProperties();
    if (runtime::Graphic* g = graphic()) g->setVerticesDirty();
}

bool OutlineEffectBase::CheckMaterial() {
    runtime::Graphic* g = graphic();
    if (!g) {
        runtime::logError("No Graphic Component !");
        return false;
    }
    if (!g->material()) {
        runtime::logError("No Material !");
        return false;
    }
    if (g->material()->shaderName() != ExpectedShader()) {
        runtime::logError("{}{}", ShaderErrorPrefix(), gameObject()->name());
        return false;
    }
    return true;
}

// ExpandVertex stores the glyph's bounds in uv1 and uv2, and these reach the shader only through
// channels the canvas has switched on. Channels already on are kept.
void OutlineEffectBase::EnableShaderChannels() {
    runtime::Graphic* g = graphic();
    runtime::Canvas* canvas = g ? g->canvas() : nullptr;
    if (!canvas) return;
    unsigned channels = canvas->additionalShaderChannels();
    if (!(channels & runtime::kChannelTexCoord1)) channels |= runtime::kChannelTexCoord1;
    if (!(channels & runtime::kChannelTexCoord2)) channels |= runtime::kChannelTexCoord2;
    canvas->setAdditionalShaderChannels(channels);
}

// The stream form lists three vertices per triangle without an index list, which ExpandTriangles
// counts on. The caller's list is only a work buffer; its old content is dropped.
void OutlineEffectBase::Rebuild(runtime::MeshBuilder& builder, std::vector<UIVertex>& list) const {
    list.clear();
    builder.getTriangleStream(list);
    ExpandTriangles(list);
    builder.clear();
    builder.addTriangleStream(list);
}

void OutlineEffectBase::ExpandTriangles(std::vector<UIVertex>& list) const {
    const int n = static_cast<int>(list.size());
    if (n - 3 < 0) return;
    // Six vertices give i = 0 and 3; one or two left over at the end would stay untouched.
    for (int i = 0; i <= n - 3; i += 3) {
        UIVertex& A = list[static_cast<std::size_t>(i)];
        UIVertex& B = list[static_cast<std::size_t>(i + 1)];
        UIVertex& C = list[static_cast<std::size_t>(i + 2)];
        // Positions and texture coordinates are copied before A, B and C are overwritten, so all
        // three vertices are widened from the original triangle.
        const Vec2 pA = A.position.xy(), pB = B.position.xy(), pC = C.position.xy();
        const Vec2 tA = A.uv0, tB = B.uv0, tC = C.uv0;
        // The middle of the bounding box and not the centroid: both halves of a quad from (0,0) to
        // (10,20) get (5,10), so a corner they share moves the same way in each and no gap opens.
        const Vec2 centre{(Min3(pA.x, pB.x, pC.x) + Max3(pA.x, pB.x, pC.x)) * 0.5f,
                          (Min3(pA.y, pB.y, pC.y) + Max3(pA.y, pB.y, pC.y)) * 0.5f};
        // 1 for a level edge, 0 for an upright one; an edge without length counts as 0 instead of
        // dividing by zero.
        const auto horizontalness = [](Vec2 edge) {
            const float len = edge.length();
            return len > 0 ? std::fabs(edge.x / len) : 0.0f;
        };
        Vec2 triX, triY, uvX, uvY;
        // Only the edges AB and BC are compared, so the two sides meeting at B are taken as the
        // quad's sides. For A(0,20), B(10,20), C(10,0), AB scores 1 and BC 0: triX is (10,0) and
        // triY is (0,-20). The texture edges are swapped along with them, or the shift would
        // follow the wrong axis.
        if (horizontalness(pB - pA) > horizontalness(pC - pB)) {
            triX = pB - pA;
            triY = pC - pB;
            uvX = tB - tA;
            uvY = tC - tB;
        } else {
            triX = pC - pB;
            triY = pB - pA;
            uvX = tC - tB;
            uvY = tB - tA;
        }
        const Vec2 uvMin = Min3(tA, tB, tC);
        const Vec2 uvMax = Max3(tA, tB, tC);
        A = ExpandVertex(A, centre, triX, triY, uvX, uvY, uvMin, uvMax);
        B = ExpandVertex(B, centre, triX, triY, uvX, uvY, uvMin, uvMax);
        C = ExpandVertex(C, centre, triX, triY, uvX, uvY, uvMin, uvMax);
    }
}

UIVertex OutlineEffectBase::ExpandVertex(UIVertex v, Vec2 centre, Vec2 triX, Vec2 triY, Vec2 uvX, Vec2 uvY, Vec2 uvMin,
                                         Vec2 uvMax) const {
    int dx = 0, dy = 0;
    Offsets(v.position.x, v.position.y, centre.x, centre.y, dx, dy);
    v.position.x += static_cast<float>(dx);
    v.position.y += static_cast<float>(dy);
    // The signs undo the direction in which an edge happens to run. With triY (0,-20), uvY
    // (0,-0.2) and dy 2, sy is -1 and the shift is -0.2 / 20 * -2 = +0.02, the same as for an edge
    // running upwards.
    const float sx = triX.x > 0 ? 1.0f : -1.0f;
    const float sy = triY.y > 0 ? 1.0f : -1.0f;
    const float lenX = triX.length();
    const float lenY = triY.length();
    // A triangle of no size covers no pixels; its texture coordinates are left as they are.
    if (lenX > 0 && ShiftsHorizontally()) v.uv0 += uvX / lenX * (static_cast<float>(dx) * sx);
    if (lenY > 0) v.uv0 += uvY / lenY * (static_cast<float>(dy) * sy);
    // uv0 may now reach past the glyph, so the bounds from before the widening travel with each
    // vertex.
    v.uv1 = uvMin;
    v.uv2 = uvMax;
    return v;
}

// ---- The three effects ----

void OutlineUtil::Offsets(float x, float y, float cx, float cy, int& dx, int& dy) const {
    // A vertex exactly on the centre line counts as left or lower. At a width of 2 each side moves
    // out by 2, so the box grows by 4 both ways.
    dx = x > cx ? OutlineWidth : -OutlineWidth;
    dy = y > cy ? OutlineWidth : -OutlineWidth;
}

void ShadowUtil::Offsets(float, float y, float, float cy, int& dx, int& dy) const {
    dx = 0;
    // Upper vertices stay; only the lower edge moves down to make room.
    dy = y > cy ? 0 : -OutlineWidth;
}

void OutlineAndShadowUtil::Offsets(float x, float y, float cx, float cy, int& dx, int& dy) const {
    dx = x > cx ? OutlineWidth : -OutlineWidth;
    // With an outline of 2 and a shadow of 3 the lower edge moves down by 5 and the upper one up
    // by 2.
    dy = y > cy ? OutlineWidth : -(OutlineWidth + ShadowWidth);
}

void OutlineEffectBase::SetMaterialOutline(const runtime::Color& color, int width) {
    runtime::Graphic* g = graphic();
    if (!g || !g->material()) return;
    g->material()->setColor("_OutlineColor", color);
    g->material()->setFloat("_OutlineWidth", static_cast<float>(width));
}

void OutlineAndShadowUtil::ApplyMaterialProperties() {
    SetMaterialOutline(OutlineColor, OutlineWidth);
    // Tested again because SetMaterialOutline returns silently when graphic or material is
    // missing.
    runtime::Graphic* g = graphic();
    if (!g || !g->material()) return;
    g->material()->setColor("_ShadowColor", ShadowColor);
    g->material()->setFloat("_ShadowWidth", static_cast<float>(ShadowWidth));
}

// ---- Registration ----

void OutlineEffectRegistUtil::awake() {
    effect = runtime::Handle<runtime::MeshEffect>(getComponent<runtime::MeshEffect>());
    OutlineEffectRegistry::Instance().RegisterEffect(effect.get());
}

void OutlineEffectRegistUtil::onDestroy() {
    if (OutlineEffectRegistry::Exists()) OutlineEffectRegistry::Instance().UnregisterEffect(effect.get());
}

OutlineEffectRegistry::OutlineEffectRegistry() {
    // Listening from the start: waiting for an initialisation nobody runs would leave outlines
    // on stale atlas places after a rebuild.
    listener_ = runtime::GlyphAtlas::instance().addRebuildListener([this] { OnFontTextureRebuilt(); });
}

// The listener captured this object, so it must be gone from the atlas before the object is.
OutlineEffectRegistry::~OutlineEffectRegistry() { runtime::GlyphAtlas::instance().removeRebuildListener(listener_); }

void OutlineEffectRegistry::Init(std::function<void()> callback) {
    SingletonBase::Init(std::move(callback));
    // Already listening since it was made: ready at once.
    initing = false;
    inited = true;
    // The callback is taken out before it runs, so it cannot run a second time from here.
    if (initComplete) std::exchange(initComplete, nullptr)();
}

void OutlineEffectRegistry::RegisterEffect(runtime::MeshEffect* effect) {
    if (effect) effects.emplace_back(effect);
}

// Also works when the effect is already destroyed: a null argument matches the first expired
// handle, and the sweep below removes any others.
void OutlineEffectRegistry::UnregisterEffect(runtime::MeshEffect* effect) {
    auto it = std::find_if(effects.begin(), effects.end(), [effect](const auto& h) { return h.get() == effect; });
    if (it != effects.end()) effects.erase(it);
    std::erase_if(effects, [](const auto& h) { return h.expired(); });
}

// An odd timer means a refresh is due. At 4, a rebuild makes it 5, the refresh runs in the same
// tick and leaves 6. Several rebuilds between two ticks set one flag and cost one refresh.
void OutlineEffectRegistry::Tick() {
    if (fontRebuild) {
        ++timer;
        fontRebuild = false;
    }
    if (timer % 2 == 1) {
        std::erase_if(effects, [](const auto& h) { return h.expired(); });
        // Switching objects off and on can run code that registers or unregisters effects, so the
        // loop walks a copy.
        const auto snapshot = effects;
        for (const auto& h : snapshot) {
            runtime::MeshEffect* e = h.get();
            // Objects that are not showing are skipped; otherwise the last step would switch on
            // something that was hidden on purpose.
            if (!e || !e->gameObject()->activeInHierarchy()) continue;
            e->gameObject()->setActive(false);
            e->gameObject()->setActive(true);
        }
        ++timer;
    }
}

}  // namespace sudoku
