#pragma once
// How far the player got with the first-game tutorial, in three flags of the key/value store
// (1 set, absent or 0 not set), plus whether this run is the first one. Loaded once by the
// start-up queue; every change is stored at once. Start-up chooses the first page from them.
#include "engine/puzzle/PuzzleTypes.h"
#include "play/common/SingletonHolder.h"

namespace sudoku {

class MgrGuide : public SingletonHolder<MgrGuide> {
public:
    static constexpr const char* TypeName = "MgrGuide";
    static constexpr const char* FIRST_GAME_KEY = "FIRST_GAME_KEY";
    static constexpr const char* GUIDE_SELECTED_KEY = "GUIDE_SELECTED_KEY";
    static constexpr const char* GUIDE_PASS_STEP1_KEY = "GUIDE_PASS_STEP1_KEY";
    static constexpr const char* GUIDE_PASS_STEP2_KEY = "GUIDE_PASS_STEP2_KEY";
    static constexpr SudokuType TYPE_FOR_GUIDE = SudokuType::Nine;

    void Init(std::function<void()> callback) override;

    bool FIRST_ENTER() const { return firstEnter_; }
    bool GUIDE_SELECTED() const { return selected_; }
    bool GUIDE_PASS_STEP1() const { return step1_; }
    bool GUIDE_PASS_STEP2() const { return step2_; }

    void MarkGuideSelected();
    void MarkStep1Passed();
    void MarkStep2Passed();
    void ClearFirstGame();

private:
    friend class SingletonHolder<MgrGuide>;
    MgrGuide() = default;

    bool firstEnter_ = false;
    bool selected_ = false;
    bool step1_ = false;
    bool step2_ = false;
};

}  // namespace sudoku
