#pragma once
// The puzzle-analysis panel of debug builds: what the technique grader makes of the current
// game's correct part (size, difficulty, holes, score, singles, hardest technique, the first
// steps, how often each technique was used and in which order).
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/core/Vector.h"
#include "ui/framework/BaseThrowawayUI.h"

namespace sudoku {

class PuzzleEvaluation;
class SudokuGame;

class UISodokuInfo : public BaseThrowawayUI {
public:
    static constexpr float SHOW_ANI_TIME = 0.15f;
    static constexpr float HIDE_FADE_TIME = 0.2f;
    static constexpr float HIDE_POP_TIME = 0.05f;

    std::string GetTemplatePath() override { return "UI/UISudokuInfo"; }
    void LoadUI() override;
    // The parameter is the game to analyse (a shared game pointer).
    void OnShow(const UIParam& param) override;
    void PlayTransition(bool show, UIAction complete) override;
    using BaseThrowawayUI::PlayShowAnimation;
    void PlayShowAnimation(bool show, UIAction complete);

    void Fill(SudokuGame& game, PuzzleEvaluation& report);
    // Two lines of technique ids and their counts for the first half of the chart, an empty
    // line, then the same for the rest; entry 0 is never shown.
    static std::string SolveTableText(const std::vector<std::int32_t>& chart);
    // The technique order, fifteen a line, a rule, then the singles count before each step.
    static std::string SequenceTableText(const std::vector<std::int32_t>& sequence, const std::vector<std::int32_t>& counts);
    runtime::Vec3 StartPos() const { return startPos_; }

private:
    void SetText(const char* path, const std::string& value);
    runtime::Vec3 startPos_{};
    runtime::Vec3 centre_{};
};

}  // namespace sudoku
