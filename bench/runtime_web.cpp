// What the web client costs a frame: an idle step, a step over transfers waiting for an
// answer, a local file read, encoding an upload, and asking for reachability.
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "runtime/log/Log.h"
#include "runtime/web/WebClient.h"

namespace {

using namespace std::chrono_literals;

// The client has been given no request, so this is the base cost to compare the waiting transfers
// with.
void BM_StepIdle(benchmark::State& state) {
    runtime::WebClient client;
    for (auto _ : state) client.step();
}
BENCHMARK(BM_StepIdle);

// A port that takes connections into its backlog and never answers, so transfers stay open.
struct SilentPort {
    // Opened before the constructor body runs, which binds it and starts to listen.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
    SilentPort() {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        // Loopback keeps the traffic on this machine. The port stays 0 from the zeroed structure,
        // so bind picks a free one and getsockname reads back which it was.
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(fd, 512);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        // The port comes back in network byte order: the bytes 0x1F 0x90 mean 8080 on any machine.
        port = ntohs(address.sin_port);
    }
    ~SilentPort() { ::close(fd); }
};

void BM_StepWaitingTransfers(benchmark::State& state) {
    runtime::log::setQuiet(true);
    // Declared before the client and so destroyed after it: the port stays open for as long as the
    // client has transfers.
    SilentPort silent;
    runtime::WebClient client;
    std::vector<runtime::WebRequestPtr> requests;
    for (int i = 0; i < state.range(0); ++i) {
        auto options = runtime::WebRequestOptions::get("http://127.0.0.1:" + std::to_string(silent.port) + "/wait");
        // Limits of one and ten minutes, far longer than the warm-up, so that the transfers are
        // still waiting when the timing starts.
        options.timeouts = runtime::WebTimeouts{60000ms, 600000ms, 0ms};
        requests.push_back(client.send(options));
    }
    // 50 rounds with a wait of 2 ms let the connections be set up first, so the timed steps find
    // transfers that only wait.
    for (int i = 0; i < 50; ++i) {
        client.waitForActivity(2ms);
        client.step();
    }
    for (auto _ : state) client.step();
    // Read after the loop, so the result shows whether the requested number, such as 64, was still
    // open at the end.
    state.counters["transfers"] = static_cast<double>(client.pendingCount());
}
BENCHMARK(BM_StepWaitingTransfers)->Arg(1)->Arg(16)->Arg(64);

void BM_FileRead(benchmark::State& state) {
    // The process id in the name keeps runs at the same time from sharing a file.
    const auto path = std::filesystem::temp_directory_path() / ("bench-web-" + std::to_string(::getpid()));
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the first read.
    std::ofstream(path, std::ios::binary) << std::string(static_cast<std::size_t>(state.range(0)), 'f');
    runtime::WebClient client;
    for (auto _ : state) {
        // The path is absolute and brings its own leading slash, which gives the three slashes of
        // a local file address.
        auto request = client.send(runtime::WebRequestOptions::get("file://" + path.string()));
        client.step();
        benchmark::DoNotOptimize(request->body().data());
    }
    std::filesystem::remove(path);
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FileRead)->Arg(4 << 10)->Arg(1 << 20);

void BM_MultipartEncode(benchmark::State& state) {
    // Filled once outside the loop; the form is new in each iteration, so adding the field and the
    // file is timed along with encode().
    runtime::Bytes payload(static_cast<std::size_t>(state.range(0)), 0x5a);
    for (auto _ : state) {
        runtime::MultipartForm form;
        form.addField("device", "desktop");
        form.addFile("uploadfile", "crash_file.log.gz", "application/octet-stream", payload);
        benchmark::DoNotOptimize(form.encode());
    }
    // Counts the payload only, not the boundaries and headers that the encoding adds.
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MultipartEncode)->Arg(64 << 10)->Arg(1 << 20);

}  // namespace

namespace {

void BM_DetectReachability(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(runtime::WebClient::detectReachability());
}
BENCHMARK(BM_DetectReachability);

// Asks through a client that is built before the timing, where BM_DetectReachability calls the
// static function without one.
void BM_Reachability(benchmark::State& state) {
    runtime::WebClient client;
    for (auto _ : state) benchmark::DoNotOptimize(client.reachability());
}
BENCHMARK(BM_Reachability);

}  // namespace
