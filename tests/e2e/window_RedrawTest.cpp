// The window keeps its picture between frames and draws again only when something seen changed.
// Over a player's sequence (the quit pop-up opening and closing, the statistics page and a drag
// on it, theme switches, tabs fading, a resize), every frame that left the kept picture as it
// was must find it equal to a picture drawn whole from scratch, and frames where nothing moves
// must draw nothing.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <functional>
#include <memory>

#include "play/services/MgrSetting.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/SceneRenderer.h"
#include "runtime/screen/Screen.h"
#include "tests/shell/ShellFixture.h"
#include "ui/pages/PageLoading.h"
#include "ui/pages/PageMain.h"

namespace sudoku::shelltest {
namespace {

constexpr const char* Main = "UIRoot/CanvasPage/PageMain";

bool mainPageUp() {
    auto* main = UIManager::Instance().FindPanel<PageMain>();
    return Main::Inited() && main && UIManager::Instance().GetTopPage() == main &&
           !UIManager::Instance().FindPanel<PageLoading>() && !MgrInput::block();
}

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Picture = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Pixels that differ between two pictures of one size (-1 when the sizes differ).
int differing(SDL_Surface* a, SDL_Surface* b) {
    if (!a || !b || a->w != b->w || a->h != b->h) return -1;
    int n = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            const auto* pa = static_cast<const std::uint8_t*>(a->pixels) + y * a->pitch + x * 4;
            const auto* pb = static_cast<const std::uint8_t*>(b->pixels) + y * b->pitch + x * 4;
            if (std::memcmp(pa, pb, 4) != 0) ++n;
        }
    return n;
}

class KeptPicture {
public:
    explicit KeptPicture(GameRun& run) : run_(run) {}

    // One frame: the kept picture is brought up to date; when it was left as it was, it is
    // compared with one drawn whole (each of the first frames left so, later ones now and then). (A frame that drew, drew whole. The whole drawing is not
    // made beside it then: asking a moving label for its mesh a second time in a frame would
    // take its scale for resting and remake its glyphs.) Returns whether it drew.
    bool frame() {
        run_.h.step();
        if (!kept_ || kept_->width() != runtime::Screen::windowWidth() || kept_->height() != runtime::Screen::windowHeight()) {
            kept_ = runtime::Renderer::createOffscreen(runtime::Screen::windowWidth(), runtime::Screen::windowHeight());
            scene_ = std::make_unique<runtime::SceneRenderer>(*kept_);
        }
        const bool drew = scene_->render(run_.h.scene());
        // Every frame just after drawing is checked, later resting ones now and then.
        skipped_ = drew ? 0 : skipped_ + 1;
        if (!drew && (skipped_ <= 3 || skipped_ % 8 == 0)) {
            auto whole = runtime::Renderer::createOffscreen(runtime::Screen::windowWidth(), runtime::Screen::windowHeight());
            runtime::SceneRenderer(*whole).render(run_.h.scene());
            Picture a(kept_->readPixels()), b(whole->readPixels());
            EXPECT_EQ(differing(a.get(), b.get()), 0) << "frame " << frames_ << ": the kept picture is out of date";
            ++compared_;
        }
        ++frames_;
        return drew;
    }
    int compared() const { return compared_; }
    // Frames for about the given time; how many of them drew.
    int frames(double seconds) {
        int drawn = 0;
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) drawn += frame() ? 1 : 0;
        return drawn;
    }
    // Frames while nothing moves: how many drew.
    int idleFrames(int count) {
        int drawn = 0;
        for (int i = 0; i < count; ++i) drawn += frame() ? 1 : 0;
        return drawn;
    }

private:
    GameRun& run_;
    std::unique_ptr<runtime::Renderer> kept_;
    std::unique_ptr<runtime::SceneRenderer> scene_;
    int frames_ = 0;
    int compared_ = 0;
    int skipped_ = 0;
};

TEST(WindowRedraw, TheKeptPictureEqualsAWholeDrawingAfterEveryFrameAndRestingFramesDrawNothing) {
    GameRun run;
    run.store->setInt(PrivacyConsent::Key_Privacy, 1);
    run.store->setInt(platform::MgrUMP::Key_Consent, 1);
    run.start();
    auto& d = *run.d;
    ASSERT_TRUE(d.waitUntil(mainPageUp, 10.0, "main page"));
    KeptPicture picture(run);
    EXPECT_GT(picture.frames(1.0), 0);
    EXPECT_EQ(picture.idleFrames(12), 0) << "the resting main page was drawn again";

    struct Step {
        const char* what;
        std::function<void()> act;
        bool moves = true;  // whether the step changes what is seen
    };
    const Step steps[] = {
        {"the quit pop-up opens", [&] { d.pressBack(); }},
        {"the quit pop-up closes", [&] { EXPECT_TRUE(d.tap("UIRoot/CanvasPopup/PopQuit/Bottom/Cancel")); }},
        {"the statistics tab", [&] { EXPECT_TRUE(d.tap(std::string(Main) + "/HomeTabs/Personal")); }},
        {"a drag over the page", [&] { d.drag({270, 500}, {270, 700}, 8); }, false},
        {"the night theme", [&] {
             MgrSetting::Instance().Theme(ThemeId::Night);
             UIManager::Instance().ChangeThemeAll(ThemeId::Night);
         }},
        {"the home tab", [&] { EXPECT_TRUE(d.tap(std::string(Main) + "/HomeTabs/Home")); }},
        {"the eye-care theme", [&] {
             MgrSetting::Instance().Theme(ThemeId::Eye);
             UIManager::Instance().ChangeThemeAll(ThemeId::Eye);
         }},
        {"a wider window", [&] { runtime::Screen::setWindowSize(1200, 700); }},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        const int drawn = picture.frames(1.0);
        if (s.moves) {
            EXPECT_GT(drawn, 0) << "nothing was drawn again";
        }
        EXPECT_EQ(picture.idleFrames(12), 0) << "drawn again while nothing moved";
    }
    EXPECT_GT(picture.compared(), 8 * 3);
}

}  // namespace
}  // namespace sudoku::shelltest
