// The settings file: keys, values, comments and the order in which keys are tested.
#include <gtest/gtest.h>
#include <unistd.h>

#include "support/fixtures.h"
#include "system/globals.h"
#include "system/user_settings.h"

namespace {

// The globals that parSettingsIni sets, gathered so that each case compares in one EXPECT_EQ and
// prints readably on failure.
struct stSettings {
    bool bWindowed, bMusic, bSound, bDebug, bFrameSkip;
    std::string tLanguage;
    bool operator==(const stSettings& o) const {
        return bWindowed == o.bWindowed && bMusic == o.bMusic && bSound == o.bSound &&
               bDebug == o.bDebug && bFrameSkip == o.bFrameSkip && tLanguage == o.tLanguage;
    }
};

std::ostream& operator<<(std::ostream& os, const stSettings& s) {
    return os << "win " << s.bWindowed << " music " << s.bMusic << " sound " << s.bSound
              << " debug " << s.bDebug << " skip " << s.bFrameSkip << " lang " << s.tLanguage;
}

// Every case starts from reset globals and a new temporary folder that holds only
// data/settings.ini.
stSettings Read(const std::string& tContent) {
    testResetGlobals();
    CTempFolder tmp;
    tmp.Write("data/settings.ini", tContent);
    parSettingsIni();
    return {sys_bWindowedMode, sys_bMusicOn, sys_bSoundOn, sys_bDebugMode, sys_bFrameSkip,
            sys_tLanguage};
}

// What an empty file leaves: windowed mode off, music and sound on, debug and frame skip off,
// language XX.
const stSettings sDefaults = {false, true, true, false, false, "XX"};

TEST(Settings, KeysAndValues) {
    struct stCase {
        std::string tContent;
        stSettings sExpected;
    };
    // Keys and values are tokens split by spaces and line ends alike. A key's value may be another
    // key's name: "WindowedMode Language EN" sets only the language. "#" starts a comment only as
    // a token of its own, so "#Music" is an unknown word, and after Language the "#" becomes the
    // value. Only exact ON and OFF change a switch.
    const stCase sCases[] = {
        {"", sDefaults},
        {"WindowedMode ON\nMusic OFF\nSound OFF\nDebugMode ON\nFrameSkip ON\nLanguage SW\n",
         {true, false, false, true, true, "SW"}},
        {"Language DU FrameSkip\nON Music\r\nOFF", {false, false, true, false, true, "DU"}},
        {"WindowedMode on\nMusic Off\n", sDefaults},                     // exact case only
        {"WindowedMode Language EN\n", {false, true, true, false, false, "EN"}},
        {"WindowedMode Music OFF\n", {false, false, true, false, false, "XX"}},
        {"# Music OFF\n", sDefaults},
        {"Music OFF # Sound OFF\n", {false, false, true, false, false, "XX"}},
        {"#Music OFF Sound OFF\n", {false, true, false, false, false, "XX"}},  // "#Music": no comment
        {"Language #\nMusic OFF\n", {false, false, true, false, false, "#"}},
        {"Music OFF\n# a last comment without a line end", {false, false, true, false, false, "XX"}},
        {"Language\n", {false, true, true, false, false, "Language"}},
        {"FrameSkip Language", sDefaults},  // a value at the very end is read once
        {"FrameSkip ON Language", {false, true, true, false, true, "Language"}},
        {"# CR line ends\rMusic OFF\r# more\rSound OFF\r", {false, false, false, false, false, "XX"}},
        {"Music\n", sDefaults},
        {"Music OFF Music ON\n", sDefaults},                             // the last value wins
        {"Language " + std::string(5000, 'x') + "\n",
         {false, true, true, false, false, std::string(5000, 'x')}},     // no length limit
    };
    for (const stCase& c : sCases) EXPECT_EQ(Read(c.tContent), c.sExpected) << c.tContent;
}

// With no settings file the program exits with 255; stdout is joined to stderr so that the death
// test can match the message.
TEST(SettingsDeathTest, AMissingFileIsFatal) {
    CTempFolder tmp;
    EXPECT_EXIT(
        {
            dup2(2, 1);
            parSettingsIni();
        },
        ::testing::ExitedWithCode(255), "Cannot find the settings.ini file, or it may be corrupt.");
}

}  // namespace
