#pragma once
// The activity tile of the home page: the activity's state under its title — "Starts in" with a
// count-down while it is up-coming, "Ends in" with a count-down while it runs, and "Event ended"
// once no activity applies. It refreshes whenever the home page is entered and whenever the
// activity changes state.
#include <string>

#include "runtime/core/Component.h"
#include "ui/theme/ThemeId.h"

namespace sudoku {

class CtrPuzzleActiBtn : public runtime::Component {
public:
    void Init();
    void SetTheme(ThemeId theme);
    void Refresh();
    // Open: the activity page; up-coming: when it starts.
    static void OnClick();
    int Refreshes() const { return refreshes_; }
    // The state line as last shown (for tests and the screen reader).
    const std::string& StateText() const { return stateText_; }

protected:
    void onDestroy() override;

private:
    void ShowState(const std::string& key, const std::string& span);
    bool subscribed_ = false;
    bool stateSubscribed_ = false;
    int refreshes_ = 0;
    std::string stateText_;
};

}  // namespace sudoku
