#pragma once
// A scroll view: dragging moves its content inside the viewport. Released, the content keeps
// its speed and slows down (inertia); content pulled past its bounds follows the finger less
// and less and springs back (elastic), stops at the bounds (clamped), or goes anywhere
// (unrestricted). onValueChanged reports the normalized position whenever the content moved.
//
// Lists that need their own behaviour derive from it and override the drag handlers,
// calling these versions for the standard movement.
#include "runtime/core/Component.h"
#include "runtime/input/EventHandlers.h"
#include "runtime/ui/widgets/WidgetEvent.h"

namespace runtime {

class ScrollRect : public Cloneable<ScrollRect>,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    WidgetEvent<Vec2> onValueChanged;

    // The moving panel and the window it shows through (the scroll view itself when unset).
    GameObject* content() const { return content_.get(); }
    void setContent(GameObject* content);
    GameObject* viewport() const { return viewport_.get(); }
    void setViewport(GameObject* viewport) { viewport_ = Handle<GameObject>(viewport); }

    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;         // seconds the spring-back takes, roughly
    bool inertia = true;
    float decelerationRate = 0.135f; // share of the speed left after a second
    float scrollSensitivity = 30.0f; // units per wheel notch

    // Units per second, in the content's parent space.
    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 v) { velocity_ = v; }
    // Stops inertia and any spring-back speed now.
    void stopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    // 0 with the content's left (bottom) edge on the viewport's, 1 with the right (top) edges
    // together; outside 0..1 while overshooting.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 value);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setHorizontalNormalizedPosition(float value) { setNormalizedAxis(0, value); }
    void setVerticalNormalizedPosition(float value) { setNormalizedAxis(1, value); }

    // Content and viewport bounds in the viewport's local space.
    Rect viewBounds() const;
    Rect contentBounds() const;

    void onInitializePotentialDrag(PointerEventData& data) override;
    void onBeginDrag(PointerEventData& data) override;
    void onDrag(PointerEventData& data) override;
    void onEndDrag(PointerEventData& data) override;
    void onScroll(PointerEventData& data) override;

    void remapReferences(const CloneMap& map) override;

protected:
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;
    // Moves the content so that its anchored position is `position` on the enabled axes.
    void setContentAnchoredPosition(Vec2 position);

private:
    GameObject* view() const;
    // How far the content must move to sit inside the view if it were moved by `delta`.
    Vec2 calculateOffset(Vec2 delta) const;
    void setNormalizedAxis(int axis, float value);
    bool axisEnabled(int axis) const { return axis == 0 ? horizontal : vertical; }
    void reportIfMoved();

    Handle<GameObject> content_;
    Handle<GameObject> viewport_;
    Vec2 velocity_;
    bool dragging_ = false;
    bool scrolling_ = false;  // the last motion came from the wheel
    Vec2 pointerStartLocal_;
    Vec2 contentStartPosition_;
    int dragPointer_ = -1;
    // What was reported last, to raise onValueChanged only on a change.
    bool havePrevious_ = false;
    Vec2 prevPosition_;
    Rect prevViewBounds_;
    Rect prevContentBounds_;
};

}  // namespace runtime
