#pragma once
// A ring of pages turned endlessly either way, by dragging or by TurnNextPage. It keeps a
// few page views around the centre; after every turn the views are laid out again around
// the centre and the content goes back to zero, so the content never travels far.
#include "runtime/core/Component.h"
#include "runtime/core/GameObject.h"
#include "runtime/input/EventHandlers.h"
#include "runtime/ui/widgets/ScrollRect.h"

#include <functional>
#include <vector>

namespace sudoku {

class InfiniteLoopScrollH : public runtime::Cloneable<InfiniteLoopScrollH>,
                            public runtime::BeginDragHandler,
                            public runtime::DragHandler,
                            public runtime::EndDragHandler {
public:
    using FillCallback = std::function<void(int item, runtime::GameObject* view)>;

    // Told the new first data item after each turn.
    std::function<void(int)> turnPage;

    void Init(int count, float layerWidth, FillCallback setLayerInfo, runtime::GameObject* templ, int startIndex);
    void TurnNextPage(std::function<void()> onComplete, float duration);
    void StopMovement();
    void Dispose();

    int indexBase() const { return indexBase_; }
    int realItemCount() const { return realItemCount_; }
    bool moving() const { return moving_; }
    // The data item the view at the window's centre shows.
    int centreItem() const;
    std::vector<runtime::GameObject*> views() const;

    void onBeginDrag(runtime::PointerEventData& data) override;
    void onDrag(runtime::PointerEventData& data) override;
    void onEndDrag(runtime::PointerEventData& data) override;
    void remapReferences(const runtime::CloneMap& map) override;

protected:
    void onDestroy() override;

private:
    int Normalise(int index) const;
    float RestX(int i) const;
    void OnScrollChanged();
    void SetHorizontal(bool on);

    runtime::Handle<runtime::ScrollRect> scrollRect_;
    runtime::Handle<runtime::GameObject> item_;
    runtime::Handle<runtime::GameObject> content_;
    float viewWidth_ = 1080.0f;
    float layerWidth_ = 0.0f;
    int allItemCount_ = 0;
    int realItemCount_ = 0;
    std::vector<runtime::Handle<runtime::GameObject>> listItem_;
    FillCallback setLayerInfo_;
    bool canDrag_ = true;
    bool moving_ = false;
    float lastX_ = 0.0f;
    float thisX_ = 0.0f;
    int indexBase_ = 0;
    bool goRight_ = false;
    runtime::Vec2 startPos_;
    int listenerId_ = -1;
};

}  // namespace sudoku
