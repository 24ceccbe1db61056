// What the garden costs at start-up: parsing its six shipped tables, and loading the player's
// garden (keys, unlocked records, the offer order, the gift boxes) for a player who finished
// the first garden.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "garden/BundleRegistry.h"
#include "garden/GardenConf.h"
#include "garden/GardenStartup.h"
#include "garden/MgrGardenModel.h"
#include "runtime/core/Engine.h"
#include "runtime/io/Files.h"
#include "ui/framework/SingletonBase.h"
#include "runtime/log/Log.h"
#include "runtime/store/KeyValueStore.h"

namespace {

namespace fs = std::filesystem;
const fs::path Tables = fs::path(SUDOKU_RESOURCE_DIR) / "Configs/Server/Garden";
// The order is a contract with parse(), which picks the texts by position: "Plant" is entry 3 here
// and t[3] there.
const char* const Names[] = {"GardenBundles", "Shelf", "GardenSort", "Plant", "ShelfItems", "Clean"};

// A failed read still adds an entry, so the result has one text per name and the later ones keep
// their positions.
std::vector<std::string> readTexts() {
    std::vector<std::string> out;
    for (const char* n : Names) out.push_back(runtime::files::readText(Tables / (std::string(n) + ".json")).valueOr(""));
    return out;
}

// Needs at least six texts, in the order of Names; the indices are not checked.
void parse(const std::vector<std::string>& t) {
    sudoku::ConfGardenBundles().InitConf(t[0], nullptr);
    sudoku::ConfShelf().InitConf(t[1], nullptr);
    sudoku::ConfGardenSort().InitConf(t[2], nullptr);
    sudoku::ConfPlant().InitConf(t[3], nullptr);
    sudoku::ConfShelfItems().InitConf(t[4], nullptr);
    sudoku::ConfClean().InitConf(t[5], nullptr);
}

// Owns a temporary folder and the key-value file in it. The process id in the name keeps two runs
// at the same time apart.
struct Store {
    fs::path dir = fs::temp_directory_path() / ("sudoku-bench-garden-" + std::to_string(::getpid()));
    std::unique_ptr<runtime::KeyValueStore> kv;
    Store() {
        fs::create_directories(dir);
        kv = std::make_unique<runtime::KeyValueStore>(runtime::KeyValueStore::fileIn(dir));
        // The first garden finished, the second begun.
        kv->setString(sudoku::MgrGardenModel::SunshineKey, "60|7");
        kv->setString(sudoku::MgrGardenModel::ShelfsKey, "0,1");
        kv->setString(sudoku::MgrGardenModel::PlantsKey, "1_1,2_1,3_0,4_1,5_1,6_0,101_1");
        kv->setString(sudoku::MgrGardenModel::ItemsKey, "50,51,52");
        kv->setString(sudoku::MgrGardenModel::CleansKey, "80,81,180");
        kv->setInt("KEY_G_GI", 13);
    }
    ~Store() {
        // Members are destroyed only after this body, so without the reset the store would still
        // be alive while its folder is deleted.
        kv.reset();
        fs::remove_all(dir);
    }
};

// The texts are read once before the loop, so file access stays out of the figure; the reset is
// inside it and counts.
void BM_ParseGardenTables(benchmark::State& state) {
    runtime::log::setQuiet(true);
    const auto texts = readTexts();
    for (auto _ : state) {
        sudoku::ResetGardenData();
        parse(texts);
        benchmark::DoNotOptimize(sudoku::ConfPlant::Count());
    }
    sudoku::ResetGardenData();
}
BENCHMARK(BM_ParseGardenTables)->Unit(benchmark::kMicrosecond);

// Same work with readTexts() inside the loop, so the difference from BM_ParseGardenTables is
// roughly the cost of reading the files.
void BM_ReadAndParseGardenTablesFromDisk(benchmark::State& state) {
    runtime::log::setQuiet(true);
    for (auto _ : state) {
        sudoku::ResetGardenData();
        parse(readTexts());
    }
    sudoku::ResetGardenData();
}
BENCHMARK(BM_ReadAndParseGardenTablesFromDisk)->Unit(benchmark::kMicrosecond);

void BM_LoadGardenModel(benchmark::State& state) {
    runtime::log::setQuiet(true);
    runtime::Engine engine;  // the gift store is a manager under "RootSingle"
    Store store;
    sudoku::ResetGardenData();
    // Parsed once, before timing, so the loop measures the model alone.
    parse(readTexts());
    for (auto _ : state) {
        // Dropping the instance makes each pass build and initialise a new model; the teardown is
        // timed as well.
        sudoku::MgrGardenModel::DestroyInstance();
        sudoku::MgrGardenModel& m = sudoku::MgrGardenModel::Instance();
        m.Init();
        benchmark::DoNotOptimize(m.curThing);
    }
    sudoku::ResetGardenData();
    // Runs while engine and store, both locals, are still alive.
    sudoku::SingletonBase::DestroyAll();
}
BENCHMARK(BM_LoadGardenModel)->Unit(benchmark::kMicrosecond);

}  // namespace
