// The record grammar shared by the table files, and the records that fall
// outside their tables.
#include <gtest/gtest.h>
#include <unistd.h>

#include "support/data_file_test.h"
#include "system/globals.h"

namespace {

using RecordTest = CDataFileTest;

TEST_F(RecordTest, TheGrammarsEdgeCases) {
    struct stCase {
        const char* tName;
        const char* tContent;
        int iClasses;          // giClassSlotsUsed afterwards
        const char* tHandle1;  // rank[1].tHandle
        int iNext1;            // rank[1].iNext
    };
    const stCase sCases[] = {
        {"missing brace", "CLASS 1 A handle h LEVELS { next = 9 } }", 1, "h", 9},
        {"missing nested brace",
         "CLASS 1 A {\n LEVELS {\n next = 9\n}\nCLASS 2 B {\n handle b\n}\n", 1, "b", 9},
        {"comment at a line end", "# a comment\nCLASS 1 A { handle h } #\nCLASS 2 B { }", 2, "h", 25},
        {"comment on the last line", "CLASS 1 A { handle h }\n# the end", 1, "h", 25},
        {"comment inside a block", "CLASS 1 A { # handle h\n LEVELS { next = 3 } }", 1, "h", 3},
        {"wrong-case keyword", "Class 1 A { handle h } CLASS 2 B { }", 1, "", 0},
        {"stray words", "hello 42 CLASS 1 A { handle h } world CLASS 2 B { }", 2, "h", 25},
        {"CR LF", "CLASS 1 A {\r\n handle h\r\n LEVELS {\r\n next = 4\r\n }\r\n}\r\n", 1, "h", 4},
        {"end of file inside a record", "CLASS 1 A { handle h LEVELS { next = 8", 1, "h", 8},
    };
    for (const stCase& c : sCases) {
        rank[1].Purge();  // frees the sheet of the case before
        rank[1].tHandle.clear();
        rank[1].iNext = 0;
        Load(classLoad, c.tContent);
        EXPECT_EQ(giClassSlotsUsed, c.iClasses) << c.tName;
        EXPECT_EQ(rank[1].tHandle, c.tHandle1) << c.tName;
        EXPECT_EQ(rank[1].iNext, c.iNext1) << c.tName;
    }
}

TEST_F(RecordTest, UnknownKeysAreReportedWithTheirFile) {
    ::testing::internal::CaptureStderr();
    Load(classLoad, "CLASS 1 A { handle h handel x LEVELS { max = 3 maxx 4 } type foot }");
    const std::string tReport = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(tReport.find("t.data: CLASS: unknown key \"handel\" ignored"), std::string::npos) << tReport;
    EXPECT_NE(tReport.find("unknown key \"maxx\""), std::string::npos) << tReport;
    for (const char* tValue : {"\"h\"", "\"=\"", "\"3\"", "\"foot\""})  // values are not keys
        EXPECT_EQ(tReport.find(tValue), std::string::npos) << tReport;
}

TEST_F(RecordTest, AValueSpellingAKeyActsAsThatKey) {
    Load(classLoad, "CLASS 1 A { sprite ITEMS { active lance } }");
    EXPECT_EQ(rank[1].tItem[0], "lance");
}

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
    EXPECT_EQ(giTerrainSlotsUsed, 0);
    EXPECT_EQ(giTerrainPres[0], 0);

    Load(movetypeLoad, "TYPE 0 Zero { } TYPE 9 Nine { } TYPE 1 Kept { }");
    EXPECT_EQ(giMovementSlotsUsed, 1);
    EXPECT_EQ(movetype[0].tName, "Kept");
}

TEST_F(RecordTest, TablesThatFillInOrderStopWhenFull) {
    std::string tSkills, tItems, tTerrains;
    for (int i = 0; i < 26; i++) tSkills += "SKILL s" + std::to_string(i) + " { }\n";
    for (int i = 0; i < 501; i++) tItems += "PROP i" + std::to_string(i) + " { }\n";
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

    std::string tClass = "CLASS 1 Packer { ITEMS {";
    for (int i = 0; i < 16; i++) tClass += " active it" + std::to_string(i);
    Load(classLoad, tClass + " } LEVELS { next = 6 } }");
    EXPECT_EQ(rank[1].tItem[14], "it14");
    EXPECT_EQ(rank[1].iNext, 6);  // the sixteenth entry was dropped, the record read on
}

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
        EXPECT_EXIT(
            {
                dup2(2, 1);
                c.fnLoad("nothere.data");
            },
            ::testing::ExitedWithCode(255), c.tMessage);
    }
}

}  // namespace
