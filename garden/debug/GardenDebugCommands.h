#pragma once
// The garden's items of the cheat panel (debug builds only): sunshine to spend, and the garden
// on screen bought in full.
#include <string>

#include "play/debug/tools/DebugItem.h"

namespace sudoku {

class DebugCmdAdd100SunShine : public DebugItem {
public:
    std::string DisplayName() const override { return "Add100SunShine"; }
    void Action(MgrBetaMode& panel) override;
};

class DebugCmdUnlockGarden : public DebugItem {
public:
    std::string DisplayName() const override { return "UnlockGarden"; }
    void Action(MgrBetaMode& panel) override;
};

}  // namespace sudoku
