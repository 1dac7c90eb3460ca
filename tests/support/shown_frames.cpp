/*
 * Records what the screen shows at each tick. The present seam copies each presented area onto a
 * private 32-bit bitmap and hashes the whole bitmap. testRunBothWays runs a scenario twice, first
 * calling screenLost after every tick and then not. It checks that both runs show the same digest
 * at each tick and that the second run presented fewer frames.
 */
#include "support/shown_frames.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "system/sys_screen.h"
#include "system/sys_seams.h"

namespace {

std::size_t iShown = 0;  // digest of the picture presented last
int iPresents = 0;
BITMAP* mScreen = nullptr;  // what the screen shows: the parts presented, each over the last

void Present_(BITMAP* m, const std::vector<stScreenArea>& vAreas) {
    // The private screen is made again, cleared to 0, whenever the presented size changes.
    if (!mScreen || mScreen->w != m->w || mScreen->h != m->h) {
        if (mScreen) destroy_bitmap(mScreen);
        mScreen = create_bitmap_ex(32, m->w, m->h);
        clear_to_color(mScreen, 0);
    }
    // Only the listed areas are copied, so parts not presented keep the earlier picture.
    for (const stScreenArea& a : vAreas) blit(m, mScreen, a.iX, a.iY, a.iX, a.iY, a.iW, a.iH);
    std::size_t h = 0;
    for (int y = 0; y < mScreen->h; y++) {
        // Each row is hashed as raw bytes, 4 per pixel in the 32-bit bitmap. The row digests are
        // chained in order.
        const std::string_view tRow(reinterpret_cast<const char*>(mScreen->line[y]),
                                    static_cast<std::size_t>(mScreen->w) * 4);
        h = h * 1000003 ^ std::hash<std::string_view>()(tRow);
    }
    iShown = h;
    iPresents++;
}

}  // namespace

CShownFrames::CShownFrames(bool bEvery) : bEveryFrame(bEvery) {
    fnOldPresent = sys_seams.Present;
    sys_seams.Present = &Present_;
    iShown = 0;
    iPresents = 0;
    screenLost();  // the first frame is drawn whatever the last test showed
}

CShownFrames::~CShownFrames() {
    sys_seams.Present = fnOldPresent;
    destroy_bitmap(mScreen);
    mScreen = nullptr;
}

static int iDebugRun = 0;
void CShownFrames::Tick() {
    // When the environment variable SHOW_TICK equals this tick's index, the composed screen is
    // saved as a bitmap file named after the run.
    if (const char* t = getenv("SHOW_TICK"); t && mScreen && atoi(t) == (int)vShown.size()) {
        std::string n = "/tmp/tick" + std::to_string(iDebugRun) + ".bmp";
        save_bmp(n.c_str(), mScreen, nullptr);
    }
    // vShown holds the digest at each tick, and vPresents the running total of presents up to that
    // tick.
    vShown.push_back(iShown);
    vPresents.push_back(iPresents);
    if (bEveryFrame) screenLost();
}

std::vector<int> testRunBothWays(const std::function<void(CShownFrames&)>& fnRun) {
    CShownFrames cEvery(true);
    fnRun(cEvery);
    iDebugRun++;
    CShownFrames cLeftOut(false);
    fnRun(cLeftOut);
    EXPECT_EQ(cLeftOut.vShown.size(), cEvery.vShown.size()) << "ticks run";
    for (std::size_t i = 0; i < cEvery.vShown.size() && i < cLeftOut.vShown.size(); i++) {
        if (cLeftOut.vShown[i] == cEvery.vShown[i]) continue;
        ADD_FAILURE() << "the screen differs at tick " << i;
        break;
    }
    // The second run must present fewer frames than the run redrawn every tick.
    EXPECT_LT(cLeftOut.vPresents.back(), cEvery.vPresents.back()) << "no frame was left out";
    return cLeftOut.vPresents;
}
