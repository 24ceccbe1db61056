#pragma once
// The two copies of the promotion-apps file: the one shipped in the data folder and the
// downloaded one in the persistent folder, which the promotion loader prefers.
#include <string>

#include "runtime/io/DataPaths.h"

namespace sudoku {

struct PromotionConfigPaths {
    static constexpr const char* LocalRelative = "/Configs/ConfPromotionApps.json";
    static constexpr const char* PersistRelative = "/PromotionConfig/ConfPromotionApps.json";

    // Taken from the folders of the run when asked: tests move the persistent folder.
    static std::string CONFIG_LINK_LOCAL() {
        return runtime::DataPaths::current().dataFolder().string() + LocalRelative;
    }
    static std::string CONFIG_LINK_PERSIST() {
        return runtime::DataPaths::current().persistentFolder().string() + PersistRelative;
    }
};

}  // namespace sudoku
