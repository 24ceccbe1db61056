#pragma once
// One panel of the statistics tab: six value rows of one kind of record and its reset button.
#include <array>
#include <functional>
#include <string>

#include "runtime/core/Component.h"
#include "storage/MgrStatistics.h"
#include "ui/theme/ThemeId.h"

namespace runtime {
class Button;
class Text;
}  // namespace runtime

namespace sudoku {

// One value row: its "DataTxt" text.
class CtrStaItem : public runtime::Component {
public:
    void Init();
    void SetTxtValue(const std::string& text);
    const std::string& Value() const;

private:
    runtime::Text* valueTxt = nullptr;
};

class CtrStaContent : public runtime::Component {
public:
    static constexpr int kRows = 6;

    // The six row texts of a record: wins, win rate, best and average time, 7- and 30-day rates.
    static std::array<std::string, kRows> RowTexts(const Statistics& record);
    // "50.00 %" ("50,00 %" where the language writes a decimal comma); a fraction above 1 is
    // logged and shown as 1.
    static std::string ChangeFloatToPercentage(float fraction);

    void Init(StatisticType type, const Statistics& record);
    void UpdateUI(const Statistics& record);
    void SetTheme(ThemeId theme);
    void OnResetClick();

    StatisticType StaType = StatisticType::Or_Easy;
    // The reset pop-up for a kind, which asks before it resets. Until the pop-up exists the
    // button resets nothing: statistics are never erased without the player's confirmation.
    static inline std::function<void(StatisticType)> OpenResetPop;

    void onDestroy() override;

private:
    void OnLanguageChanged(int language);
    std::array<CtrStaItem*, kRows> ctrStaItemArr{};
    bool languageListening_ = false;
    runtime::Button* resetBtn = nullptr;
    int clickListener_ = -1;
};

}  // namespace sudoku
