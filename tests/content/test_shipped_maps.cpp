// Every map shipped in game/shared/maps/, read by the game's loadMap with the
// shipped classic rule set: nothing dropped, a battle the game can start, every
// unit on ground its class can enter and able to reach the other sides, and the
// terrain layered as the map editor paints it.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data/class_data.h"
#include "data/file_map.h"
#include "data/map_data.h"
#include "data/map_terrain-data.h"
#include "support/fixtures.h"
#include "system/globals.h"

namespace fs = std::filesystem;

namespace {

const fs::path tGame = fs::path(TESTS_FIXTURES).parent_path().parent_path() / "game";

std::vector<std::string> ShippedMaps_() {
    std::vector<std::string> vNames;
    for (const auto& e : fs::directory_iterator(tGame / "shared" / "maps"))
        if (e.path().extension() == ".map") vNames.push_back(e.path().filename().string());
    std::sort(vNames.begin(), vNames.end());
    return vNames;
}

// The game folder as the working folder, where loadMap finds shared/rulesets/,
// for as long as the object lives; with a block font for loadMap's loading line.
class CInGameFolder {
public:
    CInGameFolder() : tOldFolder(fs::current_path()) {
        testResetGlobals();
        testLoadBlockFont(5);
        fs::current_path(tGame);
    }
    ~CInGameFolder() { fs::current_path(tOldFolder); }

private:
    fs::path tOldFolder;
};

struct stUnit {
    int iX;
    int iY;
    int iClass;
    int iFaction;
};

class ShippedMap : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        int iDropped = -1;
        ASSERT_EQ(loadMap(sys_tMPMapPath + GetParam(), &iDropped), 0);
        ASSERT_EQ(iDropped, 0) << "values the classic rule set does not define";
        for (int x = 0; x < map.iSizeX; x++)
            for (int y = 0; y < map.iSizeY; y++)
                if (map.iGeneric[x][y] != 0) vUnits.push_back({x, y, map.iGeneric[x][y], map.iFaction[x][y]});
    }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < map.iSizeX && y < map.iSizeY; }
    static int Cost(int iClass, int x, int y) { return terrain[map.Terrain(x, y)].iCost[rank[iClass].iType]; }

    // The cells a unit of the class could walk to from (x, y) on an empty map.
    std::vector<bool> Reach(int x, int y, int iClass) const {
        std::vector<bool> bReached(map.iSizeX * map.iSizeY, false);
        std::deque<std::pair<int, int>> vOpen = {{x, y}};
        bReached[x * map.iSizeY + y] = true;
        while (!vOpen.empty()) {
            const auto [iX, iY] = vOpen.front();
            vOpen.pop_front();
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int iNextX = iX + dx;
                const int iNextY = iY + dy;
                if (!Inside(iNextX, iNextY) || bReached[iNextX * map.iSizeY + iNextY]) continue;
                if (Cost(iClass, iNextX, iNextY) == -1) continue;
                bReached[iNextX * map.iSizeY + iNextY] = true;
                vOpen.push_back({iNextX, iNextY});
            }
        }
        return bReached;
    }

    std::map<int, int> UnitsBySide() const {
        std::map<int, int> iCount;
        for (const stUnit& u : vUnits) iCount[u.iFaction]++;
        return iCount;
    }

    CInGameFolder sFolder;
    std::vector<stUnit> vUnits;
};

TEST_P(ShippedMap, NamesItsRuleSetAndDescribesItself) {
    EXPECT_EQ(map.tRuleSet, "classic");
    EXPECT_FALSE(map.tName.empty());
    EXPECT_FALSE(map.tAuthor.empty());
    EXPECT_FALSE(map.tDescription.empty());
}

// The battle takes at most 100 units and needs two sides; a flag of a side
// without units, or off a fort or village, could only be taken for nothing.
TEST_P(ShippedMap, SetsUpABattleOfAtLeastTwoSides) {
    EXPECT_LE(vUnits.size(), static_cast<std::size_t>(giMaxUnits));
    const std::map<int, int> iUnits = UnitsBySide();
    EXPECT_GE(iUnits.size(), 2u);
    for (int x = 0; x < map.iSizeX; x++)
        for (int y = 0; y < map.iSizeY; y++) {
            const int iOwner = map.iFlag[x][y];
            if (iOwner == -1) continue;
            EXPECT_EQ(iUnits.count(iOwner), 1u) << "flag at " << x << "," << y << " of a side without units";
            const std::string& tOn = terrain[map.Terrain(x, y)].tHandle;
            EXPECT_TRUE(tOn == "Fort" || tOn == "Village") << "flag at " << x << "," << y << " on " << tOn;
        }
}

TEST_P(ShippedMap, GivesEverySideTheSameNumberOfUnitsAndFlags) {
    const std::map<int, int> iUnits = UnitsBySide();
    std::map<int, int> iFlags;
    for (const auto& [iSide, iCount] : iUnits) iFlags[iSide] = 0;
    for (int x = 0; x < map.iSizeX; x++)
        for (int y = 0; y < map.iSizeY; y++)
            if (map.iFlag[x][y] != -1) iFlags[map.iFlag[x][y]]++;
    for (const auto& [iSide, iCount] : iUnits) {
        EXPECT_EQ(iCount, iUnits.begin()->second) << "units of faction " << iSide;
        EXPECT_EQ(iFlags[iSide], iFlags.begin()->second) << "flags of faction " << iSide;
    }
}

TEST_P(ShippedMap, PutsEveryUnitOnGroundItsClassCanEnter) {
    for (const stUnit& u : vUnits) {
        ASSERT_GE(rank[u.iClass].iType, 0) << rank[u.iClass].tName;
        EXPECT_NE(Cost(u.iClass, u.iX, u.iY), -1)
            << rank[u.iClass].tName << " at " << u.iX << "," << u.iY << " on "
            << terrain[map.Terrain(u.iX, u.iY)].tName;
    }
}

// No army may be shut in: each unit can walk to some unit of every other side,
// and every side can walk to each flag it does not own.
TEST_P(ShippedMap, LetsEveryUnitReachEveryOtherSide) {
    std::map<int, std::vector<bool>> bSideReach;  // cells some unit of the side reaches
    for (const stUnit& u : vUnits) {
        const std::vector<bool> bReached = Reach(u.iX, u.iY, u.iClass);
        std::vector<bool>& bSide = bSideReach[u.iFaction];
        bSide.resize(bReached.size(), false);
        for (std::size_t c = 0; c < bReached.size(); c++) bSide[c] = bSide[c] || bReached[c];
        for (const auto& [iSide, iCount] : UnitsBySide()) {
            if (iSide == u.iFaction) continue;
            // A structured binding is captured by name only from C++20 on.
            const bool bMeets = std::any_of(vUnits.begin(), vUnits.end(), [&, iSide = iSide](const stUnit& v) {
                return v.iFaction == iSide && bReached[v.iX * map.iSizeY + v.iY];
            });
            EXPECT_TRUE(bMeets) << rank[u.iClass].tName << " at " << u.iX << "," << u.iY
                                << " cannot reach faction " << iSide;
        }
    }
    for (int x = 0; x < map.iSizeX; x++)
        for (int y = 0; y < map.iSizeY; y++)
            for (const auto& [iSide, bCells] : bSideReach)
                if (map.iFlag[x][y] != -1 && map.iFlag[x][y] != iSide) {
                    EXPECT_TRUE(bCells[x * map.iSizeY + y])
                        << "faction " << iSide << " cannot reach the flag at " << x << "," << y;
                }
}

// The editor paints a terrain with a base over that base on the layer below, and
// only hand-drawn ("manual") terrains take a tile variant.
TEST_P(ShippedMap, LaysTerrainAsTheEditorPaintsIt) {
    for (int x = 0; x < map.iSizeX; x++)
        for (int y = 0; y < map.iSizeY; y++) {
            const CTerrain& tGround = terrain[map.iTerrain[0][x][y]];
            ASSERT_NE(map.iTerrain[0][x][y], 0) << "blank ground at " << x << "," << y;
            EXPECT_EQ(tGround.tBase, "!NONE") << tGround.tName << " as ground at " << x << "," << y;
            for (int l = 0; l < giTerrainLayers; l++) {
                const int t = map.iTerrain[l][x][y];
                if (map.iTile[l][x][y] != 0) {
                    EXPECT_EQ(terrain[t].iSmooth, giSmoothManual)
                        << "variant on layer " << l << " at " << x << "," << y;
                }
                if (l == 0 || t == 0) continue;
                EXPECT_EQ(terrain[t].tBase, terrain[map.iTerrain[l - 1][x][y]].tHandle)
                    << terrain[t].tName << " on layer " << l << " at " << x << "," << y;
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedMap, ::testing::ValuesIn(ShippedMaps_()),
                         [](const auto& info) { return fs::path(info.param).stem().string(); });

// A quick first battle that fits the screen, and a map at the size limit with the
// unit table full for the benchmarks.
TEST(ShippedMaps, IncludeAOneScreenMapAndAFullSizedOne) {
    CInGameFolder sFolder;
    bool bOneScreen = false;
    bool bFull = false;
    for (const std::string& tName : ShippedMaps_()) {
        ASSERT_EQ(loadMap(sys_tMPMapPath + tName), 0) << tName;
        bOneScreen |= map.iSizeX == giTilesWide && map.iSizeY == giTilesHigh;
        int iUnits = 0;
        for (int x = 0; x < map.iSizeX; x++)
            for (int y = 0; y < map.iSizeY; y++) iUnits += map.iGeneric[x][y] != 0;
        bFull |= map.iSizeX == giMaxMapSize && map.iSizeY == giMaxMapSize && iUnits == giMaxUnits;
    }
    EXPECT_TRUE(bOneScreen);
    EXPECT_TRUE(bFull);
}

}  // namespace
