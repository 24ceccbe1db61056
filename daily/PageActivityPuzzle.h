#pragma once
// The page of the running activity: its name and count-down over three carousel pages, one
// per puzzle group. Each page shows the group's picture covered by its puzzle cards; a won
// puzzle's card is gone and uncovers its part of the picture. The play button starts,
// resumes or restarts the selected card's game. When a group's last puzzle is won, the
// picture is shown in a pop-up when the page is back in front, flies into the gallery button
// and the next group opens.
#include <array>
#include <functional>
#include <vector>

#include "daily/ActiPuzzleRes.h"
#include "daily/MgrActiSave.h"
#include "engine/puzzle/CtrPuzzle.h"
#include "runtime/core/Handle.h"
#include "runtime/ui/graphics/MeshEffect.h"
#include "ui/framework/BasePage.h"

namespace runtime {
class RawImage;
class Text;
}  // namespace runtime

namespace sudoku {

class CarouselFigure;
class SudokuGame;

// A vertical two-colour gradient over a graphic's mesh (top colour to bottom colour).
class VerticalGradient : public runtime::Cloneable<VerticalGradient, runtime::MeshEffect> {
public:
    void SetColors(runtime::Color top, runtime::Color bottom);
    void modifyMesh(runtime::MeshBuilder& builder) override;

private:
    runtime::Color top_ = runtime::Color::white(), bottom_ = runtime::Color::white();
};

// One group's picture with its lock.
class CtrActiPuzzleContent : public runtime::Component {
public:
    static constexpr float MOVE_TIME = 0.8f;
    static constexpr float TARGET_SCALE = 0.07f;
    void Init();
    void HideLock(bool unlocked);
    bool GetLockActive() const;
    void SetSprite(TexturePtr texture);
    // Flies image to the target (world position) and shrinks it; input is blocked meanwhile.
    void FlyToReward(runtime::GameObject* image, runtime::Vec3 target, std::function<void()> complete);
    void SetFrameColor(runtime::Color c);
    bool IsUnlock = false;
    bool HasSprite() const;

private:
    runtime::Handle<runtime::GameObject> lockImg_, spriteImgBG_, spriteImg_;
};

class PageActivityPuzzle : public BasePage, public ActiPuzzleCardHost {
public:
    static constexpr int GROUP_COUNT = 3;
    static constexpr double REWARD_SETTLE_TIME = 0.4;

    std::string GetTemplatePath() override { return "UI/PageActivityPuzzle"; }
    runtime::GameObject* GetBackBtn() override { return panel() ? panel()->find("Top/backBtn") : nullptr; }
    void LoadUI() override;
    void OnShow(const UIParam& param) override;
    void OnShowEnd() override;
    void OnStretched(const UIParam& param) override;
    void ApplyTheme(ThemeId theme) override;

    CtrPuzzle* CurCtrPuzzle() const override;
    void SetCurCtrPuzzle(CtrPuzzle* card) override;

    void RefreshUI();
    void SelectFirstUnsolved(bool animate);
    void PlayCurPuzzle();
    void StartNewActiGame(std::function<void()> complete);
    void ResumeSelectedGame(std::function<void()> complete);
    void RestartSelectedGame(std::function<void()> complete);
    void GetCurActiSpriteInfo(std::function<void(std::optional<ActiSpriteInfo>)> callback);
    // The reward pop-up's picture flies into the gallery button.
    void PlayAni(runtime::GameObject* image);
    void AutoCompleteCurPuzzle();

    int CurIndex() const { return curIndex; }
    int ToShowSpriteID() const { return toShowSpriteID; }
    int CurrentGroup() const;
    CtrPuzzle* Card(int index) const;
    CtrActiPuzzleContent* Content(int group) const;
    CarouselFigure* Carousel() const { return cf_.get(); }
    // The puzzle source list of a difficulty (15101 for Easy .. 15401 for Expert).
    static int SourceOfDiff(int difficulty);

protected:
    void onDestroy() override;

private:
    void LoadColors();
    void AddListeners();
    void RemoveListeners();
    // Adds (on) or removes this page's listeners to the activity record's events.
    void Listen(bool on);
    void LoadPictures();
    void UpdateProgressText(int group);
    void UpdatePlayBtn(int group);
    void UpdateUnlockHint(int group);
    void OnGroupCompleted(int group, int actiID);
    void OnSaveStateChanged(int index, DailyGameState state);
    void OnRestPuzzleChanged(int group, int rest, int completed);
    void OnStartNewRound(int actiID);
    runtime::Text* TextAt(const char* path) const;

    std::vector<runtime::Handle<CtrPuzzle>> ctrPuzzleArr;
    std::array<runtime::Handle<CtrActiPuzzleContent>, GROUP_COUNT> ctrActiPuzzleContentArr;
    runtime::Handle<CarouselFigure> cf_;
    runtime::Handle<runtime::GameObject> moregameBtn, rewardBtn, helpBtn, PlayBtn, unlockPreTxt;
    int curIndex = -1;
    int toShowSpriteID = -1;
    bool toUpdateUI = false;
    // Pictures are shown only for the latest request: a late answer for an earlier activity is dropped.
    int pictureRequest_ = 0;
    bool subscribed_ = false;
    int stateSub_ = -1, completedSub_ = -1, restSub_ = -1, roundSub_ = -1;
};

}  // namespace sudoku
