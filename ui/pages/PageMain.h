#pragma once
// The main page: the game's title for now, and the quit question on the back key. (The full
// main page with its tabs replaces this.)
#include "ui/framework/BasePage.h"

namespace sudoku {

class PageMain : public BasePage {
public:
    std::string GetTemplatePath() override { return "UI/PageMain"; }
    bool IsHomeTabShowing() const override { return true; }
    void OnBackKey(runtime::GameObject* clicked) override;
};

}  // namespace sudoku
