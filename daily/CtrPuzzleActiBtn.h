#pragma once
// The activity tile of the home page. While an activity is up-coming or open it shows the
// activity's cover picture and name, a count-down and a label ("Start Soon", "Play Now" or
// "Completed"); tapping it opens the activity page, or the trailer while the activity is still
// to come. While no activity applies the tile hides and its sibling "DefaultShow" stands in.
#include <string>

#include "daily/MgrActivity.h"
#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"
#include "ui/theme/ThemeId.h"

namespace runtime {
class GameObject;
class Image;
class RawImage;
class Text;
}  // namespace runtime

namespace sudoku {

class CtrPuzzleActiBtn : public runtime::Component {
public:
    void Init();
    void SetTheme(ThemeId theme);
    void SetBtnState(ActiState state);
    void SetActiImg();
    void SetActiName();
    void StartCountDown();
    ActiState State() const { return state_; }
    // The label as last shown (for tests and the screen reader).
    const std::string& LabelText() const { return labelText_; }

protected:
    void onDestroy() override;

private:
    void OnEnterHomePage();
    bool Follow();
    void SetLabel(const std::string& key);
    void TintLabel();

    runtime::Handle<runtime::Image> bg_;
    runtime::Handle<runtime::RawImage> img_;
    runtime::Handle<runtime::Text> actiNameTxt_, countTimeTxt_, playBtnTxt_;
    runtime::Handle<runtime::GameObject> playBtnTxtline_, daizi_, playNowBg_, defaultBtn_;
    ActiState state_ = ActiState::Close;
    ThemeId theme_ = ThemeId::Day;
    std::string labelText_;
    int coverRequest_ = 0;  // the latest cover asked for; an older answer is dropped
    bool subscribed_ = false;
    bool stateSubscribed_ = false;
};

}  // namespace sudoku
