#pragma once
// Treats the authored texts of the text components under its object as keys and writes their
// translations into them; told again whenever the language changes.
#include <functional>
#include <string>
#include <vector>

#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"

namespace runtime {
class Text;
}

namespace sudoku {

class BehavApplyLanguage : public runtime::Component {
public:
    // Key to text in the current language. The language service installs its own; without
    // one, keys show as they are (English texts are their own keys).
    using Translator = std::function<std::string(const std::string& key)>;
    static void SetTranslator(Translator translator) { translator_ = std::move(translator); }
    static std::string Translate(const std::string& key) { return translator_ ? translator_(key) : key; }

    virtual void ReplaceTxtForTargetLanguage();

    // Texts added under the object after the first translation are picked up by this.
    void CollectTexts();

    std::vector<runtime::Handle<runtime::Text>> listAllText;
    std::vector<std::string> keyList;
    bool textListInited = false;

private:
    static inline Translator translator_;
};

}  // namespace sudoku
