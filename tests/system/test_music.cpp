// The music list file and the selection and playback of its pieces.
#include <gtest/gtest.h>
#include <unistd.h>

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
    EXPECT_EQ(music.Play(0), -2);  // silence; slot 0 has no file
    EXPECT_EQ(music.iNowPlaying, 0);
    EXPECT_EQ(music.Play(5), -2);  // a slot without a file stays selected
    EXPECT_EQ(music.iNowPlaying, 5);
    music.Replay();
    EXPECT_EQ(gSeamCalls.iMidiPlay, 1);
    EXPECT_EQ(music.Play(250), -1);
    EXPECT_EQ(music.Play(-1), -1);
    EXPECT_EQ(music.iNowPlaying, 5);
}

TEST_F(MusicTest, WithMusicOffAPieceWaitsForReplay) {
    tmp.Write("shared/rulesets/r/sound/bgm/march.mid", gTinyMidi);
    Load("BGM 3 A { file = march }");
    sys_bMusicOn = false;
    EXPECT_EQ(music.Play(3), 0);
    music.Replay();  // still off: nothing starts
    EXPECT_EQ(gSeamCalls.iMidiPlay, 0);
    sys_bMusicOn = true;
    music.Replay();
    EXPECT_EQ(gSeamCalls.iMidiPlay, 1);
}

TEST_F(MusicTest, AMissingMusicFileIsFatal) {
    Load("BGM 3 A { file = gone }");
    EXPECT_EXIT(
        {
            dup2(2, 1);
            music.Play(3);
        },
        ::testing::ExitedWithCode(255), "Music Error");
}

}  // namespace
