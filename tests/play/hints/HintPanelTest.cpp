// The hint panel on the headless driver: OK and the dim layer close it and run its closing
// action once, the title and explanation show as built, a long explanation scrolls, and
// pictures of the panel for the main techniques in every theme and in three languages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/solver/HintOperation.h"
#include "play/hints/CtrHintPanel.h"
#include "play/hints/HintTextBuilder.h"
#include "play/services/MgrSetting.h"
#include "runtime/core/GameObject.h"
#include "runtime/template/Templates.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/Text.h"
#include "runtime/ui/widgets/ScrollRect.h"
#include "tests/support/Driver.h"
#include "tests/support/Harness.h"
#include "ui/framework/SingletonBase.h"
#include "ui/language/TextTable.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {
namespace {

// Drives the hint panel through the headless driver and checks it by object path, by its accessors
// and by saved pictures. The fixture puts a page background and the panel under the page of a new
// scene and counts closings through onClose. A test picks a theme, and a language if it needs one,
// then fills a step by hand, shows it and lets frames run before it looks. Theme and language come
// first because the explanation takes its colour and words when it is built. The pictures are
// written to disk and compared with nothing.
constexpr const char* kPanel = "UIRoot/CanvasPage/HintUI";

struct HintPanel : ::testing::Test {
    testsupport::Harness h;
    std::unique_ptr<testsupport::Driver> driver;
    runtime::GameObject* page = nullptr;
    runtime::Image* pageBg = nullptr;
    CtrHintPanel* panel = nullptr;
    int closed = 0;

    HintPanel() {
        // An empty table gives the English texts, so a test that loads no language can compare
        // with English words.
        TextTable::Clear();
        runtime::GameObject* root = runtime::Templates::main().instantiate("UI/UIRoot", h.scene());
        page = root->find("CanvasPage");
        // The play page's background stands behind the panel.
        runtime::GameObject* bg = page->createChild("PageBg");
        // Anchors on opposite corners with a zero size delta make the background as large as the
        // page.
        bg->rectTransform().setAnchorMin({0, 0});
        bg->rectTransform().setAnchorMax({1, 1});
        bg->rectTransform().setSizeDelta({0, 0});
        pageBg = bg->addComponent<runtime::Image>();
        driver = std::make_unique<testsupport::Driver>(h);
        panel = CtrHintPanel::Create(page);
        // The handler stays set over several shows, so closed counts the closings of a whole test
        // and is not reset by Show.
        panel->onClose = [this] { ++closed; };
        h.step(2);
    }
    ~HintPanel() override {
        // The harness is a member and is destroyed after this body, so the driver and the
        // singletons go while it still exists.
        driver.reset();
        TextTable::Clear();
        SingletonBase::DestroyAll();
    }

    // The setting decides the highlight colour of the next explanation built; the background and
    // the panel have to be recoloured by hand. Call it before ShowStep.
    void UseTheme(ThemeId theme) {
        MgrSetting::Instance().Theme(theme);
        pageBg->setColor(ThemeColors::Get(ThemeColors::Table().corePlayBg, theme));
        panel->ApplyHintTheme(theme);
    }
    void ShowStep(const HintOperation& step) {
        panel->Show(HintTextBuilder::TechniqueName(step.methodID), HintTextBuilder::BuildExplanation(step));
        // Half a second of frames passes so that the caller taps or takes a picture of a settled
        // panel.
        h.stepSeconds(0.5);
    }
    static void UseLanguage(const std::string& code) {
        std::ifstream in(std::string(SUDOKU_RESOURCE_DIR) + "/Configs/Local/Languages/" + code + ".json");
        std::stringstream s;
        s << in.rdbuf();
        // ASSERT leaves only this function, so a test goes on after a failed load; the language
        // code in the message tells which one it was.
        ASSERT_TRUE(TextTable::LoadTexts(s.str())) << code;
    }
    void Shoot(const std::string& name) {
        const auto dir = std::filesystem::path(SUDOKU_BINARY_DIR) / "screenshots" / "hints";
        std::filesystem::create_directories(dir);
        // The name is the whole file name, so two pictures with the same name in one run leave
        // just the later one.
        driver->screenshot(dir / (name + ".png"));
    }
};

// Records as the solver makes them, for the techniques a player meets most.
struct Sample {
    const char* name;
    // Held through the base type so that steps of different classes fit in one list;
    // BuildExplanation takes the base too.
    std::shared_ptr<HintOperation> step;
};

std::vector<Sample> Samples() {
    std::vector<Sample> out;
    auto fullHouse = std::make_shared<FullHouseStep>(1);
    // Unit numbers as the texts use them: 0 is the row, 1 the column, 2 the block.
    fullHouse->rcsType = 1;
    fullHouse->fillNum = 4;
    out.push_back({"full_house", fullHouse});
    auto hidden = std::make_shared<HiddenSingleStep>(10);
    hidden->rcsType = 2;
    hidden->fillNum = 6;
    out.push_back({"hidden_single", hidden});
    auto pointing = std::make_shared<PointingStep>(12);
    pointing->removeNote = 2;
    pointing->toremvoeRCType = 0;
    out.push_back({"locked_candidates", pointing});
    auto pair = std::make_shared<NakedSubsetStep>(14);
    pair->rcsType = 0;
    pair->noteSet = {2, 3};
    out.push_back({"naked_pair", pair});
    auto triple = std::make_shared<NakedSubsetStep>(15);
    triple->rcsType = 1;
    // Unsorted on purpose for the text: digits appear in stored order, here '6''9''7'.
    triple->noteSet = {6, 9, 7};
    out.push_back({"naked_triple", triple});
    auto xwing = std::make_shared<XWingStep>(17);
    xwing->refRCType = 1;
    xwing->toremoveNote = 9;
    out.push_back({"x_wing", xwing});
    auto xy = std::make_shared<XYWingStep>(18);
    xy->threeNote = {4, 6, 9};
    xy->removeNote = 6;
    out.push_back({"xy_wing", xy});
    auto rect = std::make_shared<UniqueRectangleStep>(20);
    rect->removeNoteSet = {8, 9};
    out.push_back({"unique_rectangle", rect});
    auto bug = std::make_shared<BivalueGraveStep>(19);
    bug->otherTwoNote = {6, 9};
    out.push_back({"bug_plus_one", bug});
    return out;
}

TEST_F(HintPanel, OkAndTheDimLayerCloseItOnce) {
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(driver->isActive(kPanel));
    UseTheme(ThemeId::Day);
    HiddenSingleStep step(11);
    step.fillNum = 5;
    ShowStep(step);
    EXPECT_TRUE(driver->isActive(kPanel));
    EXPECT_EQ(driver->text(std::string(kPanel) + "/hintTxt/Title"), "Hidden Single");
    EXPECT_EQ(driver->text(std::string(kPanel) + "/hintTxt/Scroll View/Viewport/Content/Text"),
              HintTextBuilder::BuildExplanation(step));
    // ASSERT, because the counts below mean nothing if the tap did not reach the button.
    ASSERT_TRUE(driver->tap(std::string(kPanel) + "/okBtn"));
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(driver->isActive(kPanel));

    ShowStep(step);
    // A touch on the dark area above the panel closes it like OK.
    ASSERT_TRUE(driver->tap(std::string(kPanel) + "/blackMask"));
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(panel->Shown());
    // A few more frames would bring out a closing action that runs a second time late.
    h.step(3);
    EXPECT_EQ(closed, 2);
}

TEST_F(HintPanel, ALongExplanationScrollsInsideThePanel) {
    UseTheme(ThemeId::Day);
    UseLanguage("de");
    XYWingStep xy(18);
    xy.threeNote = {4, 6, 9};
    xy.removeNote = 6;
    std::string longText;
    // One explanation may fit in the window, so four copies are joined to make sure of an
    // overflow.
    for (int i = 0; i < 4; ++i) longText += HintTextBuilder::BuildExplanation(xy);
    panel->Show(HintTextBuilder::TechniqueName(18), longText);
    h.stepSeconds(0.5);
    auto* scroll = panel->gameObject()->find("hintTxt/Scroll View")->getComponent<runtime::ScrollRect>();
    const float viewport = scroll->gameObject()->rectTransform().rect().height;
    const float content = scroll->content()->rectTransform().rect().height;
    EXPECT_GT(content, viewport) << "the text is taller than its window, so it scrolls";
    // The content must hold the whole text, or its last lines could not be reached by scrolling.
    EXPECT_GE(content, panel->hintTxt()->preferredHeight());
    Shoot("long_text_de");
    EXPECT_TRUE(driver->drag(std::string(kPanel) + "/hintTxt/Scroll View", {0, 300}, 10));
    h.stepSeconds(0.5);
    EXPECT_GT(scroll->content()->rectTransform().anchoredPosition().y, 0.0f) << "dragging up shows the rest";
    // The next hint starts at the top again.
    panel->Show(HintTextBuilder::TechniqueName(18), longText);
    // Read without stepping a frame, and with the panel still open: Show itself has to put the
    // content back to the top.
    EXPECT_EQ(scroll->content()->rectTransform().anchoredPosition().y, 0.0f);
}

TEST_F(HintPanel, PicturesOfTheMainTechniquesInEveryTheme) {
    const std::pair<ThemeId, const char*> themes[] = {{ThemeId::Day, "day"}, {ThemeId::Night, "night"}, {ThemeId::Eye, "eye"}};
    for (const auto& [theme, themeName] : themes) {
        UseTheme(theme);
        for (const Sample& s : Samples()) {
            ShowStep(*s.step);
            // The theme's enum value is the index into the colour list, so the list must keep the
            // order of ThemeId.
            EXPECT_NE(panel->hintTxt()->text().find(ThemeColors::Table().hint_tipHighlightTxt[static_cast<int>(theme)]),
                      std::string::npos);
            // Nine samples in three themes give 27 files, such as x_wing_night.png.
            Shoot(std::string(s.name) + "_" + themeName);
        }
    }
}

TEST_F(HintPanel, PicturesInGermanJapaneseAndArabic) {
    UseTheme(ThemeId::Day);
    struct Case {
        const char* code;
        const char* title;
    };
    for (const Case& c : {Case{"de", "X-Wing"}, Case{"ja", "Xウィング"}, Case{"ar", "جناح X"}}) {
        // The table is not cleared between languages, so each load has to win over the one before.
        UseLanguage(c.code);
        XWingStep xwing(17);
        xwing.refRCType = 1;
        xwing.toremoveNote = 9;
        ShowStep(xwing);
        // Read from the title on the panel, so this covers the way from the technique's name to
        // the translated word on screen.
        EXPECT_EQ(panel->hintTitle()->text(), c.title);
        Shoot(std::string("x_wing_") + c.code);
        HiddenSingleStep hidden(10);
        hidden.rcsType = 2;
        hidden.fillNum = 6;
        ShowStep(hidden);
        Shoot(std::string("hidden_single_") + c.code);
    }
}

}  // namespace
}  // namespace sudoku
