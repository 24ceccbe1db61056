// A data folder the game cannot write (a read-only mount, a folder of another user): the
// player's saved state still shows, one toast and one log line say that progress cannot be
// saved, and nothing of the folder changes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>

#include "platform/AndroidPluginUtil.h"
#include "runtime/io/Files.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/ErrorLog.h"
#include "tests/support/TempDir.h"
#include "ui/pages/PageLoading.h"
#include "ui/pages/PageMain.h"

namespace sudoku::shelltest {
namespace {

namespace fs = std::filesystem;

constexpr const char* Privacy = "UIRoot/CanvasPage/PageLoading/privacy";
constexpr const char* CannotSave = "Your progress cannot be saved on this device.";

bool mainPageUp() {
    auto* main = UIManager::Instance().FindPanel<PageMain>();
    return Main::Inited() && main && UIManager::Instance().GetTopPage() == main &&
           !UIManager::Instance().FindPanel<PageLoading>() && !MgrInput::block();
}

// File access as "nobody" (root's access ignores permission bits) while it lives.
struct AsAnotherUser {
    bool changed = false;
    AsAnotherUser() {
        if (geteuid() == 0) changed = seteuid(65534) == 0;
    }
    ~AsAnotherUser() {
        if (changed) {
            EXPECT_EQ(seteuid(0), 0);
        }
    }
};

std::map<std::string, runtime::Bytes> contents(const fs::path& folder) {
    std::map<std::string, runtime::Bytes> out;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file()) out[entry.path().filename().string()] = runtime::files::readBytes(entry.path()).valueOr({});
    return out;
}

int toastsSaying(const char* text) {
    int n = 0;
    for (const auto& [message, length] : platform::AndroidPluginUtil::calls.toasts) n += message == text;
    return n;
}

TEST(StartupReadOnlyData, TheSavedStateShowsAndTheToastSaysOnceThatProgressCannotBeSaved) {
    testsupport::TempDir saved;
    {
        GameRun run;
        run.start();
        run.h.step(3);
        ASSERT_TRUE(run.d->tap(std::string(Privacy) + "/agreeToggle"));
        ASSERT_TRUE(run.d->tap(std::string(Privacy) + "/startBtn"));
        ASSERT_TRUE(run.d->waitUntil([] { return platform::MgrUMP::Instance().FormShowing(); }, 2.0, "consent form"));
        ASSERT_TRUE(run.d->tap("UIRoot/PopConsent/Box/Decline"));
        ASSERT_TRUE(run.d->waitUntil(mainPageUp, 10.0, "main page"));
        EXPECT_EQ(toastsSaying(CannotSave), 0);  // a writable folder says nothing
        run.store->save();
        for (const auto& entry : fs::directory_iterator(run.h.persistentDir()))
            fs::copy(entry.path(), saved.path() / entry.path().filename());
    }

    GameRun run(saved.path());
    run.store.reset();  // opened again below, as the other user
    const fs::path folder = run.h.persistentDir();
    for (fs::path p = folder; p != p.parent_path(); p = p.parent_path()) {
        std::error_code ec;
        fs::permissions(p, fs::perms::others_exec, fs::perm_options::add, ec);
    }
    for (const auto& entry : fs::directory_iterator(folder))
        fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const auto before = contents(folder);
    {
        AsAnotherUser nobody;
        if (geteuid() == 0) GTEST_SKIP() << "root cannot take another user's rights here";
        testsupport::ErrorLog log;
        run.store = std::make_unique<runtime::KeyValueStore>(runtime::KeyValueStore::fileIn(folder));
        run.store->attachTo(run.h.engine());
        EXPECT_TRUE(run.store->isReadOnly());
        run.start();
        // The agreement given in the first run holds: no agreement page, straight to the game.
        ASSERT_TRUE(run.d->waitUntil(mainPageUp, 10.0, "main page"));
        EXPECT_TRUE(PrivacyConsent::Instance().IsAgreed());
        run.h.stepSeconds(2.0);
        EXPECT_EQ(toastsSaying(CannotSave), 1);
        int storeLines = 0;
        for (const std::string& line : log.lines()) storeLines += line.find("cannot be saved") != std::string::npos;
        EXPECT_EQ(storeLines, 1);
        // Every refused write is said once, not again at each try.
        std::map<std::string, int> seen;
        for (const std::string& line : log.lines()) EXPECT_EQ(++seen[line], 1) << line;
        run.store->save();
    }
    EXPECT_EQ(contents(folder), before);  // nothing lost, nothing half-written
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
    for (const auto& entry : fs::directory_iterator(folder))
        fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add);
}

}  // namespace
}  // namespace sudoku::shelltest
