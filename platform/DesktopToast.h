#pragma once
// A short message over the game near the bottom of the screen, gone after a few seconds: the
// desktop's toast. One at a time; a new toast replaces the one showing.
#include <string>

#include "runtime/core/Component.h"

namespace sudoku::platform {

class DesktopToast : public runtime::Cloneable<DesktopToast> {
public:
    static constexpr const char* TemplatePath = "UI/Toast";
    static void Show(const std::string& message, double seconds);
    // The toast on screen, or nullptr.
    static runtime::GameObject* Current();

    double remaining = 0.0;

protected:
    void update() override;
};

}  // namespace sudoku::platform
