// Activity pictures that arrive late: the download of an event's picture is still on its way
// when the pop-up that asked for it closes, and the pop-up may open again for another event
// before it comes.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "daily/MgrActiConf.h"
#include "daily/MgrActivity.h"
#include "daily/MgrLocalActiJson.h"
#include "daily/MgrPicLoader.h"
#include "daily/PageActivityPuzzle.h"
#include "daily/PopActi.h"
#include "play/services/GameLinks.h"
#include "runtime/core/GameObject.h"
#include "runtime/io/DataPaths.h"
#include "runtime/json/Record.h"
#include "runtime/render/Texture.h"
#include "runtime/time/Clock.h"
#include "runtime/ui/graphics/RawImage.h"
#include "tests/daily/ActivityWorld.h"
#include "tests/ui/pages/PagesFixture.h"

namespace sudoku {
namespace {

using runtime::Clock;

// An event whose pictures come from the network.
ActiPuzzleJson Event(int id, const char* start = "2026-12-1 0:0:0", const char* end = "2027-2-1 0:0:0") {
    return testdaily::NetworkEvent(id, "Acti" + std::to_string(id), start, end);
}

struct PictureDownloads : testdaily::ActivityWorld {
    // Downloads on their way, by address; answered when the test says.
    std::map<std::string, std::vector<std::function<void()>>> held;

    PictureDownloads() {
        MgrPicLoader::beforeRetry = [](std::function<void()> next) { next(); };
        MgrPicLoader::fetch = [this](const std::string& url, std::function<void(double)>,
                                     std::function<void(bool, MgrPicLoader::Bytes)> done) {
            // Odd events' pictures are wide, even ones' tall.
            const int id = std::atoi(url.substr(std::string("https://pics.example/").size()).c_str());
            const int w = id % 2 ? 16 : 8, hgt = id % 2 ? 8 : 16;
            held[url].push_back([done, w, hgt] {
                const std::string svg = fmt::format(
                    R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}"><rect width="{0}" height="{1}" fill="#c33"/></svg>)",
                    w, hgt);
                done(true, MgrPicLoader::Bytes(svg.begin(), svg.end()));
            });
        };
    }
    void answer(int id) {
        const std::string url = MgrActiConf::Instance().GetJson(id)->GetImageUrl(0);
        auto it = held.find(url);
        ASSERT_NE(it, held.end()) << "no download of event " << id << "'s cover on its way";
        auto answers = std::move(it->second);
        held.erase(it);
        for (auto& a : answers) a();
        settle(0.2);
    }
    runtime::RawImage* cover() {
        PopActiStart* pop = ui().FindPanel<PopActiStart>();
        runtime::GameObject* image = pop && pop->panel() ? pop->panel()->find("actiBG/Mask/Image") : nullptr;
        return image ? image->getComponent<runtime::RawImage>() : nullptr;
    }
    // "wide" (an odd event's picture), "tall" (an even one's) or "none".
    std::string coverShape() {
        runtime::RawImage* raw = cover();
        if (!raw || !raw->texture()) return "none";
        return raw->texture()->width() > raw->texture()->height() ? "wide" : "tall";
    }
};

struct LatePictures : PictureDownloads {
    LatePictures() {
        MgrActivity::Instance().Init(nullptr);
        for (int id : {21, 22, 23, 24}) MgrActiConf::Instance().AddOrReplace(Event(id));
    }
};

// One event ends on the 10th of January and the next begins.
struct NextEventPictures : PictureDownloads {
    NextEventPictures() {
        MgrActiConf::Instance().AddOrReplace(Event(21, "2026-12-1 0:0:0", "2027-1-10 0:0:0"));
        MgrActiConf::Instance().AddOrReplace(Event(22, "2027-1-10 0:0:0", "2027-2-10 0:0:0"));
        MgrActivity::Instance().Init(nullptr);
    }
};

// Answered in either order, the pop-up ends with the picture of the event it shows.
TEST_F(LatePictures, ThePopUpShowsThePictureOfTheEventItShowsNotOneAskedForBeforeItClosed) {
    const struct {
        const char* name;
        int before, now;  // the pop-up showed `before`, closed, and opened for `now`
        bool beforeAnsweredLast;
    } orders[] = {{"the earlier event's answer last", 21, 22, true}, {"the earlier event's answer first", 23, 24, false}};
    for (const auto& order : orders) {
        SCOPED_TRACE(order.name);
        ui().OpenPop<PopActiStart>(UIParam(order.before));
        settle(0.5);
        ASSERT_NE(cover(), nullptr);
        EXPECT_EQ(coverShape(), "none") << "the picture is still on its way";
        ui().ClosePop<PopActiStart>();
        settle(0.6);
        ui().OpenPop<PopActiStart>(UIParam(order.now));
        settle(0.5);
        answer(order.beforeAnsweredLast ? order.now : order.before);
        answer(order.beforeAnsweredLast ? order.before : order.now);
        EXPECT_EQ(ui().FindPanel<PopActiStart>()->ActiID(), order.now);
        EXPECT_EQ(coverShape(), "tall") << "event " << order.before << "'s picture on event " << order.now << "'s pop-up";
        ui().ClosePop<PopActiStart>();
        settle(0.6);
    }
}

// Closed and not opened again: the picture still arrives and is kept, so the next showing needs
// no download.
TEST_F(LatePictures, APictureThatComesAfterThePopUpClosedIsKeptAndShownNextTime) {
    ui().OpenPop<PopActiStart>(UIParam(21));
    settle(0.5);
    ui().ClosePop<PopActiStart>();
    settle(0.6);
    answer(21);
    EXPECT_TRUE(MgrActiConf::Instance().GetJson(21)->HasImage(0)) << "stored for the next showing";
    ui().OpenPop<PopActiStart>(UIParam(21));
    settle(0.5);
    EXPECT_TRUE(held.empty()) << "fetched again although it was kept";
    EXPECT_EQ(coverShape(), "wide");
}

// The event page asks for its groups' pictures, is closed, the next event begins, and the page
// opens for it: the first event's pictures, answered last, do not take the new event's places.
TEST_F(NextEventPictures, TheEventPageReopenedForTheNextEventKeepsItsOwnPictures) {
    ASSERT_EQ(MgrActivity::Instance().ActiID(), 21);
    auto shapes = [&] {
        std::string all;
        PageActivityPuzzle* page = ui().FindPanel<PageActivityPuzzle>();
        for (int g = 0; g < PageActivityPuzzle::GROUP_COUNT; ++g) {
            CtrActiPuzzleContent* c = page ? page->Content(g) : nullptr;
            std::vector<runtime::RawImage*> raws;
            if (c) c->gameObject()->getComponentsInChildren(raws, true);
            std::string shape = "none";
            for (runtime::RawImage* r : raws)
                if (r->texture()) shape = r->texture()->width() > r->texture()->height() ? "wide" : "tall";
            all += (g ? " " : "") + shape;
        }
        return all;
    };
    auto answerEvent = [&](int id) {
        for (auto it = held.begin(); it != held.end();) {
            if (it->first.find("/" + std::to_string(id) + "/") == std::string::npos) {
                ++it;
                continue;
            }
            auto answers = std::move(it->second);
            it = held.erase(it);
            for (auto& a : answers) a();
        }
        settle(0.3);
    };
    ui().OpenPage<PageActivityPuzzle>();
    settle(1.0);
    EXPECT_EQ(shapes(), "none none none") << "the pictures are still on their way";
    ui().Back({});
    settle(1.0);
    Clock::setTestTime(Clock::fromLocal(2027, 1, 15, 12, 0, 0));
    MgrActivity::Instance().Refresh();
    settle(0.5);
    ASSERT_EQ(MgrActivity::Instance().ActiID(), 22);
    ui().OpenPage<PageActivityPuzzle>();
    settle(1.0);
    answerEvent(22);
    EXPECT_EQ(shapes(), "tall tall tall");
    answerEvent(21);
    EXPECT_EQ(shapes(), "tall tall tall") << "event 21's pictures on event 22's page";
}

}  // namespace
}  // namespace sudoku
