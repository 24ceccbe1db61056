#pragma once
// Outline and drop-shadow effects for texts drawn with the outline and shadow shaders. A glyph
// quad covers only the glyph's image, leaving no room for an outline: on every mesh rebuild
// these effects grow each quad outward by the outline width (and downward by the shadow depth),
// shift its texture coordinates by as much so the glyph keeps its size and place, and put the
// glyph's texture rectangle into uv1 (minimum) and uv2 (maximum), where the shader samples the
// glyph and paints the margin.
//
//   OutlineUtil           every side grows by OutlineWidth
//   ShadowUtil            the bottom grows by OutlineWidth (the shadow's depth)
//   OutlineAndShadowUtil  left, right and top by OutlineWidth, the bottom by both widths
#include <string>
#include <vector>

#include "play/common/SingletonHolder.h"
#include "runtime/core/Handle.h"
#include "runtime/render/Color.h"
#include "runtime/ui/graphics/MeshEffect.h"

namespace sudoku {

class OutlineEffectBase : public runtime::MeshEffect {
public:
    void modifyMesh(runtime::MeshBuilder& builder) override { ModifyMesh(builder); }
    virtual void ModifyMesh(runtime::MeshBuilder& builder) = 0;

    // Graphic, material and shader as expected; the first failure is logged.
    bool CheckMaterial();
    // Makes the canvas pass uv1 and uv2 to the shader.
    void EnableShaderChannels();
    virtual void ApplyMaterialProperties() = 0;

    static float Min3(float a, float b, float c);
    static float Max3(float a, float b, float c);
    static runtime::Vec2 Min3(runtime::Vec2 a, runtime::Vec2 b, runtime::Vec2 c);
    static runtime::Vec2 Max3(runtime::Vec2 a, runtime::Vec2 b, runtime::Vec2 c);

protected:
    OutlineEffectBase() = default;
    OutlineEffectBase(const OutlineEffectBase& other) : MeshEffect(other) {}
    void awake() override;

    virtual const char* ExpectedShader() const = 0;
    virtual const char* ShaderErrorPrefix() const = 0;
    // The offsets of a vertex from the centre of its triangle's box.
    virtual void Offsets(float x, float y, float cx, float cy, int& dx, int& dy) const = 0;
    // Whether the horizontal texture shift applies (not for a shadow, which only grows down).
    virtual bool ShiftsHorizontally() const { return true; }

    void ExpandTriangles(std::vector<runtime::UIVertex>& list) const;
    runtime::UIVertex ExpandVertex(runtime::UIVertex vertex, runtime::Vec2 centre, runtime::Vec2 triX,
                                   runtime::Vec2 triY, runtime::Vec2 uvX, runtime::Vec2 uvY, runtime::Vec2 uvMin,
                                   runtime::Vec2 uvMax) const;
    // Rebuild through the class's shared list (reused, never reallocated per rebuild).
    void Rebuild(runtime::MeshBuilder& builder, std::vector<runtime::UIVertex>& list) const;
    // Passes the outline colour and width to the material, when there is one.
    void SetMaterialOutline(const runtime::Color& color, int width);
};

// What the three effects share: the outline colour and width, and one vertex list per class.
template <typename Self>
class OutlinedEffect : public runtime::Cloneable<Self, OutlineEffectBase> {
public:
    void ModifyMesh(runtime::MeshBuilder& builder) override { this->Rebuild(builder, m_VetexList); }
    void ApplyMaterialProperties() override { this->SetMaterialOutline(OutlineColor, OutlineWidth); }

    runtime::Color OutlineColor = runtime::Color::white();
    int OutlineWidth = 0;

private:
    static inline std::vector<runtime::UIVertex> m_VetexList;
};

class OutlineUtil : public OutlinedEffect<OutlineUtil> {
protected:
    const char* ExpectedShader() const override { return "MyUI/OutlineShader"; }
    const char* ShaderErrorPrefix() const override { return "Shader is Not MyUI/OutlineShader: "; }
    void Offsets(float x, float y, float cx, float cy, int& dx, int& dy) const override;
};

// OutlineColor and OutlineWidth are the shadow's colour and depth.
class ShadowUtil : public OutlinedEffect<ShadowUtil> {
protected:
    const char* ExpectedShader() const override { return "MyUI/ShadowShader"; }
    const char* ShaderErrorPrefix() const override { return "Shader is Not MyUI/ShadowShader: "; }
    void Offsets(float x, float y, float cx, float cy, int& dx, int& dy) const override;
    bool ShiftsHorizontally() const override { return false; }
};

class OutlineAndShadowUtil : public OutlinedEffect<OutlineAndShadowUtil> {
public:
    void ApplyMaterialProperties() override;

    runtime::Color ShadowColor = runtime::Color::white();
    int ShadowWidth = 0;

protected:
    const char* ExpectedShader() const override { return "MyUI/OutlineAndShadowShader"; }
    const char* ShaderErrorPrefix() const override { return "Shader is Not MyUI/OutlineAndShadowShader>: "; }
    void Offsets(float x, float y, float cx, float cy, int& dx, int& dy) const override;
};

// Registers the first mesh effect of its object with the registry while it lives.
class OutlineEffectRegistUtil : public runtime::Cloneable<OutlineEffectRegistUtil> {
public:
    runtime::Handle<runtime::MeshEffect> effect;

protected:
    void awake() override;
    void onDestroy() override;
};

// Forces every visible registered effect to rebuild once after the glyph atlas was rebuilt,
// so outlines follow the glyphs' new places in the atlas.
class OutlineEffectRegistry : public SingletonHolder<OutlineEffectRegistry> {
public:
    static constexpr const char* TypeName = "OutlineEffectRegistry";

    void RegisterEffect(runtime::MeshEffect* effect);
    void UnregisterEffect(runtime::MeshEffect* effect);
    void OnFontTextureRebuilt() { fontRebuild = true; }
    void Init(std::function<void()> callback) override;
    void Tick() override;
    ~OutlineEffectRegistry() override;

    int timer = 0;
    bool fontRebuild = false;
    std::vector<runtime::Handle<runtime::MeshEffect>> effects;

private:
    friend class SingletonHolder<OutlineEffectRegistry>;
    OutlineEffectRegistry();
    int listener_ = 0;
};

}  // namespace sudoku
