/*
 * Runs Host inside the test process on temporary data folders, then the built sudoku program as a
 * child process. Components placed in the scene before run() record what the engine calls, and a
 * scripted presenter feeds in focus, pause, key and quit signals. The input queue and the log
 * observers are shared by the whole process, so tests that touch them clear or remove what they
 * used.
 */
#include "runtime/app/Host.h"
#include "runtime/input/InputEvent.h"
#include "runtime/io/DataPaths.h"
#include "runtime/log/Log.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

using runtime::CommandLine;
using runtime::Host;
using runtime::Settings;

namespace {

CommandLine headless(const testsupport::TempDir& dir, long long frames) {
    CommandLine o;
    o.headless = true;
    o.frames = frames;
    // The subfolder is only named here, not created, so a test can see that the host makes it.
    o.dataDir = (dir / "data").string();
    return o;
}

// Counts its updates and, when quitAfter is set, asks the engine to quit from inside that update.
class Counter : public runtime::Component {
public:
    int updates = 0;
    // The count is raised before it is compared, so the first value tested is 1 and -1 never
    // matches.
    int quitAfter = -1;
    bool quitSeen = false;

protected:
    void update() override {
        if (++updates == quitAfter) engine().requestQuit();
    }
    void onApplicationQuit() override { quitSeen = true; }
};

TEST(Host, RunsTheAskedFramesHeadlessInFixedSteps) {
    testsupport::TempDir dir;
    Host host(headless(dir, 30), Settings());
    // The pointer is read after run(), so the host whose scene holds the object has to outlive
    // those checks.
    Counter* c = host.engine().scene().createObject("c")->addComponent<Counter>();
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(host.run(), 0);
    EXPECT_EQ(c->updates, 30);
    EXPECT_TRUE(c->quitSeen);
    EXPECT_NEAR(host.engine().time().time(), 0.5, 1e-9);  // 30 frames of 1/60 s
    EXPECT_TRUE(std::filesystem::is_directory(dir / "data"));
    EXPECT_EQ(runtime::DataPaths::current().persistentFolder(), dir / "data");
    EXPECT_EQ(runtime::DataPaths::current().dataFolder(), Host::resourceDir());
    // Headless frames do not wait for the clock: 30 frames take far less than half a second.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
}

// A write cut short by a kill leaves "<name>.tmp-<pid>-<n>" beside its file; the next start
// removes those of processes that are gone and keeps everything else.
TEST(Host, StartRemovesTemporaryFilesOfDeadRunsOnly) {
    testsupport::TempDir dir;
    const auto data = dir / "data";
    std::filesystem::create_directories(data / "Notifications");
    const pid_t child = ::fork();
    // _exit ends the child at once, without running the exit handlers or flushing the buffers it
    // copied from the test process.
    if (child == 0) ::_exit(0);
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);  // a pid no process has now
    // The child has to be reaped before its pid counts as gone, since an unreaped child still
    // holds its pid. The parent of the test process supplies a pid that is in use.
    const std::string dead = std::to_string(child), alive = std::to_string(::getppid());
    // The flag says whether the file must survive. The second entry lies in a subfolder, so the
    // clean-up has to look below the top level; "notes.tmp-old" has no pid and number after
    // ".tmp-" and must stay.
    const std::vector<std::pair<std::string, bool>> files{
        {"notifications.json.tmp-" + dead + "-0", false},
        {"Notifications/list.json.tmp-" + dead + "-12", false},
        {"store.db.tmp-" + alive + "-3", true},  // a process that still runs
        {"notes.tmp-old", true},
        {"notes.json", true},
    };
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before the host starts.
    for (const auto& [name, kept] : files) std::ofstream(data / name) << "x";
    {
        // Construction alone has to do the clean-up; run() is never called.
        Host host(headless(dir, 1), Settings());
    }
    for (const auto& [name, kept] : files) EXPECT_EQ(std::filesystem::exists(data / name), kept) << name;
}

TEST(Host, FixedStepAndFrameRateComeFromOptionsAndSettings) {
    testsupport::TempDir dir;
    CommandLine o = headless(dir, 4);
    Settings s = Settings::fromText(R"({"targetFrameRate": 30})");
    {
        // With no step in the options, the step follows from the setting: 30 frames a second gives
        // 1/30 s.
        Host host(o, s);
        EXPECT_EQ(host.engine().time().targetFrameRate(), 30);
        EXPECT_DOUBLE_EQ(host.engine().time().fixedStep(), 1.0 / 30);
    }
    o.fixedStep = 0.5;
    Host host(o, s);
    EXPECT_EQ(host.run(), 0);
    // The option wins over the frame rate: 4 frames of 0.5 s make 2.0 s, where steps of 1/30 s
    // would give about 0.13 s.
    EXPECT_DOUBLE_EQ(host.engine().time().time(), 2.0);
    EXPECT_EQ(host.settings().integer("targetFrameRate"), 30);
}

TEST(Host, GameCodeQuitEndsTheLoop) {
    testsupport::TempDir dir;
    CommandLine o = headless(dir, 1000);
    Host host(o, Settings());
    Counter* c = host.engine().scene().createObject("c")->addComponent<Counter>();
    c->quitAfter = 7;
    EXPECT_EQ(host.run(), 0);
    // The update that asks for the quit still belongs to a counted frame, so 7 of the 1000 allowed
    // frames are run.
    EXPECT_EQ(host.framesRun(), 7);
    EXPECT_TRUE(c->quitSeen);
}

// Plays a fixed script keyed on the poll number: focus lost, pause and Escape on poll 2, resume on
// poll 3, quit on poll 5. The other polls return untouched signals.
class ScriptedPresenter : public runtime::Presenter {
public:
    int polls = 0, presents = 0;
    std::string screenshot;
    bool screenshotOk = true;

    runtime::PresenterSignals pollEvents(runtime::InputQueue& input) override {
        ++polls;
        runtime::PresenterSignals s;
        if (polls == 2) {
            s.focused = false;
            s.paused = true;
            input.push(runtime::InputEvent::keyDown(runtime::kKeyEscape));
        }
        // Only the pause is lifted. The focus signal stays unset, which the engine must take as no
        // change, so the watcher sees no "focus".
        if (polls == 3) s.paused = false;
        if (polls == 5) s.quit = true;
        return s;
    }
    void present(runtime::Engine&) override { ++presents; }
    bool writeScreenshot(const std::string& path) override {
        // The path is noted whatever the result, so a test can check what the host asked for.
        screenshot = path;
        return screenshotOk;
    }
};

// Keeps the pause and focus callbacks as words, in the order they arrive.
class PauseWatcher : public runtime::Component {
public:
    std::vector<std::string> seen;

protected:
    void onApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
    void onApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
};

TEST(Host, PresenterSignalsDriveTheEngine) {
    testsupport::TempDir dir;
    CommandLine o = headless(dir, 100);
    o.screenshotFile = (dir / "shot.png").string();
    Host host(o, Settings());
    ScriptedPresenter presenter;
    host.setPresenter(&presenter);
    auto* w = host.engine().scene().createObject("w")->addComponent<PauseWatcher>();
    // The queue is shared, so events left by an earlier test would disturb the size check after
    // the run.
    runtime::InputQueue::main().clear();
    EXPECT_EQ(host.run(), 0);
    EXPECT_EQ(host.framesRun(), 4);  // the fifth poll said quit
    EXPECT_EQ(presenter.presents, 4);
    // "blur" and "pause" both come from poll 2, in that order, and "resume" from poll 3.
    EXPECT_EQ(w->seen, (std::vector<std::string>{"blur", "pause", "resume"}));
    EXPECT_EQ(presenter.screenshot, o.screenshotFile);
    EXPECT_EQ(runtime::InputQueue::main().size(), 0u);  // the host's event system read it
    runtime::InputQueue::main().clear();

    // Assigning a fresh presenter puts polls back to 0, so the script starts over for the second
    // host. This time the screenshot fails, and that alone must turn the result of run() into 1.
    presenter = ScriptedPresenter();
    presenter.screenshotOk = false;
    Host failing(o, Settings());
    failing.setPresenter(&presenter);
    EXPECT_EQ(failing.run(), 1);
    runtime::InputQueue::main().clear();
}

TEST(Host, ScreenshotWithoutAPresenterFailsWithAnError) {
    testsupport::TempDir dir;
    CommandLine o = headless(dir, 2);
    o.screenshotFile = (dir / "shot.png").string();
    int errors = 0;
    runtime::log::setQuiet(true);
    // The observer holds a reference to the local counter, so it has to be removed before the test
    // returns. The comparison adds 1 for an Error line and 0 for other levels.
    const int id = runtime::log::addObserver([&](runtime::LogLevel l, std::string_view) { errors += l == runtime::LogLevel::Error; });
    Host host(o, Settings());
    EXPECT_EQ(host.run(), 1);
    runtime::log::removeObserver(id);
    EXPECT_EQ(errors, 1);
}

// The real program, as a child process.
int runProgram(const std::string& args) {
    const std::string program = std::string(SUDOKU_BINARY_DIR) + "/sudoku";
    // The negative results stand for a missing program (-1) and one that did not exit normally
    // (-2); neither can be mistaken for an exit status, which is 0 to 255.
    if (!std::filesystem::exists(program)) return -1;
    // The command goes through the shell, which splits args at spaces, so a path inside it must
    // not contain any.
    const int raw = std::system((program + " " + args + " >/dev/null 2>&1").c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -2;
}

TEST(Program, ExitStatusesOfTheSudokuProgram) {
    if (!std::filesystem::exists(std::string(SUDOKU_BINARY_DIR) + "/sudoku")) GTEST_SKIP() << "sudoku not built";
    testsupport::TempDir dir;
    std::ofstream(dir / "bad.json") << "{ not json";
    // The leading space lets this be appended straight to any argument list.
    const std::string data = " --data-dir " + (dir / "data").string();
    struct Case {
        std::string args;
        int status;
    };
    // Status 0 is a good run, 1 a screenshot that could not be written, 2 a command line that was
    // refused. Settings that do not parse still give 0.
    const Case cases[] = {
        {"--headless --frames 5" + data, 0},
        {"--headless --frames 3 --fixed-step 0.1 --settings " + (dir / "bad.json").string() + data, 0},
        {"--help", 0},
        {"--headless --frames 2 --screenshot " + (dir / "x.png").string() + data, 0},
        {"--headless --frames 2 --screenshot " + (dir / "bad.json" / "x.png").string() + data, 1},  // under a file: cannot be written
        {"--no-such-flag" + data, 2},
        {"--headless --frames" + data, 2},  // "--data-dir" is not a number
        {"--headless --frames 5 extra" + data, 2},
    };
    // runProgram waits for each child to end, so the cases can share one data folder without
    // overlapping.
    for (const Case& c : cases) EXPECT_EQ(runProgram(c.args), c.status) << c.args;
    // The log file lands in the persistent folder; the asked-for screenshot is written.
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "log.txt"));
    EXPECT_GT(std::filesystem::file_size(dir / "x.png"), 0u);
}

}  // namespace
