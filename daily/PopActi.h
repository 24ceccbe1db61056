#pragma once
// The activity's pop-ups: the notices that an event has started, is over or starts soon (with
// the event's name and cover), the three-page help, and a collected picture with its event and
// date (opened from the activity page when a group is finished, or from a gallery picture).
#include <optional>
#include <string>

#include "daily/ActiPuzzleRes.h"
#include "runtime/core/Handle.h"
#include "ui/framework/BasePop.h"
#include "ui/framework/UIManager.h"
#include "ui/language/LanguageManager.h"

namespace runtime {
class Text;
}

namespace sudoku {

class CarouselFigure;
class PageActivityPuzzle;

class PopActiBase : public BasePop {
public:
    void LoadUI() override;
    void OnShow(const UIParam& param) override;
    void ApplyTheme(ThemeId theme) override;
    int ActiID() const { return actiID_; }
    // The sentence as last set (tests, the screen reader).
    const std::string& MainText() const { return mainText_; }
    // Chinese and Japanese write event names without spaces.
    static std::string StripSpacesForCjk(const std::string& text);

protected:
    virtual void SetMainText(const std::string& actiName) = 0;
    virtual void OnOk() = 0;
    void SetActiInfo(int id);
    void SetSentence(const std::string& key, const FormatArgs& args);
    int actiID_ = 0;
    std::string mainText_;
    runtime::Handle<runtime::GameObject> actiBGImg_;
    runtime::Handle<runtime::Text> actiNameTxt_, papkerWorkTxt_;
    runtime::Handle<runtime::GameObject> actiImg_;

private:
    int pictureRequest_ = 0;
};

// A notice that an event has started or is over: Visible from its showing until it has closed,
// so that other pop-ups wait for it.
template <typename Self>
class PopActiNotice : public PopActiBase {
public:
    static inline bool Visible = false;
    void OnShow(const UIParam& param) override {
        Visible = true;
        PopActiBase::OnShow(param);
    }

protected:
    // A run that ends with the notice open must not hold the next run's queue.
    void onDestroy() override {
        Visible = false;
        PopActiBase::onDestroy();
    }
    void OnOk() override {
        UIManager::Instance().ClosePop<Self>({}, false, [] { Visible = false; });
    }
};

class PopActiStart : public PopActiNotice<PopActiStart> {
public:
    std::string GetTemplatePath() override { return "UI/PopActiStart"; }

protected:
    void SetMainText(const std::string& actiName) override;
};

class PopActiOver : public PopActiNotice<PopActiOver> {
public:
    std::string GetTemplatePath() override { return "UI/PopActiOver"; }

protected:
    void SetMainText(const std::string& actiName) override;
};

class PopActiTrailer : public PopActiBase {
public:
    std::string GetTemplatePath() override { return "UI/PopActiTrailer"; }
    void OnShow(const UIParam& param) override;

protected:
    void SetMainText(const std::string& actiName) override;
    void OnOk() override;
};

class PopActiHelp : public BasePop {
public:
    static constexpr int totalCount = 3;
    std::string GetTemplatePath() override { return "UI/PopActiHelp"; }
    void LoadUI() override;
    void OnShow(const UIParam& param) override;
    void ApplyTheme(ThemeId theme) override;
    CarouselFigure* Carousel() const { return cf_.get(); }

private:
    void OnContentChanged(int page);
    runtime::Handle<CarouselFigure> cf_;
    runtime::Handle<runtime::GameObject> closeBtn_, leftBtn_, rightBtn_, doneBtn_;
};

class PopActiReward : public BasePop {
public:
    std::string GetTemplatePath() override { return "UI/PopActiReward"; }
    void LoadUI() override;
    void OnShow(const UIParam& param) override;
    void ApplyTheme(ThemeId theme) override;
    void SetInfo(const std::optional<ActiSpriteInfo>& info);
    void OnOk();
    const std::optional<ActiSpriteInfo>& Info() const { return info_; }

private:
    enum class Source { None, Page, Gallery, Other };
    Source source_ = Source::None;
    runtime::Handle<PageActivityPuzzle> page_;
    std::optional<ActiSpriteInfo> info_;
    runtime::Handle<runtime::GameObject> spriteImg_, spriteImgForAni_, okBtn_;
    runtime::Handle<runtime::Text> actiNameTxt_, dateTxt_;
    // Where the flying picture returns to before the next showing.
    runtime::Handle<runtime::GameObject> aniHome_;
    runtime::Vec2 aniPos_;
};

}  // namespace sudoku
