#pragma once
// The trophy room: one row per year from the year before registration to this year, twelve
// month cups each, coloured when the month was completed, grey when not, hidden for months to
// come. Tapping a cup of a past or the current month opens that month on the daily tab.
#include <vector>

#include "daily/CtrDailySchedule.h"
#include "runtime/core/Handle.h"
#include "runtime/event/MulticastEvent.h"
#include "ui/framework/BasePage.h"

namespace runtime {
class GameObject;
class Text;
}  // namespace runtime

namespace sudoku {

class PageCupRoom;

class CtrRoomCup : public CtrCupBase {
public:
    static inline runtime::MulticastEvent<CtrRoomCup*> OnBackToDailyPage;
    void Init(PageCupRoom* page, int year, int month, CupState state);
    void SetUnLock(bool animate) override;
    void SetLockLook() override;
    void OnClick();
    void RefreshLanguage();

protected:
    runtime::Image* GetCupImage() override;
    void onDestroy() override;

private:
    // A fade cut short (the cup locked again or gone) still gives the taps back.
    void EndFade();
    PageCupRoom* page_ = nullptr;
    bool fading_ = false;
};

class CtrCupGroup : public runtime::Component {
public:
    void Init(PageCupRoom* page, int year);
    void SetRow(int rowIndex);
    void LightCup(int month);
    void RefreshLanguage();
    int Year = 0;
    CtrRoomCup* Cup(int month) const {
        return month >= 1 && month <= static_cast<int>(cups_.size()) ? cups_[month - 1] : nullptr;
    }

private:
    PageCupRoom* page_ = nullptr;
    std::vector<CtrRoomCup*> cups_;
};

class InfiniteScrollForActi;
class CarouselFigure;
struct ActiSpriteSaveJson;

class PageCupRoom : public BasePage {
public:
    static constexpr float MOVE_TIME = 0.35f;
    static constexpr int tableCount = 2;
    static constexpr int default_tabIndex = 0;

    std::string GetTemplatePath() override { return "UI/PageCupRoom"; }
    runtime::GameObject* GetBackBtn() override { return panel() ? panel()->find("Top/backBtn") : nullptr; }
    void LoadUI() override;
    void OnShow(const UIParam& param) override;
    void ApplyTheme(ThemeId theme) override;
    void ApplyLanguage(const std::string& language) override;
    void OnHideBegin() override;

    void RebuildCups();
    void ScrollCupsToEnd();
    // How much shorter the list is than its rows: the current year's grid lines of months to come.
    float GetCupListOffset() const;
    void GoBackToDaily();
    const std::vector<CtrCupGroup*>& Rows() const { return rows_; }
    // 0 the cups, 1 the pictures obtained in activities.
    int CurrentTab() const;
    InfiniteScrollForActi* Gallery() const { return infiniteSprites.get(); }
    CarouselFigure* Carousel() const { return cf_.get(); }

protected:
    void onDestroy() override;

private:
    void OnMonthComplete(int year, int month);
    void OnCrossDay() { needUpdateCupUI_ = true; }
    void OnObtainSprite(const ActiSpriteSaveJson& entry);
    void ShowTab(int tab);
    runtime::Handle<CarouselFigure> cf_;
    runtime::Handle<InfiniteScrollForActi> infiniteSprites;
    runtime::Handle<runtime::GameObject> template_, content_;
    std::vector<CtrCupGroup*> rows_;
    bool needUpdateCupUI_ = true;
    bool subscribed_ = false;
};

}  // namespace sudoku
