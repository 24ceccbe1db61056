#include "daily/PageCupRoom.h"

#include <algorithm>
#include <string>

#include "daily/CtrPageDaily.h"
#include "daily/MgrDaily.h"
#include "runtime/core/GameObject.h"
#include "runtime/event/Delegate.h"
#include "runtime/log/Log.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/Text.h"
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
constexpr float ROW_HEIGHT = 1120.0f, ROW_SPACING = 30.0f, PAD_TOP = 24.0f, PAD_BOTTOM = 60.0f;
}

// ---- one cup

void CtrRoomCup::Init(PageCupRoom* page, int year, int month, CupState state) {
    page_ = page;
    Year = year;
    Month = month;
    InitUI();
    RefreshLanguage();
    if (runtime::GameObject* num = gameObject()->findChild("Num"))
        if (auto* t = num->getComponent<runtime::Text>()) t->setText(std::to_string(month));
    State = CupState::Hide;  // the look below is applied afresh
    SetState(state);
}

runtime::Image* CtrRoomCup::GetCupImage() {
    runtime::GameObject* image = gameObject()->findChild("Image");
    return image ? image->getComponent<runtime::Image>() : nullptr;
}

void CtrRoomCup::SetUnLock(bool /*animate*/) {
    State = CupState::UnLock;
    const ThemeColors& t = ThemeColors::Table();
    const float alpha = t.cup_unLockAlpha[static_cast<int>(UIEnvironment::CurrentTheme())];
    if (runtime::Image* image = GetCupImage()) image->setColor((CupColour(Month) * unLockColor_cupRoom).withAlpha(alpha));
    if (runtime::GameObject* num = gameObject()->findChild("Num")) num->setActive(true);
}

void CtrRoomCup::SetLockLook() {
    State = CupState::Lock;
    SetVisible(true);
    const ThemeColors& t = ThemeColors::Table();
    const float alpha = t.cup_lockAlpha[static_cast<int>(UIEnvironment::CurrentTheme())];
    // The grey form: the theme's grey under the room's lock colour.
    const runtime::Color grey = ThemeColors::Get(t.dai_jindu_grey, UIEnvironment::CurrentTheme());
    if (runtime::Image* image = GetCupImage()) image->setColor((grey * lockColor_cupRoom).withAlpha(alpha * 0.55f));
    if (runtime::GameObject* num = gameObject()->findChild("Num")) num->setActive(false);
}

void CtrRoomCup::OnClick() {
    if (MgrInput::block() || State == CupState::Hide) return;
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
    if (cups_.empty()) {
        for (int m = 1; m <= 12; ++m) {
            runtime::GameObject* o = gameObject()->find("bg/Cup" + std::to_string(m));
            CtrRoomCup* cup = o ? o->getComponent<CtrRoomCup>() : nullptr;
            if (o && !cup) {
                cup = o->addComponent<CtrRoomCup>();
                if (auto* b = o->getComponent<runtime::Button>()) {
                    runtime::Handle<CtrRoomCup> self(cup);
                    b->onClick.addListener([self] {
                        if (CtrRoomCup* live = self.get()) live->OnClick();
                    });
                }
            }
            cups_.push_back(cup);
        }
    }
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
        const int i = daily.MonthIndex(Year, m);
        const CupState state = i >= daily.TotalMonths() ? CupState::Hide
                               : daily.HasCup(Year, m)  ? CupState::UnLock
                                                        : CupState::Lock;
        cup->Init(page_, Year, m, state);
    }
}

void CtrCupGroup::LightCup(int month) {
    if (CtrRoomCup* cup = Cup(month)) cup->SetUnLock(false);
}

void CtrCupGroup::RefreshLanguage() {
    for (CtrRoomCup* cup : cups_)
        if (cup) cup->RefreshLanguage();
}

// ---- the page

void PageCupRoom::LoadUI() {
    BasePage::LoadUI();
    runtime::GameObject* p = panel();
    runtime::GameObject* content = p ? p->find("Scroll View/ScrollViewCup/Viewport/Content") : nullptr;
    runtime::GameObject* row = content ? content->findChild("CupGroup") : nullptr;
    if (!row) {
        runtime::logError("PageCupRoom: no cup row");
        return;
    }
    content_ = content->handle();
    // The row stays a plain template; every year row is a copy of it.
    template_ = row->handle();
    row->setActive(false);
    if (!subscribed_) {
        MgrDaily::Instance().OnCompleteAllChallenge.add(runtime::Delegate<void(int, int)>::bind(this, &PageCupRoom::OnMonthComplete));
        AppEvents::CrossDay.add(runtime::Delegate<void()>::bind(this, &PageCupRoom::OnCrossDay));
        subscribed_ = true;
    }
}

void PageCupRoom::onDestroy() {
    if (subscribed_) {
        if (MgrDaily::Exists())
            MgrDaily::Instance().OnCompleteAllChallenge.remove(
                runtime::Delegate<void(int, int)>::bind(this, &PageCupRoom::OnMonthComplete));
        AppEvents::CrossDay.remove(runtime::Delegate<void()>::bind(this, &PageCupRoom::OnCrossDay));
        subscribed_ = false;
    }
    BasePage::onDestroy();
}

void PageCupRoom::RebuildCups() {
    MgrDaily& daily = MgrDaily::Instance();
    const int count = std::max(daily.YearCount() + 1, 1);
    runtime::GameObject* content = content_.get();
    runtime::GameObject* templ = template_.get();
    if (!content || !templ) return;
    while (static_cast<int>(rows_.size()) < count) {
        runtime::GameObject* copy = templ->clone(content);
        copy->setName("CupGroup" + std::to_string(rows_.size()));
        copy->setActive(true);
        rows_.push_back(copy->addComponent<CtrCupGroup>());
    }
    for (int j = 0; j < static_cast<int>(rows_.size()); ++j) {
        rows_[j]->gameObject()->setActive(j < count);
        rows_[j]->gameObject()->setAsLastSibling();
        if (j < count) rows_[j]->Init(this, daily.FirstYear() + j);
    }
    const float height = PAD_TOP + PAD_BOTTOM + count * ROW_HEIGHT + (count - 1) * ROW_SPACING;
    content->rectTransform().setSizeDelta({0.0f, height});
    needUpdateCupUI_ = false;
}

void PageCupRoom::OnShow(const UIParam& param) {
    BasePage::OnShow(param);
    if (needUpdateCupUI_) RebuildCups();
    ScrollCupsToEnd();
}

void PageCupRoom::ScrollCupsToEnd() {
    runtime::GameObject* content = content_.get();
    runtime::GameObject* view = panel() ? panel()->find("Scroll View/ScrollViewCup") : nullptr;
    if (!content || !view) return;
    const float viewHeight = view->rectTransform().rect().height;
    const float contentHeight = content->rectTransform().sizeDelta().y;
    content->rectTransform().setAnchoredPosition({0.0f, std::max(contentHeight - viewHeight, 0.0f)});
    if (auto* scroll = view->getComponent<runtime::ScrollRect>()) scroll->stopMovement();
}

void PageCupRoom::GoBackToDaily() {
    UIManager& ui = UIManager::Instance();
    ui.ShowMainTab<CtrPageDaily>();
    ui.ResetPagesTo(this);
    ui.Back(UIParam(this));
}

void PageCupRoom::OnMonthComplete(int year, int month) {
    for (CtrCupGroup* row : rows_)
        if (row->Year == year) row->LightCup(month);
}

void PageCupRoom::ApplyTheme(ThemeId theme) {
    BasePage::ApplyTheme(theme);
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
    for (CtrCupGroup* row : rows_) {
        tint(row->gameObject(), t.settingItemBG);
        tint(row->gameObject()->find("Title/Text"), t.pageTitle);
        for (int m = 1; m <= 12; ++m)
            if (CtrRoomCup* cup = row->Cup(m)) {
                tint(cup->gameObject()->findChild("Text"), t.sta_item_leftTxt);
                cup->SetState(cup->State);
            }
    }
}

void PageCupRoom::ApplyLanguage(const std::string& language) {
    BasePage::ApplyLanguage(language);
    for (CtrCupGroup* row : rows_) row->RefreshLanguage();
}

}  // namespace sudoku
