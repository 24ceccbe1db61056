#pragma once
// The quit question, opened by the back key on the main page: cancel keeps playing, quit ends
// the game.
#include "ui/framework/BasePop.h"

namespace sudoku {

class PopQuit : public BasePop {
public:
    std::string GetTemplatePath() override { return "UI/PopQuit"; }
    void LoadUI() override;
    bool AnswersEscapeKey() const override { return true; }
    void OnEscapeKeyUp() override { OnCancel(); }
    void OnCancel();
    void OnQuit();
};

}  // namespace sudoku
