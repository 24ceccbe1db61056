#pragma once
// The daily-challenge card of the home page: its title, today's month and day, and "Play Now"
// or "Completed" for today's puzzle. The home page handles the tap.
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
    void OnLanguage(int) { RefreshDate(); }
    bool followingDays_ = false;
};

}  // namespace sudoku
