// Cost of the key/value store's end-of-frame commit and of its reads, on a real file.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/store/KeyValueStore.h"

namespace {

// Owns a folder of its own for one benchmark run and removes it at the end. The benchmarks declare
// it before the store, so the store is destroyed first and its file is no longer in use when the
// folder goes.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp replaces the six X in place with a unique ending, so it needs a writable string,
        // and path_ can be set only after the call. If it fails, path_ stays empty.
        std::string pattern = (std::filesystem::temp_directory_path() / "sudoku-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempFolder() {
        // The overload with an error code reports a failed removal without throwing, which a
        // destructor must not do. An empty path means that no folder was made, so there is nothing
        // to remove.
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Builds the names ahead of the timed loops, so formatting them costs the measurement nothing.
std::vector<std::string> makeKeys(int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) keys.push_back("BENCH_KEY_" + std::to_string(i));
    return keys;
}

// One frame in which 100 keys changed (a mix of ints, floats and texts the size of a saved game
// entry), then the end-of-frame commit.
void BM_CommitFrameWith100ChangedKeys(benchmark::State& state) {
    TempFolder dir;
    runtime::KeyValueStore store(dir.path() / "prefs.db");
    const auto keys = makeKeys(100);
    const std::string text(300, 'x');
    int frame = 0;
    for (auto _ : state) {
        // The counter goes into every value, so each key gets a different value from the frame
        // before. Key 0, for example, is set to 1, then 2. By i % 3 the 100 keys split into 34
        // ints, 33 floats and 33 texts.
        ++frame;
        for (int i = 0; i < 100; ++i) {
            switch (i % 3) {
                case 0: store.setInt(keys[i], frame + i); break;
                case 1: store.setFloat(keys[i], static_cast<float>(frame) * 0.5f); break;
                default: store.setString(keys[i], text + std::to_string(frame)); break;
            }
        }
        // A failed commit marks the run as an error, so its time cannot pass for a valid result.
        if (!store.commitFrame()) state.SkipWithError("commit failed");
    }
    // An item is one changed key, hence 100 for each iteration.
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_CommitFrameWith100ChangedKeys)->Unit(benchmark::kMicrosecond);

// A frame with a single change: the usual case while playing.
void BM_CommitFrameWithOneChangedKey(benchmark::State& state) {
    TempFolder dir;
    runtime::KeyValueStore store(dir.path() / "prefs.db");
    int frame = 0;
    for (auto _ : state) {
        // Counting up makes the value a new one in every frame.
        store.setInt("GAME_TIME", ++frame);
        if (!store.commitFrame()) state.SkipWithError("commit failed");
    }
}
BENCHMARK(BM_CommitFrameWithOneChangedKey)->Unit(benchmark::kMicrosecond);

// save(): commit plus the flush that makes it survive a power cut.
void BM_SaveWith100ChangedKeys(benchmark::State& state) {
    TempFolder dir;
    runtime::KeyValueStore store(dir.path() / "prefs.db");
    const auto keys = makeKeys(100);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        // Only ints here, unlike the mixed commit benchmark above, so the two differ in data as
        // well as in the flush.
        for (const auto& key : keys) store.setInt(key, frame);
        if (!store.save()) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveWith100ChangedKeys)->Unit(benchmark::kMicrosecond);

// Writes and commits 1,000 texts before the timing, then reads them in turn; after key 999 the
// index wraps to key 0. Every key read has been set, so the default text is not the expected
// answer.
void BM_ReadKey(benchmark::State& state) {
    TempFolder dir;
    runtime::KeyValueStore store(dir.path() / "prefs.db");
    const auto keys = makeKeys(1000);
    for (const auto& key : keys) store.setString(key, "value of " + key);
    store.commitFrame();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.getString(keys[i++ % keys.size()], "NODATA"));
    }
}
BENCHMARK(BM_ReadKey);

// The same walk as in BM_ReadKey, with ints. The stored values are 0 to 999, so the default of -1
// cannot be mistaken for one of them.
void BM_ReadIntKey(benchmark::State& state) {
    TempFolder dir;
    runtime::KeyValueStore store(dir.path() / "prefs.db");
    const auto keys = makeKeys(1000);
    for (std::size_t k = 0; k < keys.size(); ++k) store.setInt(keys[k], static_cast<int>(k));
    store.commitFrame();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.getInt(keys[i++ % keys.size()], -1));
    }
}
BENCHMARK(BM_ReadIntKey);

}  // namespace
