// The gift boxes of a garden: where the bar stands and which boxes a count reaches, the store
// of opened boxes, and the box pop-up as a player meets it: a flower flies, the box opens, a
// tap claims it (or a video triples the coins), and a box opens only once.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "garden/CtrGift.h"
#include "garden/CtrGiftSlider.h"
#include "play/tools/MgrToolCount.h"
#include "runtime/anim/Animation.h"
#include "runtime/core/GameObject.h"
#include "runtime/template/Templates.h"
#include "runtime/ui/graphics/Image.h"
#include "store/MgrProp.h"
#include "tests/garden/GardenFixture.h"
#include "tests/support/Driver.h"
#include "ui/framework/MgrInput.h"
#include "ui/theme/BehavThemeItems.h"
#include "ui/theme/GameComponents.h"

namespace sudoku::gardentest {
namespace {

// BarValues splits the garden into three segments with integer division, and the last one takes
// the remainder. For 25 of 31 the step is 31 / 3 = 10, so the boxes stand at 10, 20 and 31, and
// the third bar is (25 - 20) / (31 - 20) = 5/11. For 3 of 11 the step is 3, so the first bar is
// already full. With 2 things the step is 0: the bars stay empty and no box is reached, even at 2
// of 2.
TEST(GiftBars, TheBarAndTheBoxesFollowTheCountOfThings) {
    struct Case {
        int count, all;
        GiftBars bars;
        std::vector<int> reached;
    } cases[] = {
        {0, 30, {0, 0, 0}, {}},          {5, 30, {0.5f, 0, 0}, {}},
        {10, 30, {1, 0, 0}, {1}},        {15, 30, {1, 0.5f, 0}, {1}},
        {20, 30, {1, 1, 0}, {1, 2}},     {25, 30, {1, 1, 0.5f}, {1, 2}},
        {30, 30, {1, 1, 1}, {1, 2, 3}},  {25, 31, {1, 1, 5.0f / 11.0f}, {1, 2}},
        {31, 31, {1, 1, 1}, {1, 2, 3}},  {3, 11, {1, 0, 0}, {1}},
        {2, 2, {0, 0, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " of " + std::to_string(c.all));
        const GiftBars b = CtrGiftSlider::BarValues(c.count, c.all);
        EXPECT_FLOAT_EQ(b.first, c.bars.first);
        EXPECT_FLOAT_EQ(b.second, c.bars.second);
        EXPECT_FLOAT_EQ(b.third, c.bars.third);
        // The three flags say which boxes are already opened. All are false here, so the list
        // depends on the count alone.
        EXPECT_EQ(CtrGiftSlider::ReachedBoxes(c.count, c.all, {false, false, false}), c.reached);
    }
    // At 30 of 30 the count reaches all three boxes, but 1 and 3 are flagged as opened, so only
    // box 2 is still due.
    EXPECT_EQ(CtrGiftSlider::ReachedBoxes(30, 30, {true, false, true}), (std::vector<int>{2}));
    CtrGiftSlider s;
    // The times grow with the distance, but far more slowly: five times the distance adds only 0.2
    // seconds. The slider is default-constructed and never Init'ed, so the expected values rest on
    // its default fields.
    EXPECT_FLOAT_EQ(CtrGiftSlider::FlightSeconds(400, s), 0.6f);
    EXPECT_FLOAT_EQ(CtrGiftSlider::FlightSeconds(1000, s), 0.7f);
    EXPECT_FLOAT_EQ(CtrGiftSlider::FlightSeconds(2000, s), 0.8f);
}

TEST(GiftBox, EachBoxPaysItsCoinsAndHints) {
    // Box numbers run from 1 to 3. The rows for 0 and 4 fix the fallback: a number outside the
    // range pays the same as box 1.
    struct Case {
        int box, coins, hints;
    } cases[] = {{1, 75, 1}, {2, 90, 2}, {3, 105, 3}, {0, 75, 1}, {4, 75, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(CtrGift::CoinsOf(c.box), c.coins) << c.box;
        EXPECT_EQ(CtrGift::HintsOf(c.box), c.hints) << c.box;
    }
}

using GiftStore = GardenFixture;

TEST_F(GiftStore, BoxesAreRememberedPerGardenAndSavedAtOnce) {
    MgrGardenGift& gifts = MgrGardenGift::Instance();
    gifts.Load();
    int told = 0;
    // The listener holds a reference to a local of this test. The fixture's TearDown clears the
    // listeners of each message id below Max, so it can't be called by a later test.
    GardenMessageCentre::instanve().AddListener(MessageId::OnOpenAllGiftBox, runtime::Delegate<void()>([&] { ++told; }));
    EXPECT_FALSE(gifts.IsOpened(5, 1));
    ASSERT_EQ(gifts.data.gardenGifts.size(), 1u) << "asking makes the garden's entry";
    EXPECT_FALSE(store->hasKey(MgrGardenGift::Key)) << "not written until the next save";
    // Marking a box writes the whole record to the store under Key in the same call and then tells
    // the listeners, unlike the query above, which changes memory only.
    gifts.MarkOpened(5, 2);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(gifts.GetFlags(5), (std::array<bool, 3>{false, true, false}));
    // The key() helper gives "<absent>" for a missing key, so this comparison also fails if
    // nothing was written. The exact text matters because saved records are read back in this
    // form.
    EXPECT_EQ(key(MgrGardenGift::Key), R"({"gardenGifts":[{"gardenID":5,"gift1":false,"gift2":true,"gift3":false}]})");
    // There is no box 4: no flag changes, yet the message still goes out. Listeners therefore
    // can't take the message as proof that a flag changed.
    gifts.MarkOpened(5, 4);
    EXPECT_EQ(told, 2) << "told whichever box";
    EXPECT_EQ(gifts.GetFlags(5), (std::array<bool, 3>{false, true, false}));
    // The record must be flushed before the restart. restartGame() clears the garden data in
    // memory, so what Load() finds afterwards can only have come from the store.
    store->save();
    restartGame();
    MgrGardenGift::Instance().Load();
    EXPECT_TRUE(MgrGardenGift::Instance().IsOpened(5, 2));
    EXPECT_FALSE(MgrGardenGift::Instance().IsOpened(5, 1));
    // A damaged record starts again with no box opened, and says so.
    store->setString(MgrGardenGift::Key, "{\"gardenGifts\":7}");
    // The text is valid JSON, but gardenGifts is a number where a list belongs, so this covers a
    // wrong type and not a parse failure.
    MgrGardenGift::Instance().Load();
    EXPECT_TRUE(MgrGardenGift::Instance().data.gardenGifts.empty());
    EXPECT_TRUE(h->hasError("garden gifts"));
}

// These paths start at the panel. GiftPanel::path() puts the root and canvas in front before the
// driver looks them up.
constexpr const char* Box = "GardenGiftPanel/UI/GardenOpenBox";
constexpr const char* Claim = "GardenGiftPanel/UI/GardenOpenBox/btn/claim/btn_claim";
constexpr const char* Video = "GardenGiftPanel/UI/GardenOpenBox/btn/double/btn_double/btn_double";

// Puts the real gift panel on a canvas, with a started garden model behind it and the slider
// component attached, so that tests can unlock things and watch the flight, the bar and the
// pop-up. The slider and panel pointers don't own anything: they are good only while the panel
// object lives.
struct GiftPanel : GardenFixture {
    std::unique_ptr<testsupport::Driver> d;
    CtrGiftSlider* slider = nullptr;
    runtime::GameObject* panel = nullptr;

    void SetUp() override {
        GardenFixture::SetUp();
        RegisterGameComponents();
        MgrInput::ResetBlock();
        // The video hooks are static, so they outlive a test. They are cleared here and again in
        // TearDown, because a test may install a lambda that refers to its own locals.
        CtrGift::videoReady = nullptr;
        CtrGift::showVideo = nullptr;
        loadShipped();
        // The tables and the win count have to be in place before startModel(), whose Init() runs
        // on them.
        setLifetimeWins(9);
        startModel();
        d = std::make_unique<testsupport::Driver>(*h);
        runtime::GameObject* root = runtime::Templates::main().instantiate("UI/UIRoot", h->scene());
        ASSERT_NE(root, nullptr);
        panel = d->instantiate("UI/Garden/GardenGiftPanel", root->find("CanvasPage"));
        ASSERT_NE(panel, nullptr);
        slider = panel->addComponent<CtrGiftSlider>();
        // Shelf 0 is the meadow, the garden that the thing counts and box flags in the tests below
        // refer to.
        slider->Init(panel, ConfShelf::GetShelf(0));
        h->step();
    }
    void TearDown() override {
        CtrGift::videoReady = nullptr;
        CtrGift::showVideo = nullptr;
        // The driver was built on the harness, so it goes before the base class takes the harness
        // down.
        d.reset();
        MgrInput::ResetBlock();
        GardenFixture::TearDown();
    }
    std::string path(const char* p) const { return std::string("UIRoot/CanvasPage/") + p; }
    // Buys the next offered thing and lets the bar show it.
    void unlockNext() {
        // The offered thing is read before it is unlocked, since the flight below needs the type
        // and id of the thing just bought and not of the next one on offer.
        MgrGardenModel& m = MgrGardenModel::Instance();
        IGardenThing* thing = m.curThing;
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_NE(thing, nullptr);
        switch (thing->GetThingType()) {
            case GardenThingType::Plant: m.UnlockPlant(thing->Id()); break;
            case GardenThingType::Item: m.UnlockItem(thing->Id()); break;
            case GardenThingType::Clean: m.UnlockClean(thing->Id()); break;
        }
        // Unlocking changes the model only. This call starts the flower's flight from the thing's
        // place, and FinishAnim() stays false until the flight and what follows from it are over.
        slider->GetFlyShopPos(thing->GetThingType(), thing->Id());
    }
    bool boxShowing() const { return d->isActive(path(Box)); }
    // Saves one picture per theme, for example gift_box_day.png, gift_box_night.png and
    // gift_box_eye.png.
    void shoot(const std::string& name) {
        const std::filesystem::path dir = std::filesystem::path(SUDOKU_BINARY_DIR) / "screenshots" / "garden";
        std::filesystem::create_directories(dir);
        const std::pair<ThemeId, const char*> themes[] = {{ThemeId::Day, "day"}, {ThemeId::Night, "night"}, {ThemeId::Eye, "eye"}};
        for (auto [theme, label] : themes) {
            std::vector<BehavThemeItemBase*> items;
            // The second argument includes inactive children, so parts that are hidden now also
            // get the theme.
            panel->getComponentsInChildren(items, true);
            for (auto* item : items) item->SetTheme(theme);
            // A frame has to pass between setting the theme and taking the picture.
            h->step();
            EXPECT_TRUE(d->screenshot(dir / (name + "_" + label + ".png")));
        }
        // Puts the day theme back, so the rest of the test goes on with the look it had before.
        std::vector<BehavThemeItemBase*> items;
        panel->getComponentsInChildren(items, true);
        for (auto* item : items) item->SetTheme(ThemeId::Day);
    }
};

TEST_F(GiftPanel, TheThirdThingOpensTheFirstBoxWhichATapClaimsOnce) {
    const ShelfPtr meadow = ConfShelf::GetShelf(0);
    const int all = MgrGardenModel::Instance().GetThingCount(meadow);
    // Integer division: 9 to 11 things put the first box at 3. If the shipped tables leave that
    // range, the three unlocks below no longer end at a box, so the test stops here.
    ASSERT_EQ(all / 3, 3) << "the meadow's first box is at its third thing";
    const int coinsBefore = MgrProp::Instance().GetCoin();
    unlockNext();
    unlockNext();
    // The second unlock comes without waiting for the first flight. FinishAnim() turns true only
    // when both have been shown, so the counter can be read as 2.
    ASSERT_TRUE(d->waitUntil([&] { return slider->FinishAnim(); }, 6.0, "two flights"));
    EXPECT_FALSE(boxShowing());
    EXPECT_EQ(d->text(path("GardenGiftPanel/UI/top/ProgreeContent/GardenSlider/flowerNum/nowExpress")), "2");
    unlockNext();
    EXPECT_FALSE(slider->FinishAnim());
    ASSERT_TRUE(d->waitUntil([&] { return boxShowing(); }, 6.0, "box 1"));
    EXPECT_EQ(d->text(path("GardenGiftPanel/UI/GardenOpenBox/reward/item2/num")), "+75");
    EXPECT_EQ(d->text(path("GardenGiftPanel/UI/GardenOpenBox/reward/item1/rewardGood/num")), "+1");
    EXPECT_FALSE(d->isActive(path(Video))) << "no video ready: the inactive look";
    // Taps during the arrival are ignored.
    ASSERT_TRUE(d->tap(path(Claim)));
    EXPECT_TRUE(boxShowing());
    EXPECT_EQ(MgrProp::Instance().GetCoin(), coinsBefore);
    // Long enough for the box's arrival to end, after which taps count.
    h->stepSeconds(2.5);
    shoot("gift_box");
    ASSERT_TRUE(d->tap(path(Claim)));
    EXPECT_FALSE(boxShowing());
    // The coins are paid at the tap itself. Only the display lags behind, as the checks below
    // show.
    EXPECT_EQ(MgrProp::Instance().GetCoin(), coinsBefore + 75);
    // A new player's own hints stay: the box's hint comes on top of them.
    EXPECT_EQ(MgrToolCount::Instance().UniversalHintCount(), MgrToolCount::HINT_UNIVERSAL_DEFAULT_COUNT + 1);
    EXPECT_TRUE(MgrGardenGift::Instance().IsOpened(0, 1));
    // The coin display keeps the old amount until the coins have flown, then counts up.
    EXPECT_EQ(d->text(path("GardenGiftPanel/UI/top/MainContent/CoinBG/Text")), std::to_string(coinsBefore));
    ASSERT_TRUE(d->waitUntil([&] { return slider->FinishAnim(); }, 8.0, "coin panel"));
    EXPECT_EQ(d->text(path("GardenGiftPanel/UI/top/MainContent/CoinBG/Text")), std::to_string(coinsBefore + 75));
    EXPECT_EQ(MgrProp::Instance().GetItem(PropType::Coin).Cache(), 0) << "the flight took the coins out of the cache";
    EXPECT_FALSE(MgrInput::block());
    // Showing the garden again does not open the claimed box again.
    slider->ShowGiftExpressInfo();
    h->step(3);
    EXPECT_FALSE(boxShowing());
    shoot("gift_progress");
    // The next start finds the same hints.
    d.reset();
    store->save();
    restartGame();
    // Loads the hint count again from the store. The result must be the default plus one: the gift
    // was kept, and the starting hints were not added a second time.
    MgrToolCount::Instance().Init(nullptr);
    EXPECT_EQ(MgrToolCount::Instance().UniversalHintCount(), MgrToolCount::HINT_UNIVERSAL_DEFAULT_COUNT + 1);
}

TEST_F(GiftPanel, TheFlowerFadesInTheCounterBouncesAndAReachedBoxPulsesBeforeItOpens) {
    constexpr const char* Slider = "GardenGiftPanel/UI/top/ProgreeContent/GardenSlider";
    runtime::GameObject* flower = d->find(path(Slider) + "/flyToGift");
    runtime::GameObject* counter = d->find(path(Slider) + "/flowerNum");
    ASSERT_NE(flower, nullptr);
    ASSERT_NE(counter, nullptr);
    auto* picture = flower->getComponent<runtime::Image>();
    auto* counterAni = counter->getComponent<runtime::Animation>();
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(counterAni, nullptr);
    std::array<runtime::Animation*, 3> boxAni{};
    // The objects are named Gift1 to Gift3, while the array counts from 0: boxAni[0] is box 1.
    for (int i = 0; i < 3; ++i) {
        runtime::GameObject* g = d->find(path(Slider) + "/Gifts/Gift" + std::to_string(i + 1));
        ASSERT_NE(g, nullptr);
        boxAni[static_cast<std::size_t>(i)] = g->getComponent<runtime::Animation>();
        ASSERT_NE(boxAni[static_cast<std::size_t>(i)], nullptr);
    }
    unlockNext();
    unlockNext();
    ASSERT_TRUE(d->waitUntil([&] { return slider->FinishAnim(); }, 6.0, "two flights"));
    for (auto* a : boxAni) EXPECT_FALSE(a->isPlaying("gardenboxready")) << "no box reached yet";
    unlockNext();  // the third thing reaches box 1
    ASSERT_TRUE(d->waitUntil([&] { return flower->activeSelf(); }, 1.0, "the flower shows"));
    EXPECT_LT(picture->color().a, 0.5f) << "the flower starts faint";
    // flowerBiger is the length of the pop-in in seconds; the extra 0.05 carries the clock just
    // past its end.
    h->stepSeconds(slider->flowerBiger + 0.05);
    EXPECT_FLOAT_EQ(picture->color().a, 1.0f) << "faded in over the pop-in";
    EXPECT_FALSE(counterAni->isPlaying("btnrecieve")) << "the counter waits for the flower";
    const std::string counterText = path(Slider) + "/flowerNum/nowExpress";
    // The counter's text changes when the flower lands, so it serves as the signal for the
    // landing. The checks after it must run before more frames pass.
    ASSERT_TRUE(d->waitUntil([&] { return d->text(counterText) == "3"; }, 3.0, "the flower arrives"));
    EXPECT_TRUE(counterAni->isPlaying("btnrecieve")) << "the counter bounces as the flower lands";
    EXPECT_FALSE(boxAni[0]->isPlaying("gardenboxready")) << "the box waits for the bar";
    ASSERT_TRUE(d->waitUntil([&] { return boxAni[0]->isPlaying("gardenboxready"); }, 1.5, "box 1 pulses"));
    EXPECT_FALSE(boxShowing()) << "the pulse comes before the box opens";
    EXPECT_FALSE(boxAni[1]->isPlaying("gardenboxready"));
    EXPECT_FALSE(boxAni[2]->isPlaying("gardenboxready"));
    ASSERT_TRUE(d->waitUntil([&] { return boxShowing(); }, 2.0, "box 1 opens"));
}

TEST_F(GiftPanel, AnUnlockWithNoPlaceToStartFromIsLoggedAndDoesNotHoldTheGarden) {
    // PlantPtr points at the table's own record, so changing idx here changes what the slider
    // reads. The loop puts the real idx back right after each call.
    const PlantPtr plant = ConfPlant::GetShelfPlants(0).front();
    const int idx = plant->idx;
    struct Case {
        GardenThingType type;
        int id;
        int plantIdx;  // the plant record's place, for the plant cases
    };
    // Two kinds of failure: an id that no table holds, for each type, and a known plant whose idx
    // lies outside the places on the panel, above (999) and below (-1).
    const Case cases[] = {
        {GardenThingType::Plant, 987654, idx},
        {GardenThingType::Plant, plant->id, 999},
        {GardenThingType::Plant, plant->id, -1},
        {GardenThingType::Clean, 987654, idx},
        {GardenThingType::Item, 987654, idx},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type) * 1000 + c.plantIdx);
        h->clearErrors();
        plant->idx = c.plantIdx;
        slider->GetFlyShopPos(c.type, c.id);
        plant->idx = idx;
        EXPECT_TRUE(h->hasError("Error in GetFlyShopPos"));
        // A failed start must not leave a flight pending or the input blocked, otherwise the
        // player would be stuck in the garden.
        EXPECT_TRUE(slider->FinishAnim());
        EXPECT_FALSE(MgrInput::block());
    }
    h->clearErrors();
}

TEST_F(GiftPanel, AWatchedVideoTriplesTheCoinsAndAClosedOneStillClaims) {
    bool watched = true;
    std::vector<std::string> placements;
    CtrGift::videoReady = [] { return true; };
    // Stands in for the video player and answers within the call, so the payment can be checked
    // straight after the tap. The reward comes before the close, and a video that was not watched
    // to the end only closes.
    CtrGift::showVideo = [&](const std::string& placement, std::function<void()> rewarded, std::function<void()> closed) {
        placements.push_back(placement);
        if (watched) rewarded();
        closed();
    };
    struct Case {
        // The first round meets box 1: 75 * 3 = 225 coins. The second meets box 2 with the video
        // closed early, which pays the plain 90.
        bool watched;
        int coins;
    } cases[] = {{true, 75 * 3}, {false, 90}};
    const int hints = MgrToolCount::Instance().UniversalHintCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.watched);
        watched = c.watched;
        const int before = MgrProp::Instance().GetCoin();
        // Unlocks one thing at a time until a box shows. The wait accepts either outcome, because
        // most flights end without reaching a box.
        while (!boxShowing()) {
            unlockNext();
            ASSERT_TRUE(d->waitUntil([&] { return boxShowing() || slider->FinishAnim(); }, 6.0, "flight"));
        }
        ASSERT_TRUE(d->isActive(path(Video)));
        h->stepSeconds(2.5);
        ASSERT_TRUE(d->tap(path(Video)));
        EXPECT_EQ(MgrProp::Instance().GetCoin(), before + c.coins);
        // The input must be free again as well, or the next round would start while the coin panel
        // still blocks it.
        ASSERT_TRUE(d->waitUntil([&] { return slider->FinishAnim() && !MgrInput::block(); }, 8.0, "coin panel"));
    }
    EXPECT_EQ(placements, (std::vector<std::string>{"VGG", "VGG"}));
    // Box 1 gives 1 hint and box 2 gives 2, whether or not the video was watched.
    EXPECT_EQ(MgrToolCount::Instance().UniversalHintCount(), hints + 1 + 2) << "hints are never tripled";
}

TEST_F(GiftPanel, BoxesReachedTogetherOpenOneAfterAnother) {
    // Everything but the last thing unlocked while the garden was not on screen.
    MgrGardenModel& m = MgrGardenModel::Instance();
    const ShelfPtr meadow = ConfShelf::GetShelf(0);
    // The model is changed directly, without GetFlyShopPos(), so no flower flies and the slider
    // knows nothing of it yet.
    for (const PlantPtr& p : ConfPlant::GetShelfPlants(0)) m.UnlockPlant(p->id);
    for (const ItemPtr& i : *ConfShelfItems::GetShelfItems(0)) m.UnlockItem(i->id);
    const auto cleans = ConfClean::GetConfCleanList(0);
    m.UnlockClean(cleans.front()->id);
    m.UnlockClean(cleans.back()->id);
    // Confirms that the unlocks above cover the whole garden; otherwise box 3 would not be due.
    ASSERT_EQ(m.GetUnlockedThingCount(meadow), m.GetThingCount(meadow));
    // A single call finds all three boxes due. The loop never calls it again, so each later box
    // must follow from claiming the one before.
    slider->ShowGiftExpressInfo();
    int opened = 0;
    for (int box = 1; box <= 3; ++box) {
        SCOPED_TRACE(box);
        ASSERT_TRUE(d->waitUntil([&] { return boxShowing(); }, 3.0, "next box"));
        EXPECT_EQ(d->text(path("GardenGiftPanel/UI/GardenOpenBox/reward/item2/num")), "+" + std::to_string(CtrGift::CoinsOf(box)));
        h->stepSeconds(2.5);
        ASSERT_TRUE(d->tap(path(Claim)));
        ++opened;
        EXPECT_TRUE(MgrGardenGift::Instance().IsOpened(0, box));
        // The coin panel blocks input while it plays, so the wait lets it finish before looking
        // for the next box.
        ASSERT_TRUE(d->waitUntil([&] { return !MgrInput::block(); }, 8.0, "coin panel"));
    }
    EXPECT_EQ(opened, 3);
    slider->ShowGiftExpressInfo();  // the garden shown again
    EXPECT_FALSE(d->isActive(path("GardenGiftPanel/UI/top/ProgreeContent/GardenSlider"))) << "a finished garden hides its bar";
}

TEST_F(GiftPanel, ASwitchShowsTheNextGardensProgressAndAClosedGardenHearsNoMore) {
    unlockNext();
    ASSERT_TRUE(d->waitUntil([&] { return slider->FinishAnim(); }, 6.0, "flight"));
    const std::string counter = path("GardenGiftPanel/UI/top/ProgreeContent/GardenSlider/flowerNum/nowExpress");
    EXPECT_EQ(d->text(counter), "1");
    auto& centre = GardenMessageCentre::instanve();
    // A switch takes two messages. This one names the garden to show, and the slider stays in its
    // switching state until the finish message arrives.
    centre.Broadcast(MessageId::SwitchShelf, 1);
    EXPECT_TRUE(slider->isSwitching);
    centre.Broadcast(MessageId::OnSwitchShelfFinish);
    EXPECT_FALSE(slider->isSwitching);
    EXPECT_EQ(slider->showingInfo->id, 1);
    EXPECT_EQ(d->text(counter), "0");
    // The garden closes: its panel goes, and later garden messages reach nothing of it.
    panel->destroy();
    // Gives the destruction frames to take effect. The slider belonged to the panel, so its
    // pointer must not be used from here on.
    h->step(2);
    // No check follows these broadcasts: the test passes if they run through. A listener left
    // behind by the slider would be called on a destroyed object.
    centre.Broadcast(MessageId::SwitchShelf, 0);
    centre.Broadcast(MessageId::OnSwitchShelfFinish);
    h->step();
}

}  // namespace
}  // namespace sudoku::gardentest
