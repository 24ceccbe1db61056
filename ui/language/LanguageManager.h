#pragma once
// The language service: the language in use, translation of keys (with "{0}" style arguments),
// writing translated texts into text components with best fit, remembering which key each text
// shows, and re-translating all of them when the player switches language.
//
// Remembered texts are held by weak handle: a destroyed text's entry is dropped, and a new text
// that happens to get the old one's address never inherits its key.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "play/common/SingletonHolder.h"
#include "runtime/core/Handle.h"
#include "runtime/event/MulticastEvent.h"
#include "ui/language/LanguageModel.h"

namespace runtime {
class GameObject;
class Text;
}  // namespace runtime

namespace sudoku {

class BehavApplyLanguage;

using FormatArgs = std::vector<std::string>;

struct TextKeyRecord {
    std::string key;
    bool setBestFit = false;
    FormatArgs formatParams;
};

class LanguageManager : public SingletonHolder<LanguageManager> {
public:
    static constexpr const char* TypeName = "LanguageManager";

    void Init(std::function<void()> completion) override;

    // With a whole number as the first argument, the key's plural form for that count is used
    // when the table gives one ("key#one", "key#few", ...).
    std::string Translate(const std::string& key, const FormatArgs& arguments = {}) const;
    // The key's text in the form its count takes (a noun beside a number).
    std::string TranslateCount(const std::string& key, long long count) const;
    std::string ApplyText(runtime::Text* text, const std::string& key, bool bestFit, bool registerKey,
                          const FormatArgs& arguments = {});
    std::optional<TextKeyRecord> RecordOf(const runtime::Text* text);

    void RegisterApplier(BehavApplyLanguage* applier);
    void RegisterAppliers(const std::vector<BehavApplyLanguage*>& appliers);
    void RegisterAppliersUnder(runtime::GameObject* object);
    void RefreshAll();

    // Nothing happens (and completion is not called) when the language is already in use.
    void SwitchLanguage(int number, std::function<void()> completion);
    std::string CurrentCode() const;
    int CurrentLanguage() const;
    static std::string NativeName(int number);
    std::string CapitalizeSentences(const std::string& text) const;
    static std::string CapitalizeFirst(const std::string& text);
    void AddLanguageChanged(runtime::MulticastEvent<int>::Callback handler) { OnLanguageChanged.add(std::move(handler)); }

    // Installs this service as the panels' translator, language reader and language switch.
    void BindToInterface();

    // "{0} of {1}" with the arguments; "{{" and "}}" stand for braces. A placeholder without an
    // argument is left as written (logged), so a bad table line cannot break a panel.
    static std::string FormatText(const std::string& format, const FormatArgs& arguments);

    std::unique_ptr<LanguageModel> model;
    runtime::MulticastEvent<int> OnLanguageChanged;
    std::vector<runtime::Handle<BehavApplyLanguage>> freeBehavApplyLanguage;

    std::size_t RecordCount() const { return dicTextKey.size(); }

private:
    friend class SingletonHolder<LanguageManager>;
    LanguageManager() = default;

    struct Entry {
        runtime::Handle<runtime::Text> text;
        TextKeyRecord record;
    };
    std::unordered_map<const runtime::Text*, Entry> dicTextKey;
};

}  // namespace sudoku
