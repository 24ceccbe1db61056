#pragma once
// The quit question, opened by the back key on the main page: cancel keeps playing, quit ends
// the game. It does not answer the back key itself: a second press while it is open does
// nothing, so the player has to choose.
#include "ui/framework/BasePop.h"

namespace sudoku {

class PopQuit : public BasePop {
public:
    std::string GetTemplatePath() override { return "UI/PopQuit"; }
    void LoadUI() override;
    void OnCancel();
    void OnQuit();
};

}  // namespace sudoku
