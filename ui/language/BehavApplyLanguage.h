#pragma once
// Treats the authored texts of the text components under its object as keys and writes their
// translations into them; told again whenever the language changes. A text the game has since
// written through the language service keeps the key it was given there.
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

    // Collects the texts under the object (inactive ones too) whose font is translated.
    void CollectTexts();
    // Whether texts of this font are translated (the ordinary sans-serif and the two named fonts).
    static bool IsTranslatedFont(const std::string& font);

    std::vector<runtime::Handle<runtime::Text>> listAllText;
    std::vector<std::string> keyList;
    bool textListInited = false;
    bool inited = false;

protected:
    void onDestroy() override;

private:
    static inline Translator translator_;
};

}  // namespace sudoku
