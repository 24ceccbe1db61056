// What a bundle costs: opening a 2 MB bundle from memory (all checks included) and building an
// object with 20 of its pictures (pictures decoded, template built, objects made).
#include <benchmark/benchmark.h>
#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>
#include <zip.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "runtime/bundle/AssetBundle.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"

namespace {

// Noise does not compress, so 20 pictures of 170 x 170 make about 2 MB.
std::string noisePng(int side, unsigned seed) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
    std::mt19937 rnd(seed);
    auto* px = static_cast<std::uint32_t*>(s->pixels);
    // Four-byte pixels leave no padding between rows, so the picture can be filled as one run. The
    // OR sets the top byte of every pixel, which keeps the alpha constant and leaves the noise to
    // the colours.
    for (int i = 0; i < side * side; ++i) px[i] = rnd() | 0xFF000000u;
    char name[] = "/tmp/sudoku-bench-XXXXXX";
    const int fd = mkstemp(name);
    // mkstemp is used only to reserve a unique name; the picture is written and read back through
    // that name, so its descriptor is closed at once.
    if (fd >= 0) close(fd);
    IMG_SavePNG(s, name);
    SDL_FreeSurface(s);
    std::string out;
    if (FILE* f = std::fopen(name, "rb")) {
        char chunk[8192];
        std::size_t n;
        while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) out.append(chunk, n);
        std::fclose(f);
    }
    std::remove(name);
    return out;
}

std::vector<std::uint8_t> makeBundle() {
    std::vector<std::pair<std::string, std::string>> entries;
    std::string pictures, children;
    for (int i = 0; i < 20; ++i) {
        const std::string n = "pic" + std::to_string(i);
        // The loop index is the seed, so the pictures differ from one another but come out the
        // same on every run.
        entries.emplace_back("pictures/" + n + ".png", noisePng(170, static_cast<unsigned>(i)));
        // The comma goes in front of every item but the first, which keeps the joined JSON valid:
        // pic0 adds "pic0":"pictures/pic0.png" and pic1 adds the same form after a comma.
        pictures += (i ? "," : "") + ("\"" + n + "\":\"pictures/" + n + ".png\"");
        children += (i ? "," : "") + ("{\"name\":\"" + n + "\",\"rect\":{\"sizeDelta\":[160,160]},\"components\":"
                                      "[{\"type\":\"Image\",\"sprite\":\"bundle:" + n + "\"}]}");
    }
    entries.emplace_back("objects/shelf.json", "{\"format\":1,\"name\":\"shelf\",\"children\":[" + children + "]}");
    entries.emplace_back("manifest.json", "{\"format\":1,\"name\":\"bench/shelf\",\"objects\":{\"shelf\":"
                                          "\"objects/shelf.json\"},\"pictures\":{" + pictures + "}}");
    zip_error_t err;
    zip_error_init(&err);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &err);
    zip_t* zip = zip_open_from_source(buffer, ZIP_TRUNCATE, &err);
    // zip_close gives up the archive's hold on the source, so an extra reference is taken here to
    // read the finished bytes afterwards. zip_source_free drops it at the end.
    zip_source_keep(buffer);
    // The zero passed last to zip_source_buffer leaves the data owned by entries, and libzip reads
    // it only while closing, so entries must live past zip_close.
    for (const auto& [name, data] : entries)
        zip_file_add(zip, name.c_str(), zip_source_buffer(zip, data.data(), data.size(), 0), ZIP_FL_ENC_UTF_8);
    zip_close(zip);
    zip_stat_t st;
    zip_source_stat(buffer, &st);
    // The archive does not start at offset 0: ten filler bytes come first and the zip data is read
    // in behind them, giving a total of 10 + st.size.
    std::vector<std::uint8_t> out(10, 'H');
    const std::size_t at = out.size();
    out.resize(at + st.size);
    zip_source_open(buffer);
    zip_source_read(buffer, out.data() + at, st.size);
    zip_source_close(buffer);
    zip_source_free(buffer);
    return out;
}

// Built on the first call and shared by the benchmarks. Each of them asks for it before its timed
// loop, so making the noise pictures is not measured.
const std::vector<std::uint8_t>& bundleBytes() {
    static const std::vector<std::uint8_t> bytes = makeBundle();
    return bytes;
}

void BM_OpenBundle2MB(benchmark::State& state) {
    const auto& bytes = bundleBytes();
    for (auto _ : state) {
        auto opened = runtime::AssetBundle::openBytes(bytes, "bench");
        if (!opened) state.SkipWithError(opened.error().c_str());
        benchmark::DoNotOptimize(opened);
    }
    // Total bytes over all iterations, from which the library reports a throughput beside the time
    // per opening.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["bundle_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_OpenBundle2MB)->Unit(benchmark::kMillisecond);

// Open, decode the 20 pictures, build the object tree, as a first request for an object does.
void BM_OpenAndInstantiate20Pictures(benchmark::State& state) {
    runtime::Engine engine;
    const auto& bytes = bundleBytes();
    for (auto _ : state) {
        // Opened anew in every iteration so that no decoded picture carries over from the last
        // one. The bundle is released at the end of the loop body, after timing has resumed, so
        // its release is part of the figure.
        auto opened = runtime::AssetBundle::openBytes(bytes, "bench");
        if (!opened) {
            state.SkipWithError(opened.error().c_str());
            break;
        }
        runtime::GameObject* made = (*opened)->instantiate("shelf", engine.scene());
        if (!made || made->childCount() != 20) state.SkipWithError("object not built");
        // Destroying the object is kept out of the time, and doing it in each round stops the
        // scene from growing as iterations add up.
        state.PauseTiming();
        if (made) made->destroyImmediate();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenAndInstantiate20Pictures)->Unit(benchmark::kMillisecond);

// Copies of an object already taken out of its bundle: pictures decoded once.
void BM_InstantiateFromPrefab20Pictures(benchmark::State& state) {
    runtime::Engine engine;
    auto opened = runtime::AssetBundle::openBytes(bundleBytes(), "bench");
    if (!opened) {
        state.SkipWithError(opened.error().c_str());
        return;
    }
    // Taken once before the loop, with the bundle unloaded straight after, so the loop times only
    // the making of copies and relies on the prefab staying usable without its bundle.
    auto prefab = (*opened)->prefab("shelf");
    (*opened)->unload();
    for (auto _ : state) {
        runtime::GameObject* made = prefab->instantiate(engine.scene());
        state.PauseTiming();
        if (made) made->destroyImmediate();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InstantiateFromPrefab20Pictures)->Unit(benchmark::kMicrosecond);

}  // namespace
