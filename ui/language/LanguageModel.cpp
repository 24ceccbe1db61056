/*
 * Chooses, stores and loads the game's language. Init reads the language list first, because the
 * start choice is checked against it, then saves the choice and reads that language's table.
 * SwitchTo skips the choosing and does the rest. Completions pass through ReadFile, which calls
 * back before returning by default, though an installed reader may answer later.
 */
#include "ui/language/LanguageModel.h"

#include "play/debug/DebugLog.h"
#include "runtime/io/DataPaths.h"
#include "runtime/io/Files.h"
#include "runtime/log/Log.h"
#include "runtime/store/KeyValueStore.h"
#include "ui/language/LanguageCodes.h"
#include "ui/language/LanguageConstants.h"
#include "ui/language/TextTable.h"

namespace sudoku {

void LanguageModel::ReadFile(const std::string& path, std::function<void(std::optional<std::string>)> done) {
    if (reader) {
        reader(path, std::move(done));
        return;
    }
    // The leading slash is removed because joining a folder with an absolute path would discard
    // the folder. "/Configs/Local/Languages/ja.json" is therefore read below the data folder.
    const auto file = runtime::DataPaths::current().dataFolder() / path.substr(path.starts_with('/') ? 1 : 0);
    auto text = runtime::files::readText(file);
    if (!text) {
        done(std::nullopt);
        return;
    }
    done(std::move(*text));
}

std::string LanguageModel::TablePath(const std::string& code) {
    return std::string(LanguageConstants::LANGUAGE_CONFIG_ROOT_PATH) + code + ".json";
}

void LanguageModel::Init(std::function<void()> completion) {
    ReadFile(LanguageConstants::LANGUAGE_ROOT_CONFIG_PATH, [this, completion](std::optional<std::string> text) {
        if (!text) runtime::logError("language list {} cannot be read; only English is offered",
                                     LanguageConstants::LANGUAGE_ROOT_CONFIG_PATH);
        else if (!LanguageCodes::LoadLanguageList(*text))
            runtime::logError("language list {} is damaged; only English is offered",
                              LanguageConstants::LANGUAGE_ROOT_CONFIG_PATH);
        // A damaged list needs no case of its own: loading has cleared the code maps, so a stored
        // code is unsupported and the device code falls back to English.
        CurLanguage = text ? ChooseStartLanguage() : std::string(LanguageConstants::DEFAULT_LANGUAGE);
        const std::string code = CurLanguage;
        SaveLanguage();
        LoadTable(code, completion);
    });
}

void LanguageModel::SwitchTo(const std::string& code, std::function<void()> completion) {
    // CurLanguage changes before the table is read, because LoadTable compares against it to
    // recognise an outdated answer.
    CurLanguage = code;
    SaveLanguage();
    LoadTable(code, std::move(completion));
}

void LanguageModel::LoadTable(const std::string& code, std::function<void()> completion) {
    ReadFile(TablePath(code), [this, code, completion](std::optional<std::string> text) {
        // Texts of another language than the one now chosen (a quick second switch) are dropped.
        if (code != CurLanguage) return;
        if (!text) {
            // Clearing keeps the previous language's texts from showing under the new one. For
            // English a missing file is normal and is not logged.
            TextTable::Clear();
            if (code != LanguageConstants::DEFAULT_LANGUAGE)
                runtime::logError("text table {} cannot be read; texts show in English", TablePath(code));
        } else if (!TextTable::LoadTexts(*text)) {
            runtime::logError("text table {} is damaged; texts show in English", TablePath(code));
        }
        // Set after a failed read too, so completion runs and start-up goes on.
        tableLoaded = true;
        if (completion) completion();
    });
}

std::string LanguageModel::ChooseStartLanguage() const {
    const runtime::KeyValueStore* store = runtime::KeyValueStore::current();
    // A stored choice outranks date and device, but only while the list still offers it.
    if (store && store->hasKey(LanguageConstants::LANGUAGE_KEY)) {
        const std::string stored = store->getString(LanguageConstants::LANGUAGE_KEY, LanguageConstants::DEFAULT_LANGUAGE);
        if (LanguageCodes::IsSupported(stored)) return stored;
        DebugLog::ReportError("Save wrong language:" + stored);
        return LanguageConstants::DEFAULT_LANGUAGE;
    }
    // Players from before the game spoke their language keep English.
    const std::optional<runtime::Clock::TimePoint> registered = registerTime ? registerTime() : runtime::Clock::now();
    const runtime::Clock::TimePoint since = runtime::Clock::fromLocal(2022, 2, 17);
    // Without a registerTime source the current time is compared, which counts as a new player. A
    // source that returns no time leads to English.
    if (registered && *registered > since) return LanguageCodes::DeviceCode();
    return LanguageConstants::DEFAULT_LANGUAGE;
}

void LanguageModel::SaveLanguage() const {
    runtime::KeyValueStore* store = runtime::KeyValueStore::current();
    if (!store) {
        runtime::logError("language {} not remembered: no key/value store", CurLanguage);
        // The choice then lives only in CurLanguage.
        return;
    }
    store->setString(LanguageConstants::LANGUAGE_KEY, CurLanguage);
    store->save();
}

}  // namespace sudoku
