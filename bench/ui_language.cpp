// Cost of switching language with 500 registered texts: 400 under ten appliers (panels) and
// 100 written by the game with an argument, between the shipped French and Japanese tables.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "runtime/store/KeyValueStore.h"
#include "runtime/ui/graphics/Text.h"
#include "ui/framework/SingletonBase.h"
#include "ui/language/BehavApplyLanguage.h"
#include "ui/language/LanguageCodes.h"
#include "ui/language/LanguageManager.h"
#include "ui/language/LanguageModel.h"
#include "ui/language/TextTable.h"

namespace {

using namespace sudoku;

// Fills a scene with texts, registers them with the language manager along two routes, then times
// SwitchLanguage alone as it alternates between two language ids. Panel texts are reached through
// an applier on their root, loose ones are handed over singly with their own argument. The inner
// block ends the engine and the store before their folder is deleted.
const char* kKeys[] = {"Settings", "Sound", "Vibration", "Timer", "New Game", "Continue", "Undo", "Erase",
                       "Notes", "Hint", "Pause", "Restart", "Daily Challenge", "Statistics", "Language",
                       "Not in any table"};

void BM_SwitchLanguage500Texts(benchmark::State& state) {
    runtime::log::setQuiet(true);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "sudoku-bench-language";
    std::filesystem::create_directories(folder);
    {
        runtime::Engine engine;
        runtime::KeyValueStore store(runtime::KeyValueStore::fileIn(folder));
        // A fixed date makes runs on different days alike. The hook is static and would outlast
        // this function, so it is set back to null below.
        LanguageModel::registerTime = [] { return runtime::Clock::fromLocal(2021, 1, 1); };
        LanguageManager& languages = LanguageManager::Instance();
        languages.Init(nullptr);
        int made = 0;
        for (int panel = 0; panel < 10; ++panel) {
            runtime::GameObject* root = engine.scene().createObject("panel" + std::to_string(panel));
            for (int i = 0; i < 40; ++i, ++made) {
                runtime::GameObject* o = engine.scene().createObject("t" + std::to_string(i), root);
                // The count runs on across panels, so 400 texts use each of the 16 keys 25 times.
                // The first text of panel 1 has made = 40, and 40 % 16 = 8 picks "Notes".
                o->addComponent<runtime::Text>()->setText(kKeys[made % std::size(kKeys)]);
            }
            languages.RegisterApplier(root->addComponent<BehavApplyLanguage>());
        }
        runtime::GameObject* loose = engine.scene().createObject("loose");
        for (int i = 0; i < 100; ++i, ++made) {
            auto* t = engine.scene().createObject("l" + std::to_string(i), loose)->addComponent<runtime::Text>();
            languages.ApplyText(t, "Level {0}", true, true, {std::to_string(i)});
        }
        bool french = false;
        for (auto _ : state) {
            // Flipped before the call, so the first round passes 14, the second 22, and no round
            // repeats the id of the one before.
            french = !french;
            languages.SwitchLanguage(french ? 14 : 22, nullptr);
        }
        state.counters["texts"] = made;
        state.counters["tableKeys"] = static_cast<double>(TextTable::Count());
        // Engine and store are still alive here, as they go only at the closing brace. The static
        // tables are cleared too, after their key count has been read.
        SingletonBase::DestroyAll();
        LanguageModel::registerTime = nullptr;
        LanguageCodes::Clear();
        TextTable::Clear();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SwitchLanguage500Texts)->Unit(benchmark::kMicrosecond);

}  // namespace
