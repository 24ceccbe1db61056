/*
 * Draws one quad over the rectangle, showing the part of the texture that uvRect selects; setting
 * an equal value returns early and marks nothing dirty.
 */
#include "runtime/ui/graphics/RawImage.h"

#include "runtime/core/GameObject.h"

namespace runtime {

void RawImage::setTexture(std::shared_ptr<Texture> texture) {
    if (texture_ == texture) return;
    texture_ = std::move(texture);
    setAllDirty();
}

void RawImage::setUvRect(Rect r) {
    if (uvRect_ == r) return;
    uvRect_ = r;
    setVerticesDirty();
}

void RawImage::setNativeSize() {
    if (!texture_) return;
    // A 200x100 texture with a uvRect 0.5 wide and 1 high gives a size delta of 100x100.
    rectTransform().setSizeDelta({texture_->width() * uvRect_.width, texture_->height() * uvRect_.height});
    setVerticesDirty();
}

void RawImage::populateMesh(MeshBuilder& builder) {
    // Texture space has v growing downwards; uvRect counts from the lower-left.
    Vec2 lowerLeft{uvRect_.x, 1.0f - uvRect_.y};
    // The full uvRect gives lower-left (0, 1) and upper-right (1, 0).
    Vec2 upperRight{uvRect_.x + uvRect_.width, 1.0f - (uvRect_.y + uvRect_.height)};
    addRectQuad(builder, rectTransform().rect(), color(), lowerLeft, upperRight);
}

}  // namespace runtime
