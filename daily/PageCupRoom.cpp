/*
 * Builds a two-tab carousel, with yearly rows of month cups on one tab and a gallery of won
 * pictures on the other. LoadUI must run first: it wires the carousel and the event subscriptions,
 * and keeps one row as a template. OnShow then rebuilds the rows if they are marked stale, and
 * picks tab and scroll position from the type of the sender in its parameter. A row derives its
 * cups' states from MgrDaily, while a cup draws itself, holds the input block during its fade and
 * sends a click back to the page, which returns to the daily tab.
 */
#include "daily/PageCupRoom.h"

#include <algorithm>
#include <string>

#include "daily/CtrPageDaily.h"
#include "daily/InfiniteScrollForActi.h"
#include "daily/MgrActiSave.h"
#include "daily/PageActivityPuzzle.h"
#include "ui/lists/CarouselFigure.h"
#include "daily/MgrDaily.h"
#include "runtime/core/GameObject.h"
#include "runtime/event/Delegate.h"
#include "runtime/log/Log.h"
#include "runtime/tween/GraphicTweens.h"
#include "runtime/tween/Tweens.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/Text.h"
#include "runtime/ui/widgets/GridLayoutGroup.h"
#include "runtime/ui/widgets/Button.h"
#include "runtime/ui/widgets/ScrollRect.h"
#include "ui/framework/AppEvents.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/UIEnvironment.h"
#include "ui/framework/UIManager.h"
#include "ui/language/LanguageManager.h"
#include "ui/pages/PageMain.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {

namespace {
// The vertical measures of the cup list; RebuildCups computes the content height from them, so
// they must agree with the row template.
constexpr float ROW_HEIGHT = 1120.0f, ROW_SPACING = 30.0f, PAD_TOP = 24.0f, PAD_BOTTOM = 60.0f;
}

// ---- one cup

void CtrRoomCup::Init(PageCupRoom* page, int year, int month, CupState state) {
    // The fields come first because RefreshLanguage reads Month. Init runs again whenever the row
    // is given a year, so a cup can change month during its life.
    page_ = page;
    Year = year;
    Month = month;
    InitUI();
    RefreshLanguage();
    SetCupImage(month);
    SetState(state);
}

runtime::Image* CtrRoomCup::GetCupImage() {
    runtime::GameObject* image = gameObject()->findChild("Image");
    return image ? image->getComponent<runtime::Image>() : nullptr;
}

// Gives the cup its won look, at once or by a fade. The alpha is looked up per theme, so the same
// state has to be applied again after a theme change.
void CtrRoomCup::SetUnLock(bool animate) {
    if (State != CupState::UnLock) {
        State = CupState::UnLock;
        SetCupImage(Month);
    }
    const ThemeColors& t = ThemeColors::Table();
    const runtime::Color target = unLockColor_cupRoom.withAlpha(t.cup_unLockAlpha[static_cast<int>(UIEnvironment::CurrentTheme())]);
    runtime::Image* image = GetCupImage();
    // Leaves before input is blocked: without an image there would be no fade whose end could
    // release the block.
    if (!image) return;
    // An older colour tween would go on writing over the colour set below.
    runtime::tweens::kill(image);
    if (!animate) {
        image->setColor(target);
        return;
    }
    // Input stays blocked for the length of the fade. fading_ records that this cup holds the
    // block, so that whoever ends the fade knows there is one to release.
    MgrInput::BlockInput(true);
    fading_ = true;
    // The tween can outlast the cup, so the callback holds a handle and not a bare pointer. If the
    // fade was already ended elsewhere, fading_ is false and the block is not released a second
    // time.
    runtime::Handle<CtrRoomCup> self(this);
    runtime::tweens::color(*image, target, FADE_TIME)->onComplete([self] {
        if (CtrRoomCup* live = self.get(); live && live->fading_) {
            live->fading_ = false;
            MgrInput::BlockInput(false);
        }
    });
}

// Counterpart of SetUnLock without a fade. It also makes the cup visible again, which matters when
// a cup that was hidden is reused for a month that has begun.
void CtrRoomCup::SetLockLook() {
    if (State != CupState::Lock) {
        State = CupState::Lock;
        SetCupImage(Month);
    }
    SetVisible(true);
    const ThemeColors& t = ThemeColors::Table();
    const float alpha = t.cup_lockAlpha[static_cast<int>(UIEnvironment::CurrentTheme())];
    if (runtime::Image* image = GetCupImage()) {
        runtime::tweens::kill(image);
        image->setColor(lockColor_cupRoom.withAlpha(alpha));
    }
    // The killed tween can no longer be relied on to release the input block, so it is released
    // here; without a running fade this does nothing.
    EndFade();
}

// Releases the input block at most once per fade, so it may be called at any time.
void CtrRoomCup::EndFade() {
    if (!fading_) return;
    fading_ = false;
    MgrInput::BlockInput(false);
}

// A cup destroyed in mid-fade would otherwise leave the input blocked, since the tween's callback
// finds its handle empty.
void CtrRoomCup::onDestroy() { EndFade(); }

void CtrRoomCup::OnClick() {
    // Locked cups react as well as won ones; only hidden cups, for months still to come, ignore
    // the click.
    if (MgrInput::block() || State == CupState::Hide) return;
    // Raised before the page changes, so listeners know the chosen cup by the time the daily page
    // comes up.
    OnBackToDailyPage.raise(this);
    if (page_) page_->GoBackToDaily();
}

void CtrRoomCup::RefreshLanguage() {
    if (runtime::GameObject* text = gameObject()->findChild("Text"))
        if (auto* t = text->getComponent<runtime::Text>())
            LanguageManager::Instance().ApplyText(t, MgrDaily::GetMonthName(Month, false), true, true);
}

// ---- one year

void CtrCupGroup::Init(PageCupRoom* page, int year) {
    page_ = page;
    // The cups are looked up once; later calls only assign another year.
    if (cups_.empty()) {
        for (int m = 1; m <= 12; ++m) {
            runtime::GameObject* o = gameObject()->find("bg/Cup" + std::to_string(m));
            CtrRoomCup* cup = o ? o->getComponent<CtrRoomCup>() : nullptr;
            // Component and click listener are added together, so a cup that already has the
            // component does not get a second listener.
            if (o && !cup) {
                cup = o->addComponent<CtrRoomCup>();
                if (auto* b = o->getComponent<runtime::Button>()) {
                    runtime::Handle<CtrRoomCup> self(cup);
                    b->onClick.addListener([self] {
                        if (CtrRoomCup* live = self.get()) live->OnClick();
                    });
                }
            }
            // A missing cup is stored as null to keep the positions: month m is always at cups_[m
            // - 1].
            cups_.push_back(cup);
        }
    }
    // SetRow counts from the first year: with 2020 as first year, 2022 becomes row 2, and SetRow
    // adds the 2020 back.
    SetRow(year - MgrDaily::Instance().FirstYear());
}

void CtrCupGroup::SetRow(int rowIndex) {
    MgrDaily& daily = MgrDaily::Instance();
    Year = daily.FirstYear() + rowIndex;
    if (runtime::GameObject* title = gameObject()->find("Title/Text"))
        if (auto* t = title->getComponent<runtime::Text>()) t->setText(std::to_string(Year));
    for (int m = 1; m <= 12; ++m) {
        CtrRoomCup* cup = cups_[m - 1];
        if (!cup) continue;
        // The index runs across years and starts at zero. With 15 months in total, index 14 is the
        // last one shown and 15 is hidden. That test comes first, so HasCup is asked only about
        // months that have begun.
        const int i = daily.MonthIndex(Year, m);
        const CupState state = i >= daily.TotalMonths() ? CupState::Hide
                               : daily.HasCup(Year, m)  ? CupState::UnLock
                                                        : CupState::Lock;
        cup->Init(page_, Year, m, state);
    }
}

void CtrCupGroup::LightCup(int month) {
    // No fade, hence no input block: the cup may be lit while another page is in front.
    if (CtrRoomCup* cup = Cup(month)) cup->SetUnLock(false);
}

void CtrCupGroup::RefreshLanguage() {
    for (CtrRoomCup* cup : cups_)
        if (cup) cup->RefreshLanguage();
}

// ---- the page

namespace {
// A plain vertical list of the template becomes one that hands sideways drags to the carousel.
runtime::ScrollRect* linkToCarousel(runtime::GameObject* view, CarouselFigure* cf) {
    if (!view) return nullptr;
    // A view that is already linked is returned as it is, so a repeated call does not replace it.
    if (auto* linked = view->getComponent<ScrollRectWithCF>()) return linked;
    auto* plain = view->getComponent<runtime::ScrollRect>();
    // Content, viewport and movement type must be read before the plain component is destroyed.
    // They are the only settings carried over; the rest start from the new component's defaults.
    runtime::GameObject* content = plain ? plain->content() : view->find("Viewport/Content");
    runtime::GameObject* viewport = plain ? plain->viewport() : view->find("Viewport");
    const auto movement = plain ? plain->movementType : runtime::ScrollRect::MovementType::Elastic;
    // Removed immediately, so that two scroll components never sit on the same object.
    if (plain) plain->destroyImmediate();
    auto* linked = view->addComponent<ScrollRectWithCF>();
    linked->setContent(content);
    linked->setViewport(viewport);
    linked->horizontal = false;
    linked->vertical = true;
    linked->movementType = movement;
    linked->Init(cf);
    return linked;
}
}  // namespace

void PageCupRoom::LoadUI() {
    BasePage::LoadUI();
    runtime::GameObject* p = panel();
    runtime::GameObject* view = p ? p->find("Scroll View") : nullptr;
    CarouselFigure* cf = CarouselFigure::OnScrollView(view);
    if (cf) {
        cf_ = runtime::Handle<CarouselFigure>(cf);
        cf->Init(tableCount, default_tabIndex, false);
        cf->SetMoveTime(MOVE_TIME);
        // The listeners below may outlive the page, so they go through a handle.
        runtime::Handle<PageCupRoom> self(this);
        cf->OnContentChanged.addListener([self](int tab) {
            if (PageCupRoom* page = self.get()) page->ShowTab(tab);
        });
        for (int tab = 0; tab < tableCount; ++tab)
            if (runtime::GameObject* b = p->find(tab == 0 ? "Tabs/CupsTab" : "Tabs/MedalsTab"))
                MgrInputForClick::Get(b)->onClick = [self, tab](runtime::GameObject*) {
                    PageCupRoom* page = self.get();
                    // The click only moves the carousel; the tab colours follow through
                    // OnContentChanged.
                    if (page && page->cf_ && !MgrInput::block()) page->cf_->MoveToPos(tab, -1.0f, false);
                };
    } else {
        runtime::logError("PageCupRoom: no carousel on Scroll View");
    }
    runtime::GameObject* pages = view ? view->find("Viewport/Content") : nullptr;
    runtime::GameObject* cupView = pages ? pages->findChild("ScrollViewCup") : nullptr;
    runtime::GameObject* medalView = pages ? pages->findChild("ScrollViewMedal") : nullptr;
    linkToCarousel(cupView, cf);
    linkToCarousel(medalView, cf);
    runtime::GameObject* content = cupView ? cupView->find("Viewport/Content") : nullptr;
    runtime::GameObject* row = content ? content->findChild("CupGroup") : nullptr;
    // Without a row the gallery and the subscriptions are left out too. subscribed_ then stays
    // false and onDestroy has nothing to remove.
    if (!row) {
        runtime::logError("PageCupRoom: no cup row");
        return;
    }
    content_ = content->handle();
    // The row stays a plain template; every year row is a copy of it.
    template_ = row->handle();
    row->setActive(false);
    if (medalView) {
        auto* gallery = medalView->addComponent<InfiniteScrollForActi>();
        gallery->InitUI(this);
        gallery->Init();
        infiniteSprites = runtime::Handle<InfiniteScrollForActi>(gallery);
    }
    ShowTab(default_tabIndex);
    // Keeps a second LoadUI from adding the same delegates twice.
    if (!subscribed_) {
        MgrDaily::Instance().OnCompleteAllChallenge.add(runtime::Delegate<void(int, int)>::bind(this, &PageCupRoom::OnMonthComplete));
        AppEvents::CrossDay.add(runtime::Delegate<void()>::bind(this, &PageCupRoom::OnCrossDay));
        if (MgrActiSave::Exists())
            MgrActiSave::Instance().OnObtainSprite.add(
                runtime::Delegate<void(const ActiSpriteSaveJson&)>::bind(this, &PageCupRoom::OnObtainSprite));
        subscribed_ = true;
    }
}

void PageCupRoom::OnObtainSprite(const ActiSpriteSaveJson&) {
    if (InfiniteScrollForActi* gallery = infiniteSprites.get()) gallery->Init();
}

// Only colours the tab buttons and never moves the carousel, so the carousel's own event can call
// it without a loop.
void PageCupRoom::ShowTab(int tab) {
    const ThemeId theme = UIEnvironment::CurrentTheme();
    const ThemeColors& t = ThemeColors::Table();
    runtime::GameObject* p = panel();
    for (int i = 0; i < tableCount; ++i) {
        runtime::GameObject* b = p ? p->find(i == 0 ? "Tabs/CupsTab" : "Tabs/MedalsTab") : nullptr;
        if (!b) continue;
        const bool on = i == tab;
        if (auto* g = b->getComponent<runtime::Graphic>())
            g->setColor(on ? ThemeColors::Get(t.acti_selected, theme) : ThemeColors::Get(t.settingItemBG, theme));
        if (runtime::GameObject* label = b->findChild("Text"))
            if (auto* text = label->getComponent<runtime::Text>())
                text->setColor(on ? runtime::Color::white() : ThemeColors::Get(t.pageTitle, theme));
    }
}

// Without a carousel the cups tab, 0, counts as the current one.
int PageCupRoom::CurrentTab() const { return cf_ ? cf_->CurPosIndex() : 0; }

void PageCupRoom::onDestroy() {
    // The delegates hold a bare pointer to this page, so they must be gone before it is. Each is
    // bound again from the same object and method to match the one added in LoadUI.
    if (subscribed_) {
        if (MgrDaily::Exists())
            MgrDaily::Instance().OnCompleteAllChallenge.remove(
                runtime::Delegate<void(int, int)>::bind(this, &PageCupRoom::OnMonthComplete));
        AppEvents::CrossDay.remove(runtime::Delegate<void()>::bind(this, &PageCupRoom::OnCrossDay));
        if (MgrActiSave::Exists())
            MgrActiSave::Instance().OnObtainSprite.remove(
                runtime::Delegate<void(const ActiSpriteSaveJson&)>::bind(this, &PageCupRoom::OnObtainSprite));
        subscribed_ = false;
    }
    BasePage::onDestroy();
}

void PageCupRoom::RebuildCups() {
    MgrDaily& daily = MgrDaily::Instance();
    // One row more than YearCount() and at least one: a count of 2 gives three rows.
    const int count = std::max(daily.YearCount() + 1, 1);
    runtime::GameObject* content = content_.get();
    runtime::GameObject* templ = template_.get();
    // needUpdateCupUI_ stays set on this path, so the next OnShow tries again.
    if (!content || !templ) return;
    // Rows are only added, never destroyed; the loop below switches off those beyond count.
    while (static_cast<int>(rows_.size()) < count) {
        runtime::GameObject* copy = templ->clone(content);
        copy->setName("CupGroup" + std::to_string(rows_.size()));
        copy->setActive(true);
        rows_.push_back(copy->addComponent<CtrCupGroup>());
    }
    for (int j = 0; j < static_cast<int>(rows_.size()); ++j) {
        rows_[j]->gameObject()->setActive(j < count);
        // Moving each row to the end in turn leaves the rows in year order, with the template
        // ahead of them.
        rows_[j]->gameObject()->setAsLastSibling();
        if (j < count) rows_[j]->Init(this, daily.FirstYear() + j);
    }
    // The list ends with the current month's grid line: the lines after it hold only months to come.
    const float height = PAD_TOP + PAD_BOTTOM + count * ROW_HEIGHT + (count - 1) * ROW_SPACING - GetCupListOffset();
    // Three years give 24 + 60 + 3 * 1120 + 2 * 30 = 3504, less the offset for the empty grid
    // lines.
    content->rectTransform().setSizeDelta({0.0f, height});
    needUpdateCupUI_ = false;
}

float PageCupRoom::GetCupListOffset() const {
    runtime::GameObject* templ = template_.get();
    runtime::GameObject* grid = templ ? templ->findChild("bg") : nullptr;
    const auto* layout = grid ? grid->getComponent<runtime::GridLayoutGroup>() : nullptr;
    if (!layout) return 0.0f;
    // Three cups to a grid line: the lines after the current month's hold only hidden cups.
    const int emptyLines = (12 - MgrDaily::Instance().Today().month) / 3;
    // The division drops the remainder, so a partly used line still counts as needed: March gives
    // 9 / 3 = 3 empty lines, April 8 / 3 = 2, December 0.
    return (layout->spacing.y + layout->cellSize.y) * static_cast<float>(emptyLines);
}

void PageCupRoom::OnShow(const UIParam& param) {
    BasePage::OnShow(param);
    // Must come before any scrolling, because ScrollCupsToEnd reads the content height set there.
    if (needUpdateCupUI_) RebuildCups();
    // any_cast matches the exact stored type only: the activity page is recognised when it was
    // passed as a BasePage*, and the dynamic_cast then tells it from other pages.
    const auto* from = std::any_cast<BasePage*>(&param);
    const bool fromActivity = from && dynamic_cast<PageActivityPuzzle*>(*from);
    InfiniteScrollForActi* gallery = infiniteSprites.get();
    int tab = CurrentTab();
    if (fromActivity) {
        tab = 1;
        // From the activity page: the pictures, from the first.
        if (cf_) cf_->MoveToPos(1, 0.0f, false);
        if (gallery) {
            if (auto* medals = gallery->gameObject()->getComponent<runtime::ScrollRect>()) {
                if (runtime::GameObject* c = medals->content()) c->rectTransform().setAnchoredPosition({0, 0});
                // Leftover momentum would carry the list away from the position just set.
                medals->stopMovement();
            }
            gallery->Init();
        }
    } else if (const auto* daily = std::any_cast<CtrPageDaily*>(&param); daily && *daily) {
        // From the daily page: the cups, the latest year in sight.
        tab = 0;
        if (cf_) cf_->MoveToPos(0, 0.0f, false);
        ScrollCupsToEnd();
    } else {
        // From the home tab the tab last shown stays; the cups only scroll to the latest year.
        ScrollCupsToEnd();
    }
    // Called with the tab chosen above, so the buttons are right even if the carousel raised no
    // change event.
    ShowTab(tab);
    // Paired with StopCheck in OnHideBegin, so the gallery checks only while the page is shown.
    if (gallery) gallery->StartCheck();
}

void PageCupRoom::OnHideBegin() {
    BasePage::OnHideBegin();
    if (InfiniteScrollForActi* gallery = infiniteSprites.get()) gallery->StopCheck();
}

void PageCupRoom::ScrollCupsToEnd() {
    runtime::GameObject* content = content_.get();
    runtime::GameObject* view = panel() ? panel()->find("Scroll View/Viewport/Content/ScrollViewCup") : nullptr;
    if (!content || !view) return;
    const float viewHeight = view->rectTransform().rect().height;
    const float contentHeight = content->rectTransform().sizeDelta().y;
    // Shifts the content by what does not fit: 3504 high in a view of 1800 gives 1704. A list
    // shorter than the view stays at 0.
    content->rectTransform().setAnchoredPosition({0.0f, std::max(contentHeight - viewHeight, 0.0f)});
    if (auto* scroll = view->getComponent<runtime::ScrollRect>()) scroll->stopMovement();
}

void PageCupRoom::GoBackToDaily() {
    UIManager& ui = UIManager::Instance();
    ui.ShowMainTab<CtrPageDaily>();
    ui.ResetPagesTo(this);
    // The parameter carries this page as the sender, for the page that comes to the front.
    ui.Back(UIParam(this));
}

void PageCupRoom::OnMonthComplete(int year, int month) {
    // Before the first rebuild there are no rows and nothing happens; the cup then gets its state
    // from HasCup when its row is filled.
    for (CtrCupGroup* row : rows_)
        if (row->Year == year) row->LightCup(month);
}

void PageCupRoom::ApplyTheme(ThemeId theme) {
    BasePage::ApplyTheme(theme);
    // Set ahead of the loop below, in which each cup applies its state again and needs the new
    // theme's colours.
    CtrCupBase::SetThemeColor(theme);
    const ThemeColors& t = ThemeColors::Table();
    auto tint = [&](runtime::GameObject* o, const ThemeColorArray& entry) {
        if (auto* g = o ? o->getComponent<runtime::Graphic>() : nullptr) g->setColor(ThemeColors::Get(entry, theme));
    };
    runtime::GameObject* p = panel();
    if (!p) return;
    tint(p->findChild("bg"), t.dai_bg);
    tint(p->findChild("Top"), t.dai_bg);
    tint(p->find("Top/Title"), t.pageTitle);
    tint(p->find("Top/backBtn/Image"), t.pageTitle);
    tint(p->findChild("Tabs"), t.dai_bg);
    ShowTab(CurrentTab());
    if (InfiniteScrollForActi* gallery = infiniteSprites.get()) gallery->ApplyTheme(theme);
    for (CtrCupGroup* row : rows_) {
        tint(row->gameObject(), t.settingItemBG);
        tint(row->gameObject()->find("Title/Text"), t.pageTitle);
        for (int m = 1; m <= 12; ++m)
            if (CtrRoomCup* cup = row->Cup(m)) {
                tint(cup->gameObject()->findChild("Text"), t.sta_item_leftTxt);
                // Setting the state it already has changes nothing but the look, which depends on
                // the theme.
                cup->SetState(cup->State);
            }
    }
}

void PageCupRoom::ApplyLanguage(const std::string& language) {
    BasePage::ApplyLanguage(language);
    for (CtrCupGroup* row : rows_) row->RefreshLanguage();
}

}  // namespace sudoku
