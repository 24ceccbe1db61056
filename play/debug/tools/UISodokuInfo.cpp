/*
 * Shows the technique grader's report on one game in a panel that slides and scales in and out.
 * OnShow takes the shared game out of the parameter, has it analysed with solution lines switched
 * on, and passes a copy of the report to Fill, which writes the text fields. LoadUI measures the
 * two end points that the transition later moves between, so it has to run before the first
 * animation. The table helpers build plain strings and touch no state of the panel.
 */
#include "play/debug/tools/UISodokuInfo.h"

#include <fmt/format.h>

#include <memory>

#include "engine/puzzle/BoardText.h"
#include "engine/puzzle/PuzzleEvaluation.h"
#include "engine/solver/TechniqueSolver.h"
#include "play/model/SudokuGame.h"
#include "play/services/GameManager.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "runtime/tween/Tweens.h"
#include "runtime/tween/GraphicTweens.h"
#include "runtime/ui/graphics/CanvasGroup.h"
#include "runtime/ui/graphics/Text.h"

namespace sudoku {

using runtime::GameObject;
using runtime::Vec3;

namespace {

// A space as wide as a digit: the game's font is not fixed-width, and with a plain space a
// column of counts would drift away from its ids.
constexpr const char* kDigitSpace = "\u2007";

// Pads to two characters: 7 with "0" becomes "07", while 12 stays as it is. The length is tested
// before the fill is added, because the digit-wide space takes several bytes in UTF-8 and would
// spoil a count made afterwards.
std::string Padded(std::int32_t value, const char* fill) {
    std::string s = std::to_string(value);
    return s.size() < 2 ? fill + s : s;
}

// Breaks the line after every fifteenth value, with the comma left at the line's end: of 16
// values, the one at index 15 opens the second line.
std::string Joined(const std::vector<std::int32_t>& values) {
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += ",";
        if (i > 0 && i % 15 == 0) out += "\n";
        out += Padded(values[i], kDigitSpace);
    }
    return out;
}

}  // namespace

std::string UISodokuInfo::SolveTableText(const std::vector<std::int32_t>& chart) {
    // Entry 0 is skipped in both halves. With 11 entries half is 5, giving ids 01 to 05 and then
    // 06 to 10; with 10 entries the second part ends at 09. An empty chart gives just the line
    // breaks.
    const std::size_t half = chart.size() / 2;
    std::string ids, counts, ids2, counts2;
    for (std::size_t b = 1; b <= half && b < chart.size(); ++b) {
        ids += Padded(static_cast<std::int32_t>(b), "0") + "  ";
        counts += Padded(chart[b], kDigitSpace) + "  ";
    }
    for (std::size_t i = half + 1; i < chart.size(); ++i) {
        ids2 += Padded(static_cast<std::int32_t>(i), "0") + "  ";
        counts2 += Padded(chart[i], kDigitSpace) + "  ";
    }
    return ids + "\n" + counts + "\n\n" + ids2 + "\n" + counts2;
}

std::string UISodokuInfo::SequenceTableText(const std::vector<std::int32_t>& sequence, const std::vector<std::int32_t>& counts) {
    return Joined(sequence) + "\n" + std::string(11, '-') + "\n" + Joined(counts);
}

void UISodokuInfo::LoadUI() {
    BaseThrowawayUI::LoadUI();
    GameObject* p = panel();
    if (!p) return;
    // Half the screen's width left of the centre: the panel slides in from there.
    centre_ = p->rectTransform().position();
    const runtime::RectTransform* parent = p->rectTransform().parent();
    // Without a parent the width is 0, so the start point equals the centre and the panel scales
    // without sliding.
    const float width = parent ? parent->worldBounds().width : 0.0f;
    startPos_ = centre_ - Vec3{width * 0.5f, 0, 0};
}

// A missing text is logged and skipped, so one wrong path in the template does not keep the other
// fields from being filled.
void UISodokuInfo::SetText(const char* path, const std::string& value) {
    GameObject* o = panel() ? panel()->find(path) : nullptr;
    runtime::Text* t = o ? o->getComponent<runtime::Text>() : nullptr;
    if (!t) {
        runtime::logError("sudoku info: no text {}", path);
        return;
    }
    t->setText(value);
}

void UISodokuInfo::OnShow(const UIParam& param) {
    BaseThrowawayUI::OnShow(param);
    std::shared_ptr<SudokuGame> game;
    // The pointer form of any_cast gives null for a parameter of another type instead of throwing,
    // so a wrong call ends in the log line below.
    if (const auto* shared = std::any_cast<std::shared_ptr<SudokuGame>>(&param)) game = *shared;
    if (!game) {
        runtime::logError("sudoku info: shown without a game");
        return;
    }
    // The game's grades skip the solution lines; this panel shows the first ones.
    TechniqueSolver& solver = TechniqueSolver::Shared();
    // The solver is shared with other grading, so the lines are kept just for this analysis and
    // switched off again right after it.
    solver.SetKeepSolutionLines(true);
    // The callback holds the local game by reference, so it must run before this function returns.
    game->Analyse([this, &game](const PuzzleEvaluation& report) {
        // Fill takes a report it may change, while the callback receives a const one, hence the
        // copy.
        PuzzleEvaluation copy = report;
        Fill(*game, copy);
    });
    solver.SetKeepSolutionLines(false);
}

void UISodokuInfo::Fill(SudokuGame& game, PuzzleEvaluation& report) {
    const int n = game.Size();
    SetText("Info/Type/Text", std::to_string(n) + "\u00d7" + std::to_string(n));
    // The difficulty comes from the puzzle's id, not from the analysis, so it can be compared with
    // the score beside it.
    SetText("Info/Diff/Text", DifficultyName(GameManager::DecodePuzzleId(game.Id()).difficulty));
    SetText("Info/HoleCount/Text", std::to_string(report.GetHoleCount()));
    SetText("Info/Score/Text", fmt::format("{}", report.Score()));
    SetText("Info/SolutionCountOnStart/Text", std::to_string(report.StartSolvableCount()));
    SetText("Info/SolutionCountLeast/Text", std::to_string(report.LeastSolvableCount()));
    SetText("Info/HighMethod/Text", std::to_string(report.GetHighMethodID()));
    std::string steps;
    const auto& info = report.GetSolutionInfo();
    // Shows three solution lines at most, fewer when the report has fewer.
    for (std::size_t i = 0; i < info.size() && i < 3; ++i) steps += info[i] + "\n";
    SetText("nextStep", steps);
    const auto& chart = report.GetMethodChart();
    SetText("SolveTable", SolveTableText(std::vector<std::int32_t>(chart.begin(), chart.end())));
    SetText("SequenceTable", SequenceTableText(report.GetMethodIDSeq(), report.GetKejieCountList()));
}

void UISodokuInfo::PlayTransition(bool show, UIAction complete) { PlayShowAnimation(show, std::move(complete)); }

// Plays either direction and calls complete at the end of it; with no panel to animate it
// completes at once, so a waiting caller is not held up.
void UISodokuInfo::PlayShowAnimation(bool show, UIAction complete) {
    GameObject* p = panel();
    if (!p) {
        if (complete) complete();
        return;
    }
    auto* group = p->getComponent<runtime::CanvasGroup>();
    // Stops what an earlier transition left running, which would otherwise pull the panel the
    // other way. The fade runs on the group, so that target is stopped separately.
    runtime::tweens::kill(p);
    if (group) runtime::tweens::kill(group);
    p->rectTransform().setPosition(startPos_);
    if (show) {
        p->rectTransform().setLocalScale({0, 0, 1});
        if (group) {
            group->setAlpha(0);
            runtime::tweens::fade(*group, 1, SHOW_ANI_TIME);
        }
        runtime::tweens::move(*p, centre_, SHOW_ANI_TIME);
        // Fade, move and scale share the same 0.15 s, so the end of the scale stands for the end
        // of all three.
        runtime::tweens::scale(*p, 1.0f, SHOW_ANI_TIME)->onComplete([complete] {
            if (complete) complete();
        });
        return;
    }
    // The fade lasts as long as the sequence beside it: 0.05 s of swelling plus 0.15 s of
    // shrinking make 0.2 s.
    if (group) runtime::tweens::fade(*group, 0, HIDE_FADE_TIME);
    auto seq = runtime::tweens::sequence(*p);
    seq->append(runtime::tweens::scale(*p, 1.05f, HIDE_POP_TIME));
    seq->append(runtime::tweens::move(*p, startPos_, SHOW_ANI_TIME));
    seq->join(runtime::tweens::scale(*p, 0.0f, SHOW_ANI_TIME));
    seq->onComplete([complete] {
        if (complete) complete();
    });
}

}  // namespace sudoku
