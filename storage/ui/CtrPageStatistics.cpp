/*
 * Shows one statistics panel per kind of game in a carousel with a tab strip, and keeps the panels
 * current while the page lives. InitUI builds the carousel, then fills the panels from the
 * resettable store and subscribes to its change events. Each event handler passes the new record
 * to the panel at a fixed position, so the record table, the children of the content node and the
 * handlers must keep the same order. Destroying the page ends the subscription.
 */
#include "storage/ui/CtrPageStatistics.h"

#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/event/Delegate.h"
#include "runtime/log/Log.h"
#include "runtime/template/Templates.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/Text.h"
#include "storage/ui/CtrStaContent.h"
#include "ui/lists/CarouseFigureAddTabs.h"
#include "ui/lists/CarouselFigure.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {
namespace {

// The board and difficulty whose ordinary record a panel shows.
struct PanelRecord {
    SudokuType type;
    Difficulty difficulty;
};

// The position is the panel index: 0 is the six board, 1 to 4 are the nine board from Easy to
// Expert, 5 is the sixteen board. The handlers below use these numbers directly, so a change of
// order here has to be made there too.
constexpr PanelRecord kRecords[CtrPageStatistics::tableCount] = {
    {SudokuType::Six, Difficulty::Easy},    {SudokuType::Nine, Difficulty::Easy},   {SudokuType::Nine, Difficulty::Medium},
    {SudokuType::Nine, Difficulty::Hard},   {SudokuType::Nine, Difficulty::Expert}, {SudokuType::Sixteen, Difficulty::Easy}};

}  // namespace

// Instantiates the template and attaches the component. Returns null when the template is absent,
// and does not call InitUI itself.
CtrPageStatistics* CtrPageStatistics::Create(runtime::Scene& scene, runtime::GameObject* parent) {
    runtime::GameObject* root = runtime::Templates::main().instantiate(TemplatePath, scene, parent);
    if (!root) {
        runtime::logError("statistics tab: no template {}", TemplatePath);
        return nullptr;
    }
    return root->addComponent<CtrPageStatistics>();
}

// Node paths are looked up from here, so the same code works whether a page object is set or the
// component's own object is the root.
runtime::GameObject* CtrPageStatistics::Root() const { return page() ? page() : gameObject(); }

// Runs once. The carousel comes first because BuildContents asks it for the content node. The flag
// is set even when nodes were not found, so a later call does not try again.
void CtrPageStatistics::InitUI() {
    if (inited) return;
    BuildCarousel();
    BuildContents();
    inited = true;
}

void CtrPageStatistics::BuildCarousel() {
    runtime::GameObject* view = Root()->find("Scroll View");
    if (!view) {
        runtime::logError("statistics tab has no Scroll View");
        return;
    }
    CarouselFigure* carousel = CarouselFigure::OnScrollView(view);
    cf = runtime::Handle<CarouselFigure>(carousel);

    // The tab strip's toggles are the carousel's page toggles.
    runtime::GameObject* bar = Root()->find("TabBar");
    runtime::GameObject* row = bar ? bar->find("Viewport/Row") : nullptr;
    runtime::GameObject* tabs = row ? row->findChild("Tabs") : nullptr;
    // Absent tabs are logged but do not stop the setup; the carousel is still initialised and the
    // strip gets empty handles.
    if (tabs) carousel->setToggleGroup(tabs);
    else runtime::logError("statistics tab has no TabBar/Viewport/Row/Tabs");
    // The carousel is initialised before the strip is attached to it and before it is moved to its
    // current position below.
    carousel->Init(tableCount, default_tabIndex, false);
    carousel->SetMoveTime(MOVE_TIME);

    auto* strip = view->getComponent<CarouseFigureAddTabs>();
    // A strip already on the view is reused, so the view does not get a second one.
    if (!strip) strip = view->addComponent<CarouseFigureAddTabs>();
    // The strip's references are filled in before its Init is called.
    if (bar) strip->tabScroll = runtime::Handle<runtime::ScrollRect>(bar->getComponent<runtime::ScrollRect>());
    strip->tabContent = runtime::Handle<runtime::GameObject>(row);
    strip->toogleTabGroup = runtime::Handle<runtime::GridLayoutGroup>(tabs ? tabs->getComponent<runtime::GridLayoutGroup>() : nullptr);
    strip->tabIndicator = runtime::Handle<runtime::GameObject>(row ? row->findChild("Indicator") : nullptr);
    strip->Init(carousel);
    cfAddTabs = runtime::Handle<CarouseFigureAddTabs>(strip);
    // The row and the indicator start where the first snap would put them.
    carousel->MoveToPos(carousel->CurPosIndex(), 0.0f, true);
}

void CtrPageStatistics::BuildContents() {
    // Without a Scroll View cf was not set, and a carousel may have no content; in both cases the
    // node is looked up by path.
    runtime::GameObject* content = cf && cf->content() ? cf->content() : Root()->find("Scroll View/Viewport/Content");
    if (!content) {
        runtime::logError("statistics tab has no Scroll View/Viewport/Content");
        return;
    }
    int panel = 0;
    // Children are taken in order and each one uses up a panel index; children beyond tableCount
    // are left alone.
    for (std::size_t i = 0; i < content->childCount() && panel < tableCount; ++i) {
        runtime::GameObject* child = content->child(i);
        CtrStaContent* ctr = child->getComponent<CtrStaContent>();
        if (!ctr) ctr = child->addComponent<CtrStaContent>();
        const PanelRecord& r = kRecords[panel];
        Statistics* record = MgrStatistics::Instance().GetStatistic(r.type, PuzzleSource::Ordinary, r.difficulty);
        // With no record for the pair, the panel starts from default statistics, with zero counts
        // and the NoBestTime value.
        ctr->Init(kPanelTypes[static_cast<std::size_t>(panel)], record ? *record : Statistics{});
        ctrStaContentArr[static_cast<std::size_t>(panel++)] = ctr;
    }
    // The remaining slots are not written here; the handlers and SetTheme test a slot before using
    // it.
    if (panel < tableCount) runtime::logError("statistics tab has {} panels of {}", panel, tableCount);
    // Comes after the panels are stored, so the first event finds its panel in place.
    Subscribe(true);
}

// Adds or removes all six handlers together. subscribed_ makes repeated calls harmless: a second
// Subscribe(true) returns before adding a handler twice. The Exists test lets teardown pass
// quietly when the statistics are already gone, without calling Instance.
void CtrPageStatistics::Subscribe(bool on) {
    if (on == subscribed_ || !MgrStatistics::Exists()) return;
    MgrStatistics& stats = MgrStatistics::Instance();
    using D = runtime::Delegate<void(const Statistics&)>;
    // The delegates are built anew for each call, so removal depends on a delegate bound to the
    // same object and method comparing equal to the one added.
    const std::pair<StatisticsStore::Changed*, D> links[] = {
        {&stats.On6StatisticChanged, D::bind(this, &CtrPageStatistics::OnSix)},
        {&stats.OnEasyStatisticChanged, D::bind(this, &CtrPageStatistics::OnEasy)},
        {&stats.OnMediumStatisticChanged, D::bind(this, &CtrPageStatistics::OnMedium)},
        {&stats.OnHardStatisticChanged, D::bind(this, &CtrPageStatistics::OnHard)},
        {&stats.OnExpertStatisticChanged, D::bind(this, &CtrPageStatistics::OnExpert)},
        {&stats.On16StatisticChanged, D::bind(this, &CtrPageStatistics::OnSixteen)}};
    for (const auto& [event, handler] : links) {
        if (on) event->add(handler);
        else event->remove(handler);
    }
    subscribed_ = on;
}

// The tab may go before the statistics: it must not be called after it is gone.
void CtrPageStatistics::onDestroy() { Subscribe(false); }

// This and the next five handlers redraw one panel from the record the event carries, without
// asking the store again. The slot number is the panel's position in kRecords.
void CtrPageStatistics::OnSix(const Statistics& s) {
    if (ctrStaContentArr[0]) ctrStaContentArr[0]->UpdateUI(s);
}
void CtrPageStatistics::OnEasy(const Statistics& s) {
    if (ctrStaContentArr[1]) ctrStaContentArr[1]->UpdateUI(s);
}
void CtrPageStatistics::OnMedium(const Statistics& s) {
    if (ctrStaContentArr[2]) ctrStaContentArr[2]->UpdateUI(s);
}
void CtrPageStatistics::OnHard(const Statistics& s) {
    if (ctrStaContentArr[3]) ctrStaContentArr[3]->UpdateUI(s);
}
void CtrPageStatistics::OnExpert(const Statistics& s) {
    if (ctrStaContentArr[4]) ctrStaContentArr[4]->UpdateUI(s);
}
// Slot 5 is the last one, tableCount - 1.
void CtrPageStatistics::OnSixteen(const Statistics& s) {
    if (ctrStaContentArr[5]) ctrStaContentArr[5]->UpdateUI(s);
}

// Has no effect before InitUI, and the theme is not remembered here, so it has to be applied after
// the page is built.
void CtrPageStatistics::SetTheme(ThemeId theme) {
    if (!inited) return;
    const ThemeColors& colors = ThemeColors::Table();
    // A path that is not found, or a node without a Text, is skipped silently, so a template may
    // leave out parts.
    auto colourText = [&](const char* path, const ThemeColorArray& entry) {
        if (auto* o = Root()->find(path))
            if (auto* t = o->getComponent<runtime::Text>()) t->setColor(ThemeColors::Get(entry, theme));
    };
    auto colourImage = [&](const char* path, const ThemeColorArray& entry) {
        if (auto* o = Root()->find(path))
            if (auto* i = o->getComponent<runtime::Image>()) i->setColor(ThemeColors::Get(entry, theme));
    };
    colourText("Top/Title", colors.pageTitle);
    colourImage("bg", colors.pageBG);
    colourImage("Top/bg", colors.sta_topBG);
    colourImage("TabBar/bg", colors.sta_topBG);
    if (cfAddTabs) cfAddTabs->ApplyTheme(theme);
    for (CtrStaContent* panel : ctrStaContentArr) {
        if (!panel) continue;
        // The panel colours itself first; the reset button is coloured afterwards, so the page's
        // choice holds for it.
        panel->SetTheme(theme);
        // The reset button is the page's action.
        if (auto* reset = panel->gameObject()->findChild("resetBtn"))
            if (auto* i = reset->getComponent<runtime::Image>()) i->setColor(ThemeColors::Get(colors.DC_Play, theme));
    }
}

}  // namespace sudoku
