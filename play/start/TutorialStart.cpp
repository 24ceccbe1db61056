#include "play/start/TutorialStart.h"

#include <memory>

#include "play/page/PageCorePlay.h"
#include "play/page/PlayLinks.h"
#include "play/services/GameManager.h"
#include "play/start/CtrGuideUI.h"
#include "play/start/GuideSteps.h"
#include "play/start/MgrGuide.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "shell/StartupSteps.h"
#include "ui/framework/UIManager.h"

namespace sudoku {

namespace {

struct State {
    bool pending = false;       // a tutorial game was asked for and its page has not shown yet
    bool withQuestion = false;
    CtrGuideUI question;
    runtime::Handle<GuideSteps> steps;
};

State& state() {
    static State s;
    return s;
}

PageCorePlay* Page() { return UIManager::Instance().FindPanel<PageCorePlay>(); }

bool IsGuide(const SudokuGame* game) { return game && game->SourceID() == PuzzleSource::Guide; }

void GoHome() {
    // The tutorial is the only page: back leads to the main page below it.
    if (PageCorePlay* page = Page()) UIManager::Instance().Back(UIParam(page));
    state().question.Dispose();
}

void StartSteps() {
    PageCorePlay* page = Page();
    State& s = state();
    const auto& info = GameManager::Instance().GuideStartInfo();
    if (!page || !page->panel() || !IsGuide(page->CurGame.get()) || !info) {
        runtime::logError("tutorial: no tutorial game on the play page for the guided steps");
        return;
    }
    if (GuideSteps* old = s.steps.get()) old->destroy();
    GuideSteps* steps = page->panel()->addComponent<GuideSteps>();
    s.steps = runtime::Handle<GuideSteps>(steps);
    if (!steps->Begin(*page, info->preQus)) {
        steps->destroy();
        s.steps = {};
    }
}

void SetCenterVisible(bool on) {
    if (GuideLinks::SetCenterVisible) GuideLinks::SetCenterVisible(on);
}

// The page opens with the question over it and the board hidden until the answer.
void AskQuestion(PageCorePlay& page) {
    CtrGuideUI& q = state().question;
    q.Dispose();
    SetCenterVisible(false);
    if (!q.Init(page.panel())) {
        // Without the panel the player is asked nothing and gets the guided steps once the
        // page is in place.
        SetCenterVisible(true);
        return;
    }
    q.SetTheme(page.Theme());
    // The question covers the board: the clock waits for the answer.
    page.SetClockHold("first-game question", [] {
        const CtrGuideUI* shown = TutorialStart::Question();
        return shown && shown->ActiveSelf();
    });
}

void OnShowEnd() {
    State& s = state();
    PageCorePlay* page = Page();
    if (!s.pending || !page || !IsGuide(page->CurGame.get())) return;
    s.pending = false;
    if (s.withQuestion && s.question.Panel()) {
        // The board under the question is empty and unselected.
        page->CancelRegionHighLight();
        page->CancelHighlightSameNumbers();
        page->ShowCurCtrBlock(false);
        return;
    }
    StartSteps();
}

runtime::Routine BoardReadyRoutine(runtime::Handle<GuideSteps> steps) {
    // The page lays the board out after announcing the game: the steps take it the frame after.
    co_await runtime::nextFrame();
    if (GuideSteps* s = steps.get()) s->BoardReady();
}

// Straight into the guided steps: the page slides in already dressed for them, and step 1
// comes halfway through its slide.
void PrepareSteps(PageCorePlay& page) {
    State& s = state();
    const auto& info = GameManager::Instance().GuideStartInfo();
    if (!page.panel() || !info) return;
    s.pending = false;
    if (GuideSteps* old = s.steps.get()) old->destroy();
    GuideSteps* steps = page.panel()->addComponent<GuideSteps>();
    s.steps = runtime::Handle<GuideSteps>(steps);
    if (!steps->Prepare(page, info->preQus)) {
        steps->destroy();
        s.steps = {};
        return;
    }
    steps->startRoutine(BoardReadyRoutine(s.steps));
}

void OnStartGame(int) {
    PageCorePlay* page = Page();
    if (!page) return;
    if (IsGuide(page->CurGame.get())) {
        if (state().pending) {
            if (state().withQuestion) AskQuestion(*page);
            else PrepareSteps(*page);
        }
        return;
    }
    // Another game on the page: what the tutorial left on it goes.
    State& s = state();
    if (GuideSteps* steps = s.steps.get()) {
        steps->EndGuide();
        steps->destroy();
    }
    s.steps = {};
    s.question.Dispose();
    SetCenterVisible(true);
}

void OnCompleteGame(const GameCompleteInfo&) {
    PageCorePlay* page = Page();
    if (!page || !IsGuide(page->CurGame.get())) return;
    if (!MgrGuide::Instance().GUIDE_PASS_STEP2()) MgrGuide::Instance().MarkStep2Passed();
}

// While the first-game question or one of the five guided steps is on the play page, the back
// key would leave the tutorial half done (and home would offer it again as a saved game).
bool HoldsBackKey() {
    PageCorePlay* page = Page();
    if (!page || UIManager::Instance().GetTopPage() != page) return false;
    const State& s = state();
    if (s.question.Panel() && s.question.ActiveSelf()) return true;
    const GuideSteps* steps = s.steps.get();
    return steps && steps->Step() >= 1 && steps->Step() <= 5;
}

struct TutorialAwareResult {
    std::function<void(std::shared_ptr<SudokuGame>)> inner;
    void operator()(std::shared_ptr<SudokuGame> game) const {
        if (IsGuide(game.get()) || !inner) {
            if (PageCorePlay* page = Page()) UIManager::Instance().Back(UIParam(page));
            return;
        }
        inner(std::move(game));
    }
};

}  // namespace

GuideSteps* TutorialStart::Steps() { return state().steps.get(); }

CtrGuideUI* TutorialStart::Question() {
    CtrGuideUI& q = state().question;
    return q.Panel() ? &q : nullptr;
}

void TutorialStart::Wire() {
    if (!StartupSteps::startTutorial)
        StartupSteps::startTutorial = [](bool withQuestion) {
            State& s = state();
            s.pending = true;
            s.withQuestion = withQuestion;
            GameManager::Instance().StartGuideGame(withQuestion);
        };
    // By scale, so the board keeps its layout and its cells take no touch while hidden.
    GuideLinks::SetCenterVisible = [](bool on) {
        if (PageCorePlay* page = Page())
            if (runtime::GameObject* center = page->panel() ? page->panel()->find("Center") : nullptr) {
                const float s = on ? 1.0f : 0.0f;
                center->rectTransform().setLocalScale({s, s, s});
            }
    };
    GuideLinks::StartGuideGame = [] { StartSteps(); };
    GuideLinks::GoHome = [] { GoHome(); };
    // The won tutorial leads home, not to the result page; other games keep their link.
    if (!PlayLinks::OpenResult.target<TutorialAwareResult>())
        PlayLinks::OpenResult = TutorialAwareResult{PlayLinks::OpenResult};
    UIManager::Instance().AddBackKeyGuard(&HoldsBackKey);
    PageCorePlay::OnPageCorePlayShowEnd.remove(&OnShowEnd);
    PageCorePlay::OnPageCorePlayShowEnd.add(&OnShowEnd);
    PageCorePlay::OnStartGame.remove(&OnStartGame);
    PageCorePlay::OnStartGame.add(&OnStartGame);
    PageCorePlay::OnCompleteGame.remove(&OnCompleteGame);
    PageCorePlay::OnCompleteGame.add(&OnCompleteGame);
}

}  // namespace sudoku
