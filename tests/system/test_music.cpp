// The music list file and the selection and playback of its pieces.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>

#include "support/fixtures.h"
#include "system/globals.h"

namespace {

class MusicTest : public ::testing::Test {
protected:
    void SetUp() override {
        testResetGlobals();
        sys_tPath = "shared/rulesets/r/";
    }
    void TearDown() override { music.Purge(); }
    int Load(const std::string& tContent) {
        tmp.Write("shared/rulesets/r/data/bgm.data", tContent);
        return musicLoad("shared/rulesets/r/data/bgm.data");
    }
    CTempFolder tmp;
};

TEST_F(MusicTest, RecordsFillTheirSlots) {
    ASSERT_EQ(Load("# the list\r\n"
                   "BGM 3 \"Morning March\" { file = march }\n"
                   "BGM 7 Dusk {\n  file = first\n  # inside a block\n  file = second\n}\n"
                   "#\n"
                   "BGM 1 Skipped { }\n"
                   "#BGM 4 Joined { file = joined }\n"
                   "BGM 250 TooHigh { file = x }\n"
                   "BGM -1 TooLow { file = y }\n"
                   "BGM 9 Cut { file"),
              0);
    EXPECT_EQ(music.tBGM[3], "march");
    EXPECT_EQ(music.tTitle[3], "Morning March");
    EXPECT_EQ(music.tBGM[7], "second");
    EXPECT_EQ(music.tTitle[1], "Skipped");  // the line after a lone "#" is read
    EXPECT_EQ(music.tBGM[1], "");
    EXPECT_EQ(music.tBGM[4], "");  // "#BGM" is an ignored word, and so is the rest
    EXPECT_EQ(music.tTitle[9], "Cut");
    EXPECT_EQ(music.tBGM[9], "");
    EXPECT_EQ(music.iNowPlaying, 0);
}

TEST_F(MusicTest, ASlotThatIsNoWholeNumberSkipsItsRecordAndIsTold) {
    ::testing::internal::CaptureStderr();
    Load("BGM 3x Reel { file = reel }\nBGM Jig { file = jig }\nBGM +4 Air { file = air }\n");
    const std::string tReport = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(tReport,
              "shared/rulesets/r/data/bgm.data: BGM 3x Reel: skipped: \"3x\" is not a whole number\n"
              "shared/rulesets/r/data/bgm.data: BGM Jig {: skipped: \"Jig\" is not a whole number\n");
    for (int iSlot : {0, 3}) EXPECT_EQ(music.tBGM[iSlot], "") << iSlot;
    EXPECT_EQ(music.tBGM[4], "air");  // a leading plus reads as it did
}

TEST_F(MusicTest, AMissingListLeavesItEmpty) {
    Load("BGM 3 A { file = a }");
    EXPECT_EQ(musicLoad("shared/rulesets/r/data/none.data"), -1);
    EXPECT_EQ(music.tBGM[3], "");
}

TEST_F(MusicTest, PlaySelectsAndLoopsASlot) {
    tmp.Write("shared/rulesets/r/sound/bgm/march.mid", gTinyMidi);
    Load("BGM 3 A { file = march }");
    EXPECT_EQ(music.Play(3), 0);
    EXPECT_EQ(gSeamCalls.iMidiPlay, 1);
    EXPECT_EQ(music.Play(3), 0);  // already selected: goes on
    EXPECT_EQ(gSeamCalls.iMidiPlay, 1);
    const int iStops = gSeamCalls.iMidiStop;
    EXPECT_EQ(music.Play(0), -2);  // silence; slot 0 has no file
    EXPECT_EQ(music.iNowPlaying, 0);
    EXPECT_EQ(gSeamCalls.iMidiStop, iStops + 1);
    ::testing::internal::CaptureStderr();
    music.Replay();  // F3 with nothing selected: nothing is looked for
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(music.Play(5), -2);  // a slot without a file stays selected
    EXPECT_EQ(music.iNowPlaying, 5);
    music.Replay();
    EXPECT_EQ(gSeamCalls.iMidiPlay, 1);
    EXPECT_EQ(music.Play(250), -1);
    EXPECT_EQ(music.Play(-1), -1);
    EXPECT_EQ(music.iNowPlaying, 5);
    // Slot 0 is silence even when a record names a piece for it.
    Load("BGM 0 Zero { file = march }");
    EXPECT_EQ(music.Play(5), -2);
    EXPECT_EQ(music.Play(0), 0);
    music.Replay();
    EXPECT_EQ(gSeamCalls.iMidiPlay, 1);
}

TEST_F(MusicTest, WithMusicOffNothingIsReadUntilReplay) {
    const std::string tMarch = "shared/rulesets/r/sound/bgm/march.mid";
    tmp.Write(tMarch, gTinyMidi);
    Load("BGM 3 A { file = march }\nBGM 4 B { file = gone }");
    sys_bMusicOn = false;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(music.Play(4), 0);  // a missing file, not looked for
    EXPECT_EQ(music.Play(3), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    music.Replay();  // still off: nothing starts
    EXPECT_EQ(gSeamCalls.iMidiPlay, 0);
    // Read when music comes on, not before: the file gone meanwhile is missed then.
    std::remove(tMarch.c_str());
    sys_bMusicOn = true;
    ::testing::internal::CaptureStderr();
    music.Replay();
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("Cannot find the " + tMarch), std::string::npos);
    EXPECT_EQ(gSeamCalls.iMidiPlay, 0);
    tmp.Write(tMarch, gTinyMidi);
    music.Replay();
    EXPECT_EQ(gSeamCalls.iMidiPlay, 1);
    music.Stop();  // F3 off and on again: the loaded piece from its beginning
    music.Replay();
    EXPECT_EQ(gSeamCalls.iMidiPlay, 2);
}

TEST_F(MusicTest, AMissingMusicFileIsNamedAndSilent) {
    Load("BGM 3 A { file = gone }");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(music.Play(3), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Music Error: Cannot find the shared/rulesets/r/sound/bgm/gone.mid file; no music plays.\n");
    EXPECT_EQ(music.iNowPlaying, 3);
    EXPECT_EQ(gSeamCalls.iMidiPlay, 0);
    EXPECT_EQ(music.Play(0), -2);  // the turn after it goes on as ever
}

TEST_F(MusicTest, AFileThatCannotBeReadPlaysNothingAndIsNamed) {
    std::string tLongTrack = gTinyMidi;
    tLongTrack.replace(18, 4, "\x7f\xff\xff\xf0");  // a track of 2 GB in a file of 34 bytes
    // A MIDI file inside a RIFF file: "RMID", then a "data" chunk holding it.
    const std::string tRiff = "RIFF" + std::string("\0\0\0\x32RMIDdata\0\0\0\x22", 16) + gTinyMidi;
    struct stCase {
        const char* tName;
        std::string tContent;
        bool bPlays;
    };
    const stCase sCases[] = {
        {"plain", gTinyMidi, true},
        {"wrapped", tRiff, true},
        {"longtrack", tLongTrack, false},
        {"cut", gTinyMidi.substr(0, 30), false},
        {"text", "not a MIDI file", false},
        {"fifo", "", false},  // would block the reader
    };
    for (const stCase& c : sCases) {
        const std::string tFile = std::string("shared/rulesets/r/sound/bgm/") + c.tName + ".mid";
        if (std::string(c.tName) == "fifo") ASSERT_EQ(mkfifo(tFile.c_str(), 0600), 0);
        else tmp.Write(tFile, c.tContent);
        Load(std::string("BGM 3 A { file = ") + c.tName + " }");
        gSeamCalls.iMidiPlay = 0;
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(music.Play(3), 0) << c.tName;
        const std::string tReport = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(gSeamCalls.iMidiPlay, c.bPlays ? 1 : 0) << c.tName;
        EXPECT_EQ(tReport.find(tFile + " cannot be read as a MIDI file") != std::string::npos, !c.bPlays)
            << c.tName << ": " << tReport;
    }
}

}  // namespace
