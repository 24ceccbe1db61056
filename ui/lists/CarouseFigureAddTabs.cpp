/*
 * Keeps a strip of tab labels and its indicator in step with a carousel by listening to the
 * carousel's events. During a drag the indicator is placed directly from the scroll position; on a
 * snap, the row and the indicator glide to computed targets. Label colours come from the theme,
 * with opacity lowered by how much of a tab is hidden, and are refreshed in the late update. The
 * parts must be set before Init, and Init needs a carousel that already knows its pages.
 */
#include "ui/lists/CarouseFigureAddTabs.h"

#include <algorithm>

#include "runtime/core/Scene.h"
#include "runtime/tween/Tweens.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/Text.h"
#include "ui/framework/UIEnvironment.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {

using runtime::GameObject;
using runtime::Vec2;

// With cells of 200, spacing 20 and left padding 10, tab 2 is centred at 100 + 10 + 2 * 220 = 550.
// Indexes below zero give the first tab's centre.
float CarouseFigureAddTabs::TabCentre(int i) const {
    if (!toogleTabGroup) return 0.0f;
    const float c = toogleTabGroup->cellSize.x, s = toogleTabGroup->spacing.x, l = toogleTabGroup->padding.left;
    if (i <= 0) return c * 0.5f + l;
    return c * 0.5f + l + (c + s) * static_cast<float>(i);
}

// The left padding is counted for both ends, and there is one gap fewer than tabs: four such tabs
// take 800 + 20 + 60 = 880.
float CarouseFigureAddTabs::RowWidth() const {
    if (!toogleTabGroup) return 0.0f;
    const float n = static_cast<float>(tableCount_);
    const float c = toogleTabGroup->cellSize.x, s = toogleTabGroup->spacing.x, l = toogleTabGroup->padding.left;
    return c * n + 2.0f * l + s * (n - 1.0f);
}

// Old listeners go first, so a second Init does not double them; a null carousel just detaches.
// The tab count is read here and nowhere else, so a changed page count needs another Init.
void CarouseFigureAddTabs::Init(CarouselFigure* cf) {
    unsubscribe();
    cf_ = runtime::Handle<CarouselFigure>(cf);
    if (!cf) return;
    tableCount_ = cf->ItemCount();
    defaultTabIndex_ = cf->DefaultIndex();
    if (tabScroll) {
        const GameObject* vp = tabScroll->viewport() ? tabScroll->viewport() : tabScroll->gameObject();
        showTableContentWidth_ = vp->rectTransform().rect().width;
    }
    valueId_ = cf->onValueChanged.addListener([this](Vec2 v) { OnValueChanged(v); });
    if (tabContent) {
        auto& rt = tabContent->rectTransform();
        rt.setSizeDelta({RowWidth(), rt.sizeDelta().y});
    }
    // MoveToPos raises this event before it stores the new page, so CurPosIndex still names the
    // page being left and its label can be set back to normal.
    changedId_ = cf->OnContentChanged.addListener([this](int page) {
        const ThemeId theme = UIEnvironment::CurrentTheme();
        if (cf_) ColorLabel(cf_->CurPosIndex(), false, theme);
        ColorLabel(page, true, theme);
    });
    // OnValueChanged adds a whole offset to this saved position instead of adding up small steps,
    // so it must be taken at the start of the drag.
    beginId_ = cf->OnBeginDragEvent.addListener([this] {
        if (tabIndicator) indicatorBase_ = tabIndicator->rectTransform().anchoredPosition();
    });
    moveId_ = cf->OnMoveToIndex.addListener([this](int page, float duration) { OnMoveToIndex(page, duration); });
    const auto toggles = cf->ToggleArr();
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        GameObject* o = toggles[i]->gameObject();
        auto* tab = o->getComponent<CtrCarouselFigureTab>();
        // An existing tab component is reused, so repeated Inits do not pile them up.
        if (!tab) tab = o->addComponent<CtrCarouselFigureTab>();
        tab->Init(static_cast<int>(i), cf);
    }
    const ThemeId theme = UIEnvironment::CurrentTheme();
    for (int i = 0; i < static_cast<int>(toggles.size()); ++i) ColorLabel(i, i == cf->CurPosIndex(), theme);
    // One page is 1/(n-1) of the scroll range but 1/n of the row. With five tabs, 1/4 * 0.8 = 1/5
    // of the row, about one tab.
    rate_ = tableCount_ > 0 ? static_cast<float>(tableCount_ - 1) / static_cast<float>(tableCount_) : 1.0f;
    UpdateFades();
}

// A tab the strip's edge cuts is drawn faint: the cut reads as "more this way" rather than as
// a broken name. Its label keeps its theme colour at a part of its opacity.
float CarouseFigureAddTabs::EdgeFactor(int tab) const {
    if (!cf_ || !tabScroll) return 1.0f;
    const auto toggles = cf_->ToggleArr();
    if (tab < 0 || tab >= static_cast<int>(toggles.size())) return 1.0f;
    const GameObject* vp = tabScroll->viewport() ? tabScroll->viewport() : tabScroll->gameObject();
    const runtime::Rect view = vp->rectTransform().worldBounds();
    const runtime::Rect cell = toggles[static_cast<std::size_t>(tab)]->gameObject()->rectTransform().worldBounds();
    if (cell.width <= 0.0f) return 1.0f;
    // The overlap of tab and window; it is negative for a tab wholly outside, which the clamp
    // turns into 0.
    const float shown = std::min(cell.x + cell.width, view.x + view.width) - std::max(cell.x, view.x);
    const float fraction = std::clamp(shown / cell.width, 0.0f, 1.0f);
    // Nearly whole tabs count as whole, so rounding does not dim them. A tab three quarters
    // visible keeps 0.25 + 0.35 * 0.75, about 0.51; a hidden one keeps 0.25.
    return fraction >= 0.98f ? 1.0f : 0.25f + 0.35f * fraction;
}

// A factor below 1 already proves that tabScroll is set, which is why it is used below without a
// check.
bool CarouseFigureAddTabs::FadesLeft() const {
    if (!cf_) return false;
    for (int i = 0; i < static_cast<int>(cf_->ToggleArr().size()); ++i) {
        const float f = EdgeFactor(i);
        if (f < 1.0f) {
            const auto* cell = cf_->ToggleArr()[static_cast<std::size_t>(i)]->gameObject();
            const GameObject* vp = tabScroll->viewport() ? tabScroll->viewport() : tabScroll->gameObject();
            if (cell->rectTransform().worldBounds().x < vp->rectTransform().worldBounds().x) return true;
        }
    }
    return false;
}

// Mirrors FadesLeft with the right edges; a tab wider than the window can count for both sides.
bool CarouseFigureAddTabs::FadesRight() const {
    if (!cf_) return false;
    for (int i = 0; i < static_cast<int>(cf_->ToggleArr().size()); ++i) {
        if (EdgeFactor(i) >= 1.0f) continue;
        const runtime::Rect cell = cf_->ToggleArr()[static_cast<std::size_t>(i)]->gameObject()->rectTransform().worldBounds();
        const GameObject* vp = tabScroll->viewport() ? tabScroll->viewport() : tabScroll->gameObject();
        const runtime::Rect view = vp->rectTransform().worldBounds();
        if (cell.x + cell.width > view.x + view.width) return true;
    }
    return false;
}

// Waits until a theme has been given, as there is no colour to draw with before that. Selection
// comes from the toggles, not from the carousel's page.
void CarouseFigureAddTabs::UpdateFades() {
    if (!cf_ || !themed_) return;
    const auto toggles = cf_->ToggleArr();
    for (int i = 0; i < static_cast<int>(toggles.size()); ++i)
        ColorLabel(i, toggles[static_cast<std::size_t>(i)]->isOn(), theme_);
}

// The row moves by tween or by finger without telling this class, so the cut tabs are worked out
// again here.
void CarouseFigureAddTabs::lateUpdate() { UpdateFades(); }

void CarouseFigureAddTabs::ColorLabel(int tab, bool selected, ThemeId theme) {
    if (!cf_) return;
    theme_ = theme;
    themed_ = true;
    const auto toggles = cf_->ToggleArr();
    if (tab < 0 || tab >= static_cast<int>(toggles.size())) return;
    GameObject* label = toggles[static_cast<std::size_t>(tab)]->gameObject()->find("Background/Text");
    auto* text = label ? label->getComponent<runtime::Text>() : nullptr;
    if (!text) return;
    const auto& t = ThemeColors::Table();
    const runtime::Color c = ThemeColors::Get(selected ? t.sta_tabSelected : t.sta_tabNormal, theme);
    // Starts from the theme's own alpha, not the label's present one; otherwise repeated refreshes
    // would fade the label further and further.
    text->setColor(c.withAlpha(c.a * EdgeFactor(tab)));
}

void CarouseFigureAddTabs::OnValueChanged(Vec2 normalized) {
    // A strip needs two tabs or more; with one the drag share has nothing to divide by.
    if (!cf_ || !cf_->Draging() || tableCount_ < 2 || !tabIndicator || !tabContent) return;
    baseRate_ = static_cast<float>(cf_->CurPosIndex()) / static_cast<float>(tableCount_ - 1);
    // With five tabs, page 2 and a row 1000 wide, the base share is 2/4 = 0.5; a scroll to 0.6
    // moves the indicator 0.1 * 0.8 * 1000 = 80 from its start.
    indicatorOffset_ = {(normalized.x - baseRate_) * rate_ * tabContent->rectTransform().rect().width, 0.0f};
    tabIndicator->rectTransform().setAnchoredPosition(indicatorBase_ + indicatorOffset_);
}

Vec2 CarouseFigureAddTabs::IndicatorTarget(int page) const {
    const float y = tabIndicator ? tabIndicator->rectTransform().anchoredPosition().y : 0.0f;
    return {TabCentre(page), y};
}

Vec2 CarouseFigureAddTabs::RowTarget(int page) const {
    const int n = tableCount_;
    const float w = tabContent ? tabContent->rectTransform().rect().width : 0.0f;
    // From five tabs on, the first two and last two pages pin the row to its ends; with fewer, all
    // pages use the stepped formula below.
    const int e = n < 5 ? 0 : 2;
    if (page < e) return {0.0f, 0.0f};
    if (page > n - 1 - e) return {showTableContentWidth_ - w, 0.0f};
    float m = TabCentre((n - 1) / 2);
    // An even count has no middle tab, so the middle lies halfway between the two inner ones: tabs
    // 2 and 3 of six.
    if (n % 2 == 0) m = (m + TabCentre((n - 1) / 2 + 1)) * 0.5f;
    // The step is sized so that the middle page centres the row. Seven tabs with the middle at 700
    // and a window of 600 give 400 / 2 = 200; page 3 takes two steps, to -400, which puts 700 at
    // 300.
    const float step = (m - showTableContentWidth_ * 0.5f) / ((static_cast<float>(n) - 1.0f) * 0.5f + 1.0f - static_cast<float>(e));
    return {-step * static_cast<float>(page + 1 - e), 0.0f};
}

// A tween still running from the last snap is killed first, or it would pull against the new
// position. The duration is the carousel's own, so strip and page arrive together.
void CarouseFigureAddTabs::OnMoveToIndex(int page, float duration) {
    tabContentV2_ = RowTarget(page);
    indicatorV2_ = IndicatorTarget(page);
    if (tabContent) {
        runtime::tweens::kill(&tabContent->rectTransform());
        if (duration <= 0.0f) tabContent->rectTransform().setAnchoredPosition(tabContentV2_);
        else runtime::tweens::anchorPos(*tabContent, tabContentV2_, duration)->setEase(runtime::Ease::OutCubic);
    }
    if (tabIndicator) {
        runtime::tweens::kill(&tabIndicator->rectTransform());
        if (duration <= 0.0f) tabIndicator->rectTransform().setAnchoredPosition(indicatorV2_);
        else runtime::tweens::anchorPos(*tabIndicator, indicatorV2_, duration)->setEase(runtime::Ease::OutCubic);
    }
}

// Goes through the toggles under tabContent, so it also works before Init. Labels get their full
// theme opacity here, and the closing UpdateFades dims the cut ones once a carousel is attached.
void CarouseFigureAddTabs::ApplyTheme(ThemeId theme) {
    const auto& t = ThemeColors::Table();
    theme_ = theme;
    themed_ = true;
    if (tabContent) {
        for (runtime::Toggle* toggle : tabContent->getComponentsInChildren<runtime::Toggle>(true)) {
            GameObject* label = toggle->gameObject()->find("Background/Text");
            if (auto* text = label ? label->getComponent<runtime::Text>() : nullptr)
                text->setColor(ThemeColors::Get(toggle->isOn() ? t.sta_tabSelected : t.sta_tabNormal, theme));
        }
    }
    // Cut tabs stay faint in the new colours.
    if (tabIndicator)
        for (runtime::Image* image : tabIndicator->getComponentsInChildren<runtime::Image>(true))
            image->setColor(ThemeColors::Get(t.sta_tabSelected, theme));
    UpdateFades();
}

// The ids are reset even when the carousel is gone, so a second call does nothing.
void CarouseFigureAddTabs::unsubscribe() {
    if (cf_) {
        if (valueId_ >= 0) cf_->onValueChanged.removeListener(valueId_);
        if (changedId_ >= 0) cf_->OnContentChanged.removeListener(changedId_);
        if (beginId_ >= 0) cf_->OnBeginDragEvent.removeListener(beginId_);
        if (moveId_ >= 0) cf_->OnMoveToIndex.removeListener(moveId_);
    }
    valueId_ = changedId_ = beginId_ = moveId_ = -1;
}

void CarouseFigureAddTabs::onDestroy() { unsubscribe(); }

// The ids belong to the source's listeners, so the clone forgets them without removing anything;
// it needs its own Init to follow a carousel.
void CarouseFigureAddTabs::remapReferences(const runtime::CloneMap& map) {
    tabScroll = map.remap(tabScroll);
    tabContent = map.remap(tabContent);
    toogleTabGroup = map.remap(toogleTabGroup);
    tabIndicator = map.remap(tabIndicator);
    cf_ = nullptr;
    valueId_ = changedId_ = beginId_ = moveId_ = -1;
}

}  // namespace sudoku
