// The user-profile screen, run headless with scripted clicks and typing: the
// profile rows, choosing one, and creating a profile with its refusals.
#include <allegro.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "front/user_login.h"
#include "gui/gui_buttons.h"
#include "gui/gui_main.h"
#include "support/fixtures.h"
#include "support/input_script.h"
#include "system/globals.h"
#include "system/sys_text-objects.h"

namespace fs = std::filesystem;

namespace {

// Pixel places on the screen; the buttons are 16 by 16 placeholders here.
constexpr int iBoxX = 60, iBoxY = 372;
constexpr int iCreateX = 165, iCreateY = 412;
int RowY(int r) { return 64 * r + 20; }
constexpr int iRowX = 325;
constexpr int iReason = 4;

void WriteImage(const std::string& tPath, int w, int h, int iColor) {
    fs::create_directories(fs::path(tPath).parent_path());
    BITMAP* m = create_bitmap(w, h);
    clear_to_color(m, iColor);
    save_bitmap(tPath.c_str(), m, nullptr);
    destroy_bitmap(m);
}

class LoginTest : public ::testing::Test {
protected:
    void SetUp() override {
        testResetGlobals();
        sys_tLanguage = "EN";
        tmp.Write("system/text/EN/login.txt",
                  "[welcome] Hello^[create] Create^[new] New^[name] Name^"
                  "[refused] Refused^[failed] Failed^");
        // The box keeps the last name typed from one opening to the next.
        Clear();
    }
    void TearDown() override {
        guiKillAll();
        txt.Clear();
        testResetGlobals();
    }
    // Empties the name box: a click in it and more BackSpaces than it holds characters.
    void Clear() {
        script.Click(iBoxX, iBoxY);
        script.Keys(std::vector<int>(20, KEY_BACKSPACE << 8 | 8));
    }
    void Create(const std::string& tName) {
        Clear();
        script.Type(tName);
        script.Click(iCreateX, iCreateY).Wait(1);
    }
    // Runs the screen; false when it had to be stopped (it has no way out but a choice).
    bool Run() {
        try {
            usrLogin();
        } catch (const std::runtime_error&) {
            guiKillAll();
            return false;
        }
        return true;
    }
    CTempFolder tmp;
    CInputScript script;
};

TEST_F(LoginTest, RowsOfferTheFirstSevenFoldersWithTheirAvatars) {
    for (const char* tName : {"ann", "bob", "cy", "dee", "eve", "fay", "gus", "hal", ".hidden"})
        fs::create_directories(std::string("users/") + tName);
    tmp.Write("users/notes.txt", "a file is not a profile");
    const int iAvatar = makecol(10, 200, 30);
    WriteImage("users/ann/avatars/large.png", 48, 48, iAvatar);
    WriteImage("users/bob/avatars/large.png", 48, 47, iAvatar);
    WriteImage("users/cy/avatars/large.bmp", 49, 48, iAvatar);
    script.Then([&] {
        const char* const tShown[] = {"ann", "bob", "cy", "dee", "eve", "fay", "gus"};
        for (int r = 0; r < 7; r++) {
            EXPECT_TRUE(sButton[5 + r].bActive) << r;
            EXPECT_EQ(sButton[5 + r].iX, 320);
            EXPECT_EQ(sButton[5 + r].iY, 64 * r + 16);
            EXPECT_EQ(sButton[5 + r].iOpacity, 128);
            EXPECT_EQ(sText[25 + r].tText, tShown[r]);
            EXPECT_EQ(sText[25 + r].iX, 400);
            EXPECT_EQ(sText[25 + r].iY, 64 * r + 32);
        }
        EXPECT_FALSE(sButton[12].bActive);
        EXPECT_FALSE(sText[32].bActive);
        // Only an avatar of exactly 48 by 48 is shown, at (344, 64 r + 24).
        EXPECT_TRUE(image.bActive[5]);
        EXPECT_EQ(getpixel(mBuffer, 344, 24), iAvatar);
        EXPECT_EQ(getpixel(mBuffer, 391, 71), iAvatar);
        for (int r = 1; r < 7; r++) EXPECT_FALSE(image.bActive[5 + r]) << r;
    });
    script.Click(iRowX, RowY(2));
    ASSERT_TRUE(Run());
    EXPECT_EQ(sys_tUser, "cy");  // the bare name
    EXPECT_FALSE(sButton[5].bActive);
}

TEST_F(LoginTest, TheFirstAndLastRowsChooseToo) {
    for (const char* tName : {"a", "b", "c", "d", "e", "f", "g"})
        fs::create_directories(std::string("users/") + tName);
    for (const int r : {0, 6}) {
        script.Click(iRowX, RowY(r));
        ASSERT_TRUE(Run());
        EXPECT_EQ(sys_tUser, std::string(1, static_cast<char>('a' + r)));
    }
}

TEST_F(LoginTest, CreatingMakesTheFolderEvenWithoutUsers) {
    ASSERT_FALSE(fs::exists("users"));
    script.Then([] { EXPECT_FALSE(sButton[5].bActive); });  // no rows
    Create("abcdefghijklmnopqrst");                          // the box takes 16 characters
    ASSERT_TRUE(Run());
    EXPECT_EQ(sys_tUser, "abcdefghijklmnop");
    EXPECT_TRUE(fs::is_directory("users/abcdefghijklmnop"));
}

TEST_F(LoginTest, CreatingAnExistingProfileSelectsIt) {
    fs::create_directories("users/ann");
    tmp.Write("users/ann/keep.txt", "kept");
    Create("ann");
    ASSERT_TRUE(Run());
    EXPECT_EQ(sys_tUser, "ann");
    EXPECT_TRUE(fs::exists("users/ann/keep.txt"));
}

TEST_F(LoginTest, AnEmptyNameMeansNoProfile) {
    sys_tUser = "old";
    Create("");
    ASSERT_TRUE(Run());
    EXPECT_EQ(sys_tUser, "");
    EXPECT_TRUE(fs::is_directory("users"));
}

TEST_F(LoginTest, UnsafeNamesAreRefusedAndTheScreenSaysWhy) {
    fs::create_directories("users");
    const char* const tRefused[] = {"a/b", "..", ".", ".x", "a\\b", "c:d", "../up"};
    for (const char* tName : tRefused) {
        Create(tName);
        script.Then([tName] {
            EXPECT_EQ(sText[iReason].tText, "Refused") << tName;
            EXPECT_TRUE(sButton[0].bActive) << tName;  // still on the screen
        });
    }
    Create("fine");
    ASSERT_TRUE(Run());
    EXPECT_EQ(sys_tUser, "fine");
    std::vector<std::string> vMade;
    for (const auto& e : fs::directory_iterator("users")) vMade.push_back(e.path().filename());
    EXPECT_EQ(vMade, std::vector<std::string>{"fine"});
    EXPECT_FALSE(fs::exists("up"));
}

TEST_F(LoginTest, AFolderThatCannotBeMadeIsReported) {
    tmp.Write("users", "a file where the folder belongs");
    sys_tUser = "old";
    Create("ann");
    script.Then([] {
        EXPECT_EQ(sText[iReason].tText, "Failed");
        EXPECT_TRUE(sButton[0].bActive) << "nothing was made, so the screen is still open";
        EXPECT_EQ(sys_tUser, "old");
        fs::remove("users");
    });
    // Left the way it is meant to be, so that it frees what it holds.
    Create("bob");
    ASSERT_TRUE(Run());
    EXPECT_EQ(sys_tUser, "bob");
}

}  // namespace
