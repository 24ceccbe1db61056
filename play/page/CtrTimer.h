#pragma once
// The game clock on the play page. It advances the game's own time object second by second
// while running, shows "Time" and the elapsed time, and reports every change so that the saved
// elapsed time is always current. It counts real (unscaled) frame time, so it stops while the
// application is paused; a part-second already counted is kept over a stop and a continue, and
// a long frame adds no more than one second (the rest follows in the next frames).
#include <functional>
#include <string>

#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"

namespace runtime {
class Text;
}

namespace sudoku {

struct SudokuTime;

class CtrTimer : public runtime::Component {
public:
    void Init(std::function<void()> onChange);
    // Takes the localised label again and writes the text.
    void RefreshLanguage();
    void SetStartTime(SudokuTime* time) { time_ = time; }
    // Counts from a whole second.
    void StartTiming();
    // Counts on, keeping the part-second already counted.
    void ContinueTiming();
    void StopTiming() { running_ = false; }
    // While this answers true (something covers the board) frames are not counted; the
    // part-second already counted stays.
    void SetHold(std::function<bool()> held) { held_ = std::move(held); }
    bool Running() const { return running_ && time_; }
    void SetVisible(bool on);
    // The elapsed time alone ("05:07"); the shown text carries the label before it.
    std::string GetTimeStr() const;
    double CountTime() const { return countTime_; }

    void update() override;

private:
    void RefreshText();

    SudokuTime* time_ = nullptr;
    bool running_ = false;
    double countTime_ = 0.0;
    std::string timeLanguage_;
    std::function<void()> onChange_;
    std::function<bool()> held_;
    runtime::Handle<runtime::Text> text_;
};

}  // namespace sudoku
