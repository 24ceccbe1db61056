// Purchases through the store plugin's test stand-in: coin packs pay once, cancelled and failed
// ones pay nothing, a purchase the game did not get to pay (the process killed) is paid at the
// next start, and the subscription turns VIP on and off by its period.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "ads/MgrAdRules.h"
#include "platform/sdk/StorePluginSdk.h"
#include "runtime/store/KeyValueStore.h"
#include "runtime/time/Clock.h"
#include "shell/Main.h"
#include "shell/PrivacyConsent.h"
#include "store/CoinPackGrant.h"
#include "store/CtrSubscription.h"
#include "store/IAPBridge.h"
#include "store/MgrIAP.h"
#include "store/MgrProp.h"
#include "tests/shell/ShellFixture.h"

namespace sudoku {
namespace {

using platform::StorePlugin;
using platform::StorePluginConfig;
using Answer = StorePluginConfig::Answer;

// A plugin set-up that gives the chosen answer after 0.1 seconds, so a test has to step frames
// between Buy and the result.
StorePluginConfig Answering(Answer answer) {
    StorePluginConfig c;
    c.answer = answer;
    c.answerSeconds = 0.1;
    return c;
}

// A game with the store plugin behind it, plus a record of the failure notices. The plugin and
// MgrProp keep their state outside the run, so both are reset around it.
struct IapRun {
    std::unique_ptr<shelltest::GameRun> run;
    std::vector<std::string> failures;

    // With an empty `previous` the run begins as a new player; with a folder it goes on from the
    // save and the ledger in it.
    explicit IapRun(Answer answer = Answer::Sheet, const std::filesystem::path& previous = {}) {
        MgrProp::DestroyInstance();
        StorePlugin::Reset();
        run = std::make_unique<shelltest::GameRun>(previous);
        // The ledger lies in the run's own folder next to the save, so copying that folder's files
        // carries both the coins and the store's view of them to another start.
        StorePlugin::SetLedgerFile(run->h.persistentDir() / "iap_store.json");
        StorePlugin::Configure(Answering(answer));
        run->store->setInt(PrivacyConsent::Key_Privacy, 1);
    }
    ~IapRun() {
        run.reset();
        StorePlugin::Reset();
        MgrProp::DestroyInstance();
    }
    testsupport::Driver& d() { return *run->d; }
    void start() {
        run->start();
        ASSERT_TRUE(d().waitUntil([] { return Main::Inited() && MgrIAP::Exists() && MgrIAP::Instance().PurchaseReady; },
                                  10.0, "purchases ready"));
        // Added once purchases are ready, so `failures` holds what happens after the start-up.
        MgrIAP::PurchaseFailed.add([this](std::string text) { failures.push_back(text); });
        d().step(2);
    }
    int coins() { return MgrProp::Instance().GetCoin(); }
    int storedCoins() { return run->store->getInt("PROP_SAVE_KEYCoin", 0); }
    // Counts the ledger entries the store has not seen consumed. An empty ledger also gives 0, so
    // a cancelled purchase passes the same check as a finished one.
    int unconsumed() {
        int n = 0;
        for (const auto& e : StorePlugin::Ledger()) n += e.consumed ? 0 : 1;
        return n;
    }
};

TEST(Purchase, ACoinPackPaysOnlyWhenTheStoreCompletesIt) {
    // Cancel and Fail must look alike to the game: no coins shown or saved, and exactly one
    // failure notice.
    struct Case {
        Answer answer;
        int coins;
        bool failed;
    } cases[] = {{Answer::Confirm, 1200, false}, {Answer::Cancel, 0, true}, {Answer::Fail, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        IapRun r(c.answer);
        r.start();
        MgrIAP::Instance().Buy("1200_coin");
        r.d().step(30);
        EXPECT_EQ(r.coins(), c.coins);
        EXPECT_EQ(r.storedCoins(), c.coins);
        EXPECT_EQ(r.failures.size(), c.failed ? 1u : 0u) << "the game hears of a purchase that paid nothing";
        EXPECT_EQ(r.unconsumed(), 0);
        EXPECT_EQ(MgrProp::Instance().GetShownCount(PropType::Coin), c.coins);
    }
}

TEST(Purchase, NothingIsAskedOfTheStoreBeforeItsProductsArrive) {
    IapRun r(Answer::Confirm);
    StorePluginConfig slow = Answering(Answer::Confirm);
    // Replaces the 0.1 seconds set by IapRun before the game starts. At 30 seconds the products
    // cannot arrive within the ten-second wait, so the game is inited but not ready.
    slow.answerSeconds = 30.0;
    StorePlugin::Configure(slow);
    r.run->start();
    ASSERT_TRUE(r.d().waitUntil([] { return MgrIAP::Exists() && MgrIAP::Instance().inited; }, 10.0, "purchases started"));
    ASSERT_FALSE(MgrIAP::Instance().PurchaseReady);
    MgrIAP::Instance().Buy("500_coin");
    // The count of plugin calls shows that Buy stopped in the game and did not reach the store.
    EXPECT_EQ(StorePlugin::Calls("BuyProduct"), 0);
}

TEST(Purchase, TheSameAnswerTwicePaysOnce) {
    IapRun r(Answer::Confirm);
    r.start();
    MgrIAP::Instance().Buy("500_coin");
    ASSERT_TRUE(r.d().waitUntil([&] { return r.coins() == 500; }, 3.0, "paid"));
    const auto ledger = StorePlugin::Ledger();
    ASSERT_EQ(ledger.size(), 1u);
    // Rebuilds the store's message with the token of the purchase already paid. Sent twice through
    // the receiving object, it makes three deliveries of one purchase, and the coins must stay at
    // 500.
    const std::string again = "{\"productId\":\"500_coin\",\"purchaseToken\":\"" + ledger[0].token + "\"}";
    runtime::GameObject* receiver = r.d().find(IAPBridge::objName);
    ASSERT_NE(receiver, nullptr);
    receiver->getComponent<IAPMessage>()->OnPluginMessage("ProductBuyComplete", again);
    receiver->getComponent<IAPMessage>()->OnPluginMessage("ProductBuyComplete", again);
    r.d().step(3);
    EXPECT_EQ(r.coins(), 500);
    EXPECT_TRUE(StorePlugin::Ledger()[0].consumed);
}

TEST(Purchase, ThePurchaseSheetBuysOrCancelsByTap) {
    IapRun r(Answer::Sheet);
    r.start();
    MgrIAP::Instance().Buy("2800_coin");
    ASSERT_TRUE(r.d().waitUntil([] { return StorePlugin::SheetShowing(); }, 2.0, "sheet shown"));
    EXPECT_EQ(r.d().text("UIRoot/TestPurchaseSheet/Label"), "TEST PURCHASE");
    EXPECT_EQ(r.d().text("UIRoot/TestPurchaseSheet/Stage/Price"), "$3.99");
    const auto dir = std::filesystem::path(SUDOKU_BINARY_DIR) / "screenshots" / "store";
    std::filesystem::create_directories(dir);
    r.d().screenshot(dir / "test_purchase_sheet.png");
    ASSERT_TRUE(r.d().tap("UIRoot/TestPurchaseSheet/Stage/Cancel"));
    r.d().step(10);
    EXPECT_FALSE(StorePlugin::SheetShowing());
    EXPECT_EQ(r.coins(), 0);
    // The cancel counts as one failure, and the same run then buys the same pack again: a
    // cancelled purchase must not block the next one.
    EXPECT_EQ(r.failures.size(), 1u);

    MgrIAP::Instance().Buy("2800_coin");
    ASSERT_TRUE(r.d().waitUntil([] { return StorePlugin::SheetShowing(); }, 2.0, "sheet shown again"));
    ASSERT_TRUE(r.d().tap("UIRoot/TestPurchaseSheet/Stage/Confirm"));
    ASSERT_TRUE(r.d().waitUntil([&] { return r.coins() == 2800; }, 3.0, "paid"));
    // The coins are paid before the purchase is consumed, so a few more frames pass before the
    // ledger is checked.
    r.d().step(5);
    EXPECT_EQ(r.unconsumed(), 0);
}

// The child half of the kill test: buys, stops at the phase asked and waits to be killed.
TEST(PurchaseChild, Phase) {
    // KilledChild sets both variables. In an ordinary run of the tests they are missing and the
    // test skips itself, since it would otherwise wait for ever.
    const char* phase = std::getenv("SUDOKU_IAP_CHILD_PHASE");
    const char* fd = std::getenv("SUDOKU_IAP_CHILD_FD");
    if (!phase || !fd) GTEST_SKIP() << "run by the kill test only";
    IapRun r(Answer::Confirm);
    r.start();
    MgrIAP::Instance().Buy("5600_coin");
    if (std::string(phase) == "answered") {
        // The store took the purchase; its answer waits for the next frame.
        ASSERT_TRUE(r.d().waitUntil([] { return !StorePlugin::Ledger().empty(); }, 3.0, "store answered"));
        // Makes sure the stop is in the gap meant: the purchase is in the ledger and the coins are
        // not yet paid.
        ASSERT_EQ(r.coins(), 0);
    } else {
        // Paid and written; not yet consumed in the store.
        ASSERT_TRUE(r.d().waitUntil([&] { return r.coins() == 5600; }, 3.0, "paid"));
        // The other gap: the coins are paid, but the store still lists the purchase as unconsumed.
        ASSERT_EQ(r.unconsumed(), 1);
    }
    // The line is sent only once the phase is reached, so the parent can take its arrival as the
    // sign to kill. The newline marks the end of the path.
    const std::string line = r.run->h.persistentDir().string() + "\n";
    // Leaves with an exit code when the path could not be sent whole; the parent then sees a child
    // that ended by itself and does not use the folder.
    if (::write(std::atoi(fd), line.data(), line.size()) != static_cast<ssize_t>(line.size())) std::_Exit(3);
    // Waits here so that no destructor runs and no later frame moves the purchase on before the
    // kill.
    for (;;) ::pause();
}

// Starts this same test program again with just the child test, reads the folder it reports and
// kills it with SIGKILL, which a process cannot catch, so nothing is saved on the way out. Returns
// that folder, or an empty path when the pipe could not be made or the child ended by itself.
std::filesystem::path KilledChild(const char* phase) {
    // The child's end stays open across execl, which is why its number can be handed over in an
    // environment variable.
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeFds[0]);
        ::setenv("SUDOKU_IAP_CHILD_PHASE", phase, 1);
        ::setenv("SUDOKU_IAP_CHILD_FD", std::to_string(pipeFds[1]).c_str(), 1);
        ::execl("/proc/self/exe", "/proc/self/exe", "--gtest_filter=PurchaseChild.Phase", static_cast<char*>(nullptr));
        // Reached only when execl fails. _Exit skips the exit handlers and buffered output that
        // the fork copied from the parent.
        std::_Exit(127);
    }
    ::close(pipeFds[1]);
    // Filled byte by byte up to the newline. The parent has closed its own writing end by then, so
    // a child that dies early ends the loop instead of leaving the read waiting.
    std::string folder;
    char c = 0;
    while (::read(pipeFds[0], &c, 1) == 1 && c != '\n') folder.push_back(c);
    ::close(pipeFds[0]);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A normal exit means an assertion failed, the test was skipped or execl did not work;
    // whatever was read is then not a phase that was reached.
    if (!WIFSIGNALED(status)) return {};
    return folder;
}

TEST(Purchase, APurchaseInterruptedByAKillIsPaidOnceAtTheNextStart) {
    // After "answered" the next start has to pay the 5600 coins. After "paid" it finds them in the
    // save and has only to consume the purchase. Both must end with the same numbers.
    for (const char* phase : {"answered", "paid"}) {
        SCOPED_TRACE(phase);
        const std::filesystem::path folder = KilledChild(phase);
        ASSERT_FALSE(folder.empty()) << "the child reached its phase and was killed";
        std::filesystem::path kept;
        {
            IapRun next(Answer::Confirm, folder);
            next.start();
            next.d().step(10);
            EXPECT_EQ(next.coins(), 5600);
            EXPECT_EQ(next.unconsumed(), 0);
            kept = next.run->h.persistentDir() / "kept";
            std::filesystem::create_directories(kept);
            // Writes the store to disk before its files are copied.
            next.run->store->save();
            // Copies plain files only, which also passes over the `kept` folder lying in the same
            // directory.
            for (const auto& e : std::filesystem::directory_iterator(next.run->h.persistentDir()))
                if (e.is_regular_file()) std::filesystem::copy(e.path(), kept / e.path().filename());
            // The constructor drops MgrProp and resets the plugin, so this third start knows only
            // what the copied files say. A second payment would show as 11200.
            IapRun after(Answer::Confirm, kept);
            after.start();
            after.d().step(10);
            EXPECT_EQ(after.coins(), 5600) << "paid once across both starts";
        }
        // The killed child could not remove its folder, so the parent does.
        std::filesystem::remove_all(folder);
    }
}

TEST(Purchase, TheSubscriptionLastsItsPeriodByTheClock) {
    IapRun r(Answer::Confirm);
    bool adsVip = false;
    r.start();
    // Starts empty and is filled from here on, so it holds the changes made by this purchase and
    // its end.
    std::vector<bool> changes;
    CtrSubscription::Instance().SubscriptionStateChanged.add([&](bool on) { changes.push_back(on); });
    EXPECT_FALSE(CtrSubscription::Instance().isSubscribed());
    MgrIAP::Instance().Buy("vip_subscription_weekly");
    ASSERT_TRUE(r.d().waitUntil([] { return CtrSubscription::Instance().isSubscribed(); }, 3.0, "VIP on"));
    // isVip is a hook that may be empty, and calling an empty one would throw; the first half
    // guards against that.
    adsVip = MgrAdRules::isVip && MgrAdRules::isVip();
    EXPECT_TRUE(adsVip) << "the ad rules follow the subscription";
    EXPECT_EQ(r.coins(), 0);
    // The default is the opposite of the value expected, here and at the end, so a missing key
    // fails the check instead of passing it.
    EXPECT_EQ(r.run->store->getInt(CtrSubscription::SubscriptionkKey, 0), 1);

    // Six days are 144 of the 168 hours in a week. The 25 hours added below make 169, one hour
    // past the end.
    runtime::Clock::advance(std::chrono::hours(24 * 6));
    r.d().step(5);
    EXPECT_TRUE(CtrSubscription::Instance().isSubscribed()) << "six days into a week";
    runtime::Clock::advance(std::chrono::hours(25));
    ASSERT_TRUE(r.d().waitUntil([] { return !CtrSubscription::Instance().isSubscribed(); }, 3.0, "VIP off"));
    // One change on and one off: the frames stepped in between must not repeat the notice.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_EQ(r.run->store->getInt(CtrSubscription::SubscriptionkKey, 1), 0);
    EXPECT_FALSE(MgrAdRules::isVip());
}

TEST(Purchase, ARunningSubscriptionIsKeptAtTheNextStart) {
    std::filesystem::path kept;
    IapRun first(Answer::Confirm);
    first.start();
    MgrIAP::Instance().Buy("vip_subscription_monthly");
    ASSERT_TRUE(first.d().waitUntil([] { return CtrSubscription::Instance().isSubscribed(); }, 3.0, "VIP on"));
    first.d().step(5);
    // Puts the subscription on disk before the files are copied to the folder the second start
    // reads.
    first.run->store->save();
    kept = first.run->h.persistentDir() / "kept";
    std::filesystem::create_directories(kept);
    for (const auto& e : std::filesystem::directory_iterator(first.run->h.persistentDir()))
        if (e.is_regular_file()) std::filesystem::copy(e.path(), kept / e.path().filename());
    IapRun next(Answer::Confirm, kept);
    next.start();
    next.d().step(10);
    // The second run does not call Buy, so its subscription and product id come from what the
    // first one left.
    EXPECT_TRUE(CtrSubscription::Instance().isSubscribed());
    EXPECT_EQ(CtrSubscription::Instance().GetCurSubscriptionProductId(), "vip_subscription_monthly");
}

}  // namespace
}  // namespace sudoku
