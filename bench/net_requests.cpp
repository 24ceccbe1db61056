// What one analytics event costs the main thread before it goes out: the device description
// copy, the event object, the JSON text of the body, and the ASCII body of a post; and the
// body of a crash upload.
#include <benchmark/benchmark.h>

#include "net/HttpUtil.h"
#include "net/MgrAnalyticsDot.h"
#include "runtime/core/Engine.h"
#include "runtime/json/JsonValue.h"
#include "runtime/log/Log.h"
#include "shell/DeviceInfo.h"
#include "storage/PersistUtil.h"
#include "ui/framework/SingletonBase.h"

namespace {

void BM_EventBody(benchmark::State& state) {
    runtime::log::setQuiet(true);
    runtime::Engine engine;
    const std::vector<sudoku::AnalyticsParam> params{{"pos", "home"}, {"n", std::int64_t{3}}, {"r", 0.5}};
    for (auto _ : state) {
        runtime::json::JsonValue body = sudoku::DeviceInfo::GetDeviceInfo();
        body["events"] = runtime::json::JsonValue::array({sudoku::MgrAnalyticsDot::BuildEvent("S_AD", params)});
        benchmark::DoNotOptimize(sudoku::HttpUtil::AsciiBody(runtime::json::dumpValue(body)));
    }
    sudoku::SingletonBase::DestroyAll();
    sudoku::DeviceInfo::Reset();
}
BENCHMARK(BM_EventBody);

void BM_CrashUploadBody(benchmark::State& state) {
    const std::string report(static_cast<std::size_t>(state.range(0)), 'x');
    for (auto _ : state) {
        const runtime::Bytes zipped = sudoku::TextCompressor::GzipText(report);
        benchmark::DoNotOptimize(sudoku::HttpUtil::UploadBody(std::string(40, 'b'), "crash_file.log.gz", zipped));
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CrashUploadBody)->Arg(4 << 10)->Arg(64 << 10);

}  // namespace
