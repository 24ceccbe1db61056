/*
 * Gives hint tests a table of fixed 9x9 positions together with the full display expected for
 * each. A case has an input half, the board texts and notes that set up a game, and an expected
 * half, from the title and text to the cells that are framed, masked, filled or cleared. Cases
 * builds the table once and hands out the same read-only list. ParseNotes turns the note text into
 * digit lists for the setup, and Expand turns the bracketed explanation into the coloured text of
 * the Day theme. Cells are numbered row by row from 0 to 80.
 */
#pragma once
// Real positions of bank games, one per technique the hint solver offers, with what its hint
// shows and changes. Each position is given as its givens, the player's digits, the answer and
// the notes of every cell (digits in note order, cells joined by '.').
#include <map>
#include <string>
#include <vector>

#include "play/hints/HintDisplay.h"

namespace sudoku::hinttest {

// A placed digit that a cross-hatching hint points to as its reason. In the block case {9, 23, 8}
// is the 9 in row 2, column 5, counted from 0, and it rules out that row for the block's 9.
struct Ref {
    int digit;
    // Row times 9 plus column, both from 0: 23 is row 2, column 5. This cell already holds the
    // digit on the board.
    int cell;
    // 8 in every reference of the table.
    int covered;
};

// The cases fill this struct by position, without field names. A new field in the middle, or two
// fields changed round, shifts the values of all the cases, and where neighbours share a type the
// compiler accepts it. Add new fields at the end or change every case with them.
struct TechniqueCase {
    // Describes the case for a reader of the test output; two cases can have the same title but
    // differ here, such as the naked singles.
    const char* name;
    // Runs from 1 to 22, once each and in table order. It is the same number that
    // HintTextBuilder::TechniqueName takes.
    int methodID;
    // One digit for each cell, row by row, with 0 for a cell that is not given.
    const char* givens;
    // Laid over the givens, with 0 where the player has placed nothing. In the xy-wing case
    // 900001002 and 050000000 make the first row 950001002. It is kept apart from the givens
    // because the avoidable rectangle rests on digits the player placed.
    const char* player;
    // The solved grid in the same order. A fill must agree with it and a removed note must not:
    // the full house fills cell 51 with 4, which is the digit at index 51 here.
    const char* answer;
    // Has 80 dots for 81 cells. The first eight cases have no notes, as their techniques need only
    // the placed digits; from the naked single by notes on, the notes are part of the position,
    // and changing one can change which technique applies.
    const char* notes;
    // The English title, as it reads with no language table loaded.
    const char* title;
    // Ends at the last full stop, while the builder adds one blank after it, so a comparison has
    // to allow for that blank.
    const char* text;  // [x] is x in the highlight colour
    // Each span runs from its top left cell to its bottom right cell. {6, 78} is column 6, {63,
    // 71} is row 7, {0, 20} is the first block and {0, 80} the whole board. A span can also be the
    // box around a pattern: {15, 80} encloses the four cells 15, 17, 78 and 80 of the unique
    // rectangle. The xy-wing has no frame.
    std::vector<HintSpan> frames;
    // Same corner form as the frames, for the other units that take part. In the block
    // cross-hatching the frame is the first block, and the masks {18, 26} and {0, 8} are rows 2
    // and 0, where the two referenced 9s stand.
    std::vector<HintSpan> masks;
    // The cell the hint fills, or -1 when it only removes notes. Cases 1 to 11 fill a cell, 12 to
    // 22 do not.
    int fillCell;
    // 0 together with a fillCell of -1; otherwise the answer's digit for that cell.
    int fillDigit;
    // True for the eight techniques that work on placed digits alone, false for all that use
    // notes.
    bool blink;
    // Set just for the fills that are found through notes, 9 to 11, where it equals fillDigit; 0
    // elsewhere. The hidden single in a box has 6 in both.
    int highlightNote;
    // Filled for the cross-hatching cases only. With rows as the reason there is one entry for
    // each masked row: the 1s in cells 18, 30 and 38 go with the rows that start at 18, 27 and 36.
    std::vector<Ref> references;
    // Cell to digits: the notes the conclusion rests on, which stay on the board. For the x-wing
    // these are the 9s in cells 49, 51, 67 and 69, where columns 4 and 6 cross rows 5 and 7. The
    // full grid pattern and the avoidable rectangle have none.
    std::map<int, std::vector<int>> refNotes;
    // Cell to digits: the notes that go when the hint is carried out, never the cell's answer. A
    // cell can also be in refNotes with other digits: in the hidden pair cell 35 keeps 3 and 8 and
    // loses 2, 6 and 7. In the "bug plus one" case cell 34 loses 6 and 9 from 4, 6, 9, which
    // leaves the single 4 that the naked single by notes case starts from.
    std::map<int, std::vector<int>> removeNotes;
    // Cells whose placed digits are the reason; just the avoidable rectangle has them. Cells 36,
    // 38 and 0 hold the player's 9, 5 and 5, so a 9 in cell 2 would complete a rectangle whose two
    // digits could be exchanged. That is why 9 leaves cell 2.
    std::vector<int> refNumberCells;
};

// Inline, so that every source file that includes the header shares one list. The list is const,
// and a test that wants to vary a case has to copy it first.
inline const std::vector<TechniqueCase>& Cases() {
    // Built on the first call and kept until the program ends, so references to its cases stay
    // valid between tests. The values follow the field order of TechniqueCase, with {} for an
    // empty list or map and 0 or -1 where a field does not apply. Cases should stay complete, as a
    // value left out at the end would silently become an empty one.
    static const std::vector<TechniqueCase> cases = {
        {"full house in a column", 1,
         "300601795071805300050379201060400120802003609710200008006918507195004832007002900",
         "000000000000000000000000000000000000000000000000000000000000000000000000000000000",
         "328641795971825364654379281569487123842153679713296458236918547195764832487532916",
         "................................................................................",
         "Full House",
         "Examine [this column]. Only [4] has not yet been placed in [this column]. As each number must appear once in any column, [4] must be placed in the only one left cell.",
         {{6, 78}}, {}, 51, 4, true, 0, {},
         {},
         {},
         {}},
        {"cross-hatching in a box", 2,
         "300601795071805300050379201060400120802003609710200008006918507195004832007002900",
         "000000000000000000000000000000000000000000000000000400000000000000000000000000000",
         "328641795971825364654379281569487123842153679713296458236918547195764832487532916",
         "................................................................................",
         "Cross-Hatching (Block)",
         "Examine ['9'] and then look at [this block]. As each number must appear once and only once in any row, column, or block, Only one cell left in [this block] to place [9]. [9] must be placed in that cell.",
         {{0, 20}}, {{18, 26}, {0, 8}}, 9, 9, true, 0, {{9, 23, 8}, {9, 7, 8}},
         {},
         {},
         {}},
        {"naked single reached first", 3,
         "270000900000508004184000600030100060041002080700000000009007046008900200000020093",
         "005000008003000020000200000800000000000000000000000000020000000000000000007000000",
         "275641938693578124184293657832154769941762385756389412329817546468935271517426893",
         "................................................................................",
         "Naked Single",
         "Examine [this cell]. Only [2] has not yet been placed in [its related row, column, and block]. As each number can only appear once in any row, column, or block, [2] must be placed in [this cell].",
         {{27, 47}}, {{27, 35}, {2, 74}}, 29, 2, true, 0, {},
         {},
         {},
         {}},
        {"cross-hatching of a column by a box", 4,
         "270000900000508004184000600030100060041002080700000000009007046008900200000020093",
         "005000008000000020000200000800000000000000000000000000020000000000000000007000000",
         "275641938693578124184293657832154769941762385756389412329817546468935271517426893",
         "................................................................................",
         "Cross-Hatching (Row/Column)",
         "Examine ['3'] and then look at [this column]. As each number must appear once and only once in any row, column, or block, Only one cell left in [this column] to place [3]. [3] must be placed in that cell.",
         {{2, 74}}, {{27, 47}}, 11, 3, true, 0, {{3, 28, 8}},
         {},
         {},
         {}},
        {"naked single reached second", 5,
         "000080100000523604000000095400870000016900807700600000000046938029000000030000020",
         "000009000971000080000060000000000000000000000000000000157200000000000000004090000",
         "562489173971523684348167295495871362216934857783652419157246938829315746634798521",
         "................................................................................",
         "Naked Single",
         "Examine [this cell]. Only [7] has not yet been placed in [its related row, column, and block]. As each number can only appear once in any row, column, or block, [7] must be placed in [this cell].",
         {{6, 26}}, {{0, 8}, {7, 79}}, 7, 7, true, 0, {},
         {},
         {},
         {}},
        {"cross-hatching of a column by rows", 6,
         "270000900000508004184000600030100060041002080700000000009007046008900200000020093",
         "005000008003000020000200000802000000000000000006000002020000000000000000007000000",
         "275641938693578124184293657832154769941762385756389412329817546468935271517426893",
         "................................................................................",
         "Cross-Hatching (Row/Column)",
         "Examine ['1'] and then look at [this column]. As each number must appear once and only once in any row, column, or block, Only one cell left in [this column] to place [1]. [1] must be placed in that cell.",
         {{8, 80}}, {{18, 26}, {27, 35}, {36, 44}}, 71, 1, true, 0, {{1, 18, 8}, {1, 30, 8}, {1, 38, 8}},
         {},
         {},
         {}},
        {"naked single reached last", 7,
         "004067000083000200100000000092400000000001000000080090070004005500600013010020000",
         "250000000900000000067000000000000000005000000001000000300000020020070400400000000",
         "254967138983145267167238954892456371635791842741382596379814625528679413416523789",
         "................................................................................",
         "Naked Single",
         "Examine [this cell]. Only [5] has not yet been placed in [its related row, column, and block]. As each number can only appear once in any row, column, or block, [5] must be placed in [this cell].",
         {{3, 23}}, {{9, 17}, {5, 77}}, 14, 5, true, 0, {},
         {},
         {},
         {}},
        {"cross-hatching of a column by a box and a row", 8,
         "000080100000523604000000095400870000016900807700600000000046938029000000030000020",
         "060409070971000080048060000090000000000000000080000009157200000000000000004090000",
         "562489173971523684348167295495871362216934857783652419157246938829315746634798521",
         "................................................................................",
         "Cross-Hatching (Row/Column)",
         "Examine ['3'] and then look at [this column]. As each number must appear once and only once in any row, column, or block, Only one cell left in [this column] to place [3]. [3] must be placed in that cell.",
         {{3, 75}}, {{3, 23}, {72, 80}}, 66, 3, true, 0, {{3, 14, 8}, {3, 73, 8}},
         {},
         {},
         {}},
        {"naked single by notes", 9,
         "085900000071008059000520030052000000400607008000000703506000000190050000043000210",
         "300070102200300000964001807700830001039010520618205000020183974007402386800700005",
         "385974162271368459964521837752839641439617528618245793526183974197452386843796215",
         ".....46..46......46..46.................49.46.4...............49...49........................69.69...",
         "Naked Single",
         "Examine [this cell]. ['4'] is the only candidate number that can be placed in [this cell].",
         {{33, 53}}, {}, 34, 4, false, 4, {},
         {},
         {},
         {}},
        {"hidden single in a box", 10,
         "000080100000523604000000095400870000016900807700600000000046938029000000030000020",
         "060409070971000080048060000090000000000000000080000009157200000000300000004090000",
         "562489173971523684348167295495871362216934857783652419157246938829315746634798521",
         "235..235......23..........23...17..17.23.....235...125.235.156.23.235....35.245..45....235..135.1245.2345.145...........68....15.1578.457.1456.16.68...17..1578.57..16",
         "Hidden Single",
         "Examine ['6'] and then look at [this block]. Only one cell left in [this block] to place [6]. [6] must be placed in that cell.",
         {{33, 53}}, {}, 34, 6, false, 6, {},
         {},
         {},
         {}},
        {"hidden single in a column", 11,
         "400000507200807003308009020000600000005000100020701000000002450040195002010400009",
         "091200080056040910070510604100000200000920000000000300000300001003000060502000030",
         "491263587256847913378519624189634275735928146624751398967382451843195762512476839",
         "....36.36.......................38.479..358.348..479.58.678.368....348..47.68.68..49..58...49.568.6789.68.79..78.....78......78.......678.68.78..",
         "Hidden Single",
         "Examine ['9'] and then look at [this column]. Only one cell left in [this column] to place [9]. [9] must be placed in that cell.",
         {{0, 72}}, {}, 54, 9, false, 9, {},
         {},
         {},
         {}},
        {"locked candidates from a box into a row", 12,
         "700001600104200700000800014000386207600450000057100008023000000006000100070000006",
         "008040000000060080265070000419000050082007001300000460000614070040700000001000040",
         "738941625194265783265873914419386257682457391357129468823614579546798132971532846",
         ".39..59....239.2359..39....359...359......39.39..................39.39......29.29....589......589..59.589....239.23589..239.2359.589...59.239.23589.3589..",
         "Locked Candidates (Block)",
         "Examine ['2'] and then look at [this block]. All these cells with ['2'] in [this block] are in the same row. As these cells must contain [2], ['2'] can be removed from any other related cells.",
         {{60, 80}}, {{63, 71}}, -1, 0, false, 0, {},
         {{70, {2}}, {71, {2}}},
         {{67, {2}}, {68, {2}}},
         {}},
        {"locked candidates from a column into a box", 13,
         "003002096090007050004030000010000609040003570600050380000300200000590067008020000",
         "580000700000000403760905000305000000809000000027009000906000000030000000000006930",
         "583142796291867453764935128315278649849613572627459381976384215432591867158726934",
         "...14.14.....12..12.68.68...........18.12.28....2478.478.48..24.....126.16....12....14.....14..57...1478.148..14.458.124..12...148.18...14.57..147.....45",
         "Locked Candidates (Row/Column)",
         "Examine ['1'] and then look at [this column]. All these cells with ['1'] in [this column] are in the same block. As these cells must contain [1], ['1'] can be removed from any other related cells.",
         {{5, 77}}, {{57, 77}}, -1, 0, false, 0, {},
         {{59, {1}}, {68, {1}}},
         {{58, {1}}, {75, {1}}},
         {}},
        {"naked pair in a row", 14,
         "700001600104200700000800014000386207600450000057100008023000000006000100070000006",
         "008040000000060080265070000419000050082007001300000460000614079040700000001000040",
         "738941625194265783265873914419386257682457391357129468823614579546798132971532846",
         ".39..59....239.235..39....359...35......39.39..................39.39......29.29....58......58...589....39.589..23.23.589...59.239.2589.358..",
         "Naked Pair",
         "Examine [this row] and then look at [these two cells] that can only be placed with ['2''3']. As ['2''3'] must be placed in [these two cells], ['2''3'] can be removed from any other cells in [this row].",
         {{63, 71}}, {}, -1, 0, false, 0, {},
         {{70, {2, 3}}, {71, {2, 3}}},
         {{67, {3}}},
         {}},
        {"naked triple in a column", 15,
         "008050000030007050100006042000900000241000000000000680000098305000300001004000000",
         "400009036000040000000830000000074213000683597003500004010400000000000400300700000",
         "428159736639247158157836942586974213241683597973521684712498365895362471364715829",
         ".27..12...17...69..269.12...189..89..579.579....79...568.568.56................79.79...12.12....67..267.....267..56789.256789.25679..26.25..267...256...126.125.89.26.89",
         "Naked Triple",
         "Examine [this column] and then look at [these three cells] that can only be placed with ['6''9''7']. As ['6''9''7'] must be placed in [these three cells], ['6''9''7'] can be removed from any other cells in [this column].",
         {{0, 72}}, {}, -1, 0, false, 0, {},
         {{9, {6, 9}}, {45, {7, 9}}, {54, {6, 7}}},
         {{27, {6}}, {63, {6, 7, 9}}},
         {}},
        {"hidden pair in a column", 16,
         "006007005002050041009063800000094050600000000000100000000001390503040080700008000",
         "000210930370809600150400000000000000000000009900000000000500000000000000000000500",
         "486217935372859641159463872827694153631785429945132768268571394513946287794328516",
         "48.48........................27.27.28.1238.178.367...127..23678..12348.14578.37.2378.25.1247.127...2348.4578..2378.256.247.267.23678.248.2468.48..27....2467..1269..679..26.127..267..12469.14.369.23...126.246",
         "Hidden Pair",
         "Examine [this column] and then look at [the only two cells] that can be placed with ['8''3']. As ['8''3'] must be placed in some cells in [this column], the any other notes can be removed from [these two cells].",
         {{8, 80}}, {}, -1, 0, false, 0, {},
         {{35, {3, 8}}, {53, {3, 8}}},
         {{35, {2, 6, 7}}, {53, {2, 6, 7}}},
         {}},
        {"x-wing on two columns", 17,
         "500009300300004102000700060080175600040000080076000000000300470002000006710080203",
         "008010047007800000401000800903000024005000700000008030659021008830007010004006000",
         "528619347367854192491732865983175624145263789276498531659321478832547916714986253",
         ".26..26.......69...56...59...29...35.23...59..........12...269.36.23...19.12...249.49..59..159.............459.49..59......59....59.",
         "X-Wing",
         "Examine ['9'] and then look at [these two columns]. Only [these four cells] on two rows can place [9]. As both [9] should be in different row, ['9'] can be removed from any other related cells.",
         {{4, 76}, {6, 78}}, {{45, 53}, {63, 71}}, -1, 0, false, 0, {},
         {{49, {9}}, {51, {9}}, {67, {9}}, {69, {9}}},
         {{48, {9}}, {53, {9}}, {66, {9}}},
         {}},
        {"xy-wing", 18,
         "900001002100030007000002005400000080002000600005000003004700000000890310000100200",
         "050000000020500000040000100031267509000350041000010720310026958200005004589043076",
         "958671432126534897743982165431267589872359641695418723314726958267895314589143276",
         "..3678.46.78..48.36....68...49.48.69..67..3678.69.78...369...........78.79....89....68.69..49..489..............67.67...............",
         "XY-wing",
         "Examine [these three cells]. Whether [the cell noted '4''9'] is placed with ['4'/'9'], there is always a ['6'] in the other two cells. ['6'] can be removed from any other related cells.",
         {}, {{6, 26}, {3, 23}}, -1, 0, false, 0, {},
         {{3, {4, 6}}, {14, {4, 9}}, {16, {6, 9}}},
         {{7, {6}}},
         {}},
        {"bug plus one", 19,
         "085900000071008059000520030052000000400607008000000703506000000190050000043000210",
         "300070102200300000964001807700830001039010520618205000020183974007402386800700005",
         "385974162271368459964521837752839641439617528618245793526183974197452386843796215",
         ".....46..46......46..46.................49.46.469...............49...49........................69.69...",
         "BUG+1",
         "Examine [the entire grid]. All cells except one have only two notes. Place ['6'/'9'] in that cell will cause the puzzle to be unsolvable. ['6''9'] can be removed from [that cell].",
         {{0, 80}}, {}, -1, 0, false, 0, {},
         {},
         {{34, {6, 9}}},
         {}},
        {"unique rectangle", 20,
         "008050000030007050100006042000900000241000000000000680000098305000300001004000000",
         "400009036000040000000830000000074213000683597003500004010400000000000400300700000",
         "428159736639247158157836942586974213241683597973521684712498365895362471364715829",
         ".27..12...17...69..269.12...189..89..579.579....79...58.568.56................79.79...12.12....67..267.....267..58.256789.25679..26.25..267...256...126.125.89.26.89",
         "Unique Rectangle (type1)",
         "Examine [these four cells] in [two blocks]. If this puzzle can be solved when this cell is placed with [8], then it can also be solved when this cell is placed with [9]. As each puzzle has a unique solution, ['8''9'] can be removed from this cell.",
         {{15, 80}}, {}, -1, 0, false, 0, {},
         {{17, {8, 9}}, {78, {8, 9}}, {80, {8, 9}}},
         {{15, {8, 9}}},
         {}},
        {"avoidable rectangle", 21,
         "000000003700400050000002060600710002070008100002500097000805430003200670050003009",
         "540087210020030908308050704034009580905320046000000300260000001000000005000000820",
         "546987213721436958398152764634719582975328146812564397269875431483291675157643829",
         "..69.69........16...16.....19..19........................18.18...46.46......79..79.....148.189...49.14....14..17.16.467....",
         "Avoidable Rectangle",
         "Examine [these four cells] in [two blocks]. If this puzzle can be solved when this cell is placed with [9], it would be unreasonable if ['9''5'] in [these four cells] cannot be exchanged. ['9'] can be removed from [this cell].",
         {{0, 38}}, {}, -1, 0, false, 0, {},
         {},
         {{2, {9}}},
         {36, 38, 0}},
        {"hidden triple in a box", 22,
         "005700009400098620000001000300000500640000000000170000900680310000003062200000008",
         "000000000000000000000000000000000000000005000000000000000002000000000000000017000",
         "865724139413598627792361845371249586649835271528176493957682314184953762236417958",
         "18.12368...2346.46.148.348...137.137.35.....1357.78.236789.236789.2345.23456..478.34578.3457..12789.12789.248.246.469..4789.1467...12789.238.23..12789.789.17.58.2589.289...469.2489.3489.346..57.47......457.1578.1578.1478.459.45..479....36.36.459...49.459.",
         "Hidden Triple",
         "Examine [this block] and then look at [the only three cells] that can be placed with ['2''6''9']. As ['2''6''9'] must be placed in some cells in [this block], the any other notes can be removed from [these three cells].",
         {{0, 20}}, {}, -1, 0, false, 0, {},
         {{1, {2, 6}}, {19, {2, 6, 9}}, {20, {2, 6, 9}}},
         {{1, {1, 3, 8}}, {19, {3, 7, 8}}, {20, {3, 7, 8}}},
         {}},
    };
    return cases;
}

// The explanation as built for the Day theme: [x] becomes x in the highlight colour.
inline std::string Expand(const std::string& text) {
    // The colour is written out here, so the result matches only text that was built while the Day
    // theme was set; another theme gives other tags.
    std::string out;
    for (char ch : text) {
        // Brackets are replaced one by one without checking that they pair up. "[its row]" becomes
        // "<color=#3281f7>its row</color>", and the quotes in "['4']" stay inside the tag.
        if (ch == '[') out += "<color=#3281f7>";
        else if (ch == ']') out += "</color>";
        else out += ch;
    }
    return out;
}

// Reads the form that NotesText writes, for boards with digits up to 9. The index in the result is
// the cell number, and digits keep the order they have in the text.
inline std::vector<std::vector<int>> ParseNotes(const std::string& text) {
    // Starts with one open cell because dots separate cells and do not end them: 80 dots give 81
    // lists, and an empty text gives one empty list.
    std::vector<std::vector<int>> cells(1);
    for (char ch : text) {
        // A dot opens the next cell, so two dots in a row leave an empty one between them. "..27"
        // gives two empty cells and then 2 and 7 in cell 2.
        if (ch == '.') cells.emplace_back();
        else cells.back().push_back(ch - '0');
    }
    return cells;
}

}  // namespace sudoku::hinttest
