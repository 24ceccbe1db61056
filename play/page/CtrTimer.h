#pragma once
// The game clock on the play page. It advances the game's own time object second by second
// while running, writes the text, and reports every change so that the saved elapsed time is
// always current. It counts real (unscaled) frame time, so it stops while the application is
// paused.
#include <functional>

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
    // Stops, takes the time object and starts counting from it.
    void StartFrom(SudokuTime* time);
    void Stop();
    void Continue();
    bool Running() const { return running_ && time_; }
    void SetVisible(bool on);
    std::string Text() const;
    // Writes the time again (after the page's texts were re-applied).
    void Refresh() { Show(); }

    void update() override;

private:
    void Show();

    SudokuTime* time_ = nullptr;
    bool running_ = false;
    double carry_ = 0.0;
    std::function<void()> onChange_;
    runtime::Handle<runtime::Text> text_;
};

}  // namespace sudoku
