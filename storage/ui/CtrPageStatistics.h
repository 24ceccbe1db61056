#pragma once
// The statistics tab of the main page: six panels of the resettable statistics (6x6, the four
// 9x9 difficulties, 16x16) in a paged carousel under a strip of tabs naming them, each panel
// refreshed whenever its record changes.
#include <array>

#include "runtime/core/Handle.h"
#include "storage/MgrStatistics.h"
#include "ui/pages/PageMainBase.h"
#include "ui/theme/ThemeId.h"

namespace runtime {
class GameObject;
class Scene;
}  // namespace runtime

namespace sudoku {

class CarouselFigure;
class CarouseFigureAddTabs;
class CtrStaContent;

class CtrPageStatistics : public PageMainBase {
public:
    static constexpr float MOVE_TIME = 0.35f;
    static constexpr int tableCount = 6;
    static constexpr int default_tabIndex = 0;
    static constexpr const char* TemplatePath = "UI/PageStatistics";

    // The tab's tree from its template with this control on it; none (logged) without the template.
    static CtrPageStatistics* Create(runtime::Scene& scene, runtime::GameObject* parent = nullptr);

    void InitUI() override;
    void SetTheme(ThemeId theme) override;
    bool Initialised() const { return inited; }
    CtrStaContent* Panel(int index) const { return ctrStaContentArr[static_cast<std::size_t>(index)]; }
    CarouselFigure* Carousel() const { return cf.get(); }
    CarouseFigureAddTabs* Tabs() const { return cfAddTabs.get(); }

    void onDestroy() override;

    // Kind and record of each panel, in child order.
    static constexpr std::array<StatisticType, tableCount> kPanelTypes = {
        StatisticType::Or_6,    StatisticType::Or_Easy,   StatisticType::Or_Medium,
        StatisticType::Or_Hard, StatisticType::Or_Expert, StatisticType::Or_16};

private:
    // The tab's tree: its sub-page object on the main page, else its own object.
    runtime::GameObject* Root() const;
    // The carousel on "Scroll View" (taking the place of a plain scroll view) and its tab strip.
    void BuildCarousel();
    void BuildContents();
    void Subscribe(bool on);
    void OnSix(const Statistics& s);
    void OnEasy(const Statistics& s);
    void OnMedium(const Statistics& s);
    void OnHard(const Statistics& s);
    void OnExpert(const Statistics& s);
    void OnSixteen(const Statistics& s);

    runtime::Handle<CarouselFigure> cf;
    runtime::Handle<CarouseFigureAddTabs> cfAddTabs;
    std::array<CtrStaContent*, tableCount> ctrStaContentArr{};
    bool subscribed_ = false;
};

}  // namespace sudoku
