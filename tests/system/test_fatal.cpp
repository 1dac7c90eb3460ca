// Fatal messages: what reaches the library's message box.
#include <allegro.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "system/sys_fatal.h"

namespace {

TEST(FatalMessage, LongMessagesAreCutBetweenWholeCharacters) {
    const std::string x1999(1999, 'x');
    EXPECT_EQ(sysMessageText("short"), "short");
    EXPECT_EQ(sysMessageText(std::string(2000, 'y')), std::string(2000, 'y'));
    EXPECT_EQ(sysMessageText(std::string(5000, 'y')), std::string(2000, 'y'));
    // One byte a character, as the game runs: a cut may fall anywhere.
    EXPECT_EQ(sysMessageText(x1999 + "\xc3\xa9"), x1999 + "\xc3");
    // In UTF-8 a two-byte character that would end past the limit is left out whole.
    set_uformat(U_UTF8);
    EXPECT_EQ(sysMessageText(x1999 + "\xc3\xa9z"), x1999);
    EXPECT_EQ(sysMessageText("\xc3\xa9"), "\xc3\xa9");
    set_uformat(U_ASCII);
}

TEST(FatalDeathTest, TheMessageBoxGetsTheCutMessage) {
    EXPECT_EXIT(
        {
            dup2(2, 1);
            sysFatal("Cannot find the " + std::string(5000, 'x') + " file.", 7);
        },
        ::testing::ExitedWithCode(7), "Cannot find the x{1984}\n");  // 2000 bytes, then the line end
}

}  // namespace
