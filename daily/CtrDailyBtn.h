#pragma once
// The daily-challenge card of the home page: its title, today's date and a play button. The home
// page handles the tap.
#include "runtime/core/Component.h"
#include "ui/theme/ThemeId.h"

namespace sudoku {

// Texts written here go through the language service, so a language switch keeps them. The date
// follows the day change at midnight.
class CtrDailyBtn : public runtime::Component {
public:
    void Init();
    void SetTheme(ThemeId theme);
    void RefreshDate();

protected:
    void onDestroy() override;

private:
    bool followingDays_ = false;
};

}  // namespace sudoku
