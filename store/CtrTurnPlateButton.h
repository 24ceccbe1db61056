#pragma once
// The lucky-wheel button of the home page. The wheel itself is not in this build: the button
// says so when tapped. The home page tells it when it appears and disappears.
#include "runtime/core/Component.h"
#include "ui/theme/ThemeId.h"

namespace sudoku {

class CtrTurnPlateButton : public runtime::Component {
public:
    void InitUI();
    void OnAppear();
    void OnDisappear();
    void SetTheme(ThemeId theme);

    bool Appearing() const { return appearing_; }
    int Appearances() const { return appearances_; }

private:
    void OnClick();
    bool appearing_ = false;
    int appearances_ = 0;
};

}  // namespace sudoku
