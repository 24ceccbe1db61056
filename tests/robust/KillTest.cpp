// The game killed with SIGKILL at random moments while a child process plays a scripted game
// (digits, notes, undo, hints, the erase tool, coin purchases through the store stand-in, daily
// wins and garden buys through their models). After each kill the data folder must hold
// exactly the state of the last frame the child showed, or of the frame whose commit was under
// way, and the next child must start on it and take the game up where it was.
//
// The child is this test program run again with SUDOKU_KILL_JOURNAL set. Around every
// transaction of the key/value store (frame ends and explicit saves alike) it appends "begin"
// and then "end <hash of the stored rows>" to its journal; the parent compares the rows it
// finds after the kill with the journal.
//
// SUDOKU_KILL_COUNT (default 20) kills per run and SUDOKU_KILL_SEED pick the run; scripts/killtest
// runs the long version.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "daily/MgrDaily.h"
#include "garden/GardenConf.h"
#include "garden/MgrGardenModel.h"
#include "runtime/io/Files.h"
#include "runtime/json/JsonValue.h"
#include "storage/MgrConfigStore.h"
#include "store/CoinPackGrant.h"
#include "store/IAPBridge.h"
#include "store/MgrIAP.h"
#include "store/MgrProp.h"
#include "tests/play/page/PlayFixture.h"
#include "tests/support/TempDir.h"

extern char** environ;

namespace sudoku::testplay {
namespace {

namespace fs = std::filesystem;

// Where the store of a data folder is copied to be read; removed with the folder.
fs::path CopyFolderOf(const fs::path& folder) { return folder.parent_path() / (folder.filename().string() + "-copy"); }

// FNV-1a over every stored row in key order: equal hashes, equal stores. The store's files are
// read from a copy: a running store keeps its file to itself, and what a kill would leave is
// what its files hold.
std::optional<std::uint64_t> StoreHash(const fs::path& folder) {
    const fs::path live = runtime::KeyValueStore::fileIn(folder);
    if (!fs::exists(live)) return std::nullopt;
    const fs::path scratch = CopyFolderOf(folder);
    std::error_code made;
    fs::create_directories(scratch, made);
    const fs::path db = runtime::KeyValueStore::fileIn(scratch);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        fs::path from = live, to = db;
        from += suffix;
        to += suffix;
        std::error_code ec;
        fs::remove(to, ec);
        if (fs::exists(from)) fs::copy_file(from, to, ec);
        if (ec) return std::nullopt;
    }
    sqlite3* conn = nullptr;
    if (sqlite3_open_v2(db.c_str(), &conn, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(conn);
        return std::nullopt;
    }
    sqlite3_stmt* stmt = nullptr;
    std::optional<std::uint64_t> out;
    if (sqlite3_prepare_v2(conn, "SELECT key, kind, value FROM prefs ORDER BY key", -1, &stmt, nullptr) == SQLITE_OK) {
        std::uint64_t h = 1469598103934665603ull;
        auto mix = [&h](const void* p, int n) {
            const auto* b = static_cast<const unsigned char*>(p);
            for (int i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
            h = (h ^ 0xff) * 1099511628211ull;
        };
        int rc = 0;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
            for (int c = 0; c < 3; ++c) mix(sqlite3_column_blob(stmt, c), sqlite3_column_bytes(stmt, c));
        if (rc == SQLITE_DONE) out = h;
    }
    sqlite3_finalize(stmt);
    sqlite3_close(conn);
    return out;
}

// ---- The child ----

class Journal {
public:
    explicit Journal(const char* path) : fd_(::open(path, O_WRONLY | O_CREAT | O_APPEND, 0644)) {}
    ~Journal() {
        if (fd_ >= 0) ::close(fd_);
    }
    // One write per line: a kill leaves whole lines or none.
    void line(const std::string& text) {
        const std::string l = text + "\n";
        if (fd_ >= 0 && ::write(fd_, l.data(), l.size()) != static_cast<ssize_t>(l.size())) std::_Exit(5);
    }

private:
    int fd_;
};

struct ChildPlayer : PlayFixture {
    void TestBody() override {}
};

[[noreturn]] void ChildFails(Journal& journal, const std::string& why) {
    journal.line("error " + why);
    std::_Exit(3);
}

[[noreturn]] void RunChild(const char* journalPath) {
    Journal journal(journalPath);
    const char* from = std::getenv("SUDOKU_KILL_FROM");
    const unsigned seed = static_cast<unsigned>(std::strtoul(std::getenv("SUDOKU_KILL_SEED") ? std::getenv("SUDOKU_KILL_SEED") : "1", nullptr, 10));
    ChildPlayer p;
    p.run.reset();
    p.run = std::make_unique<PlayRun>(from && *from ? fs::path(from) : fs::path());
    testsupport::Harness& h = p.h();
    runtime::KeyValueStore& store = *p.run->store;
    const fs::path folder = h.persistentDir();
    // Every transaction, from the frame's end or an explicit save, is journalled around.
    store.setCommitWatcher([&](bool committed) {
        if (!committed) {
            journal.line("begin");
            return;
        }
        const auto hash = StoreHash(folder);
        if (!hash) ChildFails(journal, "store unreadable");
        journal.line("end " + std::to_string(*hash));
    });
    // What the take-over itself wrote (its frames run before the watcher was set) is the state a
    // kill before the first journalled commit must leave.
    if (const auto taken = StoreHash(folder)) journal.line("start " + std::to_string(*taken));
    journal.line("dir " + folder.string());

    // Coin packs are granted as the start-up wires them.
    MgrConfigStore::Instance().Init(nullptr);
    MgrIAP::Instance();
    CoinPackGrant::Listen();
    // The garden's plant table, as its configuration loader reads it.
    if (auto text = runtime::files::readText(fs::path(SUDOKU_RESOURCE_DIR) / "Configs/Server/Garden/Plant.json"))
        ConfPlant().InitConf(*text, nullptr);

    AppEvents::OnEnterHomePage.raise();
    h.step(2);
    auto savedGame = MgrSaveGame::Instance().LoadNormal();
    if (savedGame && MgrSaveGame::OrdinaryGameState() == static_cast<int>(SaveState::UnComplete_Normal)) {
        if (!p.d().tap("UIRoot/CanvasPage/PageMain/PageHome/Bottom/ContinueBtn")) ChildFails(journal, "no continue button");
        if (!p.d().waitUntil([&] { return p.PageUp(); }, 5.0, "continued game")) ChildFails(journal, "no play page");
        // The board shown is the stored one.
        SudokuGame& g = p.game();
        if (g.Id() != savedGame->save.id) ChildFails(journal, "another game continued");
        for (int i = 0; i < g.CellCount(); ++i) {
            const UnitBlockRecord* entry = savedGame->save.GetEntry(i);
            const int stored = entry ? entry->n : savedGame->save.preQus[static_cast<std::size_t>(i)] - '0';
            if (g.GetNum(i) != stored) ChildFails(journal, "cell " + std::to_string(i) + " differs from the save");
        }
        if (g.Mistakes() != savedGame->save.mistakes) ChildFails(journal, "mistakes differ from the save");
    } else if (!p.StartGame(SudokuType::Nine)) {
        ChildFails(journal, "no new game");
    }
    journal.line("ready");

    std::mt19937 rng(seed);
    int purchases = 0;
    const std::string coinProduct = IAPProductIds::consumable_id_list.empty() ? "" : IAPProductIds::consumable_id_list.front();
    for (;;) {
        if (!p.PageUp() || p.game().GameState != GameStateType::Playing) {
            GameManager::Instance().StartBankGame(SudokuType::Nine, Difficulty::Easy, -1);
            if (!p.d().waitUntil([&] { return p.PageUp(); }, 8.0, "next game")) ChildFails(journal, "no next game");
        }
        SudokuGame& g = p.game();
        const int empty = p.FirstEmpty(static_cast<int>(rng() % 40));
        const int cell = empty >= 0 ? empty : p.FirstEmpty();
        const unsigned move = rng() % 10;
        journal.line("move " + std::to_string(move));
        switch (move) {
            case 0:
            case 1:
            case 2:
                if (cell >= 0) p.PlaceAnswer(cell);
                break;
            case 3:
                if (cell >= 0 && g.Mistakes() < 2 && p.TapCell(cell)) p.TapPad(p.WrongDigit(cell));
                break;
            case 4:
                if (cell >= 0 && p.TapCell(cell) && p.d().tap(PlayFixture::Tool("PencilBtn"))) {
                    p.TapPad(static_cast<int>(rng() % 9) + 1);
                    p.TapPad(static_cast<int>(rng() % 9) + 1);
                    p.d().tap(PlayFixture::Tool("PencilBtn"));
                }
                break;
            case 5: p.d().tap(PlayFixture::Tool("UndoBtn")); break;
            case 6:
                if (p.d().tap(PlayFixture::Tool("HintBtn"))) {
                    p.d().step(20);
                    p.d().tap("UIRoot/CanvasPage/PageCorePlay/HintUI/okBtn");
                }
                break;
            case 7:
                if (cell >= 0 && p.TapCell(cell)) p.d().tap(PlayFixture::Tool("EraseBtn"));
                break;
            case 8:
                if (!coinProduct.empty()) {
                    runtime::json::JsonValue answer = runtime::json::JsonValue::object();
                    answer["productId"] = coinProduct;
                    answer["purchaseToken"] = "kill-" + std::to_string(seed) + "-" + std::to_string(purchases++);
                    IAPMessage().OnPluginMessage("ProductBuyComplete", runtime::json::dumpValue(answer));
                }
                break;
            case 9: {
                MgrDaily::Instance().SetDayState(2026, 6, static_cast<int>(rng() % 28) + 1, SaveState::Complete);
                MgrGardenModel& garden = MgrGardenModel::Instance();
                garden.AddSunshine(2);
                for (const auto& [id, plant] : ConfPlant::dic)
                    if (!plant->isUnlock) {
                        garden.SetSunshine(garden.sunShine - 1);
                        garden.UnlockPlant(id);
                        break;
                    }
                break;
            }
        }
        p.d().step(static_cast<int>(rng() % 6) + 1);
    }
}

TEST(KillChild, PlaysUntilKilled) {
    const char* journal = std::getenv("SUDOKU_KILL_JOURNAL");
    if (!journal) GTEST_SKIP() << "runs only as the kill test's child";
    RunChild(journal);
}

// ---- The parent ----

struct Round {
    std::string dir;
    std::vector<std::uint64_t> ends;
    std::optional<std::uint64_t> start;  // the rows as the child took the folder over
    bool openCommit = false;  // "begin" without its "end": the kill came inside a commit
    bool ready = false;
    std::string error;
    int moves[10] = {};
};

Round ReadJournal(const fs::path& file) {
    Round r;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("dir ", 0) == 0) r.dir = line.substr(4);
        else if (line.rfind("start ", 0) == 0) r.start = std::stoull(line.substr(6));
        else if (line == "begin") r.openCommit = true;
        else if (line.rfind("end ", 0) == 0) {
            r.ends.push_back(std::stoull(line.substr(4)));
            r.openCommit = false;
        } else if (line == "ready") r.ready = true;
        else if (line.rfind("move ", 0) == 0) ++r.moves[std::stoi(line.substr(5)) % 10];
        else if (line.rfind("error ", 0) == 0) r.error = line.substr(6);
    }
    return r;
}

pid_t SpawnChild(const fs::path& journal, const std::string& from, unsigned seed) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.push_back("SUDOKU_KILL_JOURNAL=" + journal.string());
    env.push_back("SUDOKU_KILL_FROM=" + from);
    env.push_back("SUDOKU_KILL_SEED=" + std::to_string(seed));
    std::vector<char*> envp;
    for (auto& s : env) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::string exe = fs::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=KillChild.PlaysUntilKilled";
    char* argv[] = {exe.data(), filter.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's lines would drown the report; its journal says what it did.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

TEST(KillTest, EveryKillLeavesTheLastShownStateOrTheOneInFlight) {
    const int kills = std::getenv("SUDOKU_KILL_COUNT") ? std::atoi(std::getenv("SUDOKU_KILL_COUNT")) : 20;
    const unsigned seed = std::getenv("SUDOKU_KILL_SEED") ? static_cast<unsigned>(std::atoi(std::getenv("SUDOKU_KILL_SEED"))) : 20261230u;
    std::mt19937 rng(seed);
    testsupport::TempDir work("sudoku-kill");
    std::string current;                    // the data folder the next child takes over
    std::optional<std::uint64_t> currentHash;  // its rows, checked after the last kill
    std::vector<std::string> folders;
    int inFlight = 0, readyRounds = 0, commits = 0;
    int moves[10] = {};
    for (int k = 0; k < kills; ++k) {
        SCOPED_TRACE("kill " + std::to_string(k));
        const fs::path journal = work.path() / ("journal-" + std::to_string(k));
        const pid_t pid = SpawnChild(journal, current, seed + static_cast<unsigned>(k));
        ASSERT_GT(pid, 0);
        // Kills fall anywhere from the start-up to a few seconds of play; every third one waits
        // until the child plays, so that slow builds are killed mid-game too.
        if (k % 3 == 2) {
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (!ReadJournal(journal).ready && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(30, 3000)(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        const Round r = ReadJournal(journal);
        ASSERT_TRUE(r.error.empty()) << "the child stopped: " << r.error;
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended by itself: " << status;
        if (r.dir.empty()) continue;  // killed before it had taken the folder over: nothing changed
        folders.push_back(r.dir);
        const auto found = StoreHash(r.dir);
        const std::optional<std::uint64_t> expected = !r.ends.empty() ? std::optional(r.ends.back()) : r.start ? r.start : currentHash;
        commits += static_cast<int>(r.ends.size());
        for (int m = 0; m < 10; ++m) moves[m] += r.moves[m];
        if (r.ready) ++readyRounds;
        if (found != expected) {
            // Only a kill inside a commit may leave the newer state that commit was writing.
            ASSERT_TRUE(r.openCommit) << "the store after the kill is neither the last shown state nor the one in flight";
            ASSERT_TRUE(found.has_value());
            ++inFlight;
        }
        current = r.dir;
        currentHash = found;
        // Folders two rounds back have been copied on; they are not needed any more.
        if (folders.size() > 2) {
            std::error_code ec;
            fs::remove_all(folders[folders.size() - 3], ec);
            fs::remove_all(CopyFolderOf(folders[folders.size() - 3]), ec);
        }
    }
    for (const std::string& f : folders) {
        std::error_code ec;
        fs::remove_all(f, ec);
        fs::remove_all(CopyFolderOf(f), ec);
    }
    std::cout << "kill test: " << kills << " kills, " << commits << " commits journalled, " << readyRounds
              << " restarts reached play, " << inFlight << " kills inside a commit; moves: " << moves[0] + moves[1] + moves[2]
              << " digits, " << moves[3] << " mistakes, " << moves[4] << " notes, " << moves[5] << " undos, " << moves[6]
              << " hints, " << moves[7] << " erases, " << moves[8] << " purchases, " << moves[9]
              << " daily wins with garden buys" << std::endl;
    EXPECT_GT(readyRounds, 0) << "no child got as far as playing";
}

}  // namespace
}  // namespace sudoku::testplay
