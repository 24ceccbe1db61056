// How a window comes up: which renderer it gets on a machine without a graphics device, and
// that the system sees one window appear, not one that appears, vanishes and comes back.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "runtime/log/Log.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/SdlPresenter.h"
#include "runtime/screen/Screen.h"
#include "tests/support/TempDir.h"

namespace {

TEST(WindowOpening, AGraphicsDeviceIsAKernelRenderNodeOrCardOrNvidiasOwn) {
    struct Case {
        std::vector<std::string> files;
        bool present;
    };
    const std::vector<Case> cases = {
        {{}, false},
        {{"dri/by-path/pci-0000"}, false},
        {{"null", "dri/README"}, false},
        {{"dri/renderD128"}, true},
        {{"dri/card0"}, true},
        {{"nvidia0"}, true},
    };
    for (const Case& c : cases) {
        testsupport::TempDir dev;
        for (const std::string& f : c.files) {
            std::filesystem::create_directories((dev.path() / f).parent_path());
            std::ofstream(dev.path() / f) << "";
        }
        EXPECT_EQ(runtime::graphicsDevicePresent(dev.path()), c.present) << (c.files.empty() ? "" : c.files.front());
    }
}

// Every show and hide of the window the system reported since the last call.
std::vector<Uint8> shownAndHidden() {
    std::vector<Uint8> seen;
    SDL_PumpEvents();
    SDL_Event e;
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT) > 0)
        if (e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_HIDDEN) seen.push_back(e.window.event);
    return seen;
}

TEST(WindowOpening, TheWindowIsShownOnceWithItsRendererReady) {
    runtime::log::setQuiet(true);
    runtime::Screen::reset();
    const char* had = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const std::string old = had ? had : "";
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    {
        auto presenter = runtime::SdlPresenter::create(false, 180, 320, "Test", true);
        if (!presenter->windowed()) {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, had ? old.c_str() : nullptr);
            GTEST_SKIP() << "the offscreen video driver is not available";
        }
        EXPECT_EQ(shownAndHidden(), std::vector<Uint8>{SDL_WINDOWEVENT_SHOWN});
        EXPECT_TRUE(SDL_GetWindowFlags(presenter->renderer().window()) & SDL_WINDOW_SHOWN);
        if (!runtime::graphicsDevicePresent("/dev")) {
            EXPECT_TRUE(presenter->renderer().software());
        }
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, had ? old.c_str() : nullptr);
}

}  // namespace
