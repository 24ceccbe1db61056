// Switching language: appliers, remembered texts, panels made after the switch, and the
// interface manager's language change reaching the visible panels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/LocalText.h"
#include "runtime/io/Files.h"
#include "tests/ui/framework/PanelFixture.h"
#include "tests/ui/language/LanguageFixture.h"

namespace sudoku::langtest {
namespace {

struct SwitchFixture : LanguageFixture {
    // A small tree: a title, a label written by the game with an argument, and a digit font
    // that is never translated.
    runtime::GameObject* panel(const std::string& name) {
        runtime::GameObject* root = h.scene().createObject(name);
        text("title", "Settings", root);
        text("level", "Level {0}", root);
        runtime::Text* digits = text("digits", "Sound", root);
        // The French table does translate Sound, so if this label keeps its text after a switch,
        // the font is the reason and not a missing entry.
        digits->setFont("Digits");
        runtime::GameObject* hidden = h.scene().createObject("hidden", root);
        // An inactive parent checks that texts which are not showing are translated as well.
        hidden->setActive(false);
        text("sound", "Sound", hidden);
        return root;
    }
    // The path must lead to an object with a Text on it, since both lookups are used directly.
    static std::string shown(runtime::GameObject* root, const char* path) {
        return root->find(path)->getComponent<runtime::Text>()->text();
    }
};

TEST_F(SwitchFixture, ASwitchRetranslatesEveryRegisteredText) {
    LanguageManager& l = started();
    runtime::GameObject* a = panel("a");
    runtime::GameObject* b = panel("b");
    auto* applierA = a->addComponent<BehavApplyLanguage>();
    l.RegisterAppliers({applierA, b->addComponent<BehavApplyLanguage>()});
    l.RegisterApplier(applierA);  // a second time is ignored
    EXPECT_EQ(l.freeBehavApplyLanguage.size(), 2u);
    // Only a's label is written through LocalText, which remembers the key and its argument. After
    // the switch a shows "Niveau 7", while b, which holds just the template, shows "Niveau {0}".
    LocalText::SetText(a->find("level")->getComponent<runtime::Text>(), "Level {0}", {"7"});
    // Written by the game outside any applier.
    runtime::Text* loose = text("loose", "");
    // No applier covers this text, so it can follow the switch only because LocalText remembers
    // it.
    LocalText::SetTextNoFit(loose, "Sound");

    std::vector<int> heard;
    l.AddLanguageChanged([&heard](int number) { heard.push_back(number); });
    switchTo(14);
    EXPECT_EQ(heard, std::vector<int>{14});
    for (runtime::GameObject* root : {a, b}) {
        EXPECT_EQ(shown(root, "title"), "Paramètres");
        EXPECT_EQ(shown(root, "hidden/sound"), "Son");
        EXPECT_EQ(shown(root, "digits"), "Sound");
    }
    EXPECT_EQ(shown(a, "level"), "Niveau 7");
    EXPECT_EQ(shown(b, "level"), "Niveau {0}");
    EXPECT_EQ(loose->text(), "Son");
    EXPECT_FALSE(loose->resizeTextForBestFit());

    // The file map has no en.json, so the English texts expected here are the keys themselves.
    // Getting them back shows that keys are kept and that the French on screen is not what gets
    // looked up.
    switchTo(10);
    EXPECT_EQ(shown(a, "title"), "Settings");
    EXPECT_EQ(shown(a, "level"), "Level 7");
    EXPECT_EQ(loose->text(), "Sound");
}

// A count in a text takes its language's form, and a switch picks the form again.
TEST_F(SwitchFixture, ACountTakesTheFormOfItsLanguageAndASwitchPicksItAgain) {
    // The default list lacks ru and ro, and the map has no tables for these codes. Both are filled
    // in before started() so that Init already finds them.
    files["/Configs/Local/Languages/lan_init.json"] = R"({"lan_init":["10|en","30|ru","29|ro"]})";
    for (const char* code : {"en", "ru", "ro"}) {
        const auto shipped = runtime::files::readText(testsupport::Harness::resourceDir() / "Configs" / "Local" /
                                                      "Languages" / (std::string(code) + ".json"));
        ASSERT_TRUE(shipped) << code;
        files["/Configs/Local/Languages/" + std::string(code) + ".json"] = *shipped;
    }
    LanguageManager& l = started();
    const std::string garden = "Play {0} more game(s) to unlock the garden";
    // The counts separate the plural rules. In Russian 1 and 21 share a form, 3 takes a second and
    // 5 a third. In Romanian 21 needs an extra "de" that 3 and 5 do not, and in English only 1 is
    // singular.
    const int counts[] = {1, 3, 5, 21};
    std::vector<runtime::Text*> texts;
    for (int n : counts) {
        texts.push_back(text("left" + std::to_string(n), ""));
        // The texts are written only here. Any later change of form has to come from the switch,
        // working from the remembered key and count.
        LocalText::SetTextNoFit(texts.back(), garden, {std::to_string(n)});
    }
    // The last row returns to English, to show that a form is picked afresh from the count after
    // other languages have been on screen.
    const struct {
        int language;
        std::vector<std::string> shown;
    } cases[] = {
        {10, {"Play 1 more game to unlock the garden", "Play 3 more games to unlock the garden",
              "Play 5 more games to unlock the garden", "Play 21 more games to unlock the garden"}},
        {30, {"Сыграйте ещё 1 игру, чтобы открыть сад", "Сыграйте ещё 3 игры, чтобы открыть сад",
              "Сыграйте ещё 5 игр, чтобы открыть сад", "Сыграйте ещё 21 игру, чтобы открыть сад"}},
        {29, {"Mai joacă 1 joc pentru a debloca grădina", "Mai joacă 3 jocuri pentru a debloca grădina",
              "Mai joacă 5 jocuri pentru a debloca grădina", "Mai joacă 21 de jocuri pentru a debloca grădina"}},
        {10, {"Play 1 more game to unlock the garden", "Play 3 more games to unlock the garden",
              "Play 5 more games to unlock the garden", "Play 21 more games to unlock the garden"}},
    };
    bool first = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // The game starts in English; each later row is a switch.
        if (!first) switchTo(c.language);
        first = false;
        for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i]->text(), c.shown[i]);
    }
    // Translate() picks the form from the argument that fills the placeholder. TranslateCount() is
    // given the number directly, so it also works for a key such as Hint that has no placeholder.
    EXPECT_EQ(l.Translate("Win {0} Daily Challenge Games", {"1"}), "Win 1 Daily Challenge Game");
    EXPECT_EQ(l.Translate("Win {0} Daily Challenge Games", {"2"}), "Win 2 Daily Challenge Games");
    EXPECT_EQ(l.TranslateCount("Hint", 1), "Hint");
    EXPECT_EQ(l.TranslateCount("Hint", 3), "Hints");
    // Not a count: the key's own text.
    EXPECT_EQ(l.Translate(garden, {"x"}), "Play x more game(s) to unlock the garden");
}

TEST_F(SwitchFixture, PanelsMadeAfterASwitchShowTheNewLanguage) {
    LanguageManager& l = started();
    switchTo(22);
    runtime::GameObject* late = panel("late");
    l.RegisterAppliersUnder(late);  // none yet
    EXPECT_TRUE(l.freeBehavApplyLanguage.empty());
    // Registering alone translates the panel: no switch follows, yet the title is already
    // Japanese.
    l.RegisterApplier(late->addComponent<BehavApplyLanguage>());
    EXPECT_EQ(shown(late, "title"), "設定");
    EXPECT_EQ(shown(late, "hidden/sound"), "Sound");  // no Japanese text: the key shows
}

TEST_F(SwitchFixture, SwitchingToTheLanguageInUseDoesNothing) {
    LanguageManager& l = started();
    // Taken after Init, so that only reads caused by the two calls below could change the count.
    const int before = reads["/Configs/Local/Languages/en.json"];
    bool called = false;
    int raised = 0;
    l.AddLanguageChanged([&raised](int) { ++raised; });
    l.SwitchLanguage(10, [&called] { called = true; });
    // An unlisted language is English too.
    l.SwitchLanguage(15, [&called] { called = true; });
    // The callback is skipped altogether when nothing changes, so a caller must not wait for it to
    // go on.
    EXPECT_FALSE(called);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(reads["/Configs/Local/Languages/en.json"], before);
}

TEST_F(SwitchFixture, TheChosenLanguageIsRememberedAtOnce) {
    started();
    // The map has no th.json, so the reader answers with nullopt. The switch still completes, and
    // the choice is still stored.
    switchTo(36);
    EXPECT_EQ(store->getString("LANGUAGE_KEY"), "th");
    // Nothing may be left pending: the choice has to be written out as part of the switch and not
    // at some later save.
    EXPECT_FALSE(store->hasPendingChanges());
    // Drops the manager, so started() below builds a new one that can know the choice only from
    // the store.
    SingletonBase::DestroyAll();
    // A player registered this early starts in English without a stored choice, and the device is
    // English too, so "th" can come only from the store.
    LanguageModel::registerTime = [] { return runtime::Clock::fromLocal(2021, 1, 1); };
    EXPECT_EQ(started().CurrentCode(), "th");
}

TEST_F(SwitchFixture, DestroyedTextsAreReportedAndSkipped) {
    LanguageManager& l = started();
    runtime::GameObject* a = panel("a");
    l.RegisterApplier(a->addComponent<BehavApplyLanguage>());
    // Destroyed after registration, so the switch meets a text the applier already knew. It is
    // reported under the panel's name, and the remaining texts are still translated.
    a->find("title")->destroyImmediate();
    switchTo(14);
    EXPECT_TRUE(h.hasError("a's text exist null"));
    EXPECT_EQ(shown(a, "hidden/sound"), "Son");
}

TEST_F(SwitchFixture, AppliersWithoutTheServiceUseTheTranslator) {
    SingletonBase::DestroyAll();
    ASSERT_FALSE(LanguageManager::Exists());
    BehavApplyLanguage::SetTranslator([](const std::string& key) { return "<" + key + ">"; });
    runtime::GameObject* a = panel("a");
    // Called directly, with no registration, because there is no manager to register with.
    a->addComponent<BehavApplyLanguage>()->ReplaceTxtForTargetLanguage();
    EXPECT_EQ(shown(a, "title"), "<Settings>");
    EXPECT_EQ(shown(a, "digits"), "Sound");
    // Instance() creates the manager on demand, so this checks that translating did not bring one
    // into being as a side effect.
    EXPECT_FALSE(LanguageManager::Exists());
}

// The language service wired into the interface manager, driving real panels.
struct PanelLanguageFixture : testpanels::PanelFixture {
    std::unique_ptr<runtime::KeyValueStore> store =
        std::make_unique<runtime::KeyValueStore>(runtime::KeyValueStore::fileIn(h.persistentDir()));
    PanelLanguageFixture() {
        // The reset has to come before the reader is set, because it would clear it again. Init
        // follows once the reader can answer, and binding to the interface comes last.
        ResetLanguageStatics();
        // Paths are matched by their ending. Everything but the list and the French table is
        // answered with nullopt, so English panels show their keys.
        LanguageModel::reader = [](const std::string& path, auto done) {
            if (path.ends_with("lan_init.json")) done(std::optional<std::string>(kList));
            else if (path.ends_with("fr.json")) done(std::optional<std::string>(
                R"({"resources":["Settings|Paramètres","Hello|Bonjour","Pause|Pause ","Choose|Choisir"]})"));
            else done(std::nullopt);
        };
        LanguageManager& l = LanguageManager::Instance();
        l.Init(nullptr);
        l.BindToInterface();
    }
    ~PanelLanguageFixture() override { ResetLanguageStatics(); }
    // A wrong path gives "<missing>", so it shows up as a failed comparison and not as a null
    // access.
    static std::string textAt(BaseUI& ui, const char* path) {
        runtime::GameObject* o = ui.panel()->find(path);
        return o ? o->getComponent<runtime::Text>()->text() : "<missing>";
    }
};

TEST_F(PanelLanguageFixture, ChangeLanguageAllReachesTheTopPanelsAndCoveredOnesCatchUp) {
    testpanels::MainPage& main = openMain();
    testpanels::PageA& covered = ui().OpenPage<testpanels::PageA>();
    settle();
    testpanels::PageB& top = ui().OpenPage<testpanels::PageB>();
    settle();
    EXPECT_EQ(textAt(top, "Top/Title"), "Settings");
    // ChangeLanguageAll() takes a list number written as text, as here, or a code such as "en", as
    // further down.
    ui().ChangeLanguageAll("14");
    EXPECT_EQ(UIEnvironment::CurrentLanguage(), "fr");
    EXPECT_EQ(textAt(top, "Top/Title"), "Paramètres");
    EXPECT_EQ(textAt(top, "Content"), "Bonjour");
    // The covered page is left alone during the switch and keeps its old language until it is
    // shown again.
    EXPECT_EQ(covered.CurLanguage(), "en");
    // A panel made after the switch is in French from its first show.
    testpanels::PopA* pop = ui().OpenPop<testpanels::PopA>();
    ASSERT_NE(pop, nullptr);
    // The space at the end comes from the table's entry, so this also checks that translated texts
    // are not trimmed.
    EXPECT_EQ(textAt(*pop, "Top/Title"), "Pause ");
    ui().ClosePop<testpanels::PopA>({}, true);
    // The covered page catches up when it shows again; so does a switch by code.
    ui().Back({});
    settle();
    EXPECT_EQ(covered.CurLanguage(), "fr");
    EXPECT_EQ(textAt(covered, "Top/Title"), "Paramètres");
    ui().ChangeLanguageAll("en");
    EXPECT_EQ(textAt(covered, "Content"), "Hello");
    EXPECT_EQ(textAt(main, "Content"), "Hello");
}

}  // namespace
}  // namespace sudoku::langtest
