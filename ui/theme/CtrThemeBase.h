#pragma once
// A control of a settings row that recolours itself; its page keeps a list of them and tells
// each its theme (as the stored number) whenever the page applies one.
#include "runtime/core/Component.h"

namespace sudoku {

class CtrThemeBase : public runtime::Component {
public:
    virtual void SetTheme(int theme) = 0;
};

}  // namespace sudoku
