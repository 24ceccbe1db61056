/*
 * Keeps the colours of the interface as HTML colour strings, one per theme for each entry, and
 * turns them into colours on request. The strings live in a single Storage, built on the first
 * call to Table and kept for the rest of the run; a ThemeColors is a set of references into it, so
 * several entries can share one array. Get picks a string by the theme's number and parses it
 * through ParseColor on every call. Find and Names work from a separate list that pairs each name
 * with an entry of the same table.
 */
#include "ui/theme/ThemeColors.h"

#include <algorithm>

#include "runtime/log/Log.h"

namespace sudoku {

// Text that does not parse gives the clear colour and nothing is logged here, so a mistyped string
// in the table shows as something transparent, not as an error.
runtime::Color ParseColor(std::string_view text) {
    if (auto parsed = runtime::parseHtmlColor(text)) return *parsed;
    return runtime::Color::clear();
}

runtime::Color ParseColor(std::string_view text, float alpha) {
    runtime::Color c = runtime::parseHtmlColor(text).value_or(runtime::Color::clear());
    c.a = std::clamp(alpha, 0.0f, 1.0f);
    return c;
}

// One array per distinct entry; entries that share colours are references to these.
struct ThemeColors::Storage {
    // Each array is ordered by the number of the theme: Day, Night, Eye. For pageBG that makes
    // "#f7f7f7" the Day value, "#100f14" Night and "#efdfb5" Eye. The order differs from the
    // white, yellow, black order of the theme items' fields, so values copied between the two need
    // their last two swapped.
    ThemeColorArray buttonEffect{"#a8aab0", "#49475a", "#bdae88"};
    ThemeColorArray pageTitle{"#47484a", "#89888d", "#433d36"};
    ThemeColorArray pageBG{"#f7f7f7", "#100f14", "#efdfb5"};
    // Also serves top3Icon, top4Icon_CorePlay and info3Text, which the constructor binds to this
    // array. A change here recolours all four entries.
    ThemeColorArray commonIcon{"#717171", "#606062", "#716a61"};
    ThemeColorArray pop_title{"#222222", "#98979b", "#433d36"};
    ThemeColorArray pop_title_bg{"#f9f9fa", "#33313c", "#e8dab5"};
    // popPause_restart_btn refers to this array too, so a new popup background changes that entry
    // along with it.
    ThemeColorArray pop_bg{"#ffffff", "#373540", "#f3e2b6"};
    // The same grey in each theme, yet written three times, because Get indexes every entry by
    // theme. hint_kuang and acti_expert repeat their one colour for the same reason.
    ThemeColorArray noAdBtnBG{"#767676", "#767676", "#767676"};
    ThemeColorArray noAdBtnToolBG{"#767676", "#5c5c5e", "#716a61"};
    // Shared with noteONColor. numBtnFillNumNormal and carouselFigureColor hold the same colours
    // in arrays of their own, so they do not follow a change made here.
    ThemeColorArray hasAdBtnBG{"#315bbd", "#3a6ebe", "#3c6494"};
    ThemeColorArray gameTitle{"#47484a", "#606062", "#716a61"};
    ThemeColorArray bg_pure{"#fafbff", "#100f14", "#efdfb5"};
    ThemeColorArray bg_grid{"#f3f5fc", "#17161e", "#e9d9ae"};
    // DC_Date is bound to this array and always has the same colours as the title.
    ThemeColorArray DC_Title{"#6a7591", "#657499", "#a1927e"};
    ThemeColorArray DC_Play{"#2b7eee", "#4476c4", "#336EB3"};
    ThemeColorArray Acti_PlayComingSoom{"#ffffff", "#cbced4", "#f9ebc6"};
    // Equal to ContinueStateTxt in every theme, but the two are separate arrays: changing one
    // leaves the other as it is.
    ThemeColorArray ContinueTxt{"#ffffff", "#d2e3ff", "#dbd5c5"};
    ThemeColorArray ContinueStateTxt{"#ffffff", "#d2e3ff", "#dbd5c5"};
    ThemeColorArray NewGameTxt{"#2b7eee", "#3866af", "#336EB3"};
    ThemeColorArray tabNormal{"#707076", "#606062", "#716a61"};
    // NewGameTxt, sta_tabSelected, onBGColr and popPause_restart_txt repeat these three strings
    // without sharing them. To change this blue everywhere, each array has to be edited.
    ThemeColorArray tabSelected{"#2b7eee", "#3866af", "#336EB3"};
    ThemeColorArray sta_tabSelected{"#2b7eee", "#3866af", "#336EB3"};
    ThemeColorArray sta_tabNormal{"#47484a", "#89888d", "#433d36"};
    ThemeColorArray sta_topBG{"#ffffff", "#222029", "#f6e7c1"};
    ThemeColorArray sta_itemBG{"#ffffff", "#222029", "#f6e7c1"};
    ThemeColorArray sta_gameWon{"#3688f8", "#2e5ea5", "#5a82b8"};
    ThemeColorArray sta_winRate{"#ff8745", "#a75e3a", "#ef8b54"};
    ThemeColorArray sta_bestTime{"#09bcfe", "#137ea9", "#3fa4c9"};
    ThemeColorArray sta_averageTime{"#8279ff", "#5c55a9", "#938ed5"};
    ThemeColorArray sta_7dayWinRate{"#00cf9c", "#0e896e", "#37ba9a"};
    ThemeColorArray sta_30dayWinRate{"#ff6767", "#a74b4e", "#e37e7e"};
    ThemeColorArray sta_item_leftTxt{"#616168", "#727179", "#6a6150"};
    ThemeColorArray sta_item_rightTxt{"#47484a", "#89888d", "#4a4130"};
    // Has the values of pageBG in its own array, so this background can change without touching
    // the other pages, and does not follow when they change.
    ThemeColorArray dai_bg{"#f7f7f7", "#100f14", "#efdfb5"};
    ThemeColorArray dai_normalDay_Font{"#333338", "#89888d", "#433d36"};
    ThemeColorArray dai_selectedDay_Font{"#ffffff", "#d2e3ff", "#dbd5c5"};
    ThemeColorArray dai_jindu_grey{"#ACADB0", "#4d4d4d", "#c6b690"};
    ThemeColorArray dai_jindu_blue{"#2B7EEE", "#3866af", "#336EB3"};
    ThemeColorArray dai_select_blue{"#2B7EEE", "#3866af", "#56779f"};
    // Matches dai_jindu_grey for Day only; Night and Eye differ, so the two cannot be merged into
    // one shared array.
    ThemeColorArray dai_dayJindu_grey{"#ACADB0", "#717075", "#cebe97"};
    // Differs from dai_jindu_blue in the Eye value alone, "#4d75a5" against "#336EB3".
    ThemeColorArray dai_dayJindu_blue{"#2B7EEE", "#3866af", "#4d75a5"};
    // Also bound to dai_Month. dai_Arrow below has the same Day and Night values but is pure white
    // for Eye, which is why it needs an array of its own.
    ThemeColorArray dai_tilteAndBtn{"#ffffff", "#d2e3ff", "#716a61"};
    ThemeColorArray dai_Arrow{"#ffffff", "#d2e3ff", "#FFFFFF"};
    ThemeColorArray cup_lockColor_daily{"#FFFFFF", "#cbced4", "#FFFDF3"};
    ThemeColorArray cup_unLockColor_daily{"#FFFFFF", "#E1E4EA", "#FFFAEA"};
    // Locked and unlocked have equal values in the cup room, while the two daily entries above
    // differ in Night and Eye.
    ThemeColorArray cup_lockColor_cupRoom{"#FFFFFF", "#CCCCCC", "#FFFDF1"};
    ThemeColorArray cup_unLockColor_cupRoom{"#FFFFFF", "#CCCCCC", "#FFFDF1"};
    // Plain numbers, not colour strings, so these two entries do not go through Get and are absent
    // from the list that Find searches. At 1.0 throughout, locked and unlocked cups have the same
    // alpha in every theme.
    ThemeAlphaArray cup_lockAlpha{1.0f, 1.0f, 1.0f};
    ThemeAlphaArray cup_unLockAlpha{1.0f, 1.0f, 1.0f};
    ThemeColorArray effectGameStart{"#d1dfea", "#403e48", "#cbbb97"};
    ThemeColorArray effectRCSComplete{"#bfd1df", "#494752", "#b3a483"};
    ThemeColorArray effectSameNumber{"#ffffff", "#3a4f70", "#fae8ba"};
    ThemeColorArray corePlayBg{"#fafafa", "#100f14", "#efdfb5"};
    ThemeColorArray tool5Icon_Text{"#767676", "#5c5c5e", "#716a61"};
    ThemeColorArray thickFrame{"#707070", "#0b0a0e", "#575043"};
    ThemeColorArray thinFrame{"#a6a6a6", "#100f14", "#625a4c"};
    ThemeColorArray preFilledFontColor{"#2c2c2c", "#98999A", "#4B453F"};
    // highlightNoteColor refers to this array, so a highlighted note takes the colour of a right
    // digit in each theme.
    ThemeColorArray rightFontColor{"#1a54b0", "#4073c2", "#396190"};
    ThemeColorArray wrongFontColor{"#d24e4e", "#c65289", "#a65648"};
    // Equal to corePlayBg for Day and Eye. Only the Night value differs, "#2e2c36" against the
    // darker "#100f14".
    ThemeColorArray blockNormal{"#fafafa", "#2e2c36", "#efdfb5"};
    // Shared with hint_flash and hint_fillBlock: changing the colour of a selected cell changes
    // these two hint colours as well.
    ThemeColorArray blockSelected{"#98f1bc", "#005d5c", "#acd78f"};
    ThemeColorArray blockSameHighlight{"#a5e0ff", "#113e5a", "#dcb77b"};
    ThemeColorArray blockRegion{"#e1ecf5", "#24242e", "#d1c19c"};
    ThemeColorArray blockConflict{"#febfb6", "#6f2c4d", "#df8c7c"};
    ThemeColorArray normalNoteColor{"#5A5757", "#8F9295", "#5A5249"};
    // Stands behind numBtnFillNumFirst and numBtnFillNumFirstGray too, so those variants have no
    // colours of their own. The note array below serves its two variants in the same way. A
    // distinct look for one of them needs a new array here and a new binding in the constructor.
    ThemeColorArray numBtnFillNumNormal{"#315bbd", "#3a6ebe", "#3c6494"};
    ThemeColorArray numBtnFillNoteNormal{"#7f818d", "#6b7080", "#706b65"};
    ThemeColorArray hint_tipTxtBG{"#FFFFFF", "#373540", "#f3e2b6"};
    ThemeColorArray hint_tipTitle{"#222222", "#98979b", "#433d36"};
    ThemeColorArray hint_tipTxt{"#727272", "#727179", "#796f5c"};
    ThemeColorArray hint_tipHighlightTxt{"#3281f7", "#4677c5", "#4f74a1"};
    ThemeColorArray hint_kuang{"#326FE7", "#326FE7", "#326FE7"};
    ThemeColorArray hint_coverBlock{"#bfe9ff", "#414b64", "#D9C087"};
    // Night's hint notes stand out at least 3:1 from the tint of the cell they sit on.
    ThemeColorArray hint_refNumberBlock{"#2c80f2", "#2f5596", "#4f74a1"};
    ThemeColorArray hint_refNumber{"#ffffff", "#CFCFCF", "#EFDFB5"};
    // Against this Night tint the Night values of hint_refNote and hint_refNormalNote have a
    // contrast of about 6.3:1 and 3.6:1 by the WCAG formula. The second leaves little room, so
    // lightening the tint soon breaks the 3:1 rule.
    ThemeColorArray hint_refNoteBlock{"#2c80f2", "#2f5596", "#4f74a1"};
    // Against this Night tint hint_removeNote reaches about 3.4:1 and hint_removeNormalNote about
    // 3.7:1. The Day and Night values equal those of hint_coverBlock; only Eye is different.
    ThemeColorArray hint_removeNoteBlock{"#bfe9ff", "#414b64", "#EECA77"};
    ThemeColorArray hint_removeNote{"#ff0000", "#FF7A7A", "#E70900"};
    ThemeColorArray hint_refNote{"#ffffff", "#E9EDF8", "#EAE3DA"};
    ThemeColorArray hint_refNormalNote{"#D4D4D4", "#A9B6DD", "#B0A89E"};
    ThemeColorArray hint_removeNormalNote{"#2C2C2C", "#A3A9B9", "#706b65"};
    ThemeColorArray carouselFigureColor{"#315BBD", "#3A6EBE", "#3C6494"};
    ThemeColorArray gameTipNormal{"#5c99fd", "#526a92", "#8592a1"};
    ThemeColorArray TextInputBG{"#eaeaea", "#19181e", "#e2d2a7"};
    ThemeColorArray feedback_son_title{"#47484a", "#89888d", "#433d36"};
    ThemeColorArray Placeholder{"#cbcbcb", "#414147", "#b2a385"};
    ThemeColorArray mail_icon{"#999999", "#414147", "#b2a385"};
    ThemeColorArray fillText{"#767676", "#717075", "#776f5e"};
    ThemeColorArray privavy_text{"#767676", "#636169", "#796f5c"};
    ThemeColorArray warning_text{"#e83f29", "#b25a4e", "#c96644"};
    // Colours settingItemTitle and settingRightArr as well, so the icon, title and arrow entries
    // change together.
    ThemeColorArray settingIcon{"#767676", "#6b6b6c", "#767064"};
    ThemeColorArray settingItemBG{"#ffffff", "#222029", "#f6e7c1"};
    ThemeColorArray onBGColr{"#2b7eee", "#3866af", "#336EB3"};
    ThemeColorArray offBGColr{"#d4d4d4", "#3b3941", "#e1d1a7"};
    ThemeColorArray fengeLine{"#e2e5ea", "#2b2931", "#e8d8af"};
    ThemeColorArray result_newGame{"#2B7EEE", "#4076CA", "#99835B"};
    ThemeColorArray acti_bgTop{"#24a8d2", "#00688b", "#129d9d"};
    ThemeColorArray acti_bgBottom{"#4ac6c0", "#007172", "#4db68f"};
    // acti_kuang is bound to this array as well.
    ThemeColorArray acti_spriteKuang{"#ffffff", "#e0eaf3", "#f9f0d6"};
    ThemeColorArray acti_selected{"#2b7eee", "#2674e3", "#2a77c8"};
    ThemeColorArray acti_easy{"#a3e96e", "#8fd669", "#9fdb5c"};
    ThemeColorArray acti_medium{"#f7da74", "#d9c86f", "#f1cd61"};
    ThemeColorArray acti_hard{"#ff977f", "#e08b79", "#f98e6b"};
    ThemeColorArray acti_expert{"#E57A40", "#E57A40", "#E57A40"};
    ThemeColorArray popPause_kuang{"#e2e5ea", "#3e3d47", "#d6cdbb"};
    ThemeColorArray popPause_item_title{"#767676", "#727179", "#796f5c"};
    ThemeColorArray popPause_item_content{"#222222", "#98979b", "#433d36"};
    ThemeColorArray popPause_continue_txt{"#ffffff", "#d2e3ff", "#dbd5c5"};
    // Also the colour of popPause_continue_btn, while popPause_restart_btn takes pop_bg. Changing
    // the restart text therefore changes the continue button with it.
    ThemeColorArray popPause_restart_txt{"#2b7eee", "#3866af", "#336EB3"};
    ThemeColorArray popGameOver_txt{"#767676", "#727179", "#796f5c"};
    ThemeColorArray uiDiff_txt{"#5B5B68", "#787885", "#68625b"};
};

// Binds each public entry to an array in the Storage, which must outlive this object because
// nothing is copied. Most entries bind to the array of their own name; the others name the array
// they share. Each initialiser reads only from s, never from another member, so the order of the
// members does not matter. A new entry needs a line here and one in the list of names below, plus
// an array in Storage unless it shares one.
ThemeColors::ThemeColors(const Storage& s)
    : buttonEffect(s.buttonEffect),
      pageTitle(s.pageTitle),
      pageBG(s.pageBG),
      commonIcon(s.commonIcon),
      pop_title(s.pop_title),
      pop_title_bg(s.pop_title_bg),
      pop_bg(s.pop_bg),
      noAdBtnBG(s.noAdBtnBG),
      noAdBtnToolBG(s.noAdBtnToolBG),
      hasAdBtnBG(s.hasAdBtnBG),
      gameTitle(s.gameTitle),
      top3Icon(s.commonIcon),
      bg_pure(s.bg_pure),
      bg_grid(s.bg_grid),
      DC_Title(s.DC_Title),
      DC_Date(s.DC_Title),
      DC_Play(s.DC_Play),
      Acti_PlayComingSoom(s.Acti_PlayComingSoom),
      ContinueTxt(s.ContinueTxt),
      ContinueStateTxt(s.ContinueStateTxt),
      NewGameTxt(s.NewGameTxt),
      tabNormal(s.tabNormal),
      tabSelected(s.tabSelected),
      sta_tabSelected(s.sta_tabSelected),
      sta_tabNormal(s.sta_tabNormal),
      sta_topBG(s.sta_topBG),
      sta_itemBG(s.sta_itemBG),
      sta_gameWon(s.sta_gameWon),
      sta_winRate(s.sta_winRate),
      sta_bestTime(s.sta_bestTime),
      sta_averageTime(s.sta_averageTime),
      sta_7dayWinRate(s.sta_7dayWinRate),
      sta_30dayWinRate(s.sta_30dayWinRate),
      sta_item_leftTxt(s.sta_item_leftTxt),
      sta_item_rightTxt(s.sta_item_rightTxt),
      dai_bg(s.dai_bg),
      dai_normalDay_Font(s.dai_normalDay_Font),
      dai_selectedDay_Font(s.dai_selectedDay_Font),
      dai_jindu_grey(s.dai_jindu_grey),
      dai_jindu_blue(s.dai_jindu_blue),
      dai_select_blue(s.dai_select_blue),
      dai_dayJindu_grey(s.dai_dayJindu_grey),
      dai_dayJindu_blue(s.dai_dayJindu_blue),
      dai_tilteAndBtn(s.dai_tilteAndBtn),
      dai_Month(s.dai_tilteAndBtn),
      dai_Arrow(s.dai_Arrow),
      cup_lockColor_daily(s.cup_lockColor_daily),
      cup_unLockColor_daily(s.cup_unLockColor_daily),
      cup_lockColor_cupRoom(s.cup_lockColor_cupRoom),
      cup_unLockColor_cupRoom(s.cup_unLockColor_cupRoom),
      cup_lockAlpha(s.cup_lockAlpha),
      cup_unLockAlpha(s.cup_unLockAlpha),
      effectGameStart(s.effectGameStart),
      effectRCSComplete(s.effectRCSComplete),
      effectSameNumber(s.effectSameNumber),
      top4Icon_CorePlay(s.commonIcon),
      corePlayBg(s.corePlayBg),
      tool5Icon_Text(s.tool5Icon_Text),
      info3Text(s.commonIcon),
      noteONColor(s.hasAdBtnBG),
      thickFrame(s.thickFrame),
      thinFrame(s.thinFrame),
      preFilledFontColor(s.preFilledFontColor),
      rightFontColor(s.rightFontColor),
      wrongFontColor(s.wrongFontColor),
      blockNormal(s.blockNormal),
      blockSelected(s.blockSelected),
      blockSameHighlight(s.blockSameHighlight),
      blockRegion(s.blockRegion),
      blockConflict(s.blockConflict),
      normalNoteColor(s.normalNoteColor),
      highlightNoteColor(s.rightFontColor),
      numBtnFillNumNormal(s.numBtnFillNumNormal),
      numBtnFillNoteNormal(s.numBtnFillNoteNormal),
      numBtnFillNumFirst(s.numBtnFillNumNormal),
      numBtnFillNoteFirst(s.numBtnFillNoteNormal),
      numBtnFillNumFirstGray(s.numBtnFillNumNormal),
      numBtnFillNoteFirstGray(s.numBtnFillNoteNormal),
      hint_flash(s.blockSelected),
      hint_tipTxtBG(s.hint_tipTxtBG),
      hint_tipTitle(s.hint_tipTitle),
      hint_tipTxt(s.hint_tipTxt),
      hint_tipHighlightTxt(s.hint_tipHighlightTxt),
      hint_kuang(s.hint_kuang),
      hint_fillBlock(s.blockSelected),
      hint_coverBlock(s.hint_coverBlock),
      hint_refNumberBlock(s.hint_refNumberBlock),
      hint_refNumber(s.hint_refNumber),
      hint_refNoteBlock(s.hint_refNoteBlock),
      hint_removeNoteBlock(s.hint_removeNoteBlock),
      hint_removeNote(s.hint_removeNote),
      hint_refNote(s.hint_refNote),
      hint_refNormalNote(s.hint_refNormalNote),
      hint_removeNormalNote(s.hint_removeNormalNote),
      carouselFigureColor(s.carouselFigureColor),
      gameTipNormal(s.gameTipNormal),
      TextInputBG(s.TextInputBG),
      feedback_son_title(s.feedback_son_title),
      Placeholder(s.Placeholder),
      mail_icon(s.mail_icon),
      fillText(s.fillText),
      privavy_text(s.privavy_text),
      warning_text(s.warning_text),
      settingIcon(s.settingIcon),
      settingItemTitle(s.settingIcon),
      settingItemBG(s.settingItemBG),
      settingRightArr(s.settingIcon),
      onBGColr(s.onBGColr),
      offBGColr(s.offBGColr),
      fengeLine(s.fengeLine),
      result_newGame(s.result_newGame),
      acti_bgTop(s.acti_bgTop),
      acti_bgBottom(s.acti_bgBottom),
      acti_spriteKuang(s.acti_spriteKuang),
      acti_selected(s.acti_selected),
      acti_kuang(s.acti_spriteKuang),
      acti_easy(s.acti_easy),
      acti_medium(s.acti_medium),
      acti_hard(s.acti_hard),
      acti_expert(s.acti_expert),
      popPause_kuang(s.popPause_kuang),
      popPause_item_title(s.popPause_item_title),
      popPause_item_content(s.popPause_item_content),
      popPause_continue_txt(s.popPause_continue_txt),
      popPause_restart_txt(s.popPause_restart_txt),
      popPause_continue_btn(s.popPause_restart_txt),
      popPause_restart_btn(s.pop_bg),
      popGameOver_txt(s.popGameOver_txt),
      uiDiff_txt(s.uiDiff_txt) {}

// The one table that the rest of the code reads. Both objects are built on the first call and the
// same table is returned from then on, so addresses of its entries can be kept.
const ThemeColors& ThemeColors::Table() {
    // Has to come before the table, which refers into it. Statics are destroyed in reverse order,
    // so the strings also outlive the references to them.
    static const Storage storage;
    static const ThemeColors table(storage);
    return table;
}

// Parses the string anew each time and keeps no result, so code that needs a colour very often may
// prefer to hold on to it.
runtime::Color ThemeColors::Get(const ThemeColorArray& entry, ThemeId theme) {
    const int i = static_cast<int>(theme);
    // The theme can come from a stored number cast to ThemeId, so it is checked before it is used
    // as an index. With three values per entry, -1 and 3 are both logged and give the clear
    // colour, without a read outside the array.
    if (i < 0 || i >= static_cast<int>(entry.size())) {
        runtime::logError("theme colour asked for an unknown theme {}", i);
        return runtime::Color::clear();
    }
    return ParseColor(entry[static_cast<std::size_t>(i)]);
}

namespace {
// Owns nothing: the name views a string literal and the entry points at an array of the table,
// both of which last for the run.
struct Named {
    std::string_view name;
    const ThemeColorArray* entry;
};
// Built once, on the first lookup, by a lambda that is called on the spot. Taking the table inside
// it means that a lookup by name also works when nothing has used the table before.
const std::vector<Named>& named() {
    static const std::vector<Named> list = [] {
        const ThemeColors& t = ThemeColors::Table();
        // The names are typed by hand beside the members, and nothing ties this list to the
        // constructor: an entry left out here still works through its member but cannot be found
        // by name. Entries that share an array are listed under each of their names, so "top3Icon"
        // and "commonIcon" give the same address. The address therefore does not tell which name
        // was asked for.
        return std::vector<Named>{
            {"buttonEffect", &t.buttonEffect},
            {"pageTitle", &t.pageTitle},
            {"pageBG", &t.pageBG},
            {"commonIcon", &t.commonIcon},
            {"pop_title", &t.pop_title},
            {"pop_title_bg", &t.pop_title_bg},
            {"pop_bg", &t.pop_bg},
            {"noAdBtnBG", &t.noAdBtnBG},
            {"noAdBtnToolBG", &t.noAdBtnToolBG},
            {"hasAdBtnBG", &t.hasAdBtnBG},
            {"gameTitle", &t.gameTitle},
            {"top3Icon", &t.top3Icon},
            {"bg_pure", &t.bg_pure},
            {"bg_grid", &t.bg_grid},
            {"DC_Title", &t.DC_Title},
            {"DC_Date", &t.DC_Date},
            {"DC_Play", &t.DC_Play},
            {"Acti_PlayComingSoom", &t.Acti_PlayComingSoom},
            {"ContinueTxt", &t.ContinueTxt},
            {"ContinueStateTxt", &t.ContinueStateTxt},
            {"NewGameTxt", &t.NewGameTxt},
            {"tabNormal", &t.tabNormal},
            {"tabSelected", &t.tabSelected},
            {"sta_tabSelected", &t.sta_tabSelected},
            {"sta_tabNormal", &t.sta_tabNormal},
            {"sta_topBG", &t.sta_topBG},
            {"sta_itemBG", &t.sta_itemBG},
            {"sta_gameWon", &t.sta_gameWon},
            {"sta_winRate", &t.sta_winRate},
            {"sta_bestTime", &t.sta_bestTime},
            {"sta_averageTime", &t.sta_averageTime},
            {"sta_7dayWinRate", &t.sta_7dayWinRate},
            {"sta_30dayWinRate", &t.sta_30dayWinRate},
            {"sta_item_leftTxt", &t.sta_item_leftTxt},
            {"sta_item_rightTxt", &t.sta_item_rightTxt},
            {"dai_bg", &t.dai_bg},
            {"dai_normalDay_Font", &t.dai_normalDay_Font},
            {"dai_selectedDay_Font", &t.dai_selectedDay_Font},
            {"dai_jindu_grey", &t.dai_jindu_grey},
            {"dai_jindu_blue", &t.dai_jindu_blue},
            {"dai_select_blue", &t.dai_select_blue},
            {"dai_dayJindu_grey", &t.dai_dayJindu_grey},
            {"dai_dayJindu_blue", &t.dai_dayJindu_blue},
            {"dai_tilteAndBtn", &t.dai_tilteAndBtn},
            {"dai_Month", &t.dai_Month},
            {"dai_Arrow", &t.dai_Arrow},
            {"cup_lockColor_daily", &t.cup_lockColor_daily},
            {"cup_unLockColor_daily", &t.cup_unLockColor_daily},
            {"cup_lockColor_cupRoom", &t.cup_lockColor_cupRoom},
            {"cup_unLockColor_cupRoom", &t.cup_unLockColor_cupRoom},
            {"effectGameStart", &t.effectGameStart},
            {"effectRCSComplete", &t.effectRCSComplete},
            {"effectSameNumber", &t.effectSameNumber},
            {"top4Icon_CorePlay", &t.top4Icon_CorePlay},
            {"corePlayBg", &t.corePlayBg},
            {"tool5Icon_Text", &t.tool5Icon_Text},
            {"info3Text", &t.info3Text},
            {"noteONColor", &t.noteONColor},
            {"thickFrame", &t.thickFrame},
            {"thinFrame", &t.thinFrame},
            {"preFilledFontColor", &t.preFilledFontColor},
            {"rightFontColor", &t.rightFontColor},
            {"wrongFontColor", &t.wrongFontColor},
            {"blockNormal", &t.blockNormal},
            {"blockSelected", &t.blockSelected},
            {"blockSameHighlight", &t.blockSameHighlight},
            {"blockRegion", &t.blockRegion},
            {"blockConflict", &t.blockConflict},
            {"normalNoteColor", &t.normalNoteColor},
            {"highlightNoteColor", &t.highlightNoteColor},
            {"numBtnFillNumNormal", &t.numBtnFillNumNormal},
            {"numBtnFillNoteNormal", &t.numBtnFillNoteNormal},
            {"numBtnFillNumFirst", &t.numBtnFillNumFirst},
            {"numBtnFillNoteFirst", &t.numBtnFillNoteFirst},
            {"numBtnFillNumFirstGray", &t.numBtnFillNumFirstGray},
            {"numBtnFillNoteFirstGray", &t.numBtnFillNoteFirstGray},
            {"hint_flash", &t.hint_flash},
            {"hint_tipTxtBG", &t.hint_tipTxtBG},
            {"hint_tipTitle", &t.hint_tipTitle},
            {"hint_tipTxt", &t.hint_tipTxt},
            {"hint_tipHighlightTxt", &t.hint_tipHighlightTxt},
            {"hint_kuang", &t.hint_kuang},
            {"hint_fillBlock", &t.hint_fillBlock},
            {"hint_coverBlock", &t.hint_coverBlock},
            {"hint_refNumberBlock", &t.hint_refNumberBlock},
            {"hint_refNumber", &t.hint_refNumber},
            {"hint_refNoteBlock", &t.hint_refNoteBlock},
            {"hint_removeNoteBlock", &t.hint_removeNoteBlock},
            {"hint_removeNote", &t.hint_removeNote},
            {"hint_refNote", &t.hint_refNote},
            {"hint_refNormalNote", &t.hint_refNormalNote},
            {"hint_removeNormalNote", &t.hint_removeNormalNote},
            {"carouselFigureColor", &t.carouselFigureColor},
            {"gameTipNormal", &t.gameTipNormal},
            {"TextInputBG", &t.TextInputBG},
            {"feedback_son_title", &t.feedback_son_title},
            {"Placeholder", &t.Placeholder},
            {"mail_icon", &t.mail_icon},
            {"fillText", &t.fillText},
            {"privavy_text", &t.privavy_text},
            {"warning_text", &t.warning_text},
            {"settingIcon", &t.settingIcon},
            {"settingItemTitle", &t.settingItemTitle},
            {"settingItemBG", &t.settingItemBG},
            {"settingRightArr", &t.settingRightArr},
            {"onBGColr", &t.onBGColr},
            {"offBGColr", &t.offBGColr},
            {"fengeLine", &t.fengeLine},
            {"result_newGame", &t.result_newGame},
            {"acti_bgTop", &t.acti_bgTop},
            {"acti_bgBottom", &t.acti_bgBottom},
            {"acti_spriteKuang", &t.acti_spriteKuang},
            {"acti_selected", &t.acti_selected},
            {"acti_kuang", &t.acti_kuang},
            {"acti_easy", &t.acti_easy},
            {"acti_medium", &t.acti_medium},
            {"acti_hard", &t.acti_hard},
            {"acti_expert", &t.acti_expert},
            {"popPause_kuang", &t.popPause_kuang},
            {"popPause_item_title", &t.popPause_item_title},
            {"popPause_item_content", &t.popPause_item_content},
            {"popPause_continue_txt", &t.popPause_continue_txt},
            {"popPause_restart_txt", &t.popPause_restart_txt},
            {"popPause_continue_btn", &t.popPause_continue_btn},
            {"popPause_restart_btn", &t.popPause_restart_btn},
            {"popGameOver_txt", &t.popGameOver_txt},
            {"uiDiff_txt", &t.uiDiff_txt},
        };
    }();
    return list;
}
}  // namespace

// Goes through the list from the start and compares exactly, including upper and lower case:
// "pageBG" is found, "pagebg" is not. An unknown or empty name gives null, which the caller must
// check before passing the entry to Get.
const ThemeColorArray* ThemeColors::Find(std::string_view name) {
    for (const Named& n : named())
        if (n.name == name) return n.entry;
    return nullptr;
}

// Gives the names in the order of the list above, so each of them is one that Find accepts. Built
// once from that list, it needs no upkeep of its own, and the returned reference stays good for
// the run.
const std::vector<std::string_view>& ThemeColors::Names() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        // Copies only the views; the characters stay in the string literals.
        for (const Named& n : named()) out.push_back(n.name);
        return out;
    }();
    return names;
}

}  // namespace sudoku
