/*
 * Feeds made-up finished games to MgrRecommend and checks which puzzle group it then recommends
 * for each difficulty. Played builds a game record, AddRecord hands it over, and the result is
 * read back through Group or from the strings in the fixture's store. The manager is a singleton
 * that reads its saved state in Init, so a test plays a restart by destroying the singletons,
 * editing the store and calling Init again.
 */
#include <gtest/gtest.h>

#include "engine/puzzle/PuzzleId.h"
#include "play/start/MgrRecommend.h"
#include "runtime/log/Log.h"
#include "tests/support/StoreFixture.h"
#include "ui/framework/SingletonBase.h"

namespace sudoku {
namespace {

// The id is built as an Ordinary puzzle whatever the source argument says; source goes only into
// Create, so a Daily or Guide record differs from an ordinary one by that field alone.
GameCompleteInfo Played(Difficulty diff, int group, bool won, int seconds, int mistakes = 0, int hints = 0,
                        PuzzleSource source = PuzzleSource::Ordinary) {
    const int id = MakePuzzleId(MakePrefix(SudokuType::Nine, PuzzleSource::Ordinary, diff, group), 5, DigPattern::Random);
    GameCompleteInfo info = GameCompleteInfo::Create(id, SudokuType::Nine, source, diff, {});
    info.success = won;
    info.time = seconds;
    info.mistakes = mistakes;
    info.hint_fill = hints;
    return info;
}

struct Recommend : testsupport::StoreFixture {
    Recommend() {
        runtime::log::setQuiet(true);
        MgrRecommend::Instance().Init(nullptr);
    }
    // Runs before the StoreFixture destructor, so the singletons go while the store still exists,
    // and the next test gets a manager without old records.
    ~Recommend() override { SingletonBase::DestroyAll(); }
    MgrRecommend& R() { return MgrRecommend::Instance(); }
    int Group(Difficulty d) { return R().GetRecommendedGroup(d); }
};

TEST_F(Recommend, StartsAtGroupOneAndStoresTheGroups) {
    EXPECT_EQ(store->getString("SAVE_GROUP_KEY"), "1|1|1|1");
    EXPECT_EQ(R().GuideSelect(), 1);
    EXPECT_TRUE(R().AllowsFreshman(Difficulty::Easy));
    EXPECT_TRUE(R().CanProtectDaily());
}

TEST_F(Recommend, FastWinsMoveUpToTheTopOfTheRange) {
    // Three wins are needed per step and they must be of one group, so each round plays the group
    // the last one reached: 1 to 2, 2 to 3. The second round at 3 shows that the group stops
    // there.
    for (int group : {1, 2, 3, 3})
        for (int i = 0; i < 3; ++i) R().AddRecord(Played(Difficulty::Easy, group, true, 170));
    EXPECT_EQ(Group(Difficulty::Easy), 3);
    EXPECT_EQ(store->getString("SAVE_GROUP_KEY"), "3|1|1|1");
    const std::string stored = store->getString("SAVE_RECOMMEND_EASY_KEY");
    // Two separators mean three records, although twelve games were added: older ones are pushed
    // out.
    EXPECT_EQ(std::count(stored.begin(), stored.end(), '|'), 2) << "three records kept";
}

TEST_F(Recommend, TheRulesOfEachDifficulty) {
    struct Case {
        const char* what;
        Difficulty diff;
        int startGroup;
        std::vector<GameCompleteInfo> games;
        int group;
    };
    auto e = Difficulty::Easy, m = Difficulty::Medium, h = Difficulty::Hard, x = Difficulty::Expert;
    // The limits are tested from both sides where it matters: 60 s against 61 s for a medium loss,
    // and for expert 3 mistakes plus 2 hints (5 slips) against 4 plus 2 (6 slips). Slowness and
    // slips count separately, so 2401 s with 6 mistakes takes expert from 4 to 2.
    const Case cases[] = {
        {"fast wins of different groups hold", e, 1,
         {Played(e, 1, true, 100), Played(e, 2, true, 100), Played(e, 2, true, 100)}, 1},
        {"one slow win among three holds", e, 1,
         {Played(e, 1, true, 100), Played(e, 1, true, 181), Played(e, 1, true, 100)}, 1},
        {"a loss after 61 s moves down", m, 2, {Played(m, 2, false, 61)}, 1},
        {"a loss of exactly 60 s holds", m, 2, {Played(m, 2, false, 60)}, 2},
        {"never below the bottom", m, 1, {Played(m, 1, false, 500)}, 1},
        {"a slow hard win moves down", h, 3, {Played(h, 3, true, 601)}, 2},
        {"expert: fast wins with 5 slips move up", x, 1,
         {Played(x, 1, true, 1200, 3, 2), Played(x, 1, true, 1200, 3, 2), Played(x, 1, true, 1200, 3, 2)}, 2},
        {"expert: 6 slips on the newest moves down", x, 3,
         {Played(x, 3, true, 1200, 3, 2), Played(x, 3, true, 1200, 3, 2), Played(x, 3, true, 1200, 4, 2)}, 2},
        {"expert: slow and messy moves down twice", x, 4, {Played(x, 4, true, 2401, 6)}, 2},
        {"daily, freshman and guide games change nothing", e, 1,
         {Played(e, 1, true, 10, 0, 0, PuzzleSource::Daily), Played(e, 1, true, 10, 0, 0, PuzzleSource::Freshman),
          Played(e, 1, true, 10, 0, 0, PuzzleSource::Guide)},
         1},
    };
    for (const Case& c : cases) {
        // Destroying the manager drops the records of the case before, and emptying the store
        // keeps Init from loading them again.
        SingletonBase::DestroyAll();
        store->deleteAll();
        // Only the tested difficulty gets its start group, the others stay at 1: the hard case
        // starting at 3 stores "1|1|3|1". This has to be written before Init, which reads it.
        const int groups[4] = {c.diff == e ? c.startGroup : 1, c.diff == m ? c.startGroup : 1,
                               c.diff == h ? c.startGroup : 1, c.diff == x ? c.startGroup : 1};
        store->setString("SAVE_GROUP_KEY", fmt::format("{}|{}|{}|{}", groups[0], groups[1], groups[2], groups[3]));
        R().Init(nullptr);
        for (const auto& g : c.games) R().AddRecord(g);
        EXPECT_EQ(Group(c.diff), c.group) << c.what;
    }
}

TEST_F(Recommend, TheGuideAnswerSetsTheGroupsAndTheFirstGames) {
    R().ApplyGuideChoice(3);
    EXPECT_EQ(store->getString("SAVE_GROUP_KEY"), "1|2|2|1");
    EXPECT_FALSE(R().AllowsFreshman(Difficulty::Easy));
    EXPECT_EQ(store->getInt("SAVE_GUIDE_SELECT_KEY"), 3);
    // A second answer replaces the groups of the first instead of adding to them, and allows the
    // easy freshman games again.
    R().ApplyGuideChoice(2);
    EXPECT_EQ(store->getString("SAVE_GROUP_KEY"), "1|1|1|1");
    EXPECT_TRUE(R().AllowsFreshman(Difficulty::Easy));
}

TEST_F(Recommend, StoredRecordsAndGroupsComeBackAndBadOnesAreDropped) {
    R().AddRecord(Played(Difficulty::Hard, 1, true, 100));
    R().AddRecord(Played(Difficulty::Hard, 1, true, 100));
    R().CountProtectedDaily();
    // The store is not emptied here, so the two hard records and the daily count outlive the
    // manager. The damaged values are written after it is gone and before Init reads them.
    SingletonBase::DestroyAll();
    store->setString("SAVE_RECOMMEND_EXPERT_KEY", "{broken");
    store->setString("SAVE_GROUP_KEY", "2|x|9|1");
    R().Init(nullptr);
    EXPECT_EQ(R().Records(Difficulty::Hard).size(), 2u);
    EXPECT_TRUE(R().Records(Difficulty::Expert).empty());
    EXPECT_EQ(Group(Difficulty::Easy), 2);
    EXPECT_EQ(Group(Difficulty::Medium), 1) << "not a number";
    EXPECT_EQ(Group(Difficulty::Hard), 1) << "outside the range";
    R().AddRecord(Played(Difficulty::Hard, 1, true, 100));
    // The two restored wins were played in group 1, and the refused 9 fell back to that same
    // group, so one more win completes the three.
    EXPECT_EQ(Group(Difficulty::Hard), 2) << "the third fast win after the restart";
    R().CountProtectedDaily();
    EXPECT_FALSE(R().CanProtectDaily());
}

}  // namespace
}  // namespace sudoku
