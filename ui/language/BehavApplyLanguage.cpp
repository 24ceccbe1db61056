#include "ui/language/BehavApplyLanguage.h"

#include "runtime/core/GameObject.h"
#include "runtime/ui/graphics/Text.h"

namespace sudoku {

void BehavApplyLanguage::CollectTexts() {
    listAllText.clear();
    keyList.clear();
    for (runtime::Text* text : gameObject()->getComponentsInChildren<runtime::Text>(true)) {
        listAllText.push_back(runtime::Handle<runtime::Text>(text));
        keyList.push_back(text->text());
    }
    textListInited = true;
}

void BehavApplyLanguage::ReplaceTxtForTargetLanguage() {
    if (!textListInited) CollectTexts();
    for (std::size_t i = 0; i < listAllText.size(); ++i)
        if (runtime::Text* text = listAllText[i].get()) text->setText(Translate(keyList[i]));
}

}  // namespace sudoku
