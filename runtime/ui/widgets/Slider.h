#pragma once
// A slider: a value between minValue and maxValue, set by pressing or dragging along its track.
// The fill rectangle grows from the start edge to the value and the handle sits at the value;
// both live in the track (the handle's or the fill's parent, else the slider itself).
#include "runtime/ui/widgets/Selectable.h"
#include "runtime/ui/widgets/WidgetEvent.h"

namespace runtime {

class Slider : public Cloneable<Slider, Selectable>,
               public InitializePotentialDragHandler,
               public DragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    WidgetEvent<float> onValueChanged;

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    void setMinValue(float v);
    void setMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool whole);
    Direction direction() const { return direction_; }
    void setDirection(Direction d);

    // Clamped to the range (and rounded with wholeNumbers); raises onValueChanged on a change.
    float value() const { return value_; }
    void setValue(float v) { set(v, true); }
    void setValueWithoutNotify(float v) { set(v, false); }
    // 0 at minValue, 1 at maxValue.
    float normalizedValue() const;
    void setNormalizedValue(float t);

    GameObject* fillRect() const { return fill_.get(); }
    GameObject* handleRect() const { return handle_.get(); }
    void setFillRect(GameObject* fill);
    void setHandleRect(GameObject* handle);

    void onPointerDown(PointerEventData& data) override;
    void onInitializePotentialDrag(PointerEventData& data) override;
    void onDrag(PointerEventData& data) override;

    void remapReferences(const CloneMap& map) override;

protected:
    void onEnable() override { updateVisuals(); }

private:
    void set(float v, bool notify);
    float clampValue(float v) const;
    void updateVisuals();
    void updateFromPointer(const PointerEventData& data);
    GameObject* track() const;

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    Direction direction_ = Direction::LeftToRight;
    Handle<GameObject> fill_;
    Handle<GameObject> handle_;
};

}  // namespace runtime
