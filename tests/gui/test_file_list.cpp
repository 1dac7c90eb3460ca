// Folder listing filters and the save dialog's name rules.
#include <allegro.h>
#include <gtest/gtest.h>

#include "gui/file_dialog.h"
#include "gui/file_list.h"
#include "support/fixtures.h"

namespace {

using Names = std::vector<std::string>;

TEST(FileList, PatternAndAttributeFilters) {
    CTempFolder tmp;
    // Written out of order, with a hidden file, a subfolder and a hidden folder, so the checks
    // below show sorting and skipping.
    for (const char* f : {"maps/b.map", "maps/a.map", "maps/notes.txt", "maps/.hidden.map",
                          "maps/old/x.map", "maps/.git/y"})
        tmp.Write(f, "x");
    CFileList l;
    // Only the two visible top-level maps match, returned sorted by name even though b.map was
    // written first.
    EXPECT_EQ(l.Get("*.map", "maps/", 0), 2);
    EXPECT_EQ(l.tName, (Names{"a.map", "b.map"}));
    EXPECT_EQ(l.Get("*", "maps/", FA_DIREC), 1);  // no ".", "..", nor hidden folders
    EXPECT_EQ(l.tName, Names{"old"});
    EXPECT_EQ(l.Get("*", "maps/", 0), 4);
    // A missing folder gives -1 and leaves the count at zero.
    EXPECT_EQ(l.Get("*.map", "nothere/", 0), -1);
    EXPECT_EQ(l.iNumber, 0);
    EXPECT_EQ(l.Kill(), 0);
}

TEST(SaveDialogRules, TheExtensionIsAddedUnlessTheNameEndsInIt) {
    struct stCase {
        const char* tFile;
        const char* tExtension;
        const char* tExpected;
    };
    // The suffix test is case-sensitive, so "LEVEL1.MAP" still gains ".map"; "map" lacks the dot
    // and gains it too; an empty name stays empty and an empty extension adds nothing.
    const stCase sCases[] = {
        {"level1", ".map", "level1.map"}, {"level1.map", ".map", "level1.map"},
        {"ap", ".map", "ap.map"},         {"LEVEL1.MAP", ".map", "LEVEL1.MAP.map"},
        {"", ".map", ""},                 {"name", "", "name"},
        {"map", ".map", "map.map"},
    };
    for (const stCase& c : sCases)
        EXPECT_EQ(dialogWithExtension(c.tFile, c.tExtension), c.tExpected) << c.tFile;
}

TEST(SaveDialogRules, NamesThatCouldLeaveTheFolderAreRefused) {
    struct stCase {
        const char* tFile;
        bool bSafe;
    };
    // "a..b" passes while "../x", separators, a drive colon, a leading dot and the empty name are
    // refused.
    const stCase sCases[] = {
        {"level1", true},    {"my map.map", true}, {"a..b", true},  {"../x", false},
        {"sub/x", false},    {"c:x", false},       {"a\\b", false}, {".hidden", false},
        {"..", false},       {"", false},
    };
    for (const stCase& c : sCases) EXPECT_EQ(dialogSafeName(c.tFile), c.bSafe) << c.tFile;
}

}  // namespace
