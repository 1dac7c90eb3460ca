// The text file reader: which files it opens and how far it reads a long line.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "support/fixtures.h"
#include "system/sys_textfile.h"

namespace {

TEST(TextFile, OpensOnlyRegularFiles) {
    CTempFolder tmp;
    tmp.Write("a.txt", "x");
    ASSERT_EQ(mkfifo("fifo", 0600), 0);
    std::filesystem::create_directory("folder");
    std::filesystem::create_symlink("a.txt", "link.txt");
    std::filesystem::create_symlink("/dev/zero", "zero.map");
    struct stCase {
        const char* tPath;
        bool bOpens;
    };
    // A FIFO would block in open, /dev/zero would never end.
    const stCase sCases[] = {{"a.txt", true},     {"link.txt", true},   {"fifo", false},
                             {"folder", false},   {"zero.map", false},  {"/dev/zero", false},
                             {"missing", false}};
    for (const stCase& c : sCases) {
        CTextFile f;
        EXPECT_EQ(f.Open(c.tPath), c.bOpens) << c.tPath;
        EXPECT_EQ(f.IsOpen(), c.bOpens) << c.tPath;
        EXPECT_EQ(sysReadable(c.tPath), c.bOpens) << c.tPath;
    }
}

TEST(TextFile, ALineLongerThanTheCapStopsTheRead) {
    CTempFolder tmp;
    tmp.Write("a.txt", "abcdef\r\nxy");
    CTextFile f;
    ASSERT_TRUE(f.Open("a.txt"));
    std::string t;
    EXPECT_FALSE(f.GetLine(t, 3));
    EXPECT_EQ(t, "abcd");
    EXPECT_EQ(f.Get(), 'e');  // the rest of the line is left unread
    ASSERT_TRUE(f.Open("a.txt"));
    EXPECT_TRUE(f.GetLine(t, 6));
    EXPECT_EQ(t, "abcdef");
    EXPECT_TRUE(f.GetLine(t, 6));
    EXPECT_EQ(t, "xy");
    EXPECT_FALSE(f.GetLine(t, 6));
}

}  // namespace
