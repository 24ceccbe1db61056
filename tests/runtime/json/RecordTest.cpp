/*
 * Turns C++ structs into JSON text and back through the member lists they declare, and pins the
 * exact text, the fallback values and the log lines that result. The structs at the top are the
 * shared data: Game covers the member kinds, while the hint types cover inheritance. Whole texts
 * go through toText and fromText; parseValue and JsonDocument are then tried on loose JSON that
 * has no struct behind it. An ErrorLog has to exist before the call it watches, and the tests
 * count its lines to tell silent fallbacks from reported ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "runtime/json/JsonValue.h"
#include "runtime/json/Record.h"
#include "runtime/log/Log.h"
#include "tests/support/ErrorLog.h"

namespace {

namespace json = runtime::json;
using testsupport::ErrorLog;

// Stored in JSON as its number, so Level::Hard is written as 3 and the text "Hard" is refused.
// Renumbering an entry changes the meaning of stored texts.
enum class Level { Easy = 1, Medium = 2, Hard = 3, Expert = 4 };

// Used as a nested record. Its initialisers matter to the tests: a member absent from the text
// keeps the value given here.
struct Clock {
    int h = 0;
    int m = 0;
    int s = 0;
    RUNTIME_RECORD(Clock, h, m, s)
    bool operator==(const Clock&) const = default;
};

struct Cell {
    int i = 0;
    int n = 0;
    std::string no;
    RUNTIME_RECORD(Cell, i, n, no)
    bool operator==(const Cell&) const = default;
};

// Members deliberately not in alphabetical order: the text must follow this order.
struct Game {
    int id = 0;
    std::string preQus;
    float score = 0;
    Level diff = Level::Easy;
    bool paused = false;
    Clock time;
    std::vector<Cell> cells;
    std::vector<int> marks;
    std::set<int> notes;
    std::map<int, int> index;
    std::map<std::string, double> weights;
    // Written as null when empty instead of being left out, so the key is present either way.
    std::optional<int> bonus;
    std::int64_t stamp = 0;
    unsigned short small = 0;
    // The one number here with a default other than zero, which shows that a missing member keeps
    // its initialiser and is not simply zeroed.
    int hintCount = 1;
    RUNTIME_RECORD(Game, id, preQus, score, diff, paused, time, cells, marks, notes, index, weights, bonus, stamp, small,
                   hintCount)
    bool operator==(const Game&) const = default;
};

// Listed by hand, with a member stored under another name.
struct Renamed {
    int value = 0;
    std::string label;
    static constexpr auto fields() {
        // Pairs a JSON key with a member pointer. The hand-written list is needed because this key
        // starts with a digit and so cannot be a C++ identifier, while the macro takes its keys
        // from the member names.
        return std::make_tuple(json::field("16_NumBtns_AniKey", &Renamed::value), json::field("label", &Renamed::label));
    }
};

struct Hint {
    int methodID = 0;
    RUNTIME_RECORD(Hint, methodID)
};
// Inherited members are written before the type's own, so methodID leads the text.
struct PlacementHint : Hint {
    int r = 0, c = 0, fillNum = 0;
    RUNTIME_RECORD_EXTENDS(PlacementHint, Hint, r, c, fillNum)
};
// Adds no member of its own, which checks that the extending macro accepts an empty list and still
// passes on members from two levels up.
struct VisibleHint : PlacementHint {
    RUNTIME_RECORD_EXTENDS(VisibleHint, PlacementHint)
};

// Fills the members with values that would expose a lossy or reordered round trip. hintCount is
// left at its default of 1 and must be written all the same.
Game sampleGame() {
    Game g;
    g.id = 90210;
    g.preQus = "530070000";
    g.score = 2.5f;
    g.diff = Level::Hard;
    g.paused = true;
    g.time = {1, 2, 3};
    g.cells = {{4, 7, ""}, {12, 0, "1,5"}};
    // 2147483647 is the largest 32-bit int, so the list reaches the upper edge of its element
    // type.
    g.marks = {-1, 0, 2147483647};
    // Given out of order on purpose: a std::set iterates in ascending order, so the text holds
    // [3,9].
    g.notes = {9, 3};
    // Integer keys become JSON strings but keep their numeric order, 4 before 12. Sorted as text,
    // "12" would come first.
    g.index = {{12, 1}, {4, 0}};
    g.weights = {{"b", 0.25}, {"a", 1.0}};
    g.bonus = 5;
    // The magnitude is 2^53 + 1, which a double cannot hold. If the number passed through a double
    // on the way out or in, the last digit would change and the comparison would fail.
    g.stamp = -9007199254740993LL;
    g.small = 65535;
    return g;
}

TEST(Record, WritesMembersInDeclarationOrderAndReadsThemBack) {
    const Game g = sampleGame();
    const std::string text = json::toText(g);
    EXPECT_EQ(text,
              "{\"id\":90210,\"preQus\":\"530070000\",\"score\":2.5,\"diff\":3,\"paused\":true,"
              "\"time\":{\"h\":1,\"m\":2,\"s\":3},"
              "\"cells\":[{\"i\":4,\"n\":7,\"no\":\"\"},{\"i\":12,\"n\":0,\"no\":\"1,5\"}],"
              "\"marks\":[-1,0,2147483647],\"notes\":[3,9],\"index\":{\"4\":0,\"12\":1},"
              "\"weights\":{\"a\":1.0,\"b\":0.25},\"bonus\":5,\"stamp\":-9007199254740993,\"small\":65535,"
              "\"hintCount\":1}");
    ErrorLog log;
    const auto back = json::fromText<Game>(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, g);
    EXPECT_TRUE(log.lines().empty());

    Renamed r{7, "x"};
    // The key comes from fields(), not from the member's name "value".
    EXPECT_EQ(json::toText(r), "{\"16_NumBtns_AniKey\":7,\"label\":\"x\"}");
    EXPECT_EQ(json::fromText<Renamed>("{\"16_NumBtns_AniKey\":9}")->value, 9);

    VisibleHint h;
    h.methodID = 3;
    h.r = 4;
    h.fillNum = 8;
    EXPECT_EQ(json::toText(h), "{\"methodID\":3,\"r\":4,\"c\":0,\"fillNum\":8}");
    // Members are matched by key, so the order in the text is free, and a base member is filled
    // through the derived type.
    EXPECT_EQ(json::fromText<VisibleHint>("{\"fillNum\":6,\"methodID\":5}")->methodID, 5);

    Game empty;
    empty.bonus.reset();
    // An empty list is written as [], unlike the empty optional below, which becomes null.
    EXPECT_NE(json::toText(empty).find("\"cells\":[],"), std::string::npos);
    EXPECT_NE(json::toText(empty).find("\"bonus\":null,"), std::string::npos);
    EXPECT_EQ(*json::fromText<Game>(json::toText(empty)), empty);
}

TEST(Record, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    ErrorLog log;
    // Unknown keys appear inside the nested record as well as at the top, with arrays and objects
    // as values, so the reader has to skip whole subtrees. The keys that follow them, id and
    // cells, must still be read.
    const auto g = json::fromText<Game>(
        "{\"time\":{\"m\":59,\"extra\":[1,{}]},\"future\":{\"deep\":[true]},\"id\":12,\"cells\":[{\"n\":4}]}");
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ(g->id, 12);
    EXPECT_EQ(g->time, (Clock{0, 59, 0}));
    // The entry names only n, so i stays 0 and no stays empty: defaults apply per list element
    // too.
    EXPECT_EQ(g->cells, (std::vector<Cell>{{0, 4, ""}}));
    EXPECT_EQ(g->hintCount, 1);
    EXPECT_EQ(g->diff, Level::Easy);
    EXPECT_TRUE(g->preQus.empty());
    // Neither a missing nor an unknown member counts as an error, so nothing is logged.
    EXPECT_TRUE(log.lines().empty());

    // An empty object and null members give the defaults too.
    EXPECT_EQ(*json::fromText<Game>("{}"), Game{});
    EXPECT_EQ(*json::fromText<Game>("{\"time\":null,\"preQus\":null}"), Game{});
}

TEST(Record, UnreadableTextGivesNothingAndALoggedErrorNamingTheType) {
    // Besides broken syntax, the list holds valid JSON whose top level is not an object, such as
    // [1,2] or 42. A bare null is refused here, although a null member merely means the default.
    // The explicit length 3 keeps the leading zero byte, at which a plain C string would end.
    const std::string garbage[] = {
        "", "{", "not json", "{\"id\":1,}", "{\"id\":1}}", "[1,2]", "null", "42", "\"text\"",
        std::string("{\"preQus\":\"\xff\xfe\"}"), std::string("\0{}", 3), "{\"id\":01}",
    };
    for (const auto& text : garbage) {
        ErrorLog log;
        EXPECT_FALSE(json::fromText<Game>(text).has_value()) << text;
        // Asserted, not just expected, because the next line indexes the first entry. One bad text
        // must give exactly one line.
        ASSERT_EQ(log.lines().size(), 1u) << text;
        EXPECT_NE(log.lines()[0].find("Game"), std::string::npos) << log.lines()[0];
    }
}

// A bad member does not fail the whole text: the record comes back with that member at its
// default, and one logged line gives the path to it.
TEST(Record, MembersOfTheWrongKindKeepDefaultsAndAreReported) {
    struct Case {
        const char* text;
        const char* member;
    };
    // Beside plain type mismatches there are values of the right kind that do not fit: 3000000000
    // exceeds the int maximum of 2147483647, -1 cannot be an unsigned short, and 1e300 is beyond
    // float. Paths join nested names with dots and give list positions in brackets, so the second
    // cell's i is 'cells[1].i'.
    const Case cases[] = {
        {"{\"id\":\"12\"}", "'id'"},
        {"{\"id\":1.5}", "'id'"},
        {"{\"id\":3000000000}", "'id'"},
        {"{\"small\":-1}", "'small'"},
        {"{\"score\":1e300}", "'score'"},
        {"{\"paused\":1}", "'paused'"},
        {"{\"time\":[1,2,3]}", "'time'"},
        {"{\"time\":{\"h\":\"x\"}}", "'time.h'"},
        {"{\"cells\":[{\"i\":1},{\"i\":true}]}", "'cells[1].i'"},
        {"{\"notes\":{}}", "'notes'"},
        {"{\"index\":{\"x\":1}}", "'index.x'"},
        {"{\"diff\":\"Hard\"}", "'diff'"},
    };
    for (const auto& c : cases) {
        ErrorLog log;
        const auto g = json::fromText<Game>(c.text);
        ASSERT_TRUE(g.has_value()) << c.text;
        // Holds for the id cases as well: 1.5 is not cut to 1 and "12" is not converted to 12.
        EXPECT_EQ(g->id, 0) << c.text;
        EXPECT_EQ(g->time, Clock{}) << c.text;
        EXPECT_FALSE(g->paused) << c.text;
        ASSERT_EQ(log.lines().size(), 1u) << c.text;
        EXPECT_NE(log.lines()[0].find("Game"), std::string::npos) << log.lines()[0];
        EXPECT_NE(log.lines()[0].find(c.member), std::string::npos) << log.lines()[0];
    }
    // The other members of such a text are still read; a bad list entry keeps its place.
    ErrorLog log;
    const auto g = json::fromText<Game>("{\"id\":\"x\",\"hintCount\":4,\"marks\":[1,\"2\",3]}");
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ(g->hintCount, 4);
    // The unreadable "2" becomes 0 and is not dropped, so 3 stays at index 2.
    EXPECT_EQ(g->marks, (std::vector<int>{1, 0, 3}));
    // Whole numbers written with a fraction, and integers for fractional members, are accepted.
    const auto w = json::fromText<Game>("{\"id\":7.0,\"score\":3}");
    // 7.0 has no fractional part and converts exactly, in contrast to the 1.5 refused above.
    EXPECT_EQ(w->id, 7);
    EXPECT_EQ(w->score, 3.0f);
}

TEST(Record, TextsComeOutAsAsciiWithEscapes) {
    struct Case {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"caf\xc3\xa9", "caf\\u00e9"},
        {"\xe6\x95\xb0\xe7\x8b\xac", "\\u6570\\u72ec"},
        {"\xf0\x9f\x8c\xb1", "\\ud83c\\udf31"},
        {"\xd8\xb3\xd9\x88\xd8\xaf\xd9\x88\xd9\x83\xd9\x88", "\\u0633\\u0648\\u062f\\u0648\\u0643\\u0648"},
        {"say \"hi\"\\ now\n\t\r\b\f", "say \\\"hi\\\"\\\\ now\\n\\t\\r\\b\\f"},
        {std::string("\x01\x1f\0x", 4), "\\u0001\\u001f\\u0000x"},
        {"a/b <c>", "a/b <c>"},
        // Broken UTF-8 (a lone continuation byte, a cut sequence, an overlong slash, an encoded
        // surrogate) becomes U+FFFD rather than invalid output.
        {"\x80", "\\ufffd"},
        {"\xe6\x95", "\\ufffd\\ufffd"},
        {"\xc0\xaf", "\\ufffd\\ufffd"},
        {"\xed\xa0\x80", "\\ufffd\\ufffd\\ufffd"},
    };
    for (const auto& c : cases) {
        Cell cell{1, 2, c.in};
        const std::string text = json::toText(cell);
        EXPECT_EQ(text, "{\"i\":1,\"n\":2,\"no\":\"" + c.out + "\"}") << c.in;
        // The loop variable is unsigned because with a signed char a byte of 0x80 or more would be
        // negative and pass the check.
        for (unsigned char ch : text) EXPECT_LT(ch, 0x80);
        // Replaced bytes cannot be recovered, so the round trip is checked only where no U+FFFD
        // was written.
        if (c.out.find("fffd") == std::string::npos) {
            EXPECT_EQ(json::fromText<Cell>(text)->no, c.in);
        }
    }
}

TEST(Record, FloatsUseTheShortestTextThatReadsBack) {
    struct Case {
        float value;
        const char* text;
    };
    // 0.1f widened to double prints as 0.10000000149011612, so the text must be chosen for float
    // precision. Whole values keep a ".0", and 16777216 is 2^24, where floats stop holding every
    // integer.
    const Case cases[] = {
        {0.1f, "0.1"}, {3.0f, "3.0"}, {-0.5f, "-0.5"}, {0.0f, "0.0"}, {1e20f, "1e+20"}, {16777216.0f, "16777216.0"},
        {1.17549435e-38f, "1.1754944e-38"}, {123.456f, "123.456"},
    };
    for (const auto& c : cases) {
        Game g;
        g.score = c.value;
        const std::string text = json::toText(g);
        // The trailing comma anchors the match: without it "0.1" would also be found at the start
        // of a longer number.
        EXPECT_NE(text.find(std::string("\"score\":") + c.text + ","), std::string::npos) << text;
        EXPECT_EQ(json::fromText<Game>(text)->score, c.value) << c.text;
    }
    Game g;
    // JSON has no NaN, so it is written as null, and null reads back as the member's default 0,
    // not as NaN.
    g.score = std::nanf("");
    EXPECT_NE(json::toText(g).find("\"score\":null,"), std::string::npos);
    EXPECT_EQ(json::fromText<Game>(json::toText(g))->score, 0.0f);
}

// The type of the fallback selects the type wanted. The fallback is returned when the member is
// missing, is of another kind or does not fit, so the caller has no error to handle.
TEST(JsonValue, SafeGettersNeverThrow) {
    const auto config = json::parseValue(
        R"({"host":"https://example.invalid","port":8080,"ratio":0.75,"on":true,"big":1e40,"neg":-3,
            "whole":5.0,"list":[1,2],"time":{"h":2,"m":30}})");
    ASSERT_TRUE(config.has_value());
    EXPECT_EQ(json::get(*config, "host", ""), "https://example.invalid");
    EXPECT_EQ(json::get(*config, "missing", "none"), "none");
    EXPECT_EQ(json::get(*config, "port", 0), 8080);
    EXPECT_EQ(json::get(*config, "host", 7), 7);
    EXPECT_EQ(json::get(*config, "ratio", 0), 0);  // not a whole number
    EXPECT_EQ(json::get(*config, "whole", 0), 5);
    EXPECT_FLOAT_EQ(json::get(*config, "ratio", 0.0f), 0.75f);
    // 1e40 parses as a double but exceeds the float maximum of about 3.4e38, so the fallback is
    // returned and not infinity.
    EXPECT_EQ(json::get(*config, "big", 1.5f), 1.5f);  // beyond float
    EXPECT_EQ(json::get(*config, "neg", 9u), 9u);     // negative into unsigned
    EXPECT_EQ(json::get(*config, "on", false), true);
    // A non-zero number is not taken as true. The fallback false tells the two apart, since a
    // conversion of 8080 would give true.
    EXPECT_EQ(json::get(*config, "port", false), false);
    EXPECT_EQ(json::get(*config, "list", std::string("x")), "x");
    // A record can be fetched like a plain value, and s, absent from the text, stays 0.
    EXPECT_EQ(json::get(*config, "time", Clock{}), (Clock{2, 30, 0}));
    EXPECT_EQ(json::get(json::JsonValue(5), "host", "fallback"), "fallback");  // not an object
    EXPECT_EQ(json::member(*config, "nothing"), nullptr);
}

TEST(JsonValue, ParseDumpAndRecordBridges) {
    ErrorLog log;
    // The second argument names the text in the log line, as there is no record type to name.
    EXPECT_FALSE(json::parseValue("{\"a\":", "remote configuration").has_value());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("remote configuration"), std::string::npos);

    // A request body: a record's members, then more, in insertion order, ASCII on the wire.
    json::JsonValue body = json::toValue(Clock{1, 2, 3});
    body["events"] = json::JsonValue::array({{{"eventName", "P_C"}}});
    body["name"] = "Jos\xc3\xa9";
    // The lone byte ff is not valid UTF-8. It may sit in the value, and dumpValue replaces it with
    // U+FFFD while writing.
    body["broken"] = std::string("\xff");
    EXPECT_EQ(json::dumpValue(body),
              "{\"h\":1,\"m\":2,\"s\":3,\"events\":[{\"eventName\":\"P_C\"}],\"name\":\"Jos\\u00e9\",\"broken\":\"\\ufffd\"}");
    // The added members events, name and broken are unknown to Clock and are skipped.
    EXPECT_EQ(json::fromValue<Clock>(body), (Clock{1, 2, 3}));
    EXPECT_FALSE(json::fromValue<Clock>(json::JsonValue::array()).has_value());
}

}  // namespace

namespace {

TEST(JsonNode, WalkingAParsedTextNeverThrows) {
    std::string error;
    // The reason for the failure comes back through the pointer.
    EXPECT_FALSE(json::JsonDocument::parse("[1,", &error).has_value());
    EXPECT_FALSE(error.empty());

    const auto doc = json::JsonDocument::parse(R"({"AllConf":["3_a.json","4_b.json|a"],"n":2})");
    ASSERT_TRUE(doc.has_value());
    const json::JsonNode root = doc->root();
    ASSERT_TRUE(root.isObject());
    EXPECT_EQ(root.size(), 2u);
    EXPECT_EQ(root.keyAt(1), "n");
    // Positions past the end give an empty key or a null node instead of failing, so callers may
    // probe without checking size() first.
    EXPECT_EQ(root.keyAt(2), "");
    EXPECT_TRUE(root.valueAt(9).isNull());
    EXPECT_TRUE(root.at(0).isNull());  // an object has no elements

    const auto list = root.member("AllConf");
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(list->size(), 2u);
    std::string text;
    EXPECT_TRUE(list->at(1).read(text));
    EXPECT_EQ(text, "4_b.json|a");
    EXPECT_TRUE(list->at(2).isNull());
    EXPECT_EQ(list->keyAt(0), "");
    EXPECT_FALSE(list->member("x").has_value());
    std::int64_t n = 0;
    // A string does not read as a number: read returns false and leaves the reporting to the
    // caller.
    EXPECT_FALSE(list->at(0).read(n));

    // Any node can be the starting point for a typed read, here a list inside a larger document.
    const auto conf = json::fromNode<std::vector<std::string>>(*list);
    ASSERT_TRUE(conf.has_value());
    EXPECT_EQ(conf->size(), 2u);
}

}  // namespace
