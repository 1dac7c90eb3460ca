// The record grammar shared by the table files, the records that fall outside
// their tables, numbered records by their numbers and the names a record uses
// that no other record defines.
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <vector>

#include "support/data_file_test.h"
#include "system/globals.h"

namespace {

using RecordTest = CDataFileTest;

// Tests the loaders of the table data files: each case hands record text to a loader through the
// fixture's Load, then checks which slots were filled, the counters the loaders keep, and what was
// written to standard error. Standard error is captured around each load, so a report holds only
// that load's lines; expected reports, which begin with the file name and the record header, are
// matched as substrings, or the capture must be empty. Loaders, counters and definedness tests are
// held as function pointers, so one loop covers several tables. Repeated joins iTimes copies of a
// record, each followed by a space.
std::string Repeated(const std::string& tRecord, int iTimes) {
    std::string t;
    for (int i = 0; i < iTimes; i++) t += tRecord + " ";
    return t;
}

// Each table is checked over every slot through its definedness test, and its counter must equal
// the number of defined slots, so a repeated number counts once and a skipped record not at all.
TEST_F(RecordTest, NumberedRecordsFillTheSlotsTheirNumbersNameAndCountEachSlotOnce) {
    struct stTable {
        int (*fnLoad)(const std::string&);
        int (*fnCount)();
        bool (*fnDefined)(int);  // by slot
        int iSlots;
    };
    // Captureless lambdas convert to the plain function pointers stTable holds, which lets each
    // global counter be read after the load rather than when the table is built.
    const stTable sClasses = {classLoad, [] { return giClassSlotsUsed; }, classDefined, giMaxClasses};
    const stTable sFactions = {factionLoad, [] { return giTotalFactions; }, factionDefined, giMaxFactions};
    // The terrain counter is compared plus one: with terrains 0, 7 and 49 defined,
    // giTerrainSlotsUsed must read 2 to match three defined slots.
    const stTable sTerrains = {terrainLoad, [] { return giTerrainSlotsUsed + 1; }, terrainDefined,
                               giMaxTerrains};
    // Movement types have no definedness function, so the slot's bDefined flag is read directly;
    // as the cases show, TYPE 8 lands in slot 7 and TYPE 3 in slot 2.
    const stTable sTypes = {movetypeLoad, [] { return giMovementSlotsUsed; },
                            [](int s) { return movetype[s].bDefined; }, giMaxMovetypes};
    struct stCase {
        const char* tName;
        // A reference to one of the four tables above, which live until the loop ends.
        const stTable& sTable;
        std::string tContent;
        std::vector<int> iDefined;  // the slots defined afterwards
        const char* tReport;        // what standard error tells, "" for nothing
    };
    // In the repeat cases the report names the record being replaced: CLASS 4 C replacing A leaves
    // slots 2 and 4, and thirteen copies of FACTION 4 D still leave four factions counted.
    const stCase sCases[] = {
        {"gaps", sClasses, "CLASS 1 A { } CLASS 5 B { } CLASS 20 C { }", {1, 5, 20}, ""},
        {"a repeat", sClasses, "CLASS 4 A { } CLASS 2 B { } CLASS 4 C { }", {2, 4},
         "t.data: CLASS 4 C: replaces the earlier record of number 4, A\n"},
        {"a number past the table", sClasses, "CLASS 250 A { } CLASS 1 B { }", {1},
         "t.data: CLASS 250 A: skipped: the number must be 1 to 249\n"},
        {"class 0, which means no unit", sClasses, "CLASS 0 A { }", {},
         "skipped: the number must be 1 to 249"},
        {"one faction thirteen times among four", sFactions,
         "FACTION 1 A { } FACTION 2 B { } " + Repeated("FACTION 4 D { }", 13) + "FACTION 3 C { }",
         {1, 2, 3, 4}, "t.data: FACTION 4 D: replaces the earlier record of number 4, D\n"},
        {"faction gaps", sFactions, "FACTION 9 B { } FACTION 1 A { }", {1, 9}, ""},
        {"faction 16", sFactions, "FACTION 16 P { }", {},
         "t.data: FACTION 16 P: skipped: the number must be 1 to 15\n"},
        {"the lowest number", sFactions, "FACTION -2147483648 P { }", {}, "must be 1 to 15"},
        {"terrain gaps and a repeat", sTerrains,
         "TERRAIN 0 A { } TERRAIN 7 B { } TERRAIN 0 C { } TERRAIN 49 D { }", {0, 7, 49},
         "t.data: TERRAIN 0 C: replaces the earlier record of number 0, A\n"},
        {"terrain 50", sTerrains, "TERRAIN 50 A { } TERRAIN -1 B { }", {},
         "TERRAIN -1 B: skipped: the number must be 0 to 49"},
        {"types fill the slot below their number", sTypes, "TYPE 8 a { } TYPE 3 b { } TYPE 8 c { }",
         {2, 7}, "t.data: TYPE 8 c: replaces the earlier record of number 8, a\n"},
        {"type 9", sTypes, "TYPE 9 a { } TYPE 0 b { }", {},
         "t.data: TYPE 9 a: skipped: the number must be 1 to 8\n"},
    };
    for (const stCase& c : sCases) {
        ::testing::internal::CaptureStderr();
        Load(c.sTable.fnLoad, c.tContent);
        const std::string tReport = ::testing::internal::GetCapturedStderr();
        std::vector<int> iDefined;
        // Slots are scanned from 0 up to the table's maximum, so slot 0 is looked at even for
        // tables numbered from 1.
        for (int s = 0; s < c.sTable.iSlots; s++)
            if (c.sTable.fnDefined(s)) iDefined.push_back(s);
        EXPECT_EQ(iDefined, c.iDefined) << c.tName;
        EXPECT_EQ(c.sTable.fnCount(), static_cast<int>(c.iDefined.size())) << c.tName;
        if (*c.tReport) EXPECT_NE(tReport.find(c.tReport), std::string::npos) << c.tName << ": " << tReport;
        else EXPECT_EQ(tReport, "") << c.tName;
    }
}

// A repeated number starts the slot over: the second CLASS 4 record keeps nothing of the first, so
// handle, items, skills and the level figure fall back to what a bare record gives.
TEST_F(RecordTest, TheLaterRecordOfARepeatedNumberReplacesTheEarlierWhole) {
    Load(skillLoad, "SKILL Lance { handle lance }");
    Load(classLoad, "CLASS 4 Knight { handle kn ITEMS { active lance } LEVELS { next = 9 } "
                    "SKILLS { type lance 4 } }\n"
                    "CLASS 4 Page { BASE_STATS { hp 3 } }");
    EXPECT_EQ(rank[4].tName, "Page");
    // With no handle key the handle takes the record's name.
    EXPECT_EQ(rank[4].tHandle, "Page");
    EXPECT_EQ(rank[4].tItem[0], "!NULL");
    EXPECT_FALSE(rank[4].bSlotActive[0]);
    EXPECT_EQ(rank[4].iSkill[0], 0);
    // 25 is the level figure a class without a LEVELS block holds, also expected in the grammar
    // cases below.
    EXPECT_EQ(rank[4].iNext, 25);
    EXPECT_EQ(rank[4].iBHP, 3);

    Load(factionLoad, "FACTION 2 Old { description \"Long gone\" } FACTION 2 New { }");
    EXPECT_EQ(faction[2].tName, "New");
    EXPECT_EQ(faction[2].tDescription, "");

    Load(terrainLoad, "TERRAIN 0 Blank { } TERRAIN 2 Mud { } TERRAIN 1 Dry { } TERRAIN 2 Bog { heal = 5 }");
    // Terrains 0, 2 and 1 are defined, so the counter reads 2, the highest number used.
    EXPECT_EQ(giTerrainSlotsUsed, 2);
    EXPECT_EQ(std::vector<int>(giTerrainPres, giTerrainPres + 3), (std::vector<int>{0, 2, 1}))
        << "drawn once, in the place of its first record";
    // The replaced record's name no longer finds the slot; only the later name does.
    EXPECT_EQ(terrainFind("Mud"), -1);
    EXPECT_EQ(terrainFind("Bog"), 2);

    Load(movetypeLoad, "TYPE 1 foot { } TYPE 1 wing { }");
    EXPECT_EQ(movetypeFind("foot"), -1);
    // TYPE 1 fills slot 0, so the later name wing is found there.
    EXPECT_EQ(movetypeFind("wing"), 0);
    EXPECT_EQ(movetypeFind(""), -1) << "an undefined slot is no movement type";
}

// Each case loads its steps in order inside one capture, so a name defined by an earlier step
// counts as known to later ones.
TEST_F(RecordTest, NamesThatNoRecordDefinesAreToldWithTheRecordThatUsesThem) {
    struct stStep {
        int (*fnLoad)(const std::string&);
        const char* tContent;
    };
    struct stCase {
        const char* tName;
        std::vector<stStep> sSteps;
        std::vector<std::string> tTold;     // lines standard error holds
        std::vector<std::string> tNotTold;  // and text it does not
    };
    // The texts not told check that names which are defined, the placeholder !NULL, a known
    // movement type and a base defined later in the same file raise no report.
    const stCase sCases[] = {
        {"movement types",
         {{movetypeLoad, "TYPE 2 walk { }"}, {classLoad, "CLASS 1 A { type walk } CLASS 2 B { type foot }"}},
         {"t.data: CLASS 2 B: unknown movement type foot: it cannot move\n"},
         {"CLASS 1 A"}},
        {"items and skills",
         {{itemLoad, "PROP Rock { handle rock }"},
          {skillLoad, "SKILL Sling { handle sling }"},
          {classLoad, "CLASS 3 C { ITEMS { active rock inactive gem active !NULL } SKILLS { type sling 2 type axe 1 } }"}},
         {"t.data: CLASS 3 C: item gem is not in items.data: its slot shows empty\n",
          "t.data: CLASS 3 C: unknown skill axe\n"},
         {"rock", "NULL", "sling"}},
        {"terrain bases and costs; a base may come later in the file",
         {{movetypeLoad, "TYPE 1 foot { }"},
          {terrainLoad, "TERRAIN 1 Reef { base = Sea COST { for foot = 1 for swim = 1 } } TERRAIN 0 Blank { } "
                        "TERRAIN 2 Wood { base = Grass } TERRAIN 3 Grass { base = Blank }"}},
         {"t.data: TERRAIN 1 Reef: base Sea is no terrain of this file: it is painted without one\n",
          "t.data: TERRAIN 1 Reef: the cost for unknown movement type swim ignored\n"},
         {"Wood", "Grass:", "foot"}},
        {"songs",
         {{factionLoad, "FACTION 1 A { song = 1 } FACTION 2 B { song = 7 } FACTION 3 C { } "
                        "FACTION 4 D { song = 0 } FACTION 5 E { song = 300 }"}},
         {"t.data: FACTION 2 B: song 7 is no piece of bgm.data: its turns play no music\n",
          "t.data: FACTION 5 E: song 300 is no piece of bgm.data"},
         {"FACTION 1", "FACTION 3", "FACTION 4"}},
    };
    for (const stCase& c : sCases) {
        // The music table is reset each case so that piece 1 alone exists: songs 1 and 0, and a
        // faction with no song, must stay silent.
        music.Purge();
        music.tBGM[1] = "march";
        ::testing::internal::CaptureStderr();
        for (const stStep& s : c.sSteps) Load(s.fnLoad, s.tContent);
        const std::string tReport = ::testing::internal::GetCapturedStderr();
        for (const std::string& t : c.tTold) EXPECT_NE(tReport.find(t), std::string::npos) << c.tName << ": " << tReport;
        for (const std::string& t : c.tNotTold) EXPECT_EQ(tReport.find(t), std::string::npos) << c.tName << ": " << tReport;
    }
    // Leaves no music behind for later tests.
    music.Purge();
    // State from the terrain case survives the later cases: Grass, defined after Wood named it as
    // a base, still sits in slot 3.
    EXPECT_EQ(terrainFind("Grass"), 3);
}

TEST_F(RecordTest, TheGrammarsEdgeCases) {
    struct stCase {
        const char* tName;
        const char* tContent;
        int iClasses;          // giClassSlotsUsed afterwards
        const char* tHandle1;  // rank[1].tHandle
        int iNext1;            // rank[1].iNext
    };
    // A missing brace does not stop the record from being read; an unclosed nested block lets the
    // next CLASS line's handle land on class 1, so only one class is counted.
    const stCase sCases[] = {
        {"missing brace", "CLASS 1 A handle h LEVELS { next = 9 } }", 1, "h", 9},
        {"missing nested brace",
         "CLASS 1 A {\n LEVELS {\n next = 9\n}\nCLASS 2 B {\n handle b\n}\n", 1, "b", 9},
        {"comment at a line end", "# a comment\nCLASS 1 A { handle h } #\nCLASS 2 B { }", 2, "h", 25},
        {"comment on the last line", "CLASS 1 A { handle h }\n# the end", 1, "h", 25},
        {"comment that names a record", "# CLASS 3 X { }\nCLASS 1 A { handle h }", 1, "h", 25},
        {"comment inside a block", "CLASS 1 A { # handle h\n LEVELS { next = 3 } }", 1, "h", 3},
        {"wrong-case keyword", "Class 1 A { handle h } CLASS 2 B { }", 1, "", 0},
        {"stray words", "hello 42 CLASS 1 A { handle h } world CLASS 2 B { }", 2, "h", 25},
        {"CR LF", "CLASS 1 A {\r\n handle h\r\n LEVELS {\r\n next = 4\r\n }\r\n}\r\n", 1, "h", 4},
        {"end of file inside a record", "CLASS 1 A { handle h LEVELS { next = 8", 1, "h", 8},
    };
    for (const stCase& c : sCases) {
        rank[1].Purge();  // frees the sheet of the case before
        // Cleared after Purge so that a case that never reaches class 1 shows an empty handle and
        // 0, as the wrong-case keyword case expects.
        rank[1].tHandle.clear();
        rank[1].iNext = 0;
        Load(classLoad, c.tContent);
        EXPECT_EQ(giClassSlotsUsed, c.iClasses) << c.tName;
        EXPECT_EQ(rank[1].tHandle, c.tHandle1) << c.tName;
        EXPECT_EQ(rank[1].iNext, c.iNext1) << c.tName;
    }
}

// Reports name the file and record with the unknown key in quotes, and the words read as values,
// such as h, = and 3, must not be reported as keys.
TEST_F(RecordTest, UnknownKeysAreReportedWithTheirFile) {
    ::testing::internal::CaptureStderr();
    Load(classLoad, "CLASS 1 A { handle h handel x LEVELS { max = 3 maxx 4 } type foot }");
    const std::string tReport = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(tReport.find("t.data: CLASS 1 A: unknown key \"handel\" ignored"), std::string::npos) << tReport;
    EXPECT_NE(tReport.find("unknown key \"maxx\""), std::string::npos) << tReport;
    for (const char* tValue : {"\"h\"", "\"=\"", "\"3\"", "\"foot\""})  // values are not keys
        EXPECT_EQ(tReport.find(tValue), std::string::npos) << tReport;
}

// The value read after sprite is the word ITEMS, which still opens the item block, so lance fills
// the first item slot.
TEST_F(RecordTest, AValueSpellingAKeyActsAsThatKey) {
    Load(classLoad, "CLASS 1 A { sprite ITEMS { active lance } }");
    EXPECT_EQ(rank[1].tItem[0], "lance");
}

// An out-of-range header number skips the record with all its blocks: the items of CLASS 250 reach
// no class, and the handle of CLASS 0 reaches slot 0 of no table.
TEST_F(RecordTest, NumbersOutsideTheTablesSkipTheWholeRecord) {
    Load(classLoad,
         "CLASS 0 Zero { handle z } CLASS 250 Far { handle f ITEMS { active x } } "
         "CLASS -3 Neg { } CLASS 1 Kept { LEVELS { next = 7 } }");
    EXPECT_EQ(giClassSlotsUsed, 1);
    EXPECT_EQ(rank[1].tName, "Kept");
    EXPECT_EQ(rank[1].iNext, 7);
    EXPECT_NE(rank[0].tHandle, "z");

    Load(factionLoad, "FACTION 16 Far { } FACTION 0 Zero { } FACTION 1 Kept { song = 3 }");
    EXPECT_EQ(giTotalFactions, 1);
    EXPECT_EQ(faction[1].iMusic, 3);

    Load(terrainLoad, "TERRAIN 50 Far { } TERRAIN -1 Neg { } TERRAIN 0 Kept { }");
    // Only terrain 0 is kept, so the counter reads 0 and the drawing order starts with it.
    EXPECT_EQ(giTerrainSlotsUsed, 0);
    EXPECT_EQ(giTerrainPres[0], 0);

    Load(movetypeLoad, "TYPE 0 Zero { } TYPE 9 Nine { } TYPE 1 Kept { }");
    EXPECT_EQ(giMovementSlotsUsed, 1);
    // Numbers 0 and 9 fall outside the type table; TYPE 1 fills slot 0.
    EXPECT_EQ(movetype[0].tName, "Kept");
}

TEST_F(RecordTest, AHeaderNumberThatIsNoWholeNumberSkipsTheRecordAndIsTold) {
    struct stCase {
        const char* tName;
        int (*fnLoad)(const std::string&);
        const char* tContent;
        // Checks the tables afterwards, since each case skips a different kind of record.
        std::function<bool()> fnHolds;
        const char* tReport;  // what standard error tells, "" for nothing
    };
    const stCase sCases[] = {
        {"letters after the number", classLoad, "CLASS 2x Archer { handle a } CLASS 1 Kept { }",
         [] { return !classDefined(2) && classDefined(1) && giClassSlotsUsed == 1; },
         "t.data: CLASS 2x Archer: skipped: \"2x\" is not a whole number\n"},
        // Read as terrain 0 named "{", it would replace the blank terrain.
        {"no number at all", terrainLoad, "TERRAIN 0 Blank { }\nTERRAIN Lava {\n base = Blank\n}\n",
         [] { return terrain[0].tName == "Blank" && giTerrainSlotsUsed == 0; },
         "t.data: TERRAIN Lava {: skipped: \"Lava\" is not a whole number\n"},
        {"a sign alone", factionLoad, "FACTION - Red { color = 3 }",
         [] { return giTotalFactions == 0; }, "t.data: FACTION - Red: skipped: \"-\" is not a whole number\n"},
        {"a letter O for a zero", movetypeLoad, "TYPE 1O walk { }",
         [] { return giMovementSlotsUsed == 0; }, "TYPE 1O walk: skipped: \"1O\" is not a whole number"},
        {"a leading plus reads as it did", classLoad, "CLASS +3 A { }",
         [] { return classDefined(3); }, ""},
        {"spaces around it in quotes read as they did", classLoad, "CLASS \" 4 \" A { }",
         [] { return classDefined(4); }, ""},
    };
    // As in the slot test, an empty expected report requires standard error to stay silent; the
    // plus sign and a quoted number with spaces must load without a report.
    for (const stCase& c : sCases) {
        ::testing::internal::CaptureStderr();
        Load(c.fnLoad, c.tContent);
        const std::string tReport = ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(c.fnHolds()) << c.tName;
        if (*c.tReport) EXPECT_NE(tReport.find(c.tReport), std::string::npos) << c.tName << ": " << tReport;
        else EXPECT_EQ(tReport, "") << c.tName;
    }
}

// A figure that fails to read is reported with its key, and the field keeps the value it held
// before, whether a default or a value set earlier in the same record.
TEST_F(RecordTest, AValueThatIsNoWholeNumberIsToldAndTheValueStaysAsItWas) {
    struct stCase {
        const char* tName;
        int (*fnLoad)(const std::string&);
        const char* tContent;
        std::function<int()> fnValue;
        int iValue;           // what the value holds afterwards
        const char* tReport;  // the line standard error holds
    };
    const stCase sCases[] = {
        {"a base statistic", classLoad, "CLASS 1 A { BASE_STATS { hp 2O } }", [] { return rank[1].iBHP; }, 10,
         "t.data: CLASS 1 A: hp skipped: \"2O\" is not a whole number\n"},
        {"after an earlier value", classLoad, "CLASS 1 A { BASE_STATS { str 4 str x } }",
         [] { return rank[1].iBSTR; }, 4, "CLASS 1 A: str skipped: \"x\" is not a whole number"},
        {"a level figure", classLoad, "CLASS 1 A { LEVELS { next = 9q } }", [] { return rank[1].iNext; }, 25,
         "CLASS 1 A: next skipped: \"9q\" is not a whole number"},
        {"one end of the attack band", classLoad, "CLASS 1 A { ATTACK { range = 1 = 3x } }",
         [] { return rank[1].iNear + rank[1].iRange; }, 0, "CLASS 1 A: range skipped: \"3x\""},
        {"a skill level", classLoad, "CLASS 1 A { SKILLS { type lance 2x } }", [] { return rank[1].iSkill[0]; },
         0, "CLASS 1 A: the level of skill lance skipped: \"2x\" is not a whole number"},
        {"a faction's colour", factionLoad, "FACTION 1 Red { color = 2b }", [] { return faction[1].iColor; }, 2,
         "t.data: FACTION 1 Red: color skipped: \"2b\" is not a whole number\n"},
        {"a faction's song", factionLoad, "FACTION 1 Red { song = one }", [] { return faction[1].iMusic; }, 0,
         "FACTION 1 Red: song skipped: \"one\" is not a whole number"},
        {"a terrain cost", terrainLoad, "TERRAIN 1 Mud { COST { for foot = 2x } }",
         [] { return terrain[1].iCost[0]; }, -1, "TERRAIN 1 Mud: the cost for foot skipped: \"2x\""},
        {"a terrain property", terrainLoad, "TERRAIN 1 Mud { PROPERTIES { defense = 1a } }",
         [] { return terrain[1].iDef; }, 0, "TERRAIN 1 Mud: defense skipped: \"1a\" is not a whole number"},
        {"an item's figure", itemLoad, "WEAPON Axe { PROPERTIES { pow = 5x } }", [] { return item[0].iPower; }, 0,
         "t.data: WEAPON Axe: pow skipped: \"5x\" is not a whole number\n"},
        {"a skill's figure", skillLoad, "SKILL Lance { LEVELS { max = five } }",
         [] { return skill[0].iMaxLevel; }, 5, "SKILL Lance: max skipped: \"five\" is not a whole number"},
    };
    // Loaded once so that foot is a known movement type and the terrain cost case is reported for
    // its figure rather than for an unknown type.
    Load(movetypeLoad, "TYPE 1 foot { }");
    for (const stCase& c : sCases) {
        // Class cases load the lance skill again so that the skill level case names a known skill.
        if (c.fnLoad == classLoad) Load(skillLoad, "SKILL Lance { handle lance }");
        ::testing::internal::CaptureStderr();
        Load(c.fnLoad, c.tContent);
        const std::string tReport = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(c.fnValue(), c.iValue) << c.tName;
        EXPECT_NE(tReport.find(c.tReport), std::string::npos) << c.tName << ": " << tReport;
    }
}

// Skills and items fill in order and stop at 25 and 500 records; the record past the end is not
// findable, while the last one that fits keeps its place.
TEST_F(RecordTest, TablesThatFillInOrderStopWhenFull) {
    std::string tSkills, tItems, tTerrains;
    for (int i = 0; i < 26; i++) tSkills += "SKILL s" + std::to_string(i) + " { }\n";
    for (int i = 0; i < 501; i++) tItems += "PROP i" + std::to_string(i) + " { }\n";
    // The fifty-first terrain record repeats number 0, so it replaces rather than overflows, and
    // the counter stays at 49.
    for (int i = 0; i < 51; i++) tTerrains += "TERRAIN " + std::to_string(i % 50) + " t { }\n";
    Load(skillLoad, tSkills);
    EXPECT_EQ(giTotalSkills, 25);
    EXPECT_EQ(skillGet("s25"), -1);
    Load(itemLoad, tItems);
    EXPECT_EQ(giTotalItems, 500);
    EXPECT_EQ(itemGet("i500"), -1);
    EXPECT_EQ(itemGet("i499"), 499);
    Load(terrainLoad, tTerrains);
    EXPECT_EQ(giTerrainSlotsUsed, 49);
    EXPECT_EQ(giTerrainPres[49], 49);

    // Sixteen item entries are given; the item list holds fewer, and reading goes on to the LEVELS
    // block after the surplus is dropped.
    std::string tClass = "CLASS 1 Packer { ITEMS {";
    for (int i = 0; i < 16; i++) tClass += " active it" + std::to_string(i);
    Load(classLoad, tClass + " } LEVELS { next = 6 } }");
    EXPECT_EQ(rank[1].tItem[14], "it14");
    EXPECT_EQ(rank[1].iNext, 6);  // the sixteenth entry was dropped, the record read on
}

// A loader given a file that does not exist ends the process with code 255 after printing a
// message naming the missing data.
TEST_F(RecordTest, AMissingFileIsFatal) {
    struct stCase {
        int (*fnLoad)(const std::string&);
        const char* tMessage;
    };
    const stCase sCases[] = {
        {movetypeLoad, "The movement type data that the engine needs appears to be missing."},
        {skillLoad, "The skill type data that the engine needs appears to be missing."},
        {itemLoad, "The item data that the engine needs appears to be missing."},
        {classLoad, "The class data that the engine needs appears to be missing."},
        {terrainLoad, "The terrain data that the engine needs appears to be missing."},
        {factionLoad, "The faction data that the engine needs appears to be missing."},
        {rulesetLoadRules,
         "The general rule set or campaign data that the engine needs appears to be missing."},
    };
    for (const stCase& c : sCases) {
        // The body runs in a death-test child; stdout is pointed at stderr there because
        // EXPECT_EXIT matches its pattern against stderr only, whichever stream the loader writes
        // its message to.
        EXPECT_EXIT(
            {
                dup2(2, 1);
                c.fnLoad("nothere.data");
            },
            ::testing::ExitedWithCode(255), c.tMessage);
    }
}

}  // namespace
