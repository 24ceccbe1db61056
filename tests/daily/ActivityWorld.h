// A page fixture for activity tests: the data folder is the harness's, the clock stands at
// 2 January 2027 noon (UTC), no activity is stored or running, and links to the server and the
// home notices go nowhere. Picture downloads are the test's to set (`MgrPicLoader::fetch`).
#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <string>

#include "daily/MgrActivity.h"
#include "daily/MgrActiConf.h"
#include "daily/MgrLocalActiJson.h"
#include "daily/MgrPicLoader.h"
#include "runtime/io/DataPaths.h"
#include "runtime/json/Record.h"
#include "runtime/time/Clock.h"
#include "tests/ui/pages/PagesFixture.h"

namespace sudoku::testdaily {

// An event whose four pictures (cover and three puzzles) come from "https://pics.example/<id>/".
inline ActiPuzzleJson NetworkEvent(int id, const std::string& name, const std::string& start, const std::string& end) {
    const std::string text = fmt::format(
        R"({{"url":"https://pics.example/{0}/","bundles":[{{"id":{0},"startTime":"{2}","endTime":"{3}","activity_name":"{1}","activity_type":"Seasons","images":[{{"image":"cover","version":1}},{{"image":"p1","version":1}},{{"image":"p2","version":1}},{{"image":"p3","version":1}}]}}],"getArr":[false,false,false,false]}})",
        id, name, start, end);
    return *runtime::json::fromText<ActiPuzzleJson>(text);
}

struct ActivityWorld : testpages::PagesFixture {
    std::filesystem::path savedPersistent = runtime::DataPaths::current().persistentFolder();

    ActivityWorld() {
        using runtime::Clock;
        runtime::DataPaths::current().setPersistentFolder(h.persistentDir());
        Clock::setUtcOffset(std::chrono::minutes(0));
        Clock::setTestTime(Clock::fromLocal(2027, 1, 2, 12, 0, 0));
        MgrLocalActiJson::Reset();
        MgrLocalActiJson::Load("[]");
        ActivityLinks::RequestLinks = [](bool) {};
        ActivityLinks::ShowNotice = [](ActivityLinks::Notice, int) {};
    }
    ~ActivityWorld() override {
        MgrPicLoader::fetch = nullptr;
        MgrPicLoader::beforeRetry = nullptr;
        ActivityLinks::Reset();
        MgrLocalActiJson::Reset();
        runtime::DataPaths::current().setPersistentFolder(savedPersistent);
        runtime::Clock::useSystemTime();
        runtime::Clock::useSystemZone();
    }
};

}  // namespace sudoku::testdaily
