#pragma once
// A component that recolours (or re-pictures) its object for a theme. Panels find these in
// their trees and tell them every theme change.
#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"
#include "ui/theme/ThemeId.h"

namespace runtime {
class Graphic;
}

namespace sudoku {

class BehavThemeItemBase : public runtime::Component {
public:
    virtual void SetTheme(ThemeId theme) = 0;

    // The graphic it recolours; its own object's graphic unless set otherwise.
    runtime::Handle<runtime::Graphic> graphic;
};

}  // namespace sudoku
