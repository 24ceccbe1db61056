/*
 * Checks the mesh effects that draw outlines and shadows around glyphs, and the registry that
 * refreshes them. The geometry tests pass hand-built meshes straight to ModifyMesh() and compare
 * positions and texture coordinates. The material tests add an effect to an object and read the
 * logged errors, since the check runs when the component is added. The registry tests count the
 * rebuilds of real images: clearing the glyph atlas leaves a notice, the next Tick() acts on it,
 * and mesh() then carries out the rebuild. The registry is one shared object, so the fixture
 * destroys all singletons after each test.
 */
#include "ui/text/OutlineEffects.h"

#include <gtest/gtest.h>

#include "runtime/assets/GlyphAtlas.h"
#include "runtime/ui/graphics/Image.h"
#include "tests/runtime/graphics/SceneFixture.h"
#include "tests/support/ErrorLog.h"
#include "ui/framework/SingletonBase.h"

namespace {

using runtime::MeshBuilder;
using runtime::UIVertex;
using runtime::Vec2;
using runtime::Vec3;
using namespace sudoku;

// A glyph quad over [x0, x1] x [y0, y1] whose texture runs from u0 to u1 along x and from v0 to
// v1 along y (mirrored glyphs have x1 < x0).
struct Quad {
    float x0, y0, x1, y1;
    float u0 = 0.1f, v0 = 0.6f, u1 = 0.3f, v1 = 0.5f;
    // Linear along each axis and not clamped, so it also gives the coordinates for corners pushed
    // outside the glyph. For x from 0 to 20 and u from 0.1 to 0.3, x = -2 gives 0.08. Neither side
    // of the quad may have zero length, because both are divisors.
    Vec2 uvAt(Vec2 p) const {
        return {u0 + (p.x - x0) / (x1 - x0) * (u1 - u0), v0 + (p.y - y0) / (y1 - y0) * (v1 - v0)};
    }
    void addTo(MeshBuilder& b) const {
        // The depth of 0.5 is there to be found again: the effects must leave z alone.
        auto v = [&](float x, float y) { return UIVertex::make({x, y, 0.5f}, runtime::Color::white(), uvAt({x, y})); };
        b.addQuad(v(x0, y0), v(x0, y1), v(x1, y1), v(x1, y0));
    }
};

struct EffectFixture : graphicstest::SceneFixture {
    // Clears the shared registry, so effects from one test are not counted in the next.
    ~EffectFixture() override { SingletonBase::DestroyAll(); }
    template <typename E>
    E* effectOn(const char* name) {
        // The child has no graphic, so adding the effect may log an error. ModifyMesh() is called
        // directly in these tests and does not depend on that.
        runtime::GameObject* o = child(name);
        return o->addComponent<E>();
    }
    testsupport::ErrorLog errors;
};

struct Bounds {
    // Starts inside out, so the first vertex replaces all four values. An empty list returns these
    // starting values.
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
};
Bounds bounds(const std::vector<UIVertex>& vs) {
    Bounds b;
    for (const UIVertex& v : vs) {
        b.minX = std::min(b.minX, v.position.x);
        b.maxX = std::max(b.maxX, v.position.x);
        b.minY = std::min(b.minY, v.position.y);
        b.maxY = std::max(b.maxY, v.position.y);
    }
    return b;
}

TEST_F(EffectFixture, QuadsGrowByTheirWidthsAndTheGlyphKeepsItsPlace) {
    struct Case {
        const char* name;
        // For the plain shadow the width stands in the outline field, because ShadowUtil keeps its
        // width in OutlineWidth.
        int outline, shadow;
        int kind;  // 0 outline, 1 shadow, 2 both
        Bounds expected;
    };
    const Quad upright{0, 0, 20, 10};
    // Covers the same box as the upright quad, so both share the expected bounds and differ only
    // in which way the texture runs.
    const Quad mirrored{20, 10, 0, 0};  // runs leftward and downward
    // An outline grows the box on all four sides, a shadow only downward. Together they add up at
    // the bottom: 2 for the outline and 3 for the shadow give -5, while the other sides move by 2.
    const Case cases[] = {
        {"outline 2", 2, 0, 0, {-2, -2, 22, 12}},
        {"outline 0", 0, 0, 0, {0, 0, 20, 10}},
        {"shadow 3", 3, 0, 1, {0, -3, 20, 10}},
        {"outline 2 shadow 3", 2, 3, 2, {-2, -5, 22, 12}},
    };
    for (const Quad& quad : {upright, mirrored}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (quad.x0 > quad.x1 ? " mirrored" : ""));
            MeshBuilder b;
            quad.addTo(b);
            if (c.kind == 0) {
                auto* e = effectOn<OutlineUtil>("Outline");
                e->OutlineWidth = c.outline;
                e->ModifyMesh(b);
            } else if (c.kind == 1) {
                auto* e = effectOn<ShadowUtil>("Shadow");
                e->OutlineWidth = c.outline;
                e->ModifyMesh(b);
            } else {
                auto* e = effectOn<OutlineAndShadowUtil>("Both");
                e->OutlineWidth = c.outline;
                e->ShadowWidth = c.shadow;
                e->ModifyMesh(b);
            }
            // The quad goes in with four vertices shared by two triangles and comes out with three
            // separate vertices per triangle.
            ASSERT_EQ(b.vertexCount(), 6);
            ASSERT_EQ(b.indexCount(), 6);
            const Bounds got = bounds(b.vertices());
            EXPECT_FLOAT_EQ(got.minX, c.expected.minX);
            EXPECT_FLOAT_EQ(got.minY, c.expected.minY);
            EXPECT_FLOAT_EQ(got.maxX, c.expected.maxX);
            EXPECT_FLOAT_EQ(got.maxY, c.expected.maxY);
            for (const UIVertex& v : b.vertices()) {
                // The texture follows the glyph: every corner samples where the old quad would.
                const Vec2 want = quad.uvAt(v.position.xy());
                EXPECT_NEAR(v.uv0.x, want.x, 1e-5f);
                EXPECT_NEAR(v.uv0.y, want.y, 1e-5f);
                // Each vertex carries the glyph's original texture rectangle, its lowest corner in
                // uv1 and its highest in uv2. The values stay the same for mirrored quads and for
                // every width.
                EXPECT_EQ(v.uv1, Vec2(0.1f, 0.5f));
                EXPECT_EQ(v.uv2, Vec2(0.3f, 0.6f));
                EXPECT_EQ(v.position.z, 0.5f);
            }
        }
    }
}

TEST_F(EffectFixture, AVertexOnTheCentreLineTakesTheNegativeOffsetAndShortMeshesStay) {
    auto* e = effectOn<OutlineUtil>("Outline");
    e->OutlineWidth = 4;
    MeshBuilder b;
    // A triangle whose apex sits on its box's centre line.
    b.addVertex({0, 0, 0}, runtime::Color::white(), {0, 0});
    // The box runs from 0 to 10, so its centre is at 5. The apex has x = 5, which is not beyond
    // the centre, and moves to 5 - 4 = 1; its y of 10 is beyond it and moves to 10 + 4 = 14.
    b.addVertex({5, 10, 0}, runtime::Color::white(), {0.5f, 1});
    b.addVertex({10, 0, 0}, runtime::Color::white(), {1, 0});
    b.addTriangle(0, 1, 2);
    e->ModifyMesh(b);
    ASSERT_EQ(b.vertexCount(), 3);
    EXPECT_FLOAT_EQ(b.vertex(1).position.x, 1.0f);
    EXPECT_FLOAT_EQ(b.vertex(1).position.y, 14.0f);

    MeshBuilder empty;
    e->ModifyMesh(empty);
    EXPECT_EQ(empty.vertexCount(), 0);
    MeshBuilder two;
    two.addVertex({1, 2, 0}, runtime::Color::white(), {0.1f, 0.2f});
    two.addVertex({3, 4, 0}, runtime::Color::white(), {0.3f, 0.4f});
    // The mesh is rebuilt from its triangles, so two loose vertices without an index are dropped.
    e->ModifyMesh(two);
    EXPECT_EQ(two.vertexCount(), 0);  // no triangle: nothing to draw, nothing invented
}

TEST_F(EffectFixture, EffectsOfOneClassShareTheirListWithoutInterfering) {
    auto* thin = effectOn<OutlineUtil>("Thin");
    auto* wide = effectOn<OutlineUtil>("Wide");
    thin->OutlineWidth = 1;
    wide->OutlineWidth = 5;
    MeshBuilder a, b, c;
    Quad{0, 0, 20, 10}.addTo(a);
    Quad{0, 0, 20, 10}.addTo(a);  // two glyphs
    Quad{100, 0, 120, 10}.addTo(b);
    Quad{0, 0, 20, 10}.addTo(c);
    thin->ModifyMesh(a);
    wide->ModifyMesh(b);
    // Runs after the wide effect and on a smaller mesh than the first call, so vertices left in
    // the shared list would show in the count of 6. The edges show that each effect used its own
    // width: 100 - 5 = 95 and 20 + 1 = 21.
    thin->ModifyMesh(c);
    EXPECT_EQ(a.vertexCount(), 12);
    EXPECT_FLOAT_EQ(bounds(a.vertices()).minX, -1.0f);
    EXPECT_FLOAT_EQ(bounds(b.vertices()).minX, 95.0f);
    EXPECT_EQ(c.vertexCount(), 6);
    EXPECT_FLOAT_EQ(bounds(c.vertices()).maxX, 21.0f);
}

TEST_F(EffectFixture, MaterialChecksReportTheFirstFaultAndAGoodOneIsSetUp) {
    // The cases follow the order of the checks: graphic, material, shader. Each object lacks just
    // the next thing, and exactly one error is expected.
    struct Case {
        const char* name;
        bool graphic;
        const char* shader;  // null: no material
        const char* error;
    };
    const Case cases[] = {
        {"Bare", false, nullptr, "No Graphic Component !"},
        {"Plain", true, nullptr, "No Material !"},
        {"Wrong", true, "UI/Default", "Shader is Not MyUI/OutlineShader: Wrong"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        runtime::GameObject* o = child(c.name);
        if (c.graphic) {
            auto* img = o->addComponent<runtime::Image>();
            // The material has to be in place before the effect is added, because the check
            // happens then.
            if (c.shader) img->setMaterial(runtime::Material::create(c.shader));
        }
        o->addComponent<OutlineUtil>();
        ASSERT_EQ(errors.lines().size(), 1u);
        EXPECT_EQ(errors.lines()[0], c.error);
        // An effect that fails its check must not be registered either.
        EXPECT_EQ(o->getComponent<OutlineEffectRegistUtil>(), nullptr);
    }
    // The right shader: registered, channels on, properties set.
    runtime::GameObject* o = child("Good");
    auto* img = o->addComponent<runtime::Image>();
    img->setMaterial(runtime::Material::create("MyUI/OutlineAndShadowShader"));
    errors.clear();
    auto* e = o->addComponent<OutlineAndShadowUtil>();
    EXPECT_TRUE(errors.lines().empty());
    ASSERT_NE(o->getComponent<OutlineEffectRegistUtil>(), nullptr);
    EXPECT_EQ(OutlineEffectRegistry::Instance().effects.size(), 1u);
    EXPECT_EQ(OutlineEffectRegistry::Instance().effects[0].get(), e);
    // Both of the two lowest channel bits must be on; other bits may be set as well.
    EXPECT_EQ(canvas->additionalShaderChannels() & 3u, 3u);
    EXPECT_TRUE(img->material()->hasColor("_OutlineColor"));
    EXPECT_TRUE(img->material()->hasFloat("_ShadowWidth"));
    // Destroyed at once, so the registry can be checked in the next line without running a frame.
    o->destroyImmediate();
    EXPECT_TRUE(OutlineEffectRegistry::Instance().effects.empty());
}

TEST_F(EffectFixture, AnAtlasRebuildForcesOneRebuildOfEveryVisibleEffect) {
    std::vector<runtime::Image*> images;
    for (const char* name : {"A", "B", "Hidden"}) {
        runtime::GameObject* o = child(name);
        auto* img = o->addComponent<runtime::Image>();
        img->setMaterial(runtime::Material::create("MyUI/ShadowShader"));
        o->addComponent<ShadowUtil>()->OutlineWidth = 2;
        images.push_back(img);
    }
    // A hidden effect stays registered, so the count is still 3, but it must be left out of the
    // refresh.
    images[2]->gameObject()->setActive(false);
    OutlineEffectRegistry& reg = OutlineEffectRegistry::Instance();
    ASSERT_EQ(reg.effects.size(), 3u);
    // Builds each mesh once, so that later counts do not include the first build.
    for (auto* img : images) img->mesh();
    const int a = images[0]->rebuildCount(), hidden = images[2]->rebuildCount();
    // Without a change to the atlas a tick must not mark anything for rebuilding.
    reg.Tick();
    images[0]->mesh();
    EXPECT_EQ(images[0]->rebuildCount(), a);  // nothing happened yet
    runtime::GlyphAtlas::instance().clear();
    runtime::GlyphAtlas::instance().clear();  // two notices, one refresh
    reg.Tick();
    images[0]->mesh();
    images[1]->mesh();
    EXPECT_EQ(images[0]->rebuildCount(), a + 1);
    EXPECT_EQ(images[2]->rebuildCount(), hidden);
    // The refresh must not switch a hidden object on.
    EXPECT_FALSE(images[2]->gameObject()->activeSelf());
    // The notice was used up by the earlier tick, so this one causes no further rebuild.
    reg.Tick();
    images[0]->mesh();
    EXPECT_EQ(images[0]->rebuildCount(), a + 1);
}

// Started by a start-up queue, the registry says at once that it is ready and runs the queue's
// completion once, and it still refreshes the effects after an atlas rebuild.
TEST_F(EffectFixture, TheRegistryIsReadyAsSoonAsItIsStartedAndKeepsRefreshing) {
    runtime::GameObject* o = child("Outlined");
    auto* img = o->addComponent<runtime::Image>();
    img->setMaterial(runtime::Material::create("MyUI/ShadowShader"));
    o->addComponent<ShadowUtil>()->OutlineWidth = 2;
    OutlineEffectRegistry& reg = OutlineEffectRegistry::Instance();
    int completions = 0;
    // The completion runs inside Init() itself, before any tick, and the tick that follows must
    // not run it again.
    reg.Init([&] { ++completions; });
    EXPECT_TRUE(reg.inited);
    EXPECT_FALSE(reg.initing);
    EXPECT_EQ(completions, 1);
    reg.Tick();
    EXPECT_EQ(completions, 1);
    img->mesh();
    // Taken after mesh(), so the first build is already counted and the difference is the refresh
    // alone.
    const int before = img->rebuildCount();
    runtime::GlyphAtlas::instance().clear();
    reg.Tick();
    img->mesh();
    EXPECT_EQ(img->rebuildCount(), before + 1);
}

}  // namespace
