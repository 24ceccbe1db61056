// The localised text setter and the network wait.
#include <gtest/gtest.h>

#include <string>

#include "common/LocalText.h"
#include "common/NetWait.h"
#include "tests/ui/language/LanguageFixture.h"

namespace sudoku::langtest {
namespace {

TEST_F(LanguageFixture, SetTextTranslatesFitsAndRemembers) {
    // The device language is set before started() is called, and the French wording expected below
    // rests on it.
    device = SystemLanguage::French;
    LanguageManager& l = started();
    struct Row {
        const char* name;
        bool fit;
    };
    for (const Row& row : {Row{"SetText", true}, Row{"SetTextNoFit", false}}) {
        // The text starts empty, so "Niveau 2" can come only from the key "Level {0}" with its
        // placeholder filled by "2".
        runtime::Text* t = text(row.name, "");
        // The size is set before the call because the fitting variant takes it as its upper bound:
        // 40 here must come back as the best-fit maximum.
        t->setFontSize(40);
        runtime::Text* back = row.fit ? LocalText::SetText(t, "Level {0}", {"2"}) : LocalText::SetTextNoFit(t, "Level {0}", {"2"});
        EXPECT_EQ(back, t);
        EXPECT_EQ(t->text(), "Niveau 2") << row.name;
        EXPECT_EQ(t->resizeTextForBestFit(), row.fit) << row.name;
        if (row.fit) {
            EXPECT_EQ(t->resizeTextMaxSize(), 40);
        }
        auto record = l.RecordOf(t);
        ASSERT_TRUE(record) << row.name;
        EXPECT_EQ(record->setBestFit, row.fit);
    }
}

TEST_F(LanguageFixture, AnEmptyKeyRetranslatesWhatTheTextShows) {
    device = SystemLanguage::French;
    started();
    runtime::Text* t = text("t", "Settings");
    // With no key given, the text on show serves as the key: "Settings" is looked up and replaced
    // by its French form.
    LocalText::SetText(t);
    EXPECT_EQ(t->text(), "Paramètres");
}

TEST_F(LanguageFixture, TextsInTheFixedFontsAreNeverChanged) {
    device = SystemLanguage::French;
    LanguageManager& l = started();
    for (const char* font : {"ziti", "ziti1"}) {
        runtime::Text* t = text(font, "12:30");
        t->setFont(font);
        // Both setters must leave such a text alone and keep no record of it, so a clock reading
        // like 12:30 is not overwritten.
        LocalText::SetText(t, "Settings");
        LocalText::SetTextNoFit(t, "Settings");
        EXPECT_EQ(t->text(), "12:30") << font;
        EXPECT_FALSE(l.RecordOf(t)) << font;
    }
    EXPECT_EQ(LocalText::SetText(nullptr, "Settings"), nullptr);
}

TEST_F(LanguageFixture, SetAlphaKeepsTheColour) {
    runtime::Text* t = text("t", "x");
    // The alpha starts at 0.5, and showing the text again gives 1.0, so SetAlpha does not restore
    // an earlier partial transparency.
    t->setColor({0.2f, 0.4f, 0.6f, 0.5f});
    LocalText::SetAlpha(t, false);
    EXPECT_FLOAT_EQ(t->color().a, 0.0f);
    EXPECT_FLOAT_EQ(t->color().g, 0.4f);
    LocalText::SetAlpha(t, true);
    EXPECT_FLOAT_EQ(t->color().a, 1.0f);
    EXPECT_FLOAT_EQ(t->color().r, 0.2f);
}

struct NetWaitFixture : ::testing::Test {
    testsupport::Harness h;
    bool up = false;
    NetWaitFixture() {
        NetWait::reachable = [this] { return up; };
    }
    ~NetWaitFixture() override {
        // The hook is static and its lambda holds this fixture's address, so it must be cleared
        // before the fixture is gone.
        NetWait::reachable = nullptr;
        SingletonBase::DestroyAll();
    }
};

TEST_F(NetWaitFixture, WaitsTenFramesEvenWhenTheNetworkIsUp) {
    up = true;
    int calls = 0;
    NetWait::WhenReachable([&calls] { ++calls; });
    // After 9 frames the callback is still held back, and by frame 11 it has run. The 20 further
    // frames show that it runs once and is then dropped.
    h.step(9);
    EXPECT_EQ(calls, 0);
    h.step(2);
    EXPECT_EQ(calls, 1);
    h.step(20);
    EXPECT_EQ(calls, 1);
}

TEST_F(NetWaitFixture, WaitsForTheNetworkWithoutGivingUp) {
    int calls = 0;
    NetWait::WhenReachable([&calls] { ++calls; });
    h.step(600);
    EXPECT_EQ(calls, 0);
    // The ten-frame minimum has long passed by now, so the callback follows within two frames of
    // the network coming up.
    up = true;
    h.step(2);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace sudoku::langtest
