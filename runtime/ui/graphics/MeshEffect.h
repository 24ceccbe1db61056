#pragma once
// A component beside a graphic that rewrites the graphic's mesh after it is built and before
// it is drawn. Effects run in the order they sit on the object. Turning an effect on or off
// rebuilds the mesh.
#include "runtime/core/Component.h"
#include "runtime/ui/graphics/MeshBuilder.h"

namespace runtime {

class Graphic;

class MeshEffect : public Component {
public:
    virtual void modifyMesh(MeshBuilder& builder) = 0;
    // The graphic on the same object, or null.
    Graphic* graphic() const;

protected:
    MeshEffect() = default;
    MeshEffect(const MeshEffect& other) : Component(other) {}
    void onEnable() override;
    void onDisable() override;
};

}  // namespace runtime
