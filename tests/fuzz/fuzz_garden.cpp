// The garden's configuration tables from the server (shelves, plants, items, cleans, sort,
// bundles) and its stored gift record: the first byte picks the table, the rest is its text.
#include <cstdint>
#include <memory>
#include <string>

#include "garden/BundleRegistry.h"
#include "garden/GardenConf.h"
#include "garden/MgrGardenGift.h"
#include "tests/fuzz/support/FuzzInput.h"
#include "ui/animation/PrefsStore.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    fuzz::HeadlessHost();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string text(fuzz::AsText(data + 1, size - 1));
    std::unique_ptr<sudoku::ConfBase> table;
    switch (data[0] % 7) {
        case 0: table = std::make_unique<sudoku::ConfShelf>(); break;
        case 1: table = std::make_unique<sudoku::ConfPlant>(); break;
        case 2: table = std::make_unique<sudoku::ConfShelfItems>(); break;
        case 3: table = std::make_unique<sudoku::ConfClean>(); break;
        case 4: table = std::make_unique<sudoku::ConfGardenSort>(); break;
        case 5: table = std::make_unique<sudoku::ConfGardenBundles>(); break;
        case 6:
            sudoku::PrefsStore::SetString(sudoku::MgrGardenGift::Key, text);
            sudoku::MgrGardenGift::Instance().Load();
            return 0;
    }
    (void)table->InitConf(text, nullptr);
    return 0;
}
