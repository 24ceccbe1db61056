#pragma once
// The rules in three pictures the player swipes or steps through; on the last picture the
// right-hand button becomes the done button that closes the page.
#include "ui/framework/BasePage.h"

namespace sudoku {

class CarouselFigure;

class PageHowToPlay : public BasePage {
public:
    static constexpr int totalCount = 3;

    std::string GetTemplatePath() override { return "UI/PageHowToPlay"; }
    runtime::GameObject* GetBackBtn() override { return panel() ? panel()->find("Top/backBtn") : nullptr; }
    void LoadUI() override;
    void OnShow(const UIParam& param) override;
    void ApplyTheme(ThemeId theme) override;

    CarouselFigure* cf() const { return cf_.get(); }

private:
    void OnContentChanged(int index);

    runtime::Handle<CarouselFigure> cf_;
    runtime::Handle<runtime::GameObject> leftBtn_, rightBtn_, doneBtn_;
};

}  // namespace sudoku
