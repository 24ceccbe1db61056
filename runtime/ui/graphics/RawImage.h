#pragma once
// RawImage: a whole texture (a downloaded picture, a render result) drawn in the rectangle,
// or the part of it given by uvRect (fractions of the texture, origin at its lower-left).
#include <memory>

#include "runtime/render/Texture.h"
#include "runtime/ui/graphics/Graphic.h"

namespace runtime {

class RawImage : public Cloneable<RawImage, Graphic> {
public:
    RawImage() = default;

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<Texture> texture);
    Rect uvRect() const { return uvRect_; }
    void setUvRect(Rect r);
    // The rectangle takes the size of the shown part of the texture, in pixels.
    void setNativeSize();

    Texture* mainTexture() const override { return texture_.get(); }

protected:
    void populateMesh(MeshBuilder& builder) override;

private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace runtime
