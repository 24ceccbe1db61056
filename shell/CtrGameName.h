#pragma once
// The version label: "Version " and the build's version text, "1.0.36(e7ec)" (the version
// name, then the build number in lower-case hexadecimal; both from the settings of the build).
// Named by a template on the object that holds the label; it writes the text when it starts.
#include <string>

#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"

namespace runtime {
class Text;
}

namespace sudoku {

class CtrGameName : public runtime::Component {
public:
    static constexpr const char* TypeName = "CtrGameName";

    runtime::Handle<runtime::Text> versionCodeTxt;

    // "Version " + the version text.
    static std::string LabelText();
    // Writes the label into versionCodeTxt (nothing without one).
    void Refresh();

protected:
    void start() override { Refresh(); }
};

}  // namespace sudoku
