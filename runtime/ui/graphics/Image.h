#pragma once
// Image: a sprite (or plain colour) drawn in the rectangle.
//   Simple   the sprite stretched over the rectangle (or fitted, keeping its shape, with
//            preserveAspect)
//   Sliced   the sprite's borders keep their size, the middle stretches (9 parts)
//   Tiled    the sprite repeated at its own size from the lower-left corner
//   Filled   only a part is drawn: fillAmount (0..1) of the rectangle, horizontally,
//            vertically or as a sweep around a corner, an edge's middle or the centre
#include <memory>
#include <string>

#include "runtime/assets/Sprite.h"
#include "runtime/ui/graphics/Graphic.h"

namespace runtime {

class Image : public Cloneable<Image, Graphic> {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // fillOrigin values per method:
    //   Horizontal: 0 left, 1 right          Vertical: 0 bottom, 1 top
    //   Radial90:   0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right
    //   Radial180:  0 bottom, 1 left, 2 top, 3 right
    //   Radial360:  0 bottom, 1 right, 2 top, 3 left

    Image() = default;

    const std::shared_ptr<Sprite>& sprite() const {
        loadPending();
        return sprite_;
    }
    void setSprite(std::shared_ptr<Sprite> sprite);
    // Loads by resource path ("Sprites/Common/btn"); a missing picture leaves no sprite. On an
    // object not in the active hierarchy the picture is loaded when first needed (drawn or
    // asked for), so the many closed pages and pop-ups made at start-up cost nothing yet.
    void setSprite(std::string_view path);

    Type type() const { return type_; }
    void setType(Type type);
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod method);
    int fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(int origin);
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);  // clamped to 0..1
    bool fillClockwise() const { return fillClockwise_; }
    void setFillClockwise(bool on);
    bool fillCenter() const { return fillCenter_; }
    void setFillCenter(bool on);
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool on);

    // The rectangle takes the sprite's size in pixels.
    void setNativeSize();

    Texture* mainTexture() const override {
        loadPending();
        return sprite_ ? sprite_->texture() : nullptr;
    }

protected:
    void populateMesh(MeshBuilder& builder) override;

private:
    void simple(MeshBuilder& b, Rect r);
    void sliced(MeshBuilder& b, Rect r);
    void tiled(MeshBuilder& b, Rect r);
    void filled(MeshBuilder& b, Rect r);

    void loadPending() const;

    mutable std::shared_ptr<Sprite> sprite_;
    mutable std::string pendingSprite_;  // a path whose picture is not loaded yet
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    bool fillCenter_ = true;
    bool preserveAspect_ = false;
};

}  // namespace runtime
