#pragma once
// The activity button of the home page. Limited-time activities are not in this build: the
// button shows a "coming soon" line and says so when tapped. It refreshes itself whenever the
// home page is entered.
#include "runtime/core/Component.h"
#include "ui/theme/ThemeId.h"

namespace sudoku {

class CtrPuzzleActiBtn : public runtime::Component {
public:
    void Init();
    void SetTheme(ThemeId theme);
    // The activity state on the button; without activities, the "coming soon" line.
    void Refresh();
    int Refreshes() const { return refreshes_; }

protected:
    void onDestroy() override;

private:
    bool subscribed_ = false;
    int refreshes_ = 0;
};

}  // namespace sudoku
