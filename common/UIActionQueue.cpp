/*
 * Each tick takes at most one action, removed before it runs so it may enqueue more.
 */
#include "common/UIActionQueue.h"

#include "ui/framework/BaseUI.h"

namespace sudoku {

void UIActionQueue::Tick() {
    if (BaseUI::UIAniPlaying() || queue.empty()) return;
    UIActionItem item = std::move(queue.front());
    queue.pop_front();
    if (item.action) item.action();
}

}  // namespace sudoku
