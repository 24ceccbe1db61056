// The garden's tables against a loopback configuration server: first load from the device,
// "/newconf", downloads, promotion into the saved folder, restarts, bad answers and stalls.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "net/ConfLoader.h"
#include "net/HttpUtil.h"
#include "net/MgrRemoteConf.h"
#include "runtime/io/DataPaths.h"
#include "runtime/io/Files.h"
#include "runtime/json/JsonValue.h"
#include "runtime/web/WebClient.h"
#include "storage/ConfEventList.h"
#include "tests/net/NetFixture.h"

namespace sudoku::nettest {
namespace {

using testsupport::LoopbackReply;
namespace files = runtime::files;

// The order matters: the first-run test compares this list as a whole with LoaderOrder() and with
// the "u" array sent to "/newconf", so a table added, removed or moved in the packaged list needs
// the same change here.
const std::vector<std::string> kTables = {"Shelf", "GardenSort", "Plant", "ShelfItems", "Clean", "GardenBundles"};

// One test can span several starts of the game: the persistent folder and the server belong to the
// fixture, while the manager is started anew. Finish events go through the listener into
// downloaded, which the tests read.
struct RemoteConfTest : NetFixture {
    testsupport::TempDir device;  // the persistent folder, kept across restarts
    // Table name and version for each finish event, in the order the events came. nextStart()
    // empties it, so it speaks for the current start alone.
    std::vector<std::pair<std::string, int>> downloaded;

    struct Listener {
        RemoteConfTest* t;
        void On(std::string name, int v) { t->downloaded.emplace_back(std::move(name), v); }
    } listener{this};

    // The base set-up goes first, so that the persistent folder chosen here is the one that stands
    // when the test body runs.
    void SetUp() override {
        NetFixture::SetUp();
        usePersistentFolder();
    }
    // The subscription holds the address of listener, a member of this fixture, so it is dropped
    // before anything is torn down.
    void TearDown() override {
        ConfEventList::Clear();
        NetFixture::TearDown();
    }
    // Needed after every restart as well as in SetUp. nextStart() clears the event list before it
    // calls this, so that one finished download is recorded once.
    void usePersistentFolder() {
        runtime::DataPaths::current().setPersistentFolder(device.path());
        ConfEventList::Subscribe(ConfEventId::OnOneConfDownloadFinish,
                                 ConfEventList::FinishCallback::bind(&listener, &Listener::On));
    }
    // Plays a new launch on the same device. The device folder is left alone, so saved tables are
    // found again. The server's request log is not cleared either, so counts taken afterwards
    // include the earlier start.
    void nextStart() {
        ConfEventList::Clear();
        downloaded.clear();
        restart();
        usePersistentFolder();
    }
    // Reachability is forced before Init so that the version check does not depend on the network
    // of the machine running the test. The wait is an EXPECT because gtest's ASSERT macros cannot
    // be used in a function that returns a value; a manager that never gets ready is reported and
    // the test goes on.
    MgrRemoteConf& startRemoteConf() {
        HttpUtil::Instance().Client()->forceReachability(runtime::Reachability::LocalNetwork);
        MgrRemoteConf& m = MgrRemoteConf::Instance();
        m.Init(nullptr);
        EXPECT_TRUE(stepUntil([&] { return m.inited; })) << "the manager reports itself ready";
        return m;
    }
    // The text the table's record now holds, or "" when the record is not a ConfJsonText. The name
    // must be one the manager has a loader for, since the loader is used without a check.
    std::string text(const std::string& name) {
        auto* conf = dynamic_cast<ConfJsonText*>(MgrRemoteConf::Instance().Loader(name)->conf());
        return conf ? conf->Text() : "";
    }
    // Each comparison adds 0 or 1. The whole path must match, so a count for "/newconf" leaves out
    // "/newconf/complete".
    std::size_t requestsTo(const std::string& path) const {
        std::size_t n = 0;
        for (const auto& r : server.requests()) n += r.path == path;
        return n;
    }
    // Where a promoted table lives: "Plant" gives Gifnoc/Save/Garden/Plant.json under the device
    // folder. The crash test below builds the same layout by hand.
    std::string saved(const std::string& name) const { return (device.path() / "Gifnoc/Save/Garden" / (name + ".json")).string(); }
    // Where a table lies between its download and its promotion; afterwards the file must be gone
    // from here.
    std::string download(const std::string& name) const {
        return (device.path() / "Gifnoc/Download/Garden" / (name + ".json")).string();
    }
    // Builds the body of a "/newconf" reply: a JSON object from table name to download address. If
    // a name is given twice, the later address wins.
    std::string answer(const std::vector<std::pair<std::string, std::string>>& members) const {
        runtime::json::JsonValue a = runtime::json::JsonValue::object();
        for (const auto& [k, v] : members) a[k] = v;
        return runtime::json::dumpValue(a);
    }
};

// The underscores of the whole address count, host included: "my_host" brings a third one and
// spoils an otherwise good name. With exactly two, the number after the last is the version, so
// "Plant_v_12.json.json" gives 12. A missing or non-numeric version gives -1, the same as no
// version.
TEST(RemoteConfVersionOfFile, OnlyAddressesWithExactlyTwoUnderscoresCarryAVersion) {
    const std::pair<const char*, int> cases[] = {
        {"http://h/cfg/Plant_v_5.json", 5},   {"http://h/cfg/Plant_v_5", 5},      {"http://h/cfg/Plant_v_12.json.json", 12},
        {"http://my_host/Plant_v_5.json", -1}, {"http://h/Plant_5.json", -1},      {"http://h/Plant_v_x.json", -1},
        {"", -1},                              {"http://h/cfg/Plant_v_.json", -1}, {"http://h/a_b_c_d.json", -1},
    };
    for (auto [address, version] : cases) EXPECT_EQ(MgrRemoteConf::VersionOfFile(address), version) << address;
}

// The device folder starts empty, so there is no saved copy to prefer: each table is read from the
// package and stays in the local state. The "{}" reply names no table, so the check ends without a
// download.
TEST_F(RemoteConfTest, AFirstRunLoadsThePackagedTablesAndAsksWhichVersionsAreCurrent) {
    server.on("/newconf", LoopbackReply::text(200, "{}", "application/json"));
    MgrRemoteConf& m = startRemoteConf();
    EXPECT_EQ(m.LoaderOrder(), kTables);
    // Being ready does not mean the check has gone out, so this waits for it; reading the first
    // request below needs it to be in the log.
    ASSERT_TRUE(stepUntil([&] { return requestsTo("/newconf") == 1; }));
    for (const auto& name : kTables) {
        EXPECT_FALSE(m.Loader(name)->dirty()) << name;
        EXPECT_EQ(m.ctrConfVersion().GetState(name), ConfVersionState::local) << name;
    }
    EXPECT_EQ(text("Plant"), *files::readText(runtime::DataPaths::current().dataFolder() / "Configs/Server/Garden/Plant.json"));
    const auto body = runtime::json::parseValue(server.requests().at(0).body);
    ASSERT_TRUE(body);
    // The expected order v, t, u, di is not alphabetical, so the comparison also relies on
    // JsonValue keeping members in the order they were written.
    std::vector<std::string> keys;
    for (auto it = body->begin(); it != body->end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"v", "t", "u", "di"}));
    EXPECT_EQ((*body)["v"], 36);
    EXPECT_EQ((*body)["t"], false);
    EXPECT_EQ((*body)["u"], runtime::json::JsonValue(kTables));
    EXPECT_TRUE((*body)["di"].is_object());
    EXPECT_TRUE(stepUntil([&] { return !m.updating; }));
    EXPECT_TRUE(downloaded.empty());
}

// Of the four tables offered, Plant 5 and Clean 3 are newer than the packaged ones, while Shelf 1
// and GardenSort 0 are not. No replies are set up for the last two, because their addresses must
// not be asked for.
TEST_F(RemoteConfTest, NewerTablesAreDownloadedPromotedAndReadFirstAtTheNextStart) {
    const std::string plant = R"({"cVersion":5,"plants":[{"id":1}]})";
    const std::string clean = R"({"cVersion":3,"cleans":[{"id":2}]})";
    server.on("/cfg/Plant_v_5.json", LoopbackReply::text(200, plant, "application/json"));
    server.on("/cfg/Clean_v_3.json", LoopbackReply::text(200, clean, "application/json"));
    server.on("/newconf", LoopbackReply::text(200, answer({{"Plant", server.url("/cfg/Plant_v_5.json")},
                                                           {"Clean", server.url("/cfg/Clean_v_3.json")},
                                                           {"Shelf", server.url("/cfg/Shelf_v_1.json")},
                                                           {"GardenSort", server.url("/cfg/Sort_v_0.json")}}),
                                              "application/json"));
    server.on("/newconf/complete", LoopbackReply::text(200, "{}"));
    MgrRemoteConf& m = startRemoteConf();
    // The save state is the end of the path: downloaded, moved into the saved folder and recorded.
    // Waiting for both tables lets the checks below look at files and texts without racing the
    // second download.
    ASSERT_TRUE(stepUntil([&] { return m.ctrConfVersion().GetState("Plant") == ConfVersionState::save &&
                                       m.ctrConfVersion().GetState("Clean") == ConfVersionState::save; }));
    // Both downloads run at once, so they may finish in either order; each is reported once.
    std::sort(downloaded.begin(), downloaded.end());
    // Here the number in the address and the cVersion in the text agree, 5 for Plant and 3 for
    // Clean, so this does not tell which of them the event carries.
    EXPECT_EQ(downloaded, (std::vector<std::pair<std::string, int>>{{"Clean", 3}, {"Plant", 5}}));
    // Exactly the tables named with a newer version were fetched.
    EXPECT_EQ(requestsTo("/cfg/Plant_v_5.json"), 1u);
    EXPECT_EQ(requestsTo("/cfg/Clean_v_3.json"), 1u);
    EXPECT_EQ(requestsTo("/cfg/Shelf_v_1.json"), 0u);
    EXPECT_EQ(requestsTo("/cfg/Sort_v_0.json"), 0u);
    EXPECT_EQ(text("Plant"), plant);
    EXPECT_EQ(text("Clean"), clean);
    // Promotion is a move, not a copy: the text is now in the saved folder and the download folder
    // no longer has it.
    EXPECT_EQ(*files::readText(saved("Plant")), plant);
    EXPECT_FALSE(files::exists(download("Plant")));
    EXPECT_EQ(m.ctrConfVersion().Find("Plant")->SaveVersion(), 5);
    // Each table download was reported.
    ASSERT_TRUE(stepUntil([&] { return requestsTo("/newconf/complete") == 2; }));
    // The log also holds the version check and the downloads, so other paths are skipped. The two
    // reports may come in either order, which is why the name is checked against both tables.
    for (const auto& r : server.requests()) {
        if (r.path != "/newconf/complete") continue;
        const auto report = runtime::json::parseValue(r.body);
        ASSERT_TRUE(report);
        EXPECT_EQ((*report)["success"], 1);
        EXPECT_EQ((*report)["time"], 0.0);
        EXPECT_TRUE((*report)["error"].is_null());
        EXPECT_TRUE((*report)["url"] == "Garden/Plant" || (*report)["url"] == "Garden/Clean") << r.body;
    }

    // Next start: the saved copies come first, and the same answer fetches nothing.
    nextStart();
    // The reply for "/newconf" is set again for the second start. It offers the version already
    // saved, 5, so there is nothing newer to fetch.
    server.on("/newconf", LoopbackReply::text(200, answer({{"Plant", server.url("/cfg/Plant_v_5.json")}}), "application/json"));
    MgrRemoteConf& again = startRemoteConf();
    // True before any download in this start, so the saved version must have been kept across the
    // restart.
    EXPECT_TRUE(again.ctrConfVersion().IsSaveNewer("Plant"));
    ASSERT_TRUE(stepUntil([&] { return !again.updating && !again.Loader("Plant")->dirty(); }));
    EXPECT_EQ(text("Plant"), plant);
    // The log still holds the fetch from the first start, so a count of 1 means that this start
    // added none.
    EXPECT_EQ(requestsTo("/cfg/Plant_v_5.json"), 1u);
    EXPECT_TRUE(downloaded.empty());
}

// Every address has two underscores and version 9, so the version alone would make each one worth
// fetching; only the scheme can rule it out. The upper-case "FILE:" covers the spelling of the
// scheme.
TEST_F(RemoteConfTest, AddressesThatAreNotWebAddressesAreRefused) {
    server.on("/newconf", LoopbackReply::text(200, answer({{"Plant", "file:///etc/Plant_v_9.json"},
                                                           {"Shelf", "ftp://127.0.0.1/x\n2026-12-31 00:00:00.000 [info] FORGED/Shelf_v_9.json"},
                                                           {"Clean", "FILE:/tmp/Clean_v_9.json"}}),
                                              "application/json"));
    MgrRemoteConf& m = startRemoteConf();
    // Both conditions are needed: updating is also false before the check has begun.
    ASSERT_TRUE(stepUntil([&] { return !m.updating && requestsTo("/newconf") == 1; }));
    // A download that must not happen cannot be waited for, so the game is given time in which a
    // wrongly started one would show up.
    settle();
    stepFor(0.3);
    EXPECT_TRUE(downloaded.empty());
    EXPECT_TRUE(h->hasError("only http and https"));
    // The refused address is shown escaped: a line break in it forges no log line.
    EXPECT_TRUE(h->hasError("x\\n2026-12-31 00:00:00.000 [info] FORGED/Shelf_v_9.json"));
    for (const std::string& line : h->errors()) EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    // Not even the folder may exist: the refusal comes before anything on disk is prepared.
    EXPECT_FALSE(files::exists(device.path() / "Gifnoc/Download"));
    EXPECT_EQ(m.ctrConfVersion().GetState("Plant"), ConfVersionState::local);
}

// Neither kind of bad answer may leave the manager stuck in updating or make it ask again at once.
// The first call gets a 500, the later ones a 200 whose body is not JSON, so each check meets a
// different failure.
TEST_F(RemoteConfTest, AFailedOrEmptyAnswerLetsTheNextCheckAskAgain) {
    int calls = 0;
    server.on("/newconf", [&](const testsupport::LoopbackRequest&) {
        ++calls;
        return calls == 1 ? LoopbackReply::text(500, "down") : LoopbackReply::text(200, "not json");
    });
    MgrRemoteConf& m = startRemoteConf();
    // A failed request must clear updating too; otherwise this wait would run out.
    ASSERT_TRUE(stepUntil([&] { return requestsTo("/newconf") == 1 && !m.updating; }));
    EXPECT_TRUE(h->hasError("requestError"));
    // Within the same eight hours nothing more is asked; after them, once.
    h->advanceClock(std::chrono::hours(7));
    stepFor(0.3);
    EXPECT_EQ(requestsTo("/newconf"), 1u);
    // 7 hours and 1 more make up the eight, so the next check is due now.
    h->advanceClock(std::chrono::hours(1));
    ASSERT_TRUE(stepUntil([&] { return requestsTo("/newconf") == 2 && !m.updating; }));
    // An unreadable answer is handled like an empty one: nothing happens until the next check.
    stepFor(0.3);
    EXPECT_EQ(requestsTo("/newconf"), 2u);
    EXPECT_TRUE(downloaded.empty());
}

// The first fetch stalls and the second gets the whole table. The failed one must leave no trace
// that makes version 5 look present, or the next check would see nothing newer and skip it.
TEST_F(RemoteConfTest, AStalledTableDownloadFailsAndIsFetchedAgainAtTheNextCheck) {
    const std::string plant = R"({"cVersion":5,"plants":[]})";
    int gets = 0;
    server.on("/cfg/Plant_v_5.json", [&](const testsupport::LoopbackRequest&) {
        LoopbackReply r = LoopbackReply::text(200, plant, "application/json");
        // Only the first fetch stalls; gets also proves at the end that there were exactly two.
        if (++gets == 1) r.stallAfter = 4;
        return r;
    });
    server.on("/newconf", LoopbackReply::text(200, answer({{"Plant", server.url("/cfg/Plant_v_5.json")}}), "application/json"));
    server.on("/newconf/complete", LoopbackReply::text(200, "{}"));
    MgrRemoteConf& m = startRemoteConf();
    // A failed download raises no finish event, so the report to the server is what shows that it
    // is over.
    ASSERT_TRUE(stepUntil([&] { return requestsTo("/newconf/complete") == 1; }));
    // The report is the newest request: no other check is due until the clock is moved.
    const auto report = runtime::json::parseValue(server.requests().back().body);
    ASSERT_TRUE(report);
    EXPECT_EQ((*report)["success"], 0);
    EXPECT_TRUE((*report)["error"].is_string());
    EXPECT_TRUE(downloaded.empty());
    // The part that did arrive must not be left as a file, where it could be taken for a finished
    // table.
    EXPECT_FALSE(files::exists(download("Plant")));

    // The server gives the same answer as before. Plant 5 is still newer than what the device has,
    // so it is fetched a second time.
    h->advanceClock(std::chrono::hours(8));
    ASSERT_TRUE(stepUntil([&] { return m.ctrConfVersion().GetState("Plant") == ConfVersionState::save; }));
    EXPECT_EQ(gets, 2);
    EXPECT_EQ(text("Plant"), plant);
}

// The broken file and its stored entry are put in place before the manager starts, as if an
// earlier run had left them.
TEST_F(RemoteConfTest, AnUnreadableSavedTableFallsBackToThePackagedOneAndStartUpGoesOn) {
    ASSERT_TRUE(files::createFolders(device.path() / "Gifnoc/Save/Garden").ok());
    ASSERT_TRUE(files::writeText(saved("Plant"), "{broken").ok());
    // The first number is the saved version, so this claims that version 5 is on the device, in
    // line with the broken file. After the fallback the same place reads -1.
    store->setString(CtrConfVersion::StoreKey, "Plant_5_-1,");
    server.on("/newconf", LoopbackReply::text(200, "{}", "application/json"));
    MgrRemoteConf& m = startRemoteConf();
    ASSERT_TRUE(stepUntil([&] { return !m.Loader("Plant")->dirty(); }));
    EXPECT_EQ(text("Plant"), *files::readText(runtime::DataPaths::current().dataFolder() / "Configs/Server/Garden/Plant.json"));
    // The bad file is deleted, so the next start does not stumble over it again.
    EXPECT_FALSE(files::exists(saved("Plant")));
    EXPECT_EQ(m.ctrConfVersion().Find("Plant")->SaveVersion(), -1);
    // The reset must reach the store and not just memory; otherwise the next start would again
    // believe in a saved version 5.
    EXPECT_NE(store->getString(CtrConfVersion::StoreKey).find("Plant_-1_-1,"), std::string::npos);
}

// The loaders are made from the server list, so without it there are none. The manager must still
// report itself ready, since start-up waits for that.
TEST_F(RemoteConfTest, AMissingServerListIsLoggedAndStartUpIsNotHeld) {
    testsupport::TempDir emptyData;
    runtime::DataPaths::current().setDataFolder(emptyData.path());
    MgrRemoteConf& m = startRemoteConf();
    EXPECT_TRUE(m.inited);
    EXPECT_TRUE(m.LoaderOrder().empty());
    EXPECT_TRUE(h->hasError("_ConfServerList.json"));
}

TEST_F(RemoteConfTest, ATableWaitsForTheTablesItNeedsAndForTheGardenViewToClose) {
    bool gardenShowing = true;
    // Set before Init so that it already holds when the first texts arrive. The hook reads the
    // local variable, so changing that variable is enough to close the garden later.
    ConfLoader::gardenShowing = [&] { return gardenShowing; };
    server.on("/newconf", LoopbackReply::text(200, "{}", "application/json"));
    HttpUtil::Instance().Client()->forceReachability(runtime::Reachability::LocalNetwork);
    MgrRemoteConf& m = MgrRemoteConf::Instance();
    m.Init(nullptr);
    // Texts arrive and count as loaded, but nothing is parsed while the garden is on screen.
    ASSERT_TRUE(stepUntil([&] { return m.inited; }));
    stepFor(0.2);
    // Dirty means that a text has arrived but is not yet parsed into the record; the manager
    // counts as ready all the same.
    for (const auto& name : kTables) EXPECT_TRUE(m.Loader(name)->dirty()) << name;
    EXPECT_EQ(m.Loader("Plant")->requires_, std::vector<ConfLoader*>{m.Loader("Shelf")});
    gardenShowing = false;
    // Only Plant is waited for. It needs Shelf, so once Plant is parsed, Shelf must have been
    // parsed before it.
    ASSERT_TRUE(stepUntil([&] { return !m.Loader("Plant")->dirty(); }));
    EXPECT_FALSE(m.Loader("Shelf")->dirty());
    // The hook refers to a local of this test, so it is taken off before that variable goes away.
    ConfLoader::gardenShowing = nullptr;
}

// Records that take any JSON object except one whose "ok" is false, and remember the order in
// which they accepted texts.
std::vector<std::string>* parseOrder = nullptr;
struct PickyConf : ConfBase {
    std::string name;
    explicit PickyConf(std::string n) : name(std::move(n)) {}
    int GetCurVersion() override { return 0; }
    // The completion callback is ignored; the return value alone says whether the text was
    // accepted. A refused text is not added to parseOrder.
    bool InitConf(const std::string& text, std::function<void()>) override {
        auto v = runtime::json::parseValue(text);
        // "{}" has no "ok", so the default true applies and it is accepted. {"ok":false},
        // unreadable text and anything other than an object are refused.
        if (!v || !v->is_object() || v->value("ok", true) == false) return false;
        if (parseOrder) parseOrder->push_back(name);
        return true;
    }
    std::string GetUrl() override { return name; }
};

// A's good text arrives while B has only a refused one. A must hold its text back, then be parsed
// without a second load as soon as B accepts something.
TEST_F(RemoteConfTest, ATableNeedingAnotherIsParsedOnlyAfterTheOtherIsAccepted) {
    std::vector<std::string> order;
    parseOrder = &order;
    // Both records are registered before the loaders are set up, so that Init("T/A") can find
    // "ConfA" and Init("T/B") can find "ConfB".
    ConfRegistry::Register("ConfA", [] { return std::make_unique<PickyConf>("A"); });
    ConfRegistry::Register("ConfB", [] { return std::make_unique<PickyConf>("B"); });
    const auto file = [&](const std::string& name, const std::string& text) {
        const std::string path = (device.path() / (name + ".json")).string();
        EXPECT_TRUE(files::writeText(path, text).ok());
        return path;
    };
    ConfLoader a, b;
    a.Init("T/A");
    b.Init("T/B");
    a.requires_ = {&b};
    const std::string aPath = file("a", "{}"), badB = file("b1", R"({"ok":false})"), goodB = file("b2", "{}");
    bool aLoaded = false, bFailed = false;
    // The success callback tells that the text has arrived, not that it was parsed: aLoaded turns
    // true while A stays dirty.
    a.LoadConf(aPath, false, true, false, [&] { aLoaded = true; }, nullptr);
    b.LoadConf(badB, false, true, false, nullptr, [&] { bFailed = true; });
    ASSERT_TRUE(stepUntil([&] { return aLoaded && bFailed; }));
    stepFor(0.1);
    EXPECT_TRUE(order.empty()) << "A waits while B has no accepted text";
    EXPECT_TRUE(a.dirty());
    EXPECT_TRUE(b.dirty());
    // The same loader takes a new file after a refusal. Nothing is called on A here; B's
    // acceptance is what sets it going.
    b.LoadConf(goodB, false, true, false, nullptr, nullptr);
    ASSERT_TRUE(stepUntil([&] { return !a.dirty(); }));
    EXPECT_EQ(order, (std::vector<std::string>{"B", "A"}));
    EXPECT_TRUE(h->hasError("InitConfFailed"));
    // The registry and parseOrder are shared by the whole test program, and order is a local, so
    // both are put back.
    ConfRegistry::Unregister("ConfA");
    ConfRegistry::Unregister("ConfB");
    parseOrder = nullptr;
}

// A process killed in the middle of writing a downloaded table or of moving it into the saved
// folder leaves each table whole: the old text or the new one.
TEST(RemoteConfCrash, AKilledWriteOrMoveLeavesTheOldTableOrTheNewOne) {
    testsupport::TempDir dir;
    const std::string down = (dir.path() / "Gifnoc/Download").string();
    const std::string save = (dir.path() / "Gifnoc/Save").string();
    // The two texts differ in length and in filling, 200000 spaces against 300000 line breaks, so
    // a cut or mixed file equals neither. Their size also gives the kill a better chance to land
    // in the middle of a write.
    const std::string oldText = "{\"cVersion\":1,\"plants\":[" + std::string(200000, ' ') + "]}";
    const std::string newText = "{\"cVersion\":2,\"plants\":[" + std::string(300000, '\n') + "]}";
    ASSERT_TRUE(files::createFolders(dir.path() / "Gifnoc/Save/Garden").ok());
    ASSERT_TRUE(files::writeText(dir.path() / "Gifnoc/Save/Garden/Plant.json", oldText).ok());
    for (int round = 0; round < 12; ++round) {
        // The folders are not reset between rounds, so each child starts from whatever the
        // previous kill left behind.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Download, promote, over and over, as fast as the disk goes.
            for (int i = 0;; ++i) {
                (void)files::createFolders(down + "/Garden");
                (void)files::writeText(down + "/Garden/Plant.json", i % 2 ? oldText : newText);
                // Pass 0 promotes the new text, pass 1 the old one, and so on, so every move
                // replaces a different table. The download folder is made again on each pass
                // because the move may have taken it away.
                MgrRemoteConf::MoveFolders(down, save);
            }
        }
        // The wait grows from 3 ms in round 0 to 3000 + 1700 * 11 = 21700 microseconds in round
        // 11, so the kills fall at different points of the loop.
        std::this_thread::sleep_for(std::chrono::microseconds(3000 + 1700 * round));
        // SIGKILL cannot be caught, so the child gets no chance to finish or tidy up.
        kill(child, SIGKILL);
        int status = 0;
        // Besides collecting the child, this makes sure it has stopped writing before the files
        // are read.
        waitpid(child, &status, 0);
        for (const std::string& file : {save + "/Garden/Plant.json", down + "/Garden/Plant.json"}) {
            // A missing download is fine, as it may just have been moved or not yet written. The
            // saved file has no such excuse and is checked after the loop.
            if (!files::exists(file)) continue;
            const auto text = files::readText(file);
            ASSERT_TRUE(text.ok()) << file;
            EXPECT_TRUE(*text == oldText || *text == newText) << file << " holds " << text->size() << " bytes";
        }
        EXPECT_TRUE(files::exists(save + "/Garden/Plant.json")) << "the saved table never goes missing";
    }
}

}  // namespace
}  // namespace sudoku::nettest
