/*
 * Puts test-owned hooks in place of the language code's static ones for the length of one test.
 * The fixture clears the statics, then installs a file reader backed by a map and a device
 * language reader backed by a field. Both hooks capture the fixture, so its destructor destroys
 * the singletons and clears the statics again before the members go away.
 */
#pragma once
// A headless game with a key/value store and language files served from memory, so each test
// states the list and tables it needs; the device language and the registration date are set
// by the test.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "runtime/assets/FontLibrary.h"
#include "runtime/store/KeyValueStore.h"
#include "runtime/ui/graphics/Text.h"
#include "tests/support/Harness.h"
#include "ui/framework/SingletonBase.h"
#include "ui/framework/UIEnvironment.h"
#include "ui/language/BehavApplyLanguage.h"
#include "ui/language/LanguageCodes.h"
#include "ui/language/LanguageManager.h"
#include "ui/language/LanguageModel.h"
#include "ui/language/SystemLanguage.h"
#include "ui/language/TextTable.h"

namespace sudoku::langtest {

// An entry is a number and a code split by a bar. switchTo() takes the number, so 14 selects fr.
inline const char* kList = R"({"lan_init":["10|en","14|fr","22|ja","40|zh-CN","1|ar","36|th"]})";
inline const char* kFrench =
    R"({"resources":["Settings|Paramètres","Level {0}|Niveau {0}","Sound|Son","Empty|","Two words|Deux mots"]})";
// Sound is left out here but present in French, so a test can see a missing text fall back to its
// key.
inline const char* kJapanese = R"({"resources":["Settings|設定","Two words|ふたつ の ことば"]})";

inline void ResetLanguageStatics() {
    LanguageCodes::Clear();
    TextTable::Clear();
    LanguageModel::reader = nullptr;
    LanguageModel::registerTime = nullptr;
    DeviceLanguage::reader = nullptr;
    BehavApplyLanguage::SetTranslator(nullptr);
    UIEnvironment::Reset();
    runtime::FontLibrary::instance().setLanguage("en");
}

struct LanguageFixture : ::testing::Test {
    testsupport::Harness h;
    // Declared after h, whose directory holds the store's file. Members die in reverse order and
    // after the destructor body, so the store outlasts the singletons.
    std::unique_ptr<runtime::KeyValueStore> store =
        std::make_unique<runtime::KeyValueStore>(runtime::KeyValueStore::fileIn(h.persistentDir()));
    std::map<std::string, std::string> files = {{"/Configs/Local/Languages/lan_init.json", kList},
                                                {"/Configs/Local/Languages/fr.json", kFrench},
                                                {"/Configs/Local/Languages/ja.json", kJapanese}};
    std::map<std::string, int> reads;
    SystemLanguage device = SystemLanguage::English;

    LanguageFixture() {
        ResetLanguageStatics();
        LanguageModel::reader = [this](const std::string& path, auto done) {
            // Requests for missing files are counted too. The answer comes before the reader
            // returns, with nullopt for a path not in the map.
            ++reads[path];
            auto it = files.find(path);
            done(it == files.end() ? std::nullopt : std::optional<std::string>(it->second));
        };
        DeviceLanguage::reader = [this] { return device; };
    }
    ~LanguageFixture() override {
        SingletonBase::DestroyAll();
        ResetLanguageStatics();
    }

    LanguageManager& languages() { return LanguageManager::Instance(); }
    LanguageManager& started() {
        languages().Init(nullptr);
        return languages();
    }
    runtime::Text* text(const std::string& name, const std::string& shown, runtime::GameObject* parent = nullptr) {
        runtime::GameObject* o = h.scene().createObject(name, parent);
        auto* t = o->addComponent<runtime::Text>();
        t->setText(shown);
        return t;
    }
    // Works only for a change of language: switching to the one in use never calls back, and the
    // assertion would fail.
    void switchTo(int number) {
        bool done = false;
        languages().SwitchLanguage(number, [&done] { done = true; });
        ASSERT_TRUE(done);
    }
};

}  // namespace sudoku::langtest
