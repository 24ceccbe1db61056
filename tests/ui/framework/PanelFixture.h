/*
 * Builds a test game around real panels and counts the callbacks they receive. Counted wraps a
 * panel base class and records its calls before passing them on, and small subclasses supply
 * template paths and back key behaviour. PanelFixture registers the template source, hooks the
 * managers into the frame and initialises UIManager; a test then opens panels and steps the
 * harness. Most state behind this is static, so the destructor clears it for the next test.
 */
#pragma once
// A headless game with the interface root, the managers ticking and the event system reading
// the input queue, for driving real panels made from small test templates.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "play/debug/ObjectUtil.h"
#include "runtime/input/EventSystem.h"
#include "runtime/input/GraphicRaycaster.h"
#include "runtime/input/InputEvent.h"
#include "runtime/template/Templates.h"
#include "tests/support/Harness.h"
#include "ui/framework/AppEvents.h"
#include "ui/framework/BasePage.h"
#include "ui/framework/BasePop.h"
#include "ui/framework/BaseThrowawayUI.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/SingletonBase.h"
#include "ui/framework/UIEnvironment.h"
#include "ui/framework/UIManager.h"

namespace sudoku::testpanels {

struct Counters {
    int loads = 0, showEnds = 0, hideEnds = 0, themes = 0, firstInits = 0, shrunk = 0, stretched = 0;
    // Starts as Eye, not the Day theme that a reset environment gives, so a recorded Day can be
    // told from no call at all.
    ThemeId lastTheme = ThemeId::Eye;
};

// Sits between a panel base and a test panel. The overrides count first and then call Base, so the
// real behaviour is kept; leaving out a Base call would stop the panel from loading or finishing
// its transitions properly.
template <typename Base>
class Counted : public Base {
public:
    Counters n;
    std::string path;
    void LoadUI() override {
        ++n.loads;
        Base::LoadUI();
    }
    void OnShowEnd() override {
        ++n.showEnds;
        Base::OnShowEnd();
    }
    void OnHideEnd() override {
        ++n.hideEnds;
        Base::OnHideEnd();
    }
    void ApplyTheme(ThemeId theme) override {
        ++n.themes;
        n.lastTheme = theme;
        Base::ApplyTheme(theme);
    }
    // Unlike the others, this one counts without calling Base.
    void OnFirstInit() override { ++n.firstInits; }
};

class PageA : public Counted<BasePage> {
public:
    std::string GetTemplatePath() override { return "UI/Framework/TestPage"; }
    // Returns null until the tree is loaded, as there is nothing to search before that.
    runtime::GameObject* GetBackBtn() override { return panel() ? panel()->find("Top/Back") : nullptr; }
    void OnShrunk() override { ++n.shrunk; }
    void OnStretched(const UIParam&) override { ++n.stretched; }
};
// Adds nothing but a type: UIManager looks panels up by type, so PageB is a separate panel from
// PageA though both use one template.
class PageB : public PageA {};
class MainPage : public PageA {
public:
    bool IsHomeTabShowing() const override { return true; }
    int quitRequests = 0;
    // Counts the request in place of the base handling, so a test can see that the back key
    // reached the main page.
    void OnBackKey(runtime::GameObject*) override { ++quitRequests; }
};
class PopA : public Counted<BasePop> {
public:
    std::string GetTemplatePath() override { return "UI/Framework/TestPop"; }
};
class PopB : public PopA {};
class BackPop : public PopA {
public:
    bool AnswersEscapeKey() const override { return true; }
    // Names its own type, because ClosePop finds the pop-up by its template argument.
    void OnEscapeKeyUp() override { UIManager::Instance().ClosePop<BackPop>(); }
};
class Sheet : public Counted<BaseThrowawayUI> {
public:
    std::string GetTemplatePath() override { return "UI/Framework/TestThrowaway"; }
};
class NoTemplatePage : public BasePage {
public:
    std::string GetTemplatePath() override { return ""; }
};
class MissingTemplatePage : public BasePage {
public:
    std::string GetTemplatePath() override { return "UI/Framework/NoSuchPage"; }
};

struct PanelFixture : ::testing::Test {
    testsupport::Harness h;
    int source = 0;
    runtime::GameObject* root = nullptr;

    PanelFixture() {
        // Maps a template path to a JSON file in the test data directory. A file that cannot be
        // opened gives nullopt, meaning this source does not have it. The returned id is kept so
        // the destructor can remove the source.
        source = runtime::Templates::main().addSource([](std::string_view path) -> std::optional<std::string> {
            std::ifstream in(std::string(SUDOKU_TEST_DATA_DIR) + "/" + std::string(path) + ".json");
            if (!in) return std::nullopt;
            std::stringstream text;
            text << in.rdbuf();
            return text.str();
        });
        h.engine().addFrameHook(runtime::FramePhase::BeforeUpdate, "managers", [] { SingletonBase::TickAll(); });
        // The input block guard, as the game runs it every frame.
        MgrInput::WatchHolds(h.engine());
        h.engine().addFrameHook(runtime::FramePhase::AfterLateUpdate, "managers-late", [] { SingletonBase::LateTickAll(); });
        root = runtime::Templates::main().instantiate("UI/UIRoot", h.scene());
        // Reset before UIManager starts, so panels begin with the default theme, and the main page
        // type is set before Init.
        UIEnvironment::Reset();
        UIManager& ui = UIManager::Instance();
        ui.SetMainPage<MainPage>();
        ui.Init(nullptr);
        // The back key is ignored while this is set, so it is lowered here for the tests and
        // raised again in the destructor.
        UIManager::BlockEscapeKey = false;
    }
    // Runs while the harness member is still alive, so the managers are destroyed before the
    // engine and scene they work with.
    ~PanelFixture() override {
        SingletonBase::DestroyAll();
        runtime::Templates::main().removeSource(source);
        MgrInput::ResetBlock();
        ObjectUtil::ForgetAll();
        AppEvents::ClearAll();
        UIEnvironment::Reset();
        UIManager::BlockEscapeKey = true;
    }

    UIManager& ui() { return UIManager::Instance(); }
    // Opens the main page at once, as start-up does.
    MainPage& openMain() {
        MainPage& main = ui().OpenUI<MainPage>();
        h.step();
        return main;
    }
    // Press and release go into separate frames, so the event system sees a complete key stroke;
    // pop-ups answer on the release.
    void pressBack() {
        runtime::InputQueue::main().push(runtime::InputEvent::keyDown(runtime::kKeyEscape));
        h.step();
        runtime::InputQueue::main().push(runtime::InputEvent::keyUp(runtime::kKeyEscape));
        h.step();
    }
    // One second of frames by default, enough for the panel transitions in these tests to end and
    // free input.
    void settle(double seconds = 1.0) { h.stepSeconds(seconds); }
};

}  // namespace sudoku::testpanels
