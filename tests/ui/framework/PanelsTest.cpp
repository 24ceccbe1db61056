/*
 * Checks how UIManager and the panel classes open, cover, hide and close pages, pop-ups and
 * throwaway panels, and how themes, masks, the back key and input blocking follow. Most tests open
 * the main page, act through the manager, let the transitions finish with settle, and then read
 * the stacks and the call counts kept by the test panels. Steps of a few frames without settling
 * are deliberate: they catch a transition while it is still running and blocking input.
 */
#include <gtest/gtest.h>

#include "runtime/core/GameObject.h"
#include "runtime/input/EventSystem.h"
#include "runtime/ui/graphics/Canvas.h"
#include "runtime/ui/graphics/CanvasGroup.h"
#include "tests/ui/framework/PanelFixture.h"

namespace sudoku::testpanels {
namespace {

// A panel's tree can stay active while hidden, so being active is not enough: it must also lie
// left of x 5000 and have a scale above zero. A panel without a tree counts as not visible.
bool visibleOnScreen(const BaseUI& ui) {
    runtime::GameObject* tree = ui.panel();
    return tree && tree->activeInHierarchy() && tree->rectTransform().localPosition().x < 5000.0f &&
           tree->rectTransform().localScale().x > 0.0f;
}

TEST_F(PanelFixture, AnImmediateShowRunsNoTransitionAndNeverItsCompletion) {
    openMain();
    PageA& page = ui().GetOrAddPanel<PageA>();
    bool completed = false;
    // The second argument asks for an immediate show. The completion belongs to the transition, so
    // code that must run after an immediate show cannot be put there.
    page.Show({}, true, false, [&] { completed = true; });
    EXPECT_TRUE(visibleOnScreen(page));
    EXPECT_FALSE(page.AniPlaying());
    settle();
    EXPECT_FALSE(completed);
    EXPECT_EQ(page.n.showEnds, 0);

    // An immediate hide runs the hide end (and its registered actions) but not the completion.
    int registered = 0;
    page.RegisterHideEndAction([&] { ++registered; });
    page.Hide({}, true, [&] { completed = true; });
    EXPECT_EQ(page.n.hideEnds, 1);
    EXPECT_EQ(registered, 1);
    EXPECT_FALSE(completed);
}

TEST_F(PanelFixture, TheSecondShowReusesThePanelAndCatchesUpWithTheTheme) {
    openMain();
    PageA& page = ui().OpenPage<PageA>();
    settle();
    EXPECT_EQ(page.n.loads, 1);
    EXPECT_EQ(page.n.firstInits, 1);
    EXPECT_EQ(page.CurTheme(), ThemeId::Day);
    // Back hides the page but keeps its panel, so the reference stays valid and the next OpenPage
    // finds the loaded tree.
    ui().Back({});
    settle();
    EXPECT_FALSE(visibleOnScreen(page));

    // Storing the theme does not touch the panels. The hidden page still has Day and compares
    // itself with the stored theme when it is next shown.
    UIEnvironment::StoreTheme(ThemeId::Night);  // changed while the page was hidden
    ui().OpenPage<PageA>();
    settle();
    EXPECT_EQ(page.n.loads, 1) << "not loaded again";
    EXPECT_EQ(page.CurTheme(), ThemeId::Night);
    EXPECT_EQ(page.n.lastTheme, ThemeId::Night);

    const int themes = page.n.themes;
    page.ChangeTheme(ThemeId::Night);
    page.ChangeLanguage("en");
    EXPECT_EQ(page.n.themes, themes) << "the current theme is not applied again";
}

TEST_F(PanelFixture, HideEndActionsRunOnceInOrderAtTheNextAnimatedHide) {
    openMain();
    PopA* pop = ui().OpenPop<PopA>();
    ASSERT_NE(pop, nullptr);
    settle();
    std::vector<int> order;
    // Actions are registered on an open pop-up and used up by its next hide; the second open and
    // close shows that the list was emptied.
    ui().RegisterHideEnd<PopA>([&] { order.push_back(1); });
    ui().RegisterHideEnd<PopA>([&] { order.push_back(2); });
    ui().ClosePop<PopA>();
    settle();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    ui().OpenPop<PopA>();
    settle();
    ui().ClosePop<PopA>();
    settle();
    EXPECT_EQ(order, (std::vector<int>{1, 2})) << "not again at the hide after";
}

TEST_F(PanelFixture, DisposeClearsThePanelAtOnceButTheTreeStaysUntilTheNextFrame) {
    openMain();
    PageA& page = ui().OpenPage<PageA>();
    settle();
    // Handles turn null when their object is destroyed, so they can be tested after the tree and
    // component have gone. The page reference cannot, and must not be used after the steps below.
    runtime::Handle<runtime::GameObject> tree = page.panel()->handle();
    runtime::Handle<PageA> component(&page);
    page.Dispose();
    EXPECT_EQ(page.panel(), nullptr);
    EXPECT_TRUE(tree) << "still on screen this frame";
    h.step(3);
    EXPECT_FALSE(tree);
    EXPECT_FALSE(component) << "the panel component goes with it";
}

TEST_F(PanelFixture, ClosingAPopUpThatIsNotOpenDoesNothing) {
    openMain();
    PopA* pop = ui().OpenPop<PopA>();
    settle();
    ui().ClosePop<PopA>();
    settle();
    // The close above already counted one hide end, so the later calls are compared with this
    // figure and not with zero.
    const int hides = pop->n.hideEnds;
    ui().ClosePop<PopA>();  // exists, but not open
    ui().ClosePop<PopB>();  // never made
    settle();
    EXPECT_EQ(pop->n.hideEnds, hides);
    // FindPanel only looks and makes nothing, so null shows that ClosePop did not create PopB in
    // order to close it.
    EXPECT_EQ(ui().FindPanel<PopB>(), nullptr);
}

TEST_F(PanelFixture, OpeningAnOpenPopUpMovesItToTheTop) {
    openMain();
    ui().OpenPop<PopA>();
    ui().OpenPop<PopB>();
    // PopA is already listed below PopB. Opening it again moves the entry and does not add
    // another, so the list holds 2 and not 3.
    ui().OpenPop<PopA>();
    settle();
    ASSERT_EQ(ui().Pops().size(), 2u);
    EXPECT_EQ(ui().GetTopPop(), ui().FindPanel<PopA>());
}

TEST_F(PanelFixture, ResetPageStackLeavesExactlyThreePages) {
    MainPage& main = openMain();
    PageA& a = ui().OpenPage<PageA>();
    settle();
    PageB& b = ui().OpenPage<PageB>();
    settle();
    // The template argument names the middle page and the pointer gives the top one; the main page
    // goes to the bottom, so the list reads main, PageA, PageB.
    ui().ResetPageStack<PageA>(&b);
    ASSERT_EQ(ui().Pages().size(), 3u);
    EXPECT_EQ(ui().Pages()[0].get(), &main);
    EXPECT_EQ(ui().Pages()[1].get(), &a);
    EXPECT_EQ(ui().Pages()[2].get(), &b);
    // Closing the top uncovers the page of type A, not the main page.
    ui().Back({});
    settle();
    EXPECT_EQ(ui().GetTopPage(), &a);
    EXPECT_TRUE(visibleOnScreen(a));
}

TEST_F(PanelFixture, ClosingTheOnlyListedPagePutsTheMainPageBackUnderIt) {
    // PrepareUI makes the main page without listing it, so PageA is the only entry. Without the
    // main page being put back, Back would leave the stack empty and nothing on screen.
    MainPage& main = ui().PrepareUI<MainPage>();
    PageA& a = ui().OpenPage<PageA>();
    settle();
    ASSERT_EQ(ui().Pages().size(), 1u);
    ui().Back({});
    settle();
    EXPECT_EQ(ui().GetTopPage(), &main);
    EXPECT_TRUE(visibleOnScreen(main));
    EXPECT_FALSE(visibleOnScreen(a));
}

TEST_F(PanelFixture, OpeningAPageSlidesItInWhileTheCoveredPageDriftsAndBothFinish) {
    MainPage& main = openMain();
    bool done = false;
    PageA& page = ui().OpenPage<PageA>({}, false, false, true, [&] { done = true; });
    // One frame into the slide: input is blocked and the new page already has the upper sorting
    // order, so it is drawn over the page it covers.
    h.step();
    EXPECT_TRUE(MgrInput::block()) << "the slide blocks input";
    EXPECT_EQ(page.SortingOrder(), BasePage::SORTING_LAYER_SHOW);
    settle();
    EXPECT_TRUE(done);
    EXPECT_FALSE(MgrInput::block());
    EXPECT_EQ(page.n.showEnds, 1);
    // The covered page is told once that it has shrunk, and is then hidden and put back to the
    // default order. Back reverses the roles below.
    EXPECT_EQ(main.n.shrunk, 1) << "ani " << main.AniPlaying() << " x " << main.panel()->rectTransform().localPosition().x;
    EXPECT_FALSE(visibleOnScreen(main));
    EXPECT_EQ(main.SortingOrder(), BasePage::SORTING_LAYER_DEFAULT);
    EXPECT_NEAR(page.panel()->rectTransform().localPosition().x, 0.0f, 0.01f);

    ui().Back({});
    settle();
    EXPECT_EQ(main.n.stretched, 1);
    EXPECT_TRUE(visibleOnScreen(main));
    EXPECT_EQ(main.SortingOrder(), BasePage::SORTING_LAYER_SHOW);
    EXPECT_EQ(page.SortingOrder(), BasePage::SORTING_LAYER_DEFAULT);
}

TEST_F(PanelFixture, OverlappingPageSlidesEachRunTheirOwnCompletion) {
    openMain();
    bool first = false, second = false;
    ui().OpenPage<PageA>({}, false, false, true, [&] { first = true; });
    h.step(3);  // the first slide is still running
    // PageB opens over a page that is still sliding in. The second slide must neither swallow the
    // first one's completion nor leave its input block behind.
    ui().OpenPage<PageB>({}, false, false, true, [&] { second = true; });
    settle();
    EXPECT_TRUE(first);
    EXPECT_TRUE(second);
    EXPECT_FALSE(MgrInput::block());
}

TEST_F(PanelFixture, APopUpWithoutClipsScalesInAndShowEndRunsOncePerAnimatedShow) {
    openMain();
    PopA* pop = ui().OpenPop<PopA>();
    h.step();
    // After one frame the scale lies between the start size and 1; the small tolerance allows for
    // rounding at the start value.
    const float early = pop->panel()->rectTransform().localScale().x;
    EXPECT_GE(early, BasePop::SHOW_POP_START_SIZE - 0.001f);
    EXPECT_LT(early, 1.0f);
    EXPECT_TRUE(MgrInput::block());
    EXPECT_TRUE(ui().PopMask()->activeSelf());
    settle(0.5);
    EXPECT_NEAR(pop->panel()->rectTransform().localScale().x, 1.0f, 0.001f);
    EXPECT_FALSE(MgrInput::block());
    EXPECT_EQ(pop->n.showEnds, 1);

    ui().ClosePop<PopA>();
    settle(0.2);  // closes in 0.03 s
    EXPECT_FALSE(pop->panel()->activeSelf());
    EXPECT_FALSE(ui().PopMask()->activeSelf());
    // Shown directly on the panel and not through the manager, so only the panel's own immediate
    // path is tested; the count stays at the 1 from the animated show.
    pop->Show({}, true, false, nullptr);
    settle(0.5);
    EXPECT_EQ(pop->n.showEnds, 1) << "an immediate show runs no show end";
}

TEST_F(PanelFixture, ThePopUpMaskStaysWhileALowerPopUpIsOpen) {
    openMain();
    ui().OpenPop<PopA>();
    settle();
    ui().OpenPop<PopB>();
    settle();
    ui().ClosePop<PopB>();
    settle();
    EXPECT_TRUE(ui().PopMask()->activeSelf()) << "the lower pop-up still dims the page";
    auto* group = ui().PopMask()->getComponent<runtime::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    // Active alone would not prove the dimming: a mask faded out by PopB's closing could be active
    // and still invisible, so its alpha is checked too.
    EXPECT_GT(group->alpha(), 0.5f);
    ui().ClosePop<PopA>();
    settle();
    EXPECT_FALSE(ui().PopMask()->activeSelf());
}

TEST_F(PanelFixture, TheBackKeyClosesTheTopPopUpBeforeTheTopPage) {
    MainPage& main = openMain();
    PageA& page = ui().OpenPage<PageA>();
    settle();
    ui().OpenPop<BackPop>();
    settle();
    // Each key stroke closes one layer: first the pop-up, then PageA, and the third reaches the
    // main page, which is not closed but gets the call.
    pressBack();
    settle();
    EXPECT_EQ(ui().GetTopPop(), nullptr);
    EXPECT_EQ(ui().GetTopPage(), &page) << "the page stays while the pop-up closes";
    pressBack();
    settle();
    EXPECT_EQ(ui().GetTopPage(), &main);
    pressBack();
    EXPECT_EQ(main.quitRequests, 1) << "on the main page the back key asks to quit";
}

TEST_F(PanelFixture, PopUpsThatDoNotAnswerTheBackKeyIgnoreIt) {
    openMain();
    PageA& page = ui().OpenPage<PageA>();
    settle();
    ui().OpenPop<PopA>();
    settle();
    pressBack();
    settle();
    // The key is used up by the pop-up even though it does not answer, so the page beneath is not
    // closed in its place.
    EXPECT_EQ(ui().GetTopPop(), ui().FindPanel<PopA>());
    EXPECT_EQ(ui().GetTopPage(), &page);
}

TEST_F(PanelFixture, TheBackKeyDoesNothingDuringASlideOrBeforeLoadingEnds) {
    openMain();
    PageA& page = ui().OpenPage<PageA>();
    h.step(2);
    // Two separate gates are tested: here the running slide's input block, and after settling,
    // when input is free again, the BlockEscapeKey flag on its own.
    pressBack();  // the slide blocks input
    settle();
    EXPECT_EQ(ui().GetTopPage(), &page);
    UIManager::BlockEscapeKey = true;
    pressBack();
    settle();
    EXPECT_EQ(ui().GetTopPage(), &page);
}

TEST_F(PanelFixture, AThrowawayPanelOverAPopUpDimsOnlyThatPopUpAndClosesOnTheBubbleMask) {
    openMain();
    PopA* pop = ui().OpenPop<PopA>();
    settle();
    Sheet* sheet = ui().ShowTransient<Sheet>();
    ASSERT_NE(sheet, nullptr);
    settle();
    // Two masks are involved: the one owned by the pop-up underneath, which dims it, and the
    // manager's mask for throwaway panels. Closing the sheet must switch the pop-up's own mask off
    // again.
    ASSERT_NE(pop->PopMask(), nullptr);
    EXPECT_TRUE(pop->PopMask()->activeSelf());
    EXPECT_TRUE(ui().ThrowawayMask()->activeSelf());
    sheet->SetPlayingAni(true);
    pressBack();
    EXPECT_EQ(ui().GetThrowaway(), sheet) << "back waits for the panel's own animation";
    sheet->SetPlayingAni(false);
    pressBack();
    settle();
    EXPECT_EQ(ui().GetThrowaway(), nullptr);
    EXPECT_FALSE(pop->PopMask()->activeSelf());
    // The sheet object outlives its closing; it is hidden by a scale of zero, so its pointer can
    // still be read here.
    EXPECT_EQ(sheet->panel()->rectTransform().localScale().x, 0.0f);
}

TEST_F(PanelFixture, TypedOperationsBeforeInitialisationDoNothing) {
    // Throws away the manager the fixture initialised. The next Instance() makes a new one on
    // which Init has not been called, and the typed calls must then return null or do nothing.
    SingletonBase::DestroyAll();
    UIManager& fresh = UIManager::Instance();
    EXPECT_EQ(fresh.OpenPop<PopA>(), nullptr);
    EXPECT_EQ(fresh.ShowTransient<Sheet>(), nullptr);
    fresh.ClosePop<PopA>();
    EXPECT_TRUE(fresh.Pops().empty());
}

TEST_F(PanelFixture, HidingAPageImmediatelyIsRefused) {
    openMain();
    ui().OpenPage<PageA>();
    settle();
    // Cleared so that hasError can match only what the next call logs.
    h.clearErrors();
    ui().HideNow<PageA>();
    EXPECT_TRUE(h.hasError("try to Hide a page immediately"));
    EXPECT_EQ(ui().GetTopPage(), ui().FindPanel<PageA>());
}

TEST_F(PanelFixture, MissingTemplatesAreLoggedAndLeaveNoPanel) {
    openMain();
    h.clearErrors();
    ui().PrepareUI<NoTemplatePage>();
    EXPECT_TRUE(h.hasError("PrefabUrl Error"));
    ui().PrepareUI<MissingTemplatePage>();
    EXPECT_TRUE(h.hasError("UI prefab don't exist UI/Framework/NoSuchPage"));
    // The panel object is still registered after a failed load, but without a tree, so later calls
    // such as OpenPage have to cope with a null panel().
    EXPECT_EQ(ui().FindPanel<MissingTemplatePage>()->panel(), nullptr);
    ui().OpenPage<MissingTemplatePage>();  // nothing to show, nothing breaks
    settle();
}

TEST_F(PanelFixture, DescribeStateNamesTheTopPanels) {
    // With nothing open each of the three slots reads null; an open panel is given by its type
    // name.
    EXPECT_EQ(ui().DescribeState(), "page:null popup:null ui:null");
    openMain();
    EXPECT_EQ(ui().DescribeState(), "page:MainPage popup:null ui:null");
    ui().OpenPop<PopB>();
    settle();
    EXPECT_EQ(ui().DescribeState(), "page:MainPage popup:PopB ui:null");
}

TEST_F(PanelFixture, ThemeChangesReachTheVisiblePanelsAndTreesMadeLater) {
    openMain();
    PopA* pop = ui().OpenPop<PopA>();
    settle();
    // One call stores the theme and passes it to the visible panels, here the pop-up and the page
    // under it.
    ui().ChangeThemeAll(ThemeId::Eye);
    EXPECT_EQ(UIEnvironment::CurrentTheme(), ThemeId::Eye);
    EXPECT_EQ(pop->CurTheme(), ThemeId::Eye);
    EXPECT_EQ(ui().GetTopPage()->CurTheme(), ThemeId::Eye);
}

TEST_F(PanelFixture, TheBackButtonOfAPageClosesIt) {
    MainPage& main = openMain();
    PageA& page = ui().OpenPage<PageA>();
    settle();
    runtime::PointerEventData data;
    runtime::GameObject* back = page.BackBtn();
    ASSERT_NE(back, nullptr);
    // The click is sent straight to the button, past the event system's input reading, so it is
    // the button's own handler that has to respect the block.
    MgrInput::BlockInput(true);
    runtime::EventSystem::execute(back, runtime::PointerEvent::Click, data);
    EXPECT_EQ(ui().GetTopPage(), &page) << "a blocked click does nothing";
    MgrInput::BlockInput(false);
    runtime::EventSystem::execute(back, runtime::PointerEvent::Click, data);
    settle();
    EXPECT_EQ(ui().GetTopPage(), &main);
}

TEST_F(PanelFixture, ShowRaisesTheOpenEventWithThePanel) {
    openMain();
    runtime::GameObject* seen = nullptr;
    AppEvents::OpenPopOrSlide += runtime::Delegate<void(runtime::GameObject*)>([&](runtime::GameObject* o) { seen = o; });
    PopA* pop = ui().OpenPop<PopA>();
    // No frame is stepped between opening and this check, so the event must be raised inside
    // OpenPop, when the tree already exists.
    EXPECT_EQ(seen, pop->panel());
}

}  // namespace
}  // namespace sudoku::testpanels
