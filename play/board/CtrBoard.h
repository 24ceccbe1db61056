#pragma once
// The board view's zoom and pan. Only the 16x16 board zooms: two fingers (or the mouse wheel,
// which the event system turns into a pinch) magnify it up to twice its size around the
// selected cell, one finger moves it inside its window, and whenever a gesture ends it springs
// back so that no gap opens between its edge and the window.
#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"
#include "runtime/core/Vector.h"
#include "runtime/routine/Routine.h"

namespace runtime {
class GameObject;
struct PointerEventData;
}  // namespace runtime

namespace sudoku {

class PageCorePlay;

class CtrBoard : public runtime::Component {
public:
    static constexpr float MAX_SCALE = 2.0f;
    static constexpr float MIN_SCALE = 1.0f;
    static constexpr float MAX_STEP_FINGER = 0.2f;
    static constexpr float MAX_MOVEBACK_TIME = 0.4f;

    void Init(PageCorePlay& page, bool zooms, runtime::GameObject* window);
    float BoardScale() const;
    bool IsMinSize() const { return BoardScale() <= 1.01f; }
    bool Draged = false;
    bool Zooms() const { return zooms_; }
    bool BackingToPos() const { return backingToPos; }

    // The zoom centre follows the selected cell (its anchored position on the board).
    void SetPivotAndAnchor(runtime::Vec2 cellPosition);
    void ResetSize();
    void BoardPointerDown(const runtime::PointerEventData& data);
    void BoardPointerUp(const runtime::PointerEventData& data);
    void BoardBeginDrag(const runtime::PointerEventData& data);
    void BoardDrag(const runtime::PointerEventData& data);
    void BoardEndDrag(const runtime::PointerEventData& data);
    void BackToBounds();

    void update() override;

private:
    void ApplyZoom(float times);
    void RememberDragOffset(const runtime::PointerEventData& data);
    void RememberAnchor();
    static runtime::Routine MoveBy(CtrBoard* self, runtime::Vec2 from, runtime::Vec2 to, float seconds);

    PageCorePlay* page_ = nullptr;
    bool zooms_ = false;
    runtime::Handle<runtime::GameObject> window_;
    runtime::Vec2 preBoardAnchorPos{};
    runtime::Vec2 dragStartLocal{}, dragStartAnchor{};
    float baseLen = 0.0f;
    int toutchCount = 0;
    bool backingToPos = false;
    runtime::RoutineHandle back_;
};

}  // namespace sudoku
