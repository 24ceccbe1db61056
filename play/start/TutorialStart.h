#pragma once
// The tutorial game as the first page: start-up asks for it (with the first-game question or
// straight into the guided steps) and this shows it on the play page, answers the question's
// links, marks the tutorial done when its puzzle is won and then goes home instead of to the
// result page.
namespace sudoku {

class CtrGuideUI;
class GuideSteps;

struct TutorialStart {
    // Fills the start-up slot for the tutorial and hooks the play page's events; again is harmless.
    static void Wire();
    // The running guided steps and the question panel of the tutorial page (none when absent).
    static GuideSteps* Steps();
    static CtrGuideUI* Question();
};

}  // namespace sudoku
