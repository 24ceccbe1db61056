// The loading page as a later run sees it: the main page built hidden behind it while the
// start-up queue runs, the background covering screens of any shape, the page mask kept
// ready off screen, and the hand-over to the main page (the progress clip, the fade and only
// then the cold-start advert); and the progress bar's tween.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "runtime/anim/Animation.h"
#include "runtime/ui/graphics/CanvasGroup.h"
#include "runtime/ui/widgets/Slider.h"
#include "shell/InitQueue.h"
#include "tests/shell/ShellFixture.h"
#include "ui/pages/PageLoading.h"
#include "ui/pages/PageMain.h"

namespace sudoku::shelltest {
namespace {

constexpr const char* Loading = "UIRoot/CanvasPage/PageLoading";

struct LaterRun {
    std::unique_ptr<GameRun> run;
    explicit LaterRun(runtime::Vec2 screen = {1080.0f, 1920.0f}) {
        testsupport::Harness::Options options;
        options.rootSize = screen;
        run = std::make_unique<GameRun>(std::filesystem::path{}, options);
        run->store->setInt(PrivacyConsent::Key_Privacy, 1);
        run->store->setInt(platform::MgrUMP::Key_Consent, 1);
    }
    // The screen, as the page canvas covers it.
    runtime::Rect screen() const { return run->d->find("UIRoot/CanvasPage")->rectTransform().worldBounds(); }
    // Whether the object's centre is outside the screen.
    bool offScreen(runtime::GameObject* o) const { return !screen().contains(o->rectTransform().worldBounds().center()); }
};

TEST(LoadingPage, TheMainPageIsBuiltHiddenBehindItAndTheMaskWaitsOffScreen) {
    LaterRun later;
    GameRun& run = *later.run;
    std::vector<std::string> asked;
    StartupSteps::tryShowInterstitial = [&](const std::string& placement) { asked.push_back(placement); };
    run.start();
    UIManager& ui = UIManager::Instance();
    // The frame in which the interface manager has its turn in the queue.
    ASSERT_TRUE(run.d->waitUntil([&] { return UIManager::Exists() && ui.inited; }, 10.0, "interface manager ready"));
    PageMain* main = ui.FindPanel<PageMain>();
    ASSERT_NE(main, nullptr) << "built before it is opened";
    EXPECT_TRUE(main->inituied());
    ASSERT_NE(ui.GetTopPage(), nullptr);
    EXPECT_EQ(ui.GetTopPage(), ui.FindPanel<PageLoading>()) << "the loading page is still the page shown";
    EXPECT_TRUE(later.offScreen(main->panel())) << "hidden, behind the loading page";

    runtime::GameObject* mask = ui.PageMask();
    ASSERT_NE(mask, nullptr);
    EXPECT_TRUE(later.offScreen(mask)) << "moved away, ready to come back where it was";

    // The main page covers the loading page: the progress clip plays and the page is held in
    // full view for its fade; the cold-start place is asked only once that is over.
    runtime::GameObject* loading = run.d->find(Loading);
    ASSERT_NE(loading, nullptr);
    auto* clip = loading->find("noPrivacy/Progress")->getComponent<runtime::Animation>();
    ASSERT_NE(clip, nullptr);
    ASSERT_TRUE(run.d->waitUntil([&] { return clip->isPlaying(); }, 10.0, "the progress clip as the main page opens"));
    EXPECT_EQ(ui.GetTopPage(), main);
    auto* group = loading->getComponent<runtime::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(asked.empty()) << "not before the fade";
    ASSERT_TRUE(run.d->waitUntil([&] { return !asked.empty(); }, 2.0, "cold-start place"));
    EXPECT_EQ(asked, std::vector<std::string>{"ICS"});
    ASSERT_TRUE(run.d->waitUntil([&] { return run.d->find(Loading) == nullptr; }, 2.0, "loading page removed"));
}

// The background is made for a 9:16 screen; on other shapes it is scaled to cover all of it.
TEST(LoadingPage, TheBackgroundCoversScreensOfEveryShape) {
    const runtime::Vec2 screens[] = {{1080.0f, 1920.0f}, {1080.0f, 2400.0f}, {1440.0f, 1920.0f}};
    for (const runtime::Vec2 screen : screens) {
        SCOPED_TRACE(std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y)));
        LaterRun later(screen);
        GameRun& run = *later.run;
        run.start();
        ASSERT_TRUE(run.d->waitUntil([&] { return run.d->find(std::string(Loading) + "/bg") != nullptr; }, 5.0, "loading page"));
        const runtime::Rect bg = run.d->find(std::string(Loading) + "/bg")->rectTransform().worldBounds();
        const runtime::Rect all = later.screen();
        const float slack = all.width * 0.001f;
        EXPECT_LE(bg.x, all.x + slack);
        EXPECT_LE(bg.y, all.y + slack);
        EXPECT_GE(bg.max().x, all.max().x - slack);
        EXPECT_GE(bg.max().y, all.max().y - slack);
        // Covering, not stretched: the picture keeps its shape.
        EXPECT_NEAR(bg.width / bg.height, 1080.0f / 1920.0f, 0.01f);
        EXPECT_LT(std::max(bg.width - all.width, bg.height - all.height) * std::min(bg.width - all.width, bg.height - all.height), 1.0f)
            << "just covering: one side fits exactly";
        if (screen.y == 2400.0f) {
            const auto dir = std::filesystem::path(SUDOKU_BINARY_DIR) / "screenshots" / "loading";
            std::filesystem::create_directories(dir);
            const std::pair<ThemeId, const char*> themes[] = {{ThemeId::Day, "Day"}, {ThemeId::Night, "Night"}, {ThemeId::Eye, "Eye"}};
            for (const auto& [theme, name] : themes) {
                UIManager::Instance().ChangeThemeAll(theme);
                run.d->step(2);
                run.d->screenshot(dir / (std::string("loading_tall_") + name + ".png"));
            }
        }
    }
}

// The progress bar's tween: to the value over the time, the completion at the end; a new tween
// stops the running one (whose completion never runs).
TEST(LoadingPage, TheProgressBarTweensToItsValueAndANewTweenReplacesTheRunningOne) {
    GameRun run;  // a first run: the agreement holds the page on screen
    run.start();
    ASSERT_TRUE(run.d->waitUntil([&] { return run.d->find(std::string(Loading) + "/noPrivacy/Progress/Slider"); }, 5.0,
                                 "loading page"));
    run.d->step(2);
    EXPECT_EQ(PageLoading::GetSliderValue(), 0.0f);
    int first = 0, second = 0;
    PageLoading::DoSliderAni(1.0f, 1.0f, runtime::Ease::Linear, [&] { ++first; });
    run.d->stepSeconds(0.5);
    EXPECT_NEAR(PageLoading::GetSliderValue(), 0.5f, 0.05f);
    PageLoading::DoSliderAni(0.8f, 0.2f, runtime::Ease::Linear, [&] { ++second; });
    run.d->stepSeconds(0.4);
    EXPECT_FLOAT_EQ(PageLoading::GetSliderValue(), 0.8f);
    EXPECT_EQ(second, 1);
    run.d->stepSeconds(1.0);
    EXPECT_EQ(first, 0) << "the replaced tween never completes";
    EXPECT_FLOAT_EQ(PageLoading::GetSliderValue(), 0.8f);
}

// A start-up queue member that is ready only when the test says so, to keep the loading page up.
struct HeldMember : SingletonBase {
    bool release = false;
    void Init(std::function<void()> cb) override { SingletonBase::Init(std::move(cb)); }
    void tick() {
        if (release) inited = true;
    }
};


// The indicator turns by one dot at a time at its pace (a turn in 1.5 s), so the picture stays
// the same between turns, and it asks a resting window to wake for the next turn.
TEST(LoadingPage, TheIndicatorTurnsOneDotAtATimeAndThePictureRestsBetweenTurns) {
    LaterRun later;
    GameRun& run = *later.run;
    Main* main = run.start();
    auto* queue = main->gameObject()->getComponent<InitQueue>();
    ASSERT_NE(queue, nullptr);
    HeldMember held;
    queue->AddMember(&held);
    const std::string indicatorPath = std::string(Loading) + "/noPrivacy/Progress/Loading";
    ASSERT_TRUE(run.d->waitUntil([&] {
        runtime::GameObject* o = run.d->find(indicatorPath);
        return o && o->activeInHierarchy();
    }, 5.0, "the loading indicator"));
    runtime::GameObject* indicator = run.d->find(indicatorPath);

    const double step = 1.0 / 60.0;
    const double turnSeconds = PageLoading::SpinStepSeconds;
    std::vector<int> turnedAt;  // frames in which the indicator moved
    float last = indicator->rectTransform().localRotation().z;
    const int frames = 120;
    for (int f = 1; f <= frames; ++f) {
        run.d->step();
        const float z = indicator->rectTransform().localRotation().z;
        const float dots = z / PageLoading::SpinStepDegrees;
        ASSERT_NEAR(dots, std::round(dots), 1e-4) << "only whole dots, frame " << f;
        ASSERT_LE(z, 0.0f) << "it turns one way";
        ASSERT_GT(z, -360.0f);
        if (z != last) {
            const float moved = std::fmod(last - z + 360.0f, 360.0f);
            EXPECT_FLOAT_EQ(moved, PageLoading::SpinStepDegrees) << "one dot at a time, frame " << f;
            turnedAt.push_back(f);
            last = z;
        }
        // A resting window wakes by the next turn (within a frame's rounding).
        EXPECT_LE(run.h.engine().secondsUntilDue(), turnSeconds + 1e-6) << "frame " << f;
    }
    // 2 s of frames: ten or eleven turns, each 11 or 12 frames after the one before.
    const int expected = static_cast<int>(frames * step / turnSeconds);
    EXPECT_GE(static_cast<int>(turnedAt.size()), expected - 1);
    EXPECT_LE(static_cast<int>(turnedAt.size()), expected + 1);
    for (std::size_t i = 1; i < turnedAt.size(); ++i) {
        EXPECT_GE(turnedAt[i] - turnedAt[i - 1], 11);
        EXPECT_LE(turnedAt[i] - turnedAt[i - 1], 12);
    }

    // Between two turns the picture is the same; across a turn it is not.
    ASSERT_TRUE(run.d->waitUntil([&] { return indicator->rectTransform().localRotation().z != last; }, 1.0, "a turn"));
    const std::filesystem::path dir = run.h.persistentDir();
    ASSERT_TRUE(run.d->screenshot(dir / "a.png"));
    run.d->step(8);
    ASSERT_TRUE(run.d->screenshot(dir / "b.png"));
    run.d->step(8);
    ASSERT_TRUE(run.d->screenshot(dir / "c.png"));
    EXPECT_EQ(FileBytes(dir / "a.png"), FileBytes(dir / "b.png")) << "nothing moved within a turn";
    EXPECT_NE(FileBytes(dir / "b.png"), FileBytes(dir / "c.png")) << "the next turn shows";

    // Start-up goes on once the member is ready.
    held.release = true;
    ASSERT_TRUE(run.d->waitUntil([&] {
        held.tick();
        return Main::Inited() && UIManager::Instance().GetTopPage() == UIManager::Instance().FindPanel<PageMain>();
    }, 10.0, "the main page"));
}

}  // namespace
}  // namespace sudoku::shelltest
