/*
 * Turns one statistics record into six strings and writes them into the value rows of a panel.
 * Init must come first: it finds the rows in child order, connects the reset button and the
 * language event, then draws the record it was given. Later records arrive through UpdateUI, while
 * a language switch fetches the record again by the stored type. The texts, the row array and the
 * icon colours share one index from 0 to 5, so their orders must change together.
 */
#include "storage/ui/CtrStaContent.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/AndroidPluginUtil.h"
#include "play/model/SudokuTime.h"
#include "play/services/GameAnalytics.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/Text.h"
#include "runtime/ui/widgets/Button.h"
#include "ui/language/BehavApplyLanguage.h"
#include "ui/language/LanguageManager.h"
#include "ui/language/NumberFormat.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {

void CtrStaItem::Init() {
    if (runtime::GameObject* data = gameObject()->findChild("DataTxt")) valueTxt = data->getComponent<runtime::Text>();
    if (!valueTxt) runtime::logError("statistics row {} has no DataTxt text", gameObject()->name());
}

// Through the language service, so that a language switch keeps the value instead of putting
// back the template's text; values are not keys and come back unchanged.
void CtrStaItem::SetTxtValue(const std::string& text) {
    // A row whose text was not found stays blank; Init has already logged it.
    if (valueTxt) LanguageManager::Instance().ApplyText(valueTxt, text, true, true);
}

const std::string& CtrStaItem::Value() const {
    static const std::string none;
    return valueTxt ? valueTxt->text() : none;
}

std::string CtrStaContent::ChangeFloatToPercentage(float fraction) {
    // A fraction of 1.2 is logged with its own value and then shown as 100%; exactly 1 passes
    // without a log.
    if (fraction > 1) {
        runtime::logError("number {} > 1 ", fraction);
        fraction = 1;
    }
    // Two decimals in the language's own way, a space and the percent sign ("0,00 %" in Portuguese).
    return FormatFixed(static_cast<double>(fraction) * 100.0, 2, LanguageManager::Instance().CurrentCode()) + " %";
}

// The order here is the order of the rows on the panel: entry i goes to the i-th child that has a
// "DataTxt".
std::array<std::string, CtrStaContent::kRows> CtrStaContent::RowTexts(const Statistics& record) {
    // Rounds down to whole seconds, so 75.8 is formatted as 75.
    const auto seconds = [](float value) { return static_cast<long long>(std::floor(value)); };
    // A best time of 999999 or more is formatted as 0 seconds instead of as a real time.
    return {std::to_string(record.winCount),
            ChangeFloatToPercentage(record.winRate),
            SudokuTime::FormatSeconds(record.bestTime >= 999999.0f ? 0 : seconds(record.bestTime)),
            SudokuTime::FormatSeconds(seconds(record.avgTime)),
            ChangeFloatToPercentage(record.winRate_7),
            ChangeFloatToPercentage(record.winRate_30)};
}

void CtrStaContent::Init(StatisticType type, const Statistics& record) {
    // Kept because both the language refresh and the reset button later need to know which record
    // this panel shows.
    StaType = type;
    int row = 0;
    for (std::size_t i = 0; i < gameObject()->childCount() && row < kRows; ++i) {
        runtime::GameObject* child = gameObject()->child(i);
        // Children without a value text, such as headings or buttons, are passed over and use up
        // no row index.
        if (!child->findChild("DataTxt")) continue;
        CtrStaItem* item = child->getComponent<CtrStaItem>();
        // A row component already on the child is used again, so running Init twice does not stack
        // a second one.
        if (!item) item = child->addComponent<CtrStaItem>();
        item->Init();
        ctrStaItemArr[static_cast<std::size_t>(row++)] = item;
    }
    // Places left unfilled in the array stay null, and both UpdateUI and SetTheme skip them.
    if (row < kRows) runtime::logError("statistics panel {} has {} rows of {}", gameObject()->name(), row, kRows);
    if (runtime::GameObject* button = gameObject()->findChild("resetBtn")) {
        resetBtn = button->getComponent<runtime::Button>();
        if (resetBtn) clickListener_ = resetBtn->onClick.addListener([this] { OnResetClick(); });
    }
    // The flag keeps the panel to a single subscription however often Init runs.
    if (!languageListening_) {
        // The percentages are written in the language's way: a new language writes them anew.
        LanguageManager::Instance().OnLanguageChanged.add(runtime::MulticastEvent<int>::Callback::bind(this, &CtrStaContent::OnLanguageChanged));
        languageListening_ = true;
    }
    // Drawn last, since the texts can only be written once the rows are bound.
    UpdateUI(record);
}

// The panel keeps no copy of its record, so the current one is read again from the statistics
// manager.
void CtrStaContent::OnLanguageChanged(int) { UpdateUI(MgrStatistics::Instance().GetStatistic(StaType)); }

void CtrStaContent::UpdateUI(const Statistics& record) {
    const auto texts = RowTexts(record);
    for (int i = 0; i < kRows; ++i)
        if (CtrStaItem* item = ctrStaItemArr[static_cast<std::size_t>(i)]) item->SetTxtValue(texts[static_cast<std::size_t>(i)]);
}

void CtrStaContent::SetTheme(ThemeId theme) {
    const ThemeColors& colors = ThemeColors::Table();
    // Must follow the order of RowTexts: the colour at index i tints the icon of the row showing
    // text i.
    const ThemeColorArray* icons[kRows] = {&colors.sta_gameWon,    &colors.sta_winRate,     &colors.sta_bestTime,
                                           &colors.sta_averageTime, &colors.sta_7dayWinRate, &colors.sta_30dayWinRate};
    for (int i = 0; i < kRows; ++i) {
        CtrStaItem* item = ctrStaItemArr[static_cast<std::size_t>(i)];
        if (!item) continue;
        runtime::GameObject& row = *item->gameObject();
        // Each part of a row is optional here: one that is absent is left out and the rest are
        // still coloured.
        if (auto* image = row.getComponent<runtime::Image>()) image->setColor(ThemeColors::Get(colors.sta_itemBG, theme));
        if (auto* label = row.find("Text")) {
            if (auto* text = label->getComponent<runtime::Text>()) text->setColor(ThemeColors::Get(colors.sta_item_leftTxt, theme));
        }
        if (auto* value = row.find("DataTxt")) {
            if (auto* text = value->getComponent<runtime::Text>()) text->setColor(ThemeColors::Get(colors.sta_item_rightTxt, theme));
        }
        if (auto* icon = row.find("leftBG/Icon")) {
            if (auto* image = icon->getComponent<runtime::Image>()) image->setColor(ThemeColors::Get(*icons[i], theme));
        }
    }
}

void CtrStaContent::OnResetClick() {
    // Logged before the pop-up is looked for, so a tap counts even when nothing can open.
    GameAnalytics::LogTypeEvent("C_S_R", static_cast<int>(StaType));
    if (OpenResetPop) {
        OpenResetPop(StaType);
        return;
    }
    // Never erase statistics without the player's confirmation.
    runtime::logError("statistics reset: no confirmation pop-up is wired; nothing reset");
}

void CtrStaContent::onDestroy() {
    // The callback is bound to the same object and method as in Init, which is how the event finds
    // the entry to remove.
    if (languageListening_ && LanguageManager::Exists())
        LanguageManager::Instance().OnLanguageChanged.remove(runtime::MulticastEvent<int>::Callback::bind(this, &CtrStaContent::OnLanguageChanged));
    if (resetBtn && clickListener_ >= 0) resetBtn->onClick.removeListener(clickListener_);
}

}  // namespace sudoku
