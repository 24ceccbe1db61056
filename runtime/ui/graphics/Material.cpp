/*
 * Looks up a material's colours and numbers by exact property name, returning the caller's
 * fallback, without storing it, when none is set.
 */
#include "runtime/ui/graphics/Material.h"

namespace runtime {

Color Material::color(const std::string& property, const Color& fallback) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? fallback : it->second;
}

float Material::getFloat(const std::string& property, float fallback) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? fallback : it->second;
}

}  // namespace runtime
