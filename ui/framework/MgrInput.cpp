#include "ui/framework/MgrInput.h"

#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"

namespace sudoku {

void MgrInput::BlockInput(bool raise) {
    if (raise) {
        block_ = true;
        ++blockTimer_;
        return;
    }
    --blockTimer_;
    if (blockTimer_ == 0) {
        block_ = false;
    } else if (blockTimer_ < 0) {
        runtime::logError("blockTimer < 0  {}", blockTimer_);
        block_ = false;
        blockTimer_ = 0;
    }
}

void MgrInput::AddNoBlockClickObject(runtime::GameObject* object) {
    noBlockClickList_.push_back(runtime::Handle<runtime::GameObject>(object));
}

void MgrInput::ResetBlock() {
    block_ = false;
    blockTimer_ = 0;
    noBlockClickList_.clear();
}

}  // namespace sudoku
