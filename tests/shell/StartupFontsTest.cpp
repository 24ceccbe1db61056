// Start-up opens the font of a script only when a text on screen first needs one of its
// letters, and a page drawn with a face opened on that first need looks exactly as it does with
// the face opened before start-up.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "runtime/assets/FontLibrary.h"
#include "runtime/assets/GlyphAtlas.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/TempDir.h"
#include "ui/language/LanguageConstants.h"
#include "ui/pages/PageLoading.h"
#include "ui/pages/PageMain.h"

namespace sudoku::shelltest {
namespace {

using runtime::FontLibrary;
using runtime::Script;

void ForgetFonts() {
    FontLibrary::instance().reset();
    runtime::GlyphAtlas::instance().clear();
}



// A returning player's start-up in a language, up to the main page taking touches and a
// little after; the picture of it in `shot`.
void StartInLanguage(const char* code, const std::filesystem::path& shot) {
    GameRun run;
    run.store->setInt(PrivacyConsent::Key_Privacy, 1);
    run.store->setInt(platform::MgrUMP::Key_Consent, 1);
    run.store->setString(LanguageConstants::LANGUAGE_KEY, code);
    run.start();
    ASSERT_TRUE(run.d->waitUntil(MainPageTakesTouches, 10.0, "the main page"));
    run.d->stepSeconds(1.0);
    ASSERT_TRUE(run.d->screenshot(shot));
}

TEST(StartupFonts, OnlyTheScriptsOfTheShownLanguageAreOpened) {
    struct Case {
        const char* code;
        bool cjk, arabic, thai;
    };
    const Case cases[] = {
        {"en", false, false, false},
        {"ja", true, false, false},
        {"ar", false, true, false},
        {"th", false, false, true},
    };
    const std::filesystem::path dir = std::filesystem::path(SUDOKU_BINARY_DIR) / "screenshots" / "startup";
    std::filesystem::create_directories(dir);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ForgetFonts();
        StartInLanguage(c.code, dir / (std::string(c.code) + ".png"));
        FontLibrary& fonts = FontLibrary::instance();
        EXPECT_EQ(fonts.scriptFaceOpened(Script::Cjk, false) || fonts.scriptFaceOpened(Script::Cjk, true), c.cjk);
        EXPECT_EQ(fonts.scriptFaceOpened(Script::Arabic, false) || fonts.scriptFaceOpened(Script::Arabic, true), c.arabic);
        EXPECT_EQ(fonts.scriptFaceOpened(Script::Thai, false) || fonts.scriptFaceOpened(Script::Thai, true), c.thai);
        EXPECT_FALSE(fonts.scriptFaceOpened(Script::Devanagari, false));
        EXPECT_FALSE(fonts.scriptFaceOpened(Script::Hebrew, false));
    }
}

TEST(StartupFonts, AFaceOpenedOnFirstNeedDrawsThePageAsOneOpenedBeforehand) {
    // A folder of its own: runs of the suite side by side must not share the pictures.
    const testsupport::TempDir tmp("sudoku-startup-fonts-same");
    const std::filesystem::path& dir = tmp.path();
    for (const char* code : {"ja", "ar", "th"}) {
        SCOPED_TRACE(code);
        ForgetFonts();
        StartInLanguage(code, dir / "lazy.png");
        ForgetFonts();
        FontLibrary::instance().setLanguage(code);
        for (Script s : {Script::Latin, Script::Cjk, Script::Arabic, Script::Thai, Script::Hebrew, Script::Devanagari})
            for (bool bold : {false, true}) FontLibrary::instance().scriptFace(s, bold);
        StartInLanguage(code, dir / "eager.png");
        const std::string lazy = FileBytes(dir / "lazy.png"), eager = FileBytes(dir / "eager.png");
        ASSERT_FALSE(lazy.empty());
        EXPECT_TRUE(lazy == eager) << "the two pictures differ";
    }
}

}  // namespace
}  // namespace sudoku::shelltest
