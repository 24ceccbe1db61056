#pragma once
// A pop-up's buttons call its member functions for as long as the pop-up lives; a template
// without the named child is logged rather than left silently dead.
#include <string>

#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "ui/framework/MgrInput.h"

namespace sudoku {

template <typename P>
void WirePopButton(P& pop, const std::string& path, void (P::*action)()) {
    runtime::GameObject* o = pop.panel() ? pop.panel()->find(path) : nullptr;
    if (!o) {
        runtime::logError("{} has no {}", pop.GetTemplatePath(), path);
        return;
    }
    runtime::Handle<P> self(&pop);
    MgrInputForClick::Get(o)->onClick = [self, action](runtime::GameObject*) {
        if (P* live = self.get()) (live->*action)();
    };
}

}  // namespace sudoku
