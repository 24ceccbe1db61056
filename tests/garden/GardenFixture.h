#pragma once
// A headless run with the key/value store in a folder of its own (kept over restart()), a
// loopback server, the garden's tables loaded from the shipped files or from given texts, and
// the garden messages recorded.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/MessageCentre.h"
#include "garden/BundleRegistry.h"
#include "garden/GardenConf.h"
#include "garden/GardenStartup.h"
#include "garden/MgrGardenGift.h"
#include "garden/MgrGardenModel.h"
#include "runtime/io/Files.h"
#include "shell/ShellAnalytics.h"
#include "storage/MgrStatistics.h"
#include "tests/net/NetFixture.h"

namespace sudoku::gardentest {

inline std::string shippedTable(const std::string& name) {
    auto text = runtime::files::readText(testsupport::Harness::resourceDir() / "Configs/Server/Garden" / (name + ".json"));
    return text ? *text : std::string();
}

struct GardenFixture : nettest::NetFixture {
    void SetUp() override {
        ResetGardenData();
        ShellAnalytics::Reset();
        NetFixture::SetUp();
    }
    void TearDown() override {
        NetFixture::TearDown();
        ResetGardenData();
        ShellAnalytics::Reset();
        for (int i = 0; i < static_cast<int>(MessageId::Max); ++i)
            GardenMessageCentre::instanve().ClearListeners(static_cast<MessageId>(i));
    }
    void restartGame() {
        ResetGardenData();
        restart();
    }

    // The tables in the start-up order of the configuration list.
    void loadShipped() {
        ASSERT_TRUE(ConfGardenBundles().InitConf(shippedTable("GardenBundles"), nullptr));
        ASSERT_TRUE(ConfShelf().InitConf(shippedTable("Shelf"), nullptr));
        ASSERT_TRUE(ConfGardenSort().InitConf(shippedTable("GardenSort"), nullptr));
        ASSERT_TRUE(ConfPlant().InitConf(shippedTable("Plant"), nullptr));
        ASSERT_TRUE(ConfShelfItems().InitConf(shippedTable("ShelfItems"), nullptr));
        ASSERT_TRUE(ConfClean().InitConf(shippedTable("Clean"), nullptr));
    }
    MgrGardenModel& startModel() {
        MgrGardenModel& m = MgrGardenModel::Instance();
        m.Init();
        return m;
    }
    void setLifetimeWins(int wins) { MgrStatisticsCantReset::Instance().GetTotal().winCount = wins; }

    std::string key(const char* name) const { return store->getString(name, "<absent>"); }
    std::vector<std::string> eventNames(bool attribution) const {
        std::vector<std::string> out;
        for (const auto& e : ShellAnalytics::recent)
            if (e.attribution == attribution) out.push_back(e.name);
        return out;
    }
};

}  // namespace sudoku::gardentest
