// String tables and the language-file reader.
#include <gtest/gtest.h>
#include <unistd.h>

#include "support/fixtures.h"
#include "system/globals.h"
#include "system/lang_parser.h"
#include "system/lang_strings.h"

namespace {

// Each test gets a fresh temporary folder and an empty table, with globals reset and the language
// set to EN, so the files below are looked for under text/EN.
class LangTest : public ::testing::Test {
protected:
    // The language is set after the reset so that the reset cannot replace it.
    void SetUp() override {
        testResetGlobals();
        sys_tLanguage = "EN";
    }
    CTempFolder tmp;
    CText tTable;
};

TEST_F(LangTest, RecordsCommentsAndLineBreaks) {
    // A record is a bracketed handle followed by text that runs to the next caret; # lines and
    // words outside a record are skipped, and CR LF line ends read like LF.
    tmp.Write("system/text/EN/screen.txt",
              "# a comment with [brackets] and a caret ^\r\n"
              "[save]   Save^\r\n"
              "[save] Second^\n"
              "stray words are ignored\n"
              "[two] first\nsecond^\n"
              "[nl]\nafter^\n"
              "[tab]\tafter^\n"
              "[hash] # stays ^\n"
              "[with space] keeps/n marker  ^\n"
              "[unfinished] no caret");
    parStrings(tTable, "screen");
    EXPECT_EQ(tTable.Get("save"), "Save");          // the first definition wins
    // A line break inside a text reads as one space.
    EXPECT_EQ(tTable.Get("two"), "first second");
    EXPECT_EQ(tTable.Get("nl"), " after");          // a line break right after "]"
    EXPECT_EQ(tTable.Get("tab"), "\tafter");        // only spaces are skipped there
    EXPECT_EQ(tTable.Get("hash"), "# stays ");
    // A handle may hold a space; "/n" is kept as written, and so are the spaces before the caret.
    EXPECT_EQ(tTable.Get("with space"), "keeps/n marker  ");
    // A text that reaches the end of the file without a caret is not recorded.
    EXPECT_EQ(tTable.Get("unfinished"), "");
    EXPECT_EQ(tTable.Get("Save"), "");              // handles are case-sensitive
}

// A comment also ends at a lone CR, so the record written on the # line is skipped while the
// record on the next line is read.
TEST_F(LangTest, ACommentEndsAtALoneCarriageReturn) {
    tmp.Write("system/text/EN/cr.txt", "# saved with CR line ends\r[a] A^\r# [b] no^\r[c] C^\r");
    parStrings(tTable, "cr");
    EXPECT_EQ(tTable.Get("a"), "A");
    EXPECT_EQ(tTable.Get("b"), "");
    EXPECT_EQ(tTable.Get("c"), "C");
}

TEST_F(LangTest, MissingHandlesReadEmptyOrErrorInDebugMode) {
    tTable.Put("a", "text");
    EXPECT_EQ(tTable.Get("b"), "");
    sys_bDebugMode = true;
    EXPECT_EQ(tTable.Get("b"), "!Error!");
    EXPECT_EQ(tTable.Get(""), "");  // an empty handle matches a free slot
    EXPECT_EQ(tTable.Get("a"), "text");
}

// The 501st Put returns -1 and stores nothing; Clear frees every slot, so old handles read empty
// and Put succeeds again.
TEST_F(LangTest, TheTableHoldsFiveHundredRecords) {
    for (int i = 0; i < 500; i++) ASSERT_EQ(tTable.Put("h" + std::to_string(i), "t"), 0);
    EXPECT_EQ(tTable.Put("late", "t"), -1);
    EXPECT_EQ(tTable.Get("late"), "");
    tTable.Clear();
    EXPECT_EQ(tTable.Put("late", "t"), 0);
    EXPECT_EQ(tTable.Get("h0"), "");
}

// With sys_tPath set, a file in its text/EN folder is read in place of the system one, and the
// system folder still serves any file the rule set lacks.
TEST_F(LangTest, TheRuleSetFolderComesFirst) {
    tmp.Write("system/text/EN/a.txt", "[x] system^");
    tmp.Write("system/text/EN/b.txt", "[x] system b^");
    tmp.Write("shared/rulesets/r/text/EN/a.txt", "[x] rule set^");
    sys_tPath = "shared/rulesets/r/";
    parStrings(tTable, "a");
    EXPECT_EQ(tTable.Get("x"), "rule set");
    parStrings(tTable, "b");
    EXPECT_EQ(tTable.Get("x"), "system b");  // a file the rule set lacks
}

// Stdout is joined to stderr because the death test matches only what the child writes to stderr.
TEST_F(LangTest, AMissingFileIsFatalAndNamesTheFallback) {
    sys_tPath = "shared/rulesets/r/";
    EXPECT_EXIT(
        {
            dup2(2, 1);
            parStrings(tTable, "system");
        },
        ::testing::ExitedWithCode(255),
        "Cannot find the system/text/EN/system.txt file.  Check and make sure that it is present.");
}

}  // namespace
