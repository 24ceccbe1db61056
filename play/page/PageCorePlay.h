#pragma once
// The page on which a game is played: the information row (difficulty, mistakes, clock), the
// board of the game's type with its boxes and cells, the number pad, the tool bar and the
// auto-complete button. Every change goes through the game model, is recorded for undo and
// saved at once, so a game survives the process being killed between any two moves.
//
// Sections: life cycle; starting and ending games; modes and the pad; tools; highlighting;
// boards; timer and information row; theme and language.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/puzzle/GameCompleteInfo.h"
#include "engine/puzzle/PuzzleTypes.h"
#include "play/model/SudokuGame.h"
#include "runtime/core/Handle.h"
#include "runtime/core/Vector.h"
#include "runtime/event/MulticastEvent.h"
#include "runtime/render/Color.h"
#include "runtime/routine/Routine.h"
#include "ui/animation/FlyObjects.h"
#include "ui/framework/BasePage.h"
#include "ui/framework/MgrInput.h"

namespace runtime {
class GameObject;
class Text;
class Image;
}  // namespace runtime

namespace sudoku {

class CtrAutoBtn;
class CtrAutoComplete;
class CtrBlock;
class CtrBoard;
class CtrCountToolBtn;
class CtrHintBtn;
class CtrNumBtns;
class CtrNumberFirstEffect;
class CtrShopCoinWithAdd;
class CtrTimer;
class CtrToolBtnBase;
class CtrTurnPlateButton;
class CtrWrongTxt;
class MgrGameTip;
class SudokuDefine;

enum class NumBtnsGroupState { NormalNum = 0, FirstNum = 1, NormalNote = 2, FirstNote = 3 };
enum class GameTipType { PreFilled_Num = 0, PreFilled_Note = 1, PreFilled_Erase = 2, Right_Num = 3, Right_Note = 4, Right_Erase = 5 };

class PageCorePlay : public BasePage, public IShopCoinHost {
public:
    static constexpr float INTERVAL_AUTO_COMPLETE = 0.3f;
    static constexpr float DELAY_TO_SHOWRESULT = 1.0f;
    static constexpr float FLASH_OUT_RCS = 0.15f;
    static constexpr float FLASH_BACK_RCS = 0.5f;
    static constexpr float INTERVAL_RC_COMPLETE = 0.066f;
    static constexpr float LOSE_POP_DELAY = 0.4f;
    static constexpr const char* SWIPE_HINT_KEY = "16_NumBtns_AniKey";
    static constexpr float DELAY_RATE = 0.2f;
    static constexpr float FLASH_OUT_START = 0.15f;
    static constexpr float FLASH_BACK_START = 0.25f;
    static constexpr float INTERVAL_ROW_TIME = 0.05f;
    static constexpr float SHOW_NUMBER_TIME = 0.5f;

    static inline runtime::MulticastEvent<int> OnStartGame;
    static inline runtime::MulticastEvent<const GameCompleteInfo&> OnCompleteGame;
    static inline runtime::MulticastEvent<> OnHalfWayQuitGame;
    static inline runtime::MulticastEvent<> OnResumeGame;
    static inline runtime::MulticastEvent<> OnPageCorePlayShowEnd;
    runtime::MulticastEvent<bool> OnNoteModeChanged;

    // Makes the page the place where the game flow shows its games.
    static void Register();
    // Pop-ups of the store that cover a game stop its clock and start it again as they close;
    // nothing happens while another page is on top.
    static void PauseTimer();
    static void ResumeTimer();

    // The banner advert under the page; never shown over the tutorial game.
    void SetBannerShown(bool on);

    // The coin bar of the top bar: its "+" opens the store; coins fly to it.
    IShopCoin* iShopCoin() override;
    runtime::GameObject* ShopCoinGo() override { return shopCoinGo_.get(); }

    // ---- Page stack hooks ----
    std::string GetTemplatePath() override { return "UI/PageCorePlay"; }
    runtime::GameObject* GetBackBtn() override { return panel() ? panel()->find("Top/backBtn") : nullptr; }
    float ShowTime() const override { return 0.45f; }
    void LoadUI() override;
    void OnShow(const UIParam& param) override;
    void OnShowEnd() override;
    void OnHideBegin() override;
    void OnShrunk() override;
    void OnStretched(const UIParam& param) override;
    void OnBackBtnClick(runtime::GameObject* clicked) override;
    void ApplyTheme(ThemeId theme) override;
    void ApplyLanguage(const std::string& language) override;
    void onApplicationPause(bool paused) override;
    void onApplicationFocus(bool focused) override;
    void onDestroy() override;

    // ---- Starting and ending games ----
    void StartGameInCorePlay(std::shared_ptr<SudokuGame> game);
    void CompleteGame(bool win);
    void Restart();
    void ReviveGame();
    void PopContinueClick();
    std::shared_ptr<SudokuGame> CurGame;

    // ---- Modes and the pad ----
    bool NoteMode() const { return noteMode; }
    void NoteMode(bool on);
    void ToggleNoteMode();
    void CountNoteSwitch();
    bool NumberFirstMode = false;
    int NumberFirstNum = 0;
    void EnterNumberFirst(int digit);
    void LeaveNumberFirst();
    bool ShowCurCtrBlock() const { return showCurCtrBlock; }
    void ShowCurCtrBlock(bool on);
    void SetNumBtnGroupState();
    void SetBtnActive(int digit);
    void OnAutoHideSettingChanged(bool on);
    CtrNumBtns* CurNumBtns() const;
    CtrNumberFirstEffect* NumberFirstEffect() const { return numberFirstEffect_.get(); }

    // ---- Tools ----
    void OnUndoBtnClick();
    void OnEraseBtnClick();
    void OnFastPencilBtnClick();
    void OnHintBtnClick();
    void FastPencil();
    void FillAllNotes();
    // The named child of a tool button plays its clip again from the start.
    void PlayBtnAnimation(const char* button, const char* child);
    // Developer commands, reached only through the cheat panel of debug builds; each marks the
    // game's completion record so a cheated game can be told apart in the analysis.
    void CheatFastPencil();
    void AutoFill();
    void FillAllYiChuiZi();
    // A cell the singles filler reported takes its answer; silent while others remain.
    void FillReportedCell(int row, int col);
    // A confirmed hint that rules out candidates: the digits leave the notes of those cells
    // that hold no digit, each flashing, as one undo step.
    void RemoveNotesByHint(const std::vector<CtrBlock*>& cells, const std::vector<int>& digits);
    void AutoComplete();
    void MoveOutAutoComplete();
    void RefreshToolCounts();
    // The counted tool buttons, where rewarded tools land.
    CtrAutoBtn* FastPencilBtn() const;
    CtrHintBtn* HintBtn() const;
    bool IsAutoCompleting = false;
    // Cells of the box, then of the row, then of the column; never the cell itself.
    std::vector<CtrBlock*> GetRowColAndSquare(const CtrBlock& cell, const std::function<bool(const CtrBlock&)>& filter = nullptr) const;
    void AddTips(const CtrBlock& cell, GameTipType tip);
    // Where a tip over the cell points, in world space.
    runtime::Vec3 TipPosition(const CtrBlock& cell) const;
    MgrGameTip* GameTip() const { return gameTip_.get(); }

    // ---- Highlighting ----
    void RegionHighlight(CtrBlock& cell);
    void CancelRegionHighLight();
    void HighlightSameNumbersOnClick(CtrBlock& cell);
    void HighlightSameNumbersNumFirst();
    void HighlightSameNumberTryRemove(CtrBlock& cell);
    void CancelHighlightSameNumbers();
    void HighConflictNumbers(CtrBlock& cell);
    void CancelConflictNumbers();
    void HighlightSameNotes(CtrBlock& cell);
    void HighlightAllSameNotesFirst();
    void HighlightSameNoteFirst(CtrBlock& cell);
    void CancelHighlightSameNotes();
    void ClearHighlightSets();
    bool ShowSameNumberEffect = false;
    bool ShowSameNumberHighlight = true;
    runtime::Color SameNumberEffectColor;
    void PlaySameEffect(CtrBlock& cell);

    // ---- Cells ----
    CtrBlock* CurCtrBlock() const;
    void CurCtrBlock(CtrBlock* cell);
    CtrBlock* Cell(int index) const;
    const std::vector<CtrBlock*>& Cells() const { return blockList_; }
    // The cells of a row in column order, of a column in row order.
    std::vector<CtrBlock*> GetRowBlocks(int row) const;
    std::vector<CtrBlock*> GetColBlocks(int col) const;
    void AddExistNoteBlock(CtrBlock* cell) { ExistNoteCtrSet.insert(cell); }
    void RemoveNoNoteBlock(CtrBlock* cell) { ExistNoteCtrSet.erase(cell); }
    std::set<CtrBlock*> ExistNoteCtrSet;
    void ShowWrongTxt(CtrBlock& cell);
    void HideWrongTxt();
    // A digit completed a row, column or box (-1 for none): they flash outward from (r, c).
    void OnUnitsCompleted(int r, int c, int row, int col, int box);
    // Off while digits are put in silently: completed units do not flash.
    void ShowCorePlayEffect(bool on) { showCorePlayEffect = on; }
    void StopCompletionEffects();
    void PrepareStartEffect();
    void PlayStartEffect();

    // ---- Timer and information row ----
    void StartTimer();
    void ContinueTimer();
    void StopTimer();
    std::string GetPlayTimeStr() const;
    // Something over the board (a pop-up, an explanation, a question) that stops the clock
    // while it answers true; a second one under the same name replaces the first.
    void SetClockHold(const std::string& name, std::function<bool()> covers);
    // The clock waits: a pop-up is open over the page or a hold answers true.
    bool BoardCovered() const;
    std::string GetMistakesStr() const;
    void ShowMistakes(int mistakes, int restLives);
    void SetMistakesVisible(bool on);
    static std::string GetDifficultyStr(const SaveData& save);

    ThemeId Theme() const;
    runtime::GameObject* BoardObject(SudokuType type) const;
    runtime::GameObject* EffectParent() const;
    CtrBoard* CurBoard() const;
    // A template of the page by name (Block_Template, SameEffect, Cha, ...).
    runtime::GameObject* TemplateOf(const std::string& name) const;

private:
    std::map<std::string, std::function<bool()>> clockHolds_;
    struct Board {
        runtime::Handle<runtime::GameObject> root, rows, effects;
        std::vector<CtrBlock*> cells;
        std::vector<runtime::Handle<runtime::Image>> boxes;
        CtrNumBtns* pad = nullptr;
        CtrBoard* view = nullptr;
    };

    void BindEvents();
    // The mistakes text follows the game's count; a page listens to one game at a time.
    void ListenToMistakes(const std::shared_ptr<SudokuGame>& game);
    std::weak_ptr<SudokuGame> mistakesOf_;
    // Center's lower edge rises above the banner where the banner would cover the pad.
    void FitBannerSpace();
    // Off the reference screen, the board's panel sits halfway between the top bar and the tools.
    void CenterGamePanel();
    float RootScaleY() const;
    void OpenWithParam(const UIParam& param);
    void BeginGame(std::shared_ptr<SudokuGame> game);
    void LayoutGame(SudokuGame& game);
    void SwitchBoard(SudokuType type);
    Board& BuildBoard(SudokuType type);
    void KeepCellLinesVisible(Board& board, const SudokuDefine& d);
    void ShowDifficulty();
    void RefreshMistakeLanguage();
    void LoseGame();
    void ApplyBoardTheme(ThemeId theme);
    void ApplyToolTheme(ThemeId theme);
    void ApplyCompletedDigitHiding(bool hide);
    void OnAnsCheckSettingChanged(bool on);
    void Reselect();
    static runtime::Routine AutoCompleteRoutine(PageCorePlay* self);
    static runtime::Routine WinRoutine(PageCorePlay* self, std::shared_ptr<SudokuGame> game);
    static runtime::Routine LoseRoutine(PageCorePlay* self);
    static runtime::Routine RingFlashRoutine(PageCorePlay* self, int r, int c, std::vector<CtrBlock*> cells);
    static runtime::Routine SequenceFlashRoutine(PageCorePlay* self, std::vector<CtrBlock*> cells);
    static runtime::Routine StartRoutine(PageCorePlay* self, bool flash);
    std::vector<runtime::RoutineHandle> rcsComplteCorList;
    runtime::GameObject* Child(const char* path) const;
    runtime::Text* TextAt(const char* path) const;

    bool noteMode = false;
    bool showCurCtrBlock = true;
    bool showCorePlayEffect = true;
    bool eventsBound_ = false;
    std::string mistakeLanguage = "Mistakes";
    std::set<CtrBlock*> highlightSameNumList, regionHighlightList, conflictNumberList, highlightNoteList;
    std::map<SudokuType, Board> boards_;
    SudokuType curType_ = SudokuType::Nine;
    std::vector<CtrBlock*> blockList_;
    CtrTimer* timer_ = nullptr;
    runtime::Handle<CtrWrongTxt> wrongTxt_;
    runtime::Handle<CtrNumberFirstEffect> numberFirstEffect_;
    runtime::Handle<CtrTurnPlateButton> turnPlateButton_;
    std::vector<runtime::Handle<CtrToolBtnBase>> toolBtns_;
    runtime::Handle<CtrCountToolBtn> hintBtn_, autoBtn_;
    runtime::Handle<CtrAutoComplete> autoComplete_;
    runtime::Handle<runtime::GameObject> shopCoinGo_;
    runtime::Handle<CtrShopCoinWithAdd> shopCoin_;
    runtime::Handle<MgrGameTip> gameTip_;
    runtime::RoutineHandle autoRoutine_;
    // Input stays blocked from the game's end until its result (or game-over) page opens.
    InputHold endHold_;
    bool resumeOnFocus_ = false;
    bool revealAfterShow_ = false;
    // The tutorial game being shown: its guide reveals the board, not the start effect.
    bool guideShow_ = false;
    ThemeId theme_ = ThemeId::Day;
};

}  // namespace sudoku
