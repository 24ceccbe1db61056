#pragma once
// The counted input block that transitions raise while they run, and the touch relays that
// forward an object's pointer events to the callbacks its panel sets.
#include <vector>

#include "runtime/core/Handle.h"

namespace runtime {
class GameObject;
}

namespace sudoku {

class MgrInput {
public:
    // Every raise must be matched by one release; input is free only when all are released.
    static void BlockInput(bool raise);
    static bool block() { return block_; }
    static int blockTimer() { return blockTimer_; }
    // Objects a later feature may let through the block; no relay reads the list.
    static void AddNoBlockClickObject(runtime::GameObject* object);
    static const std::vector<runtime::Handle<runtime::GameObject>>& No_Block_Click_List() { return noBlockClickList_; }
    // A fresh game (or test) starts unblocked.
    static void ResetBlock();

private:
    static inline bool block_ = false;
    static inline int blockTimer_ = 0;
    static inline std::vector<runtime::Handle<runtime::GameObject>> noBlockClickList_;
};

}  // namespace sudoku
