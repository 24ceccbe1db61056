// The activity's small pop-ups as a player meets them: the help pages, the notices' sentences in
// Japanese, the trailer holding the home queue, and the collected picture opened without a
// source it knows.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/ActionSequence.h"
#include "daily/MgrActiConf.h"
#include "daily/MgrActivity.h"
#include "daily/MgrLocalActiJson.h"
#include "daily/MgrPicLoader.h"
#include "daily/PopActi.h"
#include "daily/PopQueue.h"
#include "runtime/core/GameObject.h"
#include "runtime/io/DataPaths.h"
#include "runtime/json/Record.h"
#include "runtime/time/Clock.h"
#include "runtime/ui/graphics/CanvasGroup.h"
#include "runtime/ui/graphics/Text.h"
#include "tests/daily/ActivityWorld.h"
#include "tests/ui/pages/PagesFixture.h"
#include "ui/language/BehavApplyLanguage.h"
#include "ui/language/LanguageCodes.h"
#include "ui/language/LanguageManager.h"
#include "ui/language/TextTable.h"
#include "ui/lists/CarouselFigure.h"

namespace sudoku {
namespace {

using runtime::Clock;

constexpr const char* Help = "UIRoot/CanvasPopup/PopActiHelp/";
constexpr const char* Trailer = "UIRoot/CanvasPopup/PopActiTrailer/";
constexpr const char* Start = "UIRoot/CanvasPopup/PopActiStart/";

// An event with a name of two words that has no translation.
ActiPuzzleJson Event(int id, const char* name, const char* start, const char* end) {
    return testdaily::NetworkEvent(id, name, start, end);
}

struct ActivityPopUps : testdaily::ActivityWorld {
    ActivityPopUps() {
        // Pictures stay on their way; the texts are what is looked at here.
        MgrPicLoader::fetch = [](const std::string&, std::function<void(double)>, std::function<void(bool, MgrPicLoader::Bytes)>) {};
        MgrActiConf::Instance().AddOrReplace(Event(31, "Moon Hill", "2026-11-1 0:0:0", "2026-12-1 0:0:0"));
        MgrActiConf::Instance().AddOrReplace(Event(32, "Sea Breeze", "2027-1-10 0:0:0", "2027-2-10 0:0:0"));
        MgrActivity::Instance().Init(nullptr);
    }
    bool idle() { return !MgrInput::block(); }
};

// Opened again after the player paged to its end, the help starts on its first page: no left
// arrow, the right arrow's picture and no done text; on the last page the done text closes it.
TEST_F(ActivityPopUps, TheHelpOpenedAgainStartsOnItsFirstPage) {
    auto expectFirstPage = [&](const char* when) {
        SCOPED_TRACE(when);
        PopActiHelp* help = ui().FindPanel<PopActiHelp>();
        ASSERT_NE(help, nullptr);
        ASSERT_NE(help->Carousel(), nullptr);
        EXPECT_EQ(help->Carousel()->CurPosIndex(), 0);
        EXPECT_FALSE(driver->isActive(std::string(Help) + "leftArrow"));
        EXPECT_TRUE(driver->isActive(std::string(Help) + "rightArrow/Image"));
        EXPECT_FALSE(driver->isActive(std::string(Help) + "rightArrow/Text"));
    };
    for (const char* closeBy : {"Top/closeBtn", "rightArrow/Text"}) {
        SCOPED_TRACE(closeBy);
        ui().OpenPop<PopActiHelp>();
        settle(0.6);
        expectFirstPage("opened");
        for (int page = 1; page < PopActiHelp::totalCount; ++page) {
            ASSERT_TRUE(driver->tap(std::string(Help) + "rightArrow"));
            settle(0.6);
            EXPECT_TRUE(driver->isActive(std::string(Help) + "leftArrow"));
        }
        EXPECT_EQ(ui().FindPanel<PopActiHelp>()->Carousel()->CurPosIndex(), 2);
        EXPECT_TRUE(driver->isActive(std::string(Help) + "rightArrow/Text"));
        EXPECT_FALSE(driver->isActive(std::string(Help) + "rightArrow/Image"));
        ASSERT_TRUE(driver->tap(std::string(Help) + closeBy));
        settle(0.6);
        EXPECT_EQ(ui().GetTopPop(), nullptr);
        ui().OpenPop<PopActiHelp>();
        settle(0.6);
        expectFirstPage("opened again");
        // The left arrow comes back one page and goes no further than the first.
        ASSERT_TRUE(driver->tap(std::string(Help) + "rightArrow"));
        settle(0.6);
        ASSERT_TRUE(driver->tap(std::string(Help) + "leftArrow"));
        settle(0.6);
        expectFirstPage("paged back");
        ASSERT_TRUE(driver->tap(std::string(Help) + "Top/closeBtn"));
        settle(0.6);
        EXPECT_EQ(ui().GetTopPop(), nullptr);
    }
}

// In Japanese the event's name stands in the sentences without its spaces, while the title
// keeps them; in English both keep them.
TEST_F(ActivityPopUps, NoticeSentencesDropTheNamesSpacesInJapaneseOnly) {
    const struct {
        int language;
        const char* code;
        const char* inSentence;
    } cases[] = {{10, "en", "Moon Hill"}, {22, "ja", "MoonHill"}};
    LanguageManager::Instance().Init(nullptr);
    LanguageManager::Instance().BindToInterface();
    h.step(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        if (LanguageManager::Instance().CurrentCode() != c.code) LanguageManager::Instance().SwitchLanguage(c.language, nullptr);
        ASSERT_TRUE(driver->waitUntil([&] { return LanguageManager::Instance().CurrentCode() == c.code; }, 3.0, c.code));
        ui().OpenPop<PopActiStart>(UIParam(31));
        settle(0.6);
        const std::string sentence = ui().FindPanel<PopActiStart>()->MainText();
        EXPECT_NE(sentence.find(c.inSentence), std::string::npos) << sentence;
        // The title keeps the gap between the words (a no-break space where lines break anywhere).
        const std::string title = driver->text(std::string(Start) + "actiBG/Title");
        EXPECT_TRUE(title == "Moon Hill" || title == "Moon\xC2\xA0Hill") << title;
        ASSERT_TRUE(driver->tap(std::string(Start) + "Bottom/OKBtn"));
        settle(0.6);
        EXPECT_FALSE(PopActiStart::Visible);
    }
    LanguageCodes::Clear();
    TextTable::Clear();
    BehavApplyLanguage::SetTranslator(nullptr);
}

// While the trailer of the coming event is open the home queue waits; OK lets it go on.
TEST_F(ActivityPopUps, TheTrailerHoldsTheHomeQueueUntilOk) {
    std::vector<std::string> log;
    auto step = std::make_shared<OnceActionStep>();
    step->Setup([&] { log.push_back("begin"); }, [] { return true; }, [&] { log.push_back("finish"); });
    ui().OpenPop<PopActiTrailer>(UIParam(32));
    settle(0.6);
    ASSERT_EQ(ui().GetTopPop(), ui().FindPanel<PopActiTrailer>());
    EXPECT_EQ(ui().FindPanel<PopActiTrailer>()->MainText(), "Sea Breeze event will start in 7d 12h, please wait for it!");
    PopQueue::Instance().AddAction(PopQueueKind::PopActiStart, step);
    PopQueue::Instance().StartRun();
    settle(1.0);
    EXPECT_TRUE(log.empty()) << "nothing queued shows over the trailer";
    ASSERT_TRUE(driver->tap(std::string(Trailer) + "Bottom/OKBtn"));
    settle(1.0);
    EXPECT_EQ(ui().GetTopPop(), nullptr);
    EXPECT_TRUE(PopQueue::Instance().CanGoNext());
    EXPECT_FALSE(log.empty()) << "the queue went on";
}

// Every activity pop-up dims the page behind with the pop-ups' common mask at its full strength.
TEST_F(ActivityPopUps, EveryActivityPopUpDimsThePageLikeTheOtherPopUps) {
    const struct {
        const char* name;
        std::function<void()> open, close;
    } cases[] = {
        {"start", [&] { ui().OpenPop<PopActiStart>(UIParam(32)); }, [&] { ui().ClosePop<PopActiStart>(); }},
        {"over", [&] { ui().OpenPop<PopActiOver>(UIParam(31)); }, [&] { ui().ClosePop<PopActiOver>(); }},
        {"trailer", [&] { ui().OpenPop<PopActiTrailer>(UIParam(32)); }, [&] { ui().ClosePop<PopActiTrailer>(); }},
        {"help", [&] { ui().OpenPop<PopActiHelp>(); }, [&] { ui().ClosePop<PopActiHelp>(); }},
        {"picture", [&] { ui().OpenPop<PopActiReward>(); }, [&] { ui().ClosePop<PopActiReward>(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        settle(0.8);
        runtime::GameObject* mask = ui().PopMask();
        ASSERT_TRUE(mask && mask->activeInHierarchy());
        const auto* group = mask->getComponent<runtime::CanvasGroup>();
        ASSERT_NE(group, nullptr);
        EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
        c.close();
        settle(0.8);
        EXPECT_FALSE(mask->activeInHierarchy());
    }
}

// The picture pop-up opened without a source logs it and closes on OK; opened with something
// it does not know, OK leaves it open.
TEST_F(ActivityPopUps, ThePicturePopUpWithoutAKnownSource) {
    h.clearErrors();
    ui().OpenPop<PopActiReward>();
    settle(0.6);
    ui().FindPanel<PopActiReward>()->OnOk();
    settle(0.6);
    EXPECT_TRUE(h.hasError(" no param"));
    EXPECT_EQ(ui().GetTopPop(), nullptr);
    ui().OpenPop<PopActiReward>(UIParam(std::string("tile")));
    settle(0.6);
    ui().FindPanel<PopActiReward>()->OnOk();
    settle(0.6);
    EXPECT_EQ(ui().GetTopPop(), ui().FindPanel<PopActiReward>());
    ui().ClosePop<PopActiReward>({}, true);
    settle(0.3);
}

}  // namespace
}  // namespace sudoku
