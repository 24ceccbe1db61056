#pragma once
// CanvasScaler: picks the root canvas's scale factor so that a layout made for the reference
// resolution (1080 x 1920) fits the screen: matchWidthOrHeight 0 follows the width, 1 the
// height, values between blend the two (logarithmically, as zoom levels blend).
#include "runtime/core/Component.h"
#include "runtime/core/Vector.h"

namespace runtime {

class CanvasScaler : public Cloneable<CanvasScaler> {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode() const { return mode_; }
    void setUiScaleMode(ScaleMode mode);
    Vec2 referenceResolution() const { return reference_; }
    void setReferenceResolution(Vec2 resolution);
    float matchWidthOrHeight() const { return match_; }
    // Takes effect at once: the canvas rectangle has its new size when this returns.
    void setMatchWidthOrHeight(float match);
    float scaleFactor() const { return constantScale_; }
    void setScaleFactor(float scale);  // ConstantPixelSize only

    // The factor for a screen of this size.
    float computeScale(float screenWidth, float screenHeight) const;

protected:
    void onEnable() override;

private:
    void apply();
    ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
    Vec2 reference_{1080.0f, 1920.0f};
    float match_ = 0.0f;
    float constantScale_ = 1.0f;
};

}  // namespace runtime
