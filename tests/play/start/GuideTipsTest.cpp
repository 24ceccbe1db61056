// The tutorial's step texts: stored for the first and last step, put together from translated
// pieces for the three steps between.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "play/start/GuideTips.h"
#include "runtime/log/Log.h"
#include "ui/language/BehavApplyLanguage.h"

namespace sudoku {
namespace {

struct GuideTipsTest : ::testing::Test {
    // The translator is shared by all tests, and the German one refers to a map local to its test,
    // so it must not stay set once that test is over.
    ~GuideTipsTest() override { BehavApplyLanguage::SetTranslator(nullptr); }
};

TEST_F(GuideTipsTest, InEnglishEveryStepReadsAsItsStoredText) {
    // Steps count from 1 while the table counts from 0, hence the shift by one.
    for (int step = 1; step <= 5; ++step) EXPECT_EQ(GuideTips::TipText(step), GuideTips::tips[step - 1]) << step;
}

TEST_F(GuideTipsTest, TheMiddleStepsAreComposedFromTranslatedUnitAndDigit) {
    const std::map<std::string, std::string> german = {
        {"All numbers in a {0} should be unique.", "Alle Zahlen in {0} müssen verschieden sein."},
        {"So place {0} into the cell.", "Setze also {0} in das Feld."},
        {"row", "einer Zeile"}, {"column", "einer Spalte"}, {"3*3 block", "einem 3*3-Block"},
        {"Well done! Try it yourself now!", "Gut gemacht! Jetzt bist du dran!"}};
    // Each piece is looked up on its own, sentence, unit and closing line alike, and then the unit
    // or digit fills the {0}. Step 2 joins the row sentence and the digit 5 with a line break. A
    // key without a translation comes back as it is.
    BehavApplyLanguage::SetTranslator([&](const std::string& key) {
        auto it = german.find(key);
        return it == german.end() ? key : it->second;
    });
    struct Case {
        int step;
        const char* text;
    };
    const Case cases[] = {
        {2, "Alle Zahlen in einer Zeile müssen verschieden sein.\nSetze also 5 in das Feld."},
        {3, "Alle Zahlen in einer Spalte müssen verschieden sein.\nSetze also 8 in das Feld."},
        {4, "Alle Zahlen in einem 3*3-Block müssen verschieden sein.\nSetze also 7 in das Feld."},
        {5, "Gut gemacht! Jetzt bist du dran!"},
    };
    for (const Case& c : cases) EXPECT_EQ(GuideTips::TipText(c.step), c.text) << c.step;
}

TEST_F(GuideTipsTest, StepsOutsideTheTableGiveNoTextAndAnError) {
    // The errors are expected here, so the log is silenced for the loop and switched on again
    // after it.
    runtime::log::setQuiet(true);
    for (int step : {0, 6, -1}) EXPECT_EQ(GuideTips::TipText(step), "") << step;
    runtime::log::setQuiet(false);
    const runtime::Color c = GuideTips::StepColor();
    // Channels run from 0 to 1, so 0x7e becomes 126 / 255, about 0.494. The tolerance allows for
    // float rounding.
    EXPECT_NEAR(c.r, 0x7e / 255.0f, 1e-3f);
    EXPECT_NEAR(c.g, 0x93 / 255.0f, 1e-3f);
    EXPECT_NEAR(c.b, 0xe6 / 255.0f, 1e-3f);
}

}  // namespace
}  // namespace sudoku
