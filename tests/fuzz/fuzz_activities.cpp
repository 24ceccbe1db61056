// Activity configurations: the packaged list, one record from the server and the server's
// list of record addresses; the first byte picks which.
#include <cstdint>
#include <string>
#include <vector>

#include "daily/ActiPuzzleJson.h"
#include "daily/MgrActiConf.h"
#include "daily/MgrLocalActiJson.h"
#include "runtime/json/Record.h"
#include "tests/fuzz/support/FuzzInput.h"

// Feeds arbitrary text to the JSON readers for activity data and then calls the accessors of
// whatever records come out, so that odd field values are exercised beyond parsing. Set-up runs
// once per process, and each input takes one of three branches. Results are discarded: a run fails
// only by crashing or through a sanitizer report.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    fuzz::HeadlessHost();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An empty input has no selector byte, and size - 1 below would wrap round.
    if (size == 0) return 0;
    const std::string text(fuzz::AsText(data + 1, size - 1));
    switch (data[0] % 3) {
        case 0:
            sudoku::MgrLocalActiJson::Reset();
            sudoku::MgrLocalActiJson::Load(text);
            for (const auto& [id, record] : sudoku::MgrLocalActiJson::LocaljsonDic()) {
                (void)record.StartTime();
                (void)record.EndTime();
                // Runs one index past either end: a count of 3 tries -1 to 3.
                for (int i = -1; i <= record.ImageCount(); ++i) {
                    (void)record.GetImageUrl(i);
                    (void)record.GetImageVersion(i);
                    (void)record.HasImage(i);
                }
            }
            break;
        case 1:
            if (auto record = runtime::json::fromText<sudoku::ActiPuzzleJson>(text)) {
                const sudoku::ActiPuzzleJson& r = *record;
                (void)r.StartTime();
                (void)r.EndTime();
                for (int i = -1; i <= r.ImageCount(); ++i) {
                    (void)r.GetImageUrl(i);
                    (void)r.GetImageVersion(i);
                }
                (void)sudoku::MgrActiConf::Instance().AddOrReplace(*record);
            }
            break;
        case 2: (void)runtime::json::fromText<std::vector<std::string>>(text); break;
    }
    return 0;
}
