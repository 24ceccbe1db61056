#pragma once
// A material names the shader a graphic is drawn with and holds its colour and number
// properties. The renderer knows these shaders:
//   "UI/Default"                   the mesh as built (also what no material means)
//   "MyUI/OutlineShader"           glyphs with an outline of "_OutlineColor", "_OutlineWidth"
//   "MyUI/ShadowShader"            glyphs with a drop shadow of "_OutlineColor", "_OutlineWidth"
//   "MyUI/OutlineAndShadowShader"  both; the shadow from "_ShadowColor", "_ShadowWidth"
// Widths are in the graphic's local units. The outline and shadow shaders read each glyph's
// texture rectangle from uv1 (minimum) and uv2 (maximum) when a mesh effect put it there.
#include <map>
#include <memory>
#include <string>

#include "runtime/render/Color.h"

namespace runtime {

class Material {
public:
    explicit Material(std::string shaderName = "UI/Default") : shader_(std::move(shaderName)) {}
    static std::shared_ptr<Material> create(std::string shaderName) {
        return std::make_shared<Material>(std::move(shaderName));
    }

    const std::string& shaderName() const { return shader_; }
    void setShaderName(std::string name) {
        shader_ = std::move(name);
        ++version_;
    }

    void setColor(const std::string& property, const Color& value) {
        colors_[property] = value;
        ++version_;
    }
    // The property's value, or `fallback` when it was never set.
    Color color(const std::string& property, const Color& fallback = Color::white()) const;
    bool hasColor(const std::string& property) const { return colors_.count(property) != 0; }
    void setFloat(const std::string& property, float value) {
        floats_[property] = value;
        ++version_;
    }
    float getFloat(const std::string& property, float fallback = 0.0f) const;
    bool hasFloat(const std::string& property) const { return floats_.count(property) != 0; }
    // Grows with every change, so a drawn picture can tell it is out of date.
    unsigned version() const { return version_; }

private:
    std::string shader_;
    std::map<std::string, Color> colors_;
    std::map<std::string, float> floats_;
    unsigned version_ = 0;
};

}  // namespace runtime
