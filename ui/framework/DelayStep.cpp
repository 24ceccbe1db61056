#include "ui/framework/DelayStep.h"

#include "runtime/core/Engine.h"
#include "ui/framework/MgrInput.h"

namespace sudoku {

namespace {
double frameSeconds() {
    const runtime::Engine* engine = runtime::Engine::current();
    return engine ? engine->time().deltaTime() : 0.0;
}
}  // namespace

void DelayStep::Begin() {
    timer += frameSeconds();
    if (timer >= interval) ActionStep::Begin();
}

BlockingDelayStep::~BlockingDelayStep() {
    // A step dropped mid-wait (a reset queue) must not leave input blocked for good.
    if (blocked) MgrInput::BlockInput(false);
}

void BlockingDelayStep::Begin() {
    if (!blocked) {
        MgrInput::BlockInput(true);
        blocked = true;
    }
    DelayStep::Begin();
    if (isBegan && blocked) {
        MgrInput::BlockInput(false);
        blocked = false;
    }
}

}  // namespace sudoku
