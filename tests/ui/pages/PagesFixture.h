#pragma once
// A headless game with the interface root, the settings read from a fresh store, the managers
// ticking and the main page open: the pages of the home screen are opened on top of it.
#include "play/services/MgrSetting.h"
#include "daily/MgrDaily.h"
#include "runtime/store/KeyValueStore.h"
#include "runtime/time/Clock.h"
#include "runtime/template/Templates.h"
#include "tests/support/Driver.h"
#include "tests/support/Harness.h"
#include "ui/framework/AppEvents.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/SingletonBase.h"
#include "ui/framework/UIEnvironment.h"
#include "ui/framework/UIManager.h"
#include "ui/pages/PageMain.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace sudoku::testpages {

struct PagesFixture : ::testing::Test {
    testsupport::Harness h;
    std::unique_ptr<runtime::KeyValueStore> store =
        std::make_unique<runtime::KeyValueStore>(runtime::KeyValueStore::fileIn(h.persistentDir()));
    std::unique_ptr<testsupport::Driver> driver;
    runtime::GameObject* root = nullptr;

    PagesFixture() {
        h.engine().addFrameHook(runtime::FramePhase::BeforeUpdate, "managers", [] { SingletonBase::TickAll(); });
        // The input block guard, as the game runs it every frame.
        MgrInput::WatchHolds(h.engine());
        h.engine().addFrameHook(runtime::FramePhase::AfterLateUpdate, "managers-late", [] { SingletonBase::LateTickAll(); });
        root = runtime::Templates::main().instantiate("UI/UIRoot", h.scene());
        UIEnvironment::Reset();
        // What start-up records on every start, before any page reads it.
        const auto now = runtime::Clock::localNow();
        MgrDaily::SetRegisterTimeIfAbsent(MyDateDtime{now.year, now.month, now.day, now.hour, now.minute, now.second});
        MgrSetting::Instance().Init(nullptr);
        MgrSetting::Instance().BindToInterface();
        UIManager& ui = UIManager::Instance();
        ui.SetMainPage<PageMain>();
        ui.Init(nullptr);
        driver = std::make_unique<testsupport::Driver>(h);
        ui.OpenUI<PageMain>();
        h.step(2);
    }
    ~PagesFixture() override {
        driver.reset();
        SingletonBase::DestroyAll();
        MgrInput::ResetBlock();
        AppEvents::ClearAll();
        UIEnvironment::Reset();
    }
    UIManager& ui() { return UIManager::Instance(); }
    MgrSetting& settings() { return MgrSetting::Instance(); }
    void settle(double seconds = 1.0) { h.stepSeconds(seconds); }
    // A screenshot into the build folder, named for the test's pictures.
    void shoot(const std::string& name) {
        const std::filesystem::path dir = std::filesystem::path(SUDOKU_BINARY_DIR) / "screenshots" / "pages";
        std::filesystem::create_directories(dir);
        driver->screenshot(dir / (name + ".png"));
    }
};

}  // namespace sudoku::testpages
