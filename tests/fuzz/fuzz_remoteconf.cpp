// Remote configuration: parts "/newconf answer\n--\nstored versions\n--\nconfiguration table",
// read as the configuration manager reads them.
#include <cstdint>
#include <string>

#include "net/ConfLoader.h"
#include "net/CtrConfVersion.h"
#include "net/MgrRemoteConf.h"
#include "tests/fuzz/support/FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    fuzz::HeadlessHost();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = fuzz::SplitParts(fuzz::AsText(data, size), 3);
    // SplitParts returns at least one part, so parts[0] exists even for an empty input; the later
    // parts need the size checks below.
    if (auto answer = sudoku::ConfResponse::Parse(std::string(parts[0]))) {
        // A name the answer has no member for gives a null pointer and is skipped, so
        // VersionOfFile only sees addresses the input supplied.
        for (const char* name : {"Clean", "GardenBundles", "GardenSort", "Plant", "Shelf", "ShelfItems", "Other"})
            if (const std::string* address = answer->Member(name)) (void)sudoku::MgrRemoteConf::VersionOfFile(*address);
    }
    if (parts.size() > 1) {
        sudoku::CtrConfVersion versions;
        versions.LoadFrom(std::string(parts[1]));
        for (const char* name : {"Clean", "Plant", ""}) {
            (void)versions.GetState(name);
            (void)versions.IsSaveNewer(name);
            (void)versions.NeedDownload(name, 3);
            // Set after the three queries, so those see the versions as loaded, while
            // RecordsInState and StoredText after the loop work on the changed ones. The empty
            // name goes through the same calls.
            versions.SetDownloadVersion(name, 4);
        }
        (void)versions.RecordsInState(sudoku::ConfVersionState::download);
        (void)versions.StoredText();
    }
    if (parts.size() > 2) {
        sudoku::ConfJsonText table("fuzz");
        (void)table.InitConf(std::string(parts[2]), nullptr);
    }
    return 0;
}
