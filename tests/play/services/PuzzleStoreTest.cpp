#include <gtest/gtest.h>

#include <map>

#include "play/services/FreshmanPicker.h"
#include "play/services/MgrPuzzleStore.h"
#include "engine/puzzle/TextScrambler.h"
#include "runtime/log/Log.h"
#include "tests/support/ErrorLog.h"

namespace sudoku {
namespace {

// The reader owns the map through its capture, so the files live as long as the reader does. It
// tells two cases apart: an unknown address gives nullopt, while a file without content gives an
// empty string.
MgrPuzzleStore StoreOver(std::map<std::string, std::string> files) {
    MgrPuzzleStore store([files = std::move(files)](const std::string& address, MgrPuzzleStore::FileDone done) {
        auto it = files.find(address);
        done(it == files.end() ? std::nullopt : std::optional<std::string>(it->second));
    });
    // The folder is the first part of each address: index 7 is requested as
    // data/Configs/Game/7.json, which is how the maps in these tests are keyed.
    store.SetDataFolder("data");
    return store;
}

TEST(PuzzleStore, IdAndIndexLookups) {
    MgrPuzzleStore store = StoreOver({});
    // Each row pairs a block's first id with its first index, and the block ends where the next
    // row begins. So 123 gives 123 - 100 + 0 = 23, and 650 gives 650 - 600 + 500 = 550. The last
    // row only closes the block before it, so id 900 and index 800 have no answer.
    store.LoadTables("100|0\n600|500\n900|800\n", "");
    struct Case {
        const char* what;
        bool idToIndex;
        std::int32_t in;
        std::optional<std::int32_t> out;
    };
    const Case cases[] = {
        {"id in first block", true, 123, 23},
        {"first id", true, 100, 0},
        {"last id of first block", true, 599, 499},
        {"id in second block", true, 650, 550},
        {"closing row starts nothing", true, 900, std::nullopt},
        {"id above the table", true, 5000, std::nullopt},
        {"id below the table", true, 99, std::nullopt},
        {"index in second block", false, 700, 800},
        {"index in first block", false, 23, 123},
        {"negative index", false, -1, std::nullopt},
        {"index at the closing row", false, 800, std::nullopt},
    };
    for (const auto& c : cases) {
        testsupport::ErrorLog log;
        auto got = c.idToIndex ? store.IdToIndex(c.in) : store.IndexToId(c.in);
        EXPECT_EQ(got, c.out) << c.what;
        // A lookup without an answer must log an error and a successful one must stay silent. The
        // log is made anew in each round, so no case can pass on the errors of another.
        EXPECT_EQ(log.lines().empty(), c.out.has_value()) << c.what;
    }
}

TEST(PuzzleStore, IdsBetweenBlocksNameNoFile) {
    // One puzzle per block, ids ten apart: the ids in the gaps must not reach a neighbour's file.
    MgrPuzzleStore store = StoreOver({});
    store.LoadTables("131010000|1\n131010010|2\n131010020|3\n", "");
    EXPECT_EQ(store.IdToIndex(131010000), 1);
    EXPECT_EQ(store.IdToIndex(131010010), 2);
    testsupport::ErrorLog log;
    // Adding the id offset alone would give 5 + 1 = index 6, but this block holds only index 1,
    // because the next one starts at index 2.
    EXPECT_EQ(store.IdToIndex(131010005), std::nullopt);
    EXPECT_EQ(store.IndexToId(0), std::nullopt);
    EXPECT_EQ(store.IndexToId(2), 131010010);
}

TEST(PuzzleStore, PrefixTableLines) {
    testsupport::ErrorLog log;
    // A row is prefix, first index and last index, both ends included, so 0 to 99 counts 100. The
    // row ending in a carriage return must still read as 119. Skipped are the rows with two and
    // four fields, the one with a letter, the empty one and the range from 130 down to 129.
    auto table = ParsePrefixTable("12100|0|99\n12400|100|119\r\n1|2\n1|2|3|4\nx|1|2\n\n13101|130|129");
    ASSERT_EQ(table.count(12100), 1u);
    EXPECT_EQ(table.at(12100).Count(), 100);
    EXPECT_EQ(table.at(12400).StartID, 100);
    EXPECT_EQ(table.at(12400).EndID, 119);
    EXPECT_EQ(table.size(), 2u) << "lines of other shapes, bad numbers and reversed ranges are skipped";
}

TEST(PuzzleStore, LoadTablesReplacesBoth) {
    MgrPuzzleStore store = StoreOver({});
    store.LoadTables("1|0\n5|4", "13101|0|3");
    // The second load shares no row with the first, so anything left over would show: prefix 13101
    // would still be found, or the id list would hold four rows.
    store.LoadTables("10|0\n20|10", "14100|0|9");
    EXPECT_EQ(store.Prefix_RangeDic.count(13101), 0u);
    EXPECT_EQ(store.Prefix_RangeDic.count(14100), 1u);
    ASSERT_EQ(store.idStartIndexList.size(), 2u);
    EXPECT_EQ(store.idStartIndexList[0].StartID, 10);
}

TEST(TextScrambler, Cases) {
    EXPECT_EQ(TextScrambler::Unscramble(""), "");
    // Text without an underscore carries no key and comes back unchanged, which is how plain JSON
    // files pass through the same call.
    EXPECT_EQ(TextScrambler::Unscramble("{\"q\":\"1\"}"), "{\"q\":\"1\"}");
    // One-unit key: every unit XORed with it.
    std::string body;
    for (char c : std::string("abc")) body.push_back(static_cast<char>(c ^ 0x01));
    EXPECT_EQ(TextScrambler::Unscramble(body + "_\x01"), "abc");
    // Two-unit key "PQ": unit 0 uses key unit 1, unit 1 uses key unit 0.
    const std::string two{static_cast<char>('x' ^ 'Q'), static_cast<char>('y' ^ 'P'), static_cast<char>('z' ^ 'Q')};
    EXPECT_EQ(TextScrambler::Unscramble(two + "_PQ"), "xyz");
    // Only the last "_" starts the key.
    EXPECT_EQ(TextScrambler::Unscramble(TextScrambler::Scramble("a_b", u"k")), "a_b");
}

TEST(TextScrambler, RoundTripWithWideKeyStaysPrintable) {
    const std::string plain = R"({"q":"120","a":"123","i":5,"s":1,"t":1})";
    // Each key unit has bit 0x100 set and the text is ASCII, so the XOR keeps that bit. The first
    // unit, the brace 0x7b, meets the last key unit 0x17e and becomes 0x105, well clear of the
    // control characters.
    const std::u16string key = u"\u0143\u0101\u017e";
    const std::string scrambled = TextScrambler::Scramble(plain, key);
    // The bytes are read as unsigned because a plain char may be signed, and bytes from 0x80 up
    // would then compare as negative.
    for (unsigned char c : scrambled) EXPECT_GE(c, 0x20u);
    EXPECT_EQ(TextScrambler::Unscramble(scrambled), plain);
}

// Each of the four calls returns its input and logs one error. The causes are an empty key after
// the underscore, a byte that UTF-8 never contains, an empty key for scrambling, and a key that
// holds an underscore. That last one could not be undone, since the split happens at the last
// underscore and would cut the key itself.
TEST(TextScrambler, BrokenInputIsLeftAlone) {
    testsupport::ErrorLog log;
    EXPECT_EQ(TextScrambler::Unscramble("abc_"), "abc_");
    EXPECT_EQ(TextScrambler::Unscramble("ab\xff_k"), "ab\xff_k");
    EXPECT_EQ(TextScrambler::Scramble("abc", u""), "abc");
    EXPECT_EQ(TextScrambler::Scramble("abc", u"a_"), "abc");
    EXPECT_EQ(log.lines().size(), 4u);
}

const std::string kQuestion = "0" + std::string(80, '1');
const std::string kAnswer(81, '1');
// Built from the two strings above, so it has to stay below them: globals in one file are
// initialised in order of declaration.
const std::string kRecord = R"({"q":")" + kQuestion + R"(","a":")" + kAnswer + R"(","i":111000000,"s":12,"t":2})";

TEST(PuzzleStore, LoadsPlainAndScrambledFiles) {
    // The same record is stored scrambled as file 0 and plain as file 7, so both must produce the
    // same setup. Difficulty and source come from the caller, and the three lives are not in the
    // record either.
    MgrPuzzleStore store = StoreOver({{"data/Configs/Game/0.json", TextScrambler::Scramble(kRecord, u"\u0131\u0150")},
                                      {"data/Configs/Game/7.json", kRecord}});
    for (int index : {0, 7}) {
        std::optional<PuzzleGameSetup> got;
        store.LoadPuzzle(index, Difficulty::Hard, PuzzleSource::Daily, [&](PuzzleGameSetup s) { got = std::move(s); });
        ASSERT_TRUE(got) << index;
        EXPECT_EQ(got->id, 111000000);
        EXPECT_EQ(got->question, kQuestion);
        EXPECT_EQ(got->answer, kAnswer);
        EXPECT_EQ(got->lives, 3);
        EXPECT_EQ(got->difficulty, Difficulty::Hard);
        EXPECT_EQ(got->source, PuzzleSource::Daily);
        EXPECT_EQ(got->score, 12);
        EXPECT_EQ(got->type, SudokuType::Nine) << "the type follows the question's length";
    }
}

TEST(PuzzleStore, GuidePuzzleStartsEmpty) {
    MgrPuzzleStore store = StoreOver({{"data/Configs/Game/0.json", kRecord}});
    std::optional<GuidePuzzleSetup> got;
    // The guide reads file 0. The record's question moves to preQus while the board itself becomes
    // 81 zeros, and the flag passed here comes back as needSelected.
    store.LoadGuidePuzzle([&](GuidePuzzleSetup g) { got = std::move(g); }, true);
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->needSelected);
    EXPECT_EQ(got->game.question, std::string(81, '0'));
    EXPECT_EQ(got->game.answer, kAnswer);
    EXPECT_EQ(got->preQus, kQuestion);
    EXPECT_EQ(got->game.lives, 99999);
    EXPECT_EQ(got->game.source, PuzzleSource::Guide);
    EXPECT_EQ(got->game.difficulty, Difficulty::Easy);
}

TEST(PuzzleStore, MissingEmptyOrBrokenFilesAreLoggedAndNeverCallBack) {
    // File 9 is absent and file 1 is empty, and both are logged by address. File 2 has an
    // underscore, so it is unscrambled with key k into something that is no record. File 3 is
    // valid JSON, but its q is a number and the answer is absent. These two are logged by index.
    MgrPuzzleStore store = StoreOver({{"data/Configs/Game/1.json", ""},
                                      {"data/Configs/Game/2.json", "garbage_k"},
                                      {"data/Configs/Game/3.json", R"({"q":1})"}});
    struct Case {
        int index;
        const char* logged;
    };
    for (const auto& c : {Case{9, "data/Configs/Game/9.json"}, Case{1, "data/Configs/Game/1.json"},
                          Case{2, "illegal id 2"}, Case{3, "illegal id 3"}}) {
        testsupport::ErrorLog log;
        bool called = false;
        store.LoadPuzzle(c.index, Difficulty::Easy, PuzzleSource::Ordinary, [&](PuzzleGameSetup) { called = true; });
        EXPECT_FALSE(called) << c.index;
        EXPECT_TRUE(log.contains(c.logged)) << c.index;
    }
}

// The functions handed out capture this object's address, so it must outlive the picker and stay
// where it is. The count check makes a missing key read as empty without inserting an entry.
struct FakeKeyValues {
    std::map<std::string, std::string> values;
    bool allow = true;
    FreshmanPicker::Services Services() {
        return {[this](const std::string& k) { return values.count(k) ? values[k] : std::string(); },
                [this](const std::string& k, const std::string& v) { values[k] = v; }, [this] { return allow; }};
    }
};

TEST(FreshmanPicker, HandsOutTwoDifferentPuzzlesAtMost) {
    MgrPuzzleStore store = StoreOver({});
    store.LoadTables("", "12100|10|20\n12400|30|31\n");
    FakeKeyValues kv;
    kv.values["NEW_COUNT_KEY_BASEEasy"] = "17";
    // Ten of the eleven indexes are free, so a single seed could avoid 17 by luck; twenty seeds
    // make that unlikely. Each round works on its own copy of the used list, and the second pick
    // fails because two are then used.
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        FakeKeyValues run = kv;
        FreshmanPicker picker(store, run.Services(), seed);
        auto first = picker.PickFreshmanPuzzle(Difficulty::Easy);
        ASSERT_TRUE(first);
        EXPECT_NE(*first, 17);
        EXPECT_GE(*first, 10);
        EXPECT_LE(*first, 20);
        EXPECT_EQ(run.values["NEW_COUNT_KEY_BASEEasy"], "17|" + std::to_string(*first));
        EXPECT_FALSE(picker.PickFreshmanPuzzle(Difficulty::Easy));
    }
    // Expert from scratch: two picks, never the same.
    FreshmanPicker picker(store, kv.Services(), 3);
    auto a = picker.PickFreshmanPuzzle(Difficulty::Expert);
    // The range 30 to 31 holds just two indexes, so the second pick has to be the one the first
    // left over.
    auto b = picker.PickFreshmanPuzzle(Difficulty::Expert);
    ASSERT_TRUE(a && b);
    EXPECT_NE(*a, *b);
    EXPECT_EQ(kv.values["NEW_COUNT_KEY_BASEExpert"], std::to_string(*a) + "|" + std::to_string(*b));
}

TEST(FreshmanPicker, NoPuzzleCases) {
    MgrPuzzleStore store = StoreOver({});
    store.LoadTables("", "12100|5|5\n");
    struct Case {
        const char* what;
        Difficulty difficulty;
        bool allow;
        // The used list before the pick. In "1|2" neither index lies in the range 5 to 5, so the
        // refusal comes from the count of two. In "5" the count still allows a pick, but the range
        // has nothing else to offer.
        std::string used;
    };
    const Case cases[] = {
        {"medium", Difficulty::Medium, true, ""},
        {"hard", Difficulty::Hard, true, ""},
        {"not allowed", Difficulty::Easy, false, ""},
        {"no expert group", Difficulty::Expert, true, ""},
        {"two used", Difficulty::Easy, true, "1|2"},
        {"the only one used", Difficulty::Easy, true, "5"},
    };
    for (const auto& c : cases) {
        FakeKeyValues kv;
        kv.allow = c.allow;
        if (!c.used.empty()) kv.values[FreshmanPicker::UsedFreshmanKey(c.difficulty)] = c.used;
        FreshmanPicker picker(store, kv.Services(), 1);
        EXPECT_FALSE(picker.PickFreshmanPuzzle(c.difficulty)) << c.what;
    }
    EXPECT_EQ(FreshmanPicker::UsedFreshmanKey(Difficulty::Easy), "NEW_COUNT_KEY_BASEEasy");
}

}  // namespace
}  // namespace sudoku

namespace sudoku {
namespace {

TEST(PuzzleStore, IsOneSharedManager) {
    MgrPuzzleStore& first = MgrPuzzleStore::Instance();
    first.LoadTables("1|0\n2|1\n", "13101|0|0\n");
    EXPECT_EQ(&MgrPuzzleStore::Instance(), &first);
    EXPECT_EQ(MgrPuzzleStore::Instance().Prefix_RangeDic.size(), 1u);
    // Clears the shared tables so they cannot reach a later test. The reference taken above must
    // not be used after this.
    SingletonBase::DestroyAll();
    EXPECT_FALSE(MgrPuzzleStore::Exists());
}

}  // namespace
}  // namespace sudoku
