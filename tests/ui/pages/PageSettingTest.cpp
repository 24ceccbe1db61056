/*
 * Drives the settings page through simulated taps and frame steps, then checks the outcome in the
 * scene objects, the settings getters and the key-value store. Tests open the page through a
 * shared fixture helper, and switch taps go through another that scrolls the row into reach first.
 * A table of switches feeds the tests that cover every toggle, so a row, its key, its first-run
 * value and its getter are checked together. The language test adds a fixture of its own, because
 * it fills static language state that has to be emptied again afterwards.
 */
#include "ads/PageFeedback.h"
#include "ads/PageMoreGame.h"
#include "ui/pages/PageSetting.h"
#include "play/tools/MgrVIP.h"

#include "runtime/ui/graphics/Graphic.h"
#include "tests/support/Harness.h"
#include "tests/ui/pages/PagesFixture.h"
#include "ui/language/BehavApplyLanguage.h"
#include "ui/language/LanguageCodes.h"
#include "ui/language/LanguageManager.h"
#include "ui/language/TextTable.h"
#include "ui/theme/ThemeColors.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <string>

namespace sudoku {
namespace {

using testpages::PagesFixture;

struct PageSettingTest : PagesFixture {
    // Settles before returning, so callers measure and tap a page that has finished opening.
    PageSetting& open() {
        PageSetting& page = ui().OpenPage<PageSetting>();
        settle();
        return page;
    }
    // The driver taps and reads by full path, while content()->find takes a path relative to the
    // list, so row names are prefixed here for driver calls only.
    std::string rowPath(PageSetting& page, const std::string& row) {
        return page.content()->path() + "/" + row;
    }
    // Scrolls the list so that the row's switch sits in the window, then taps it.
    bool tapRowSwitch(PageSetting& page, const std::string& row) {
        // The row must exist under the list, since the result is used at once.
        runtime::GameObject* r = page.content()->find(row);
        // Rows lie below the list's top, so their y is negative and is negated into a distance
        // down the list. A row at -1000 moves the content to 600, leaving the row 400 below the
        // top of the window; a row at -250 would give -150, which is clamped to 0 so the list is
        // not pulled past its start.
        const float y = -r->rectTransform().anchoredPosition().y;
        page.content()->rectTransform().setAnchoredPosition({0, std::max(0.0f, y - 400.0f)});
        // The new scroll position needs frames to take effect before the tap is aimed.
        h.step(2);
        return driver->tap(rowPath(page, row) + "/Toggle");
    }
};

// One row per switch: the row on the page, the key it is stored under, its first-run value,
// and how the play options read it.
struct SwitchCase {
    const char* row;
    const char* key;
    // State of the switch when nothing is stored yet; tests derive the value after one tap by
    // negating it.
    bool fallback;
    std::function<bool(MgrSetting&)> get;
};

// Row names and keys do not always match: Shock is stored under Vibration_Key and Advertise under
// Notification_Key. A new switch needs an entry here to be covered by the tests that loop over the
// table.
const SwitchCase kSwitches[] = {
    {"Sound", "Sound_Key", true, [](MgrSetting& s) { return s.Sound(); }},
    {"Shock", "Vibration_Key", true, [](MgrSetting& s) { return s.Vibration(); }},
    {"Timer", "Timer_KEY", true, [](MgrSetting& s) { return s.Timer(); }},
    {"Advertise", "Notification_Key", true, [](MgrSetting& s) { return s.Notification(); }},
    {"MistakesLimit", "MistakeLimit_Key", true, [](MgrSetting& s) { return s.MistakeLimit(); }},
    {"NumberFirst", "NumberFirst_Key", false, [](MgrSetting& s) { return s.NumberFirst(); }},
    {"RegionHighlight", "RegionHighlight_Key", true, [](MgrSetting& s) { return s.RegionHighlight(); }},
    {"HighlightSameNumbers", "HighlightSameNumbers_Key", true, [](MgrSetting& s) { return s.HighlightSameNumbers(); }},
    {"AutoHideNum", "AutoHideCompleteNum_Key", true, [](MgrSetting& s) { return s.AutoHideCompleteNum(); }},
    {"AutoClearWrongNote", "AutoClearWrongNote_Key", true, [](MgrSetting& s) { return s.AutoClearWrongNote(); }},
    {"Hint", "Hint_Key", true, [](MgrSetting& s) { return s.Hint(); }},
};

TEST_F(PageSettingTest, EachSwitchShowsItsSettingAndStoresATap) {
    PageSetting& page = open();
    for (const SwitchCase& c : kSwitches) {
        SCOPED_TRACE(c.row);
        auto* toggle = page.content()->find(std::string(c.row) + "/Toggle")->getComponent<runtime::Toggle>();
        ASSERT_NE(toggle, nullptr);
        EXPECT_EQ(toggle->isOn(), c.fallback);  // first run: everything on but digit-first
        ASSERT_TRUE(tapRowSwitch(page, c.row));
        EXPECT_EQ(toggle->isOn(), !c.fallback);
        // Checks the running game's view of the option separately from the toggle, so a switch
        // that only changes its looks fails here.
        EXPECT_EQ(c.get(settings()), !c.fallback);
        store->commitFrame();
        // The default of -1 tells a key that was never written from a stored 0 or 1. Sound starts
        // on, so one tap must store 0; NumberFirst starts off, so it must store 1.
        EXPECT_EQ(store->getInt(c.key, -1), c.fallback ? 0 : 1);
    }
}

// A tapped switch slides its knob across in 0.2 s and fades its background to the new state's
// colour; the knob starts at the end its stored value gives.
TEST_F(PageSettingTest, ATappedSwitchSlidesItsKnobAcross) {
    PageSetting& page = open();
    auto knobX = [&](const char* row) {
        return page.content()->find(std::string(row) + "/Toggle/Image/Background/Checkmark")->rectTransform().anchoredPosition().x;
    };
    // Has to run before any tap, while each switch still shows its first-run value: 35 is the on
    // end, -35 the off end.
    for (const SwitchCase& c : kSwitches) EXPECT_FLOAT_EQ(knobX(c.row), c.fallback ? 35.0f : -35.0f) << c.row;
    const auto& t = ThemeColors::Table();
    auto background = [&] { return page.content()->find("Sound/Toggle/Image/Background")->getComponent<runtime::Graphic>()->color(); };
    ASSERT_TRUE(tapRowSwitch(page, "Sound"));
    // Half of the 0.2 s slide, so the knob must be strictly between its ends and the background
    // not yet at the off colour.
    h.stepSeconds(0.1);
    EXPECT_GT(knobX("Sound"), -35.0f) << "the knob jumped";
    EXPECT_LT(knobX("Sound"), 35.0f) << "the knob did not move";
    EXPECT_NE(background(), ThemeColors::Get(t.offBGColr, ThemeId::Day));
    // Brings the total to at least 0.25 s, past the end of the slide, so exact end values can be
    // expected.
    h.stepSeconds(0.15);
    EXPECT_FLOAT_EQ(knobX("Sound"), -35.0f);
    EXPECT_EQ(background(), ThemeColors::Get(t.offBGColr, ThemeId::Day));
    // The knob is one object that travels; nothing is swapped in for the other state.
    EXPECT_TRUE(page.content()->find("Sound/Toggle/Image/Background/Checkmark")->activeInHierarchy());
}

TEST_F(PageSettingTest, ADisposedPageStopsListeningToTheSubscriptionState) {
    auto& changes = MgrVIP::Instance().OnVIPStateChange;
    // Counted relative to the state before opening, so listeners registered elsewhere do not
    // matter.
    const std::size_t before = changes.size();
    PageSetting& page = open();
    EXPECT_EQ(changes.size(), before + 1);
    // The page reference must not be used after this call; only the listener count is read from
    // here on.
    ui().RemovePage(&page);
    settle();
    EXPECT_EQ(changes.size(), before);
}

TEST_F(PageSettingTest, LinkedPlayOptionsFollowTheirSwitch) {
    PageSetting& page = open();
    // Checked first, so that the false after the tap proves a change and not just a starting
    // value.
    ASSERT_TRUE(settings().AnsCheck());
    ASSERT_TRUE(tapRowSwitch(page, "MistakesLimit"));
    EXPECT_FALSE(settings().AnsCheck());
    ASSERT_TRUE(tapRowSwitch(page, "HighlightSameNumbers"));
    EXPECT_FALSE(settings().HighlightSameNote());
    EXPECT_FALSE(settings().PromptConflict());
    // The second tap shows that the linked options follow the switch back on as well as off.
    ASSERT_TRUE(tapRowSwitch(page, "HighlightSameNumbers"));
    EXPECT_TRUE(settings().HighlightSameNote());
    EXPECT_TRUE(settings().PromptConflict());
}

TEST_F(PageSettingTest, ReopeningScrollsToTopAndRowsTakeTheTheme) {
    PageSetting& page = open();
    // Leaves the list scrolled before closing, otherwise the zero offset expected after reopening
    // would prove nothing.
    page.content()->rectTransform().setAnchoredPosition({0, 900});
    h.step(2);
    ASSERT_TRUE(driver->tap(page.panel()->path() + "/Top/backBtn"));
    settle();
    ui().OpenPage<PageSetting>();
    settle();
    // Reads through the reference from the first opening, so the test relies on the closed page
    // being kept and shown again.
    EXPECT_FLOAT_EQ(page.content()->rectTransform().anchoredPosition().y, 0);

    // Only the offer row shows without a subscription; the cancel row is hidden.
    EXPECT_TRUE(page.content()->find("VIP")->activeSelf());
    EXPECT_FALSE(page.content()->find("CancelSubscription")->activeSelf());
    // Exact count of the page's theme entries; adding or removing a themed element means updating
    // it.
    EXPECT_EQ(page.ctrThemeList().size(), 19u);

    const auto& t = ThemeColors::Table();
    // Day comes last, so the change back to it from another theme is covered too.
    for (ThemeId theme : {ThemeId::Night, ThemeId::Eye, ThemeId::Day}) {
        ui().ChangeThemeAll(theme);
        h.step(2);
        auto colour = [&](const std::string& path) { return page.content()->find(path)->getComponent<runtime::Graphic>()->color(); };
        EXPECT_EQ(colour("Sound"), ThemeColors::Get(t.settingItemBG, theme));
        EXPECT_EQ(colour("Sound/Label"), ThemeColors::Get(t.settingItemTitle, theme));
        // Sound is on and NumberFirst off at first run, so these two rows cover both background
        // colours without a tap.
        EXPECT_EQ(colour("Sound/Toggle/Image/Background"), ThemeColors::Get(t.onBGColr, theme));
        EXPECT_EQ(colour("NumberFirst/Toggle/Image/Background"), ThemeColors::Get(t.offBGColr, theme));
        EXPECT_EQ(colour("Quit/rightArrow/Image"), ThemeColors::Get(t.settingRightArr, theme));
        runtime::Color info = ThemeColors::Get(t.settingItemTitle, theme);
        // The info text uses the title colour at half its opacity: an alpha of 1 becomes 0.5.
        info.a *= 0.5f;
        EXPECT_EQ(colour("Hint/Info"), info);
        // Indexed by the numeric value of ThemeId, so the names must stay in the enum's order.
        static const char* names[] = {"Day", "Night", "Eye"};
        shoot(std::string("settings_") + names[static_cast<int>(theme)]);
    }
}

TEST_F(PageSettingTest, AHiddenRowLeavesNoGapInTheList) {
    PageSetting& page = open();
    auto top = [&](const char* row) { return page.content()->find(row)->rectTransform().anchoredPosition().y; };
    auto height = [&](const char* row) { return page.content()->find(row)->rectTransform().rect().height; };
    const float listHeight = page.content()->rectTransform().sizeDelta().y;
    // The bottom edge of one row minus the top of the next. With tops at -100 and -240 and a
    // height of 120, this gives -100 - 120 + 240 = 20.
    const float rowGap = top("Sound") - height("Sound") - top("Shock");  // between two plain rows
    ASSERT_GT(rowGap, 0.0f);
    struct Case {
        bool subscribed;
        const char* shown;
        const char* hidden;
    };
    // The last case returns to the unsubscribed state, so hiding and showing again is checked in
    // both directions.
    for (const Case c : {Case{false, "VIP", "CancelSubscription"}, Case{true, "CancelSubscription", "VIP"},
                         Case{false, "VIP", "CancelSubscription"}}) {
        SCOPED_TRACE(c.shown);
        // Calls the handler directly, so the layout can be tested without changing the real
        // subscription state.
        page.OnVipStateChanged(c.subscribed);
        h.step(2);
        EXPECT_FALSE(page.content()->find(c.hidden)->activeSelf());
        // The row below the shown one follows it at the list's usual spacing.
        EXPECT_FLOAT_EQ(top(c.shown) - height(c.shown) - top("HowToPlay"), rowGap);
        // One of the two rows is shown at a time, so the list must not grow; the extra 1 absorbs
        // rounding and small height differences.
        EXPECT_LT(page.content()->rectTransform().sizeDelta().y, listHeight + 1.0f);
    }
    // The last row still ends where the list ends.
    EXPECT_NEAR(-(top("Quit") - height("Quit")), page.content()->rectTransform().sizeDelta().y, 60.0f);
    page.content()->rectTransform().setAnchoredPosition({0, 2400});
    h.step(2);
    shoot("settings_more_rows");
}

TEST_F(PageSettingTest, FeedbackAndMoreGamesRowsOpenTheirPages) {
    PageSetting& page = open();
    page.content()->rectTransform().setAnchoredPosition({0, 2400});
    h.step(2);
    EXPECT_TRUE(driver->tap(page.content()->path() + "/MoreGame"));
    h.stepSeconds(0.8);
    EXPECT_EQ(UIManager::Instance().GetTopPage(), UIManager::Instance().FindPanel<PageMoreGame>());
    UIManager::Instance().OpenPage<PageSetting>();
    h.stepSeconds(0.8);
    // Scrolled again because reopening puts the list back at the top, which leaves the lower rows
    // out of reach.
    page.content()->rectTransform().setAnchoredPosition({0, 2400});
    h.step(2);
    EXPECT_TRUE(driver->tap(page.content()->path() + "/FeedBack"));
    h.stepSeconds(0.8);
    EXPECT_EQ(UIManager::Instance().GetTopPage(), UIManager::Instance().FindPanel<PageFeedback>());
}

// The hints row says what the switch chooses, in every language the game offers.
struct PageSettingLanguages : PageSettingTest {
    // The base fixture is already built here, so its harness can step the frames that follow the
    // binding.
    PageSettingLanguages() {
        LanguageManager::Instance().Init(nullptr);
        LanguageManager::Instance().BindToInterface();
        h.step(2);
    }
    // These tables and the translator are static and outlive the fixture, so they are reset to
    // keep later tests in the same process from seeing loaded languages.
    ~PageSettingLanguages() override {
        LanguageCodes::Clear();
        TextTable::Clear();
        BehavApplyLanguage::SetTranslator(nullptr);
    }
};

TEST_F(PageSettingLanguages, TheHintsRowExplainsItsTechniqueStepsInEveryLanguage) {
    const std::string english = "Explain the technique of each hint";
    PageSetting& page = open();
    const std::string info = rowPath(page, "Hint/Info");
    EXPECT_EQ(driver->text(info), english);
    // Guards against a loop that runs over English alone and so never compares a translation.
    ASSERT_GT(LanguageCodes::systemLanguageList.size(), 1u);
    for (int number : LanguageCodes::systemLanguageList) {
        const std::string code = LanguageCodes::CodeOf(number);
        SCOPED_TRACE(code);
        ui().ChangeLanguageAll(std::to_string(number));
        // The switch may take several frames, so the test waits up to 3 seconds for the current
        // code to change before reading the text.
        ASSERT_TRUE(driver->waitUntil([&] { return LanguageManager::Instance().CurrentCode() == code; }, 3.0, code.c_str()));
        h.step(2);
        // The English text is itself the lookup key, so the check below that a translation differs
        // from it cannot apply.
        if (code == "en") {
            EXPECT_EQ(driver->text(info), english);
            continue;
        }
        // The language's own file holds the row's text.
        std::ifstream in(testsupport::Harness::resourceDir() / "Configs" / "Local" / "Languages" / (code + ".json"));
        // Parsing without exceptions turns a missing or malformed file into a discarded value,
        // which the next line reports as a test failure.
        const auto file = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(file.is_discarded());
        std::string translated;
        for (const auto& line : file.value("resources", nlohmann::json::array())) {
            const std::string entry = line.get<std::string>();
            // Entries have the form key|text. Matching the key together with the bar at position 0
            // rejects longer keys that merely begin the same way, and the + 1 skips the bar.
            if (entry.rfind(english + "|", 0) == 0) translated = entry.substr(english.size() + 1);
        }
        ASSERT_FALSE(translated.empty()) << "no text for the hints row";
        // Catches an entry that merely repeats the English text, which the comparison with the row
        // alone would accept.
        EXPECT_NE(translated, english);
        EXPECT_EQ(driver->text(info), translated);
    }
}

}  // namespace
}  // namespace sudoku
