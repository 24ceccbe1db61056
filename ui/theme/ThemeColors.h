#pragma once
// The colour table of the three themes: every entry holds one HTML colour text per theme, in
// the order Day, Night, Eye (indexed by ThemeId). Entries that share their colours with another
// entry are that very array, so one edit recolours both. The table is built on first use and
// never changes; panels parse the texts when they apply a theme.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/render/Color.h"
#include "ui/theme/ThemeId.h"

namespace sudoku {

using ThemeColorArray = std::array<std::string, 3>;
using ThemeAlphaArray = std::array<float, 3>;

// The engine's HTML colour parsing; a text that does not parse gives (0, 0, 0, 0).
runtime::Color ParseColor(std::string_view text);
// The parsed red, green and blue (0 each when the text does not parse), alpha clamped to [0, 1].
runtime::Color ParseColor(std::string_view text, float alpha);

class ThemeColors {
public:
    static const ThemeColors& Table();

    // The entry of this theme, parsed; a theme outside the three gives (0, 0, 0, 0), logged.
    static runtime::Color Get(const ThemeColorArray& entry, ThemeId theme);
    // An entry by its name, or null (for data that names entries, and for checks).
    static const ThemeColorArray* Find(std::string_view name);
    // Every colour entry's name, in table order (the two opacity entries are not colours).
    static const std::vector<std::string_view>& Names();

    ThemeColors(const ThemeColors&) = delete;
    ThemeColors& operator=(const ThemeColors&) = delete;

    const ThemeColorArray& buttonEffect;
    const ThemeColorArray& pageTitle;
    const ThemeColorArray& pageBG;
    const ThemeColorArray& commonIcon;
    const ThemeColorArray& pop_title;
    const ThemeColorArray& pop_title_bg;
    const ThemeColorArray& pop_bg;
    const ThemeColorArray& noAdBtnBG;
    const ThemeColorArray& noAdBtnToolBG;
    const ThemeColorArray& hasAdBtnBG;
    const ThemeColorArray& gameTitle;
    const ThemeColorArray& top3Icon;
    const ThemeColorArray& bg_pure;
    const ThemeColorArray& bg_grid;
    const ThemeColorArray& DC_Title;
    const ThemeColorArray& DC_Date;
    const ThemeColorArray& DC_Play;
    const ThemeColorArray& Acti_PlayComingSoom;
    const ThemeColorArray& ContinueTxt;
    const ThemeColorArray& ContinueStateTxt;
    const ThemeColorArray& NewGameTxt;
    const ThemeColorArray& tabNormal;
    const ThemeColorArray& tabSelected;
    const ThemeColorArray& sta_tabSelected;
    const ThemeColorArray& sta_tabNormal;
    const ThemeColorArray& sta_topBG;
    const ThemeColorArray& sta_itemBG;
    const ThemeColorArray& sta_gameWon;
    const ThemeColorArray& sta_winRate;
    const ThemeColorArray& sta_bestTime;
    const ThemeColorArray& sta_averageTime;
    const ThemeColorArray& sta_7dayWinRate;
    const ThemeColorArray& sta_30dayWinRate;
    const ThemeColorArray& sta_item_leftTxt;
    const ThemeColorArray& sta_item_rightTxt;
    const ThemeColorArray& dai_bg;
    const ThemeColorArray& dai_normalDay_Font;
    const ThemeColorArray& dai_selectedDay_Font;
    const ThemeColorArray& dai_jindu_grey;
    const ThemeColorArray& dai_jindu_blue;
    const ThemeColorArray& dai_select_blue;
    const ThemeColorArray& dai_dayJindu_grey;
    const ThemeColorArray& dai_dayJindu_blue;
    const ThemeColorArray& dai_tilteAndBtn;
    const ThemeColorArray& dai_Month;
    const ThemeColorArray& dai_Arrow;
    const ThemeColorArray& cup_lockColor_daily;
    const ThemeColorArray& cup_unLockColor_daily;
    const ThemeColorArray& cup_lockColor_cupRoom;
    const ThemeColorArray& cup_unLockColor_cupRoom;
    const ThemeAlphaArray& cup_lockAlpha;
    const ThemeAlphaArray& cup_unLockAlpha;
    const ThemeColorArray& effectGameStart;
    const ThemeColorArray& effectRCSComplete;
    const ThemeColorArray& effectSameNumber;
    const ThemeColorArray& top4Icon_CorePlay;
    const ThemeColorArray& corePlayBg;
    const ThemeColorArray& tool5Icon_Text;
    const ThemeColorArray& info3Text;
    const ThemeColorArray& noteONColor;
    const ThemeColorArray& thickFrame;
    const ThemeColorArray& thinFrame;
    const ThemeColorArray& preFilledFontColor;
    const ThemeColorArray& rightFontColor;
    const ThemeColorArray& wrongFontColor;
    const ThemeColorArray& blockNormal;
    const ThemeColorArray& blockSelected;
    const ThemeColorArray& blockSameHighlight;
    const ThemeColorArray& blockRegion;
    const ThemeColorArray& blockConflict;
    const ThemeColorArray& normalNoteColor;
    const ThemeColorArray& highlightNoteColor;
    const ThemeColorArray& numBtnFillNumNormal;
    const ThemeColorArray& numBtnFillNoteNormal;
    const ThemeColorArray& numBtnFillNumFirst;
    const ThemeColorArray& numBtnFillNoteFirst;
    const ThemeColorArray& numBtnFillNumFirstGray;
    const ThemeColorArray& numBtnFillNoteFirstGray;
    const ThemeColorArray& hint_flash;
    const ThemeColorArray& hint_tipTxtBG;
    const ThemeColorArray& hint_tipTitle;
    const ThemeColorArray& hint_tipTxt;
    const ThemeColorArray& hint_tipHighlightTxt;
    const ThemeColorArray& hint_kuang;
    const ThemeColorArray& hint_fillBlock;
    const ThemeColorArray& hint_coverBlock;
    const ThemeColorArray& hint_refNumberBlock;
    const ThemeColorArray& hint_refNumber;
    const ThemeColorArray& hint_refNoteBlock;
    const ThemeColorArray& hint_removeNoteBlock;
    const ThemeColorArray& hint_removeNote;
    const ThemeColorArray& hint_refNote;
    const ThemeColorArray& hint_refNormalNote;
    const ThemeColorArray& hint_removeNormalNote;
    const ThemeColorArray& carouselFigureColor;
    const ThemeColorArray& gameTipNormal;
    const ThemeColorArray& TextInputBG;
    const ThemeColorArray& feedback_son_title;
    const ThemeColorArray& Placeholder;
    const ThemeColorArray& mail_icon;
    const ThemeColorArray& fillText;
    const ThemeColorArray& privavy_text;
    const ThemeColorArray& warning_text;
    const ThemeColorArray& settingIcon;
    const ThemeColorArray& settingItemTitle;
    const ThemeColorArray& settingItemBG;
    const ThemeColorArray& settingRightArr;
    const ThemeColorArray& onBGColr;
    const ThemeColorArray& offBGColr;
    const ThemeColorArray& fengeLine;
    const ThemeColorArray& result_newGame;
    const ThemeColorArray& acti_bgTop;
    const ThemeColorArray& acti_bgBottom;
    const ThemeColorArray& acti_spriteKuang;
    const ThemeColorArray& acti_selected;
    const ThemeColorArray& acti_kuang;
    const ThemeColorArray& acti_easy;
    const ThemeColorArray& acti_medium;
    const ThemeColorArray& acti_hard;
    const ThemeColorArray& acti_expert;
    const ThemeColorArray& popPause_kuang;
    const ThemeColorArray& popPause_item_title;
    const ThemeColorArray& popPause_item_content;
    const ThemeColorArray& popPause_continue_txt;
    const ThemeColorArray& popPause_restart_txt;
    const ThemeColorArray& popPause_continue_btn;
    const ThemeColorArray& popPause_restart_btn;
    const ThemeColorArray& popGameOver_txt;
    const ThemeColorArray& uiDiff_txt;

private:
    struct Storage;
    explicit ThemeColors(const Storage& s);
};

}  // namespace sudoku
