#pragma once
// The language in use: chosen at start from the store, the player's registration date and the
// device, remembered in the store, and switched on the player's request. Each choice reads that
// language's text table.
//
// Files are read through `reader` (the read-only data folder by default). A file that cannot be
// read or parsed is logged and the language goes on with an empty table, so start-up never waits
// on it and every key shows as its English text. English needs no table of its own.
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "runtime/time/Clock.h"

namespace sudoku {

class LanguageModel {
public:
    // Reads a file by its path inside the read-only data folder; nullopt when it cannot.
    using Reader = std::function<void(const std::string& path, std::function<void(std::optional<std::string>)> done)>;
    static inline Reader reader;
    // When the player first started the game. Without a source the game counts as installed
    // now (a fresh install), which is what start-up records before this is read.
    static inline std::function<std::optional<runtime::Clock::TimePoint>()> registerTime;

    static void ReadFile(const std::string& path, std::function<void(std::optional<std::string>)> done);
    static std::string TablePath(const std::string& code);

    void Init(std::function<void()> completion);
    void SwitchTo(const std::string& code, std::function<void()> completion);
    std::string ChooseStartLanguage() const;
    void SaveLanguage() const;

    std::string CurLanguage = "en";
    // False until a table has been (tried to be) read.
    bool tableLoaded = false;

private:
    void LoadTable(const std::string& code, std::function<void()> completion);
};

}  // namespace sudoku
