// The table loaders: each file's keys and the defaults of a record without keys.
#include <allegro.h>
#include <gtest/gtest.h>

#include "support/data_file_test.h"
#include "system/globals.h"

namespace {

using TableTest = CDataFileTest;

// Loads one record with no keys for each table kind and checks what every field is left with. The
// ClassKeys test compares its ignored keys against these same numbers: 10 hit points, a level cap
// of 5 and 25 for next.
TEST_F(TableTest, ARecordWithoutKeysGetsTheDefaults) {
    // The number after CLASS picks the slot, so CLASS 1 fills rank[1].
    Load(classLoad, "CLASS 1 Plain { }");
    const CClass& c = rank[1];
    EXPECT_EQ(c.tName, "Plain");
    // With no handle key, the handle is the record's name.
    EXPECT_EQ(c.tHandle, "Plain");
    EXPECT_EQ(c.iMaxLEV, 5);
    EXPECT_EQ(c.iNext, 25);
    EXPECT_EQ(c.iEXP, 5);
    EXPECT_EQ(c.iEXPGrowth, 10);
    EXPECT_EQ(c.iEXPOffset, 0);
    EXPECT_EQ(c.iSpeed, 2);
    EXPECT_EQ(c.iBHP, 10);
    EXPECT_EQ(c.iBMOV, 5);
    EXPECT_EQ(c.iBSTR + c.iBCON + c.iBAGL + c.iBLUK, 0);
    EXPECT_EQ(c.iSlots, 5);
    EXPECT_EQ(c.tItem[14], "!NULL");
    EXPECT_EQ(c.iNear, 0);
    EXPECT_EQ(c.iRange, 0);
    EXPECT_EQ(c.iType, 0);
    EXPECT_EQ(c.tSprite, "");
    EXPECT_EQ(c.mUnit, nullptr);  // a sheet is read when it is first asked for

    // Skill records carry no number and fill the table in order from slot 0.
    Load(skillLoad, "SKILL Plain { }");
    const CSkill& s = skill[0];
    EXPECT_TRUE(s.bRated);
    EXPECT_FALSE(s.bHidden || s.bActivation || s.bMultiEquip);
    EXPECT_EQ(s.iExpNext, 15);
    EXPECT_EQ(s.iExpNextGrow, 9);
    EXPECT_EQ(s.iMaxLevel, 5);
    EXPECT_EQ(s.iToLearn, 30);
    // Even with no icon key, the skill is left holding a bitmap.
    ASSERT_NE(s.mIcon, nullptr);

    // The record's keyword sets the item class: PROP gives giItemProp.
    Load(itemLoad, "PROP Plain { }");
    EXPECT_EQ(item[0].iClass, giItemProp);
    EXPECT_EQ(item[0].tHandle, "Plain");
    EXPECT_EQ(item[0].tIcon, "!Null");
    EXPECT_EQ(item[0].iPower + item[0].iAcc + item[0].iWeight, 0);

    Load(terrainLoad, "TERRAIN 4 Plain { }");
    EXPECT_EQ(terrain[4].tBase, "!NONE");
    EXPECT_EQ(terrain[4].iSmooth, giSmoothOff);
    for (int iCost : terrain[4].iCost) EXPECT_EQ(iCost, -1);  // impassable for all

    Load(factionLoad, "FACTION 3 Plain { }");
    EXPECT_EQ(faction[3].iColor, 2);
    EXPECT_EQ(faction[3].iMusic, 0);
    // Like a skill's icon, the banner is present even though no key named one.
    ASSERT_NE(faction[3].mBanner, nullptr);
}

// Writes a real sprite file, so the sprite key can be turned into a sheet.
TEST_F(TableTest, ClassKeys) {
    tmp.Write("system/images/units/knight.bmp", "");
    BITMAP* m = create_bitmap(96, 96);
    // The pink is not exact magenta; the loader turning it into the mask colour 255,0,255 is
    // checked further down.
    clear_to_color(m, makecol(255, 128, 255));
    save_bmp("system/images/units/knight.bmp", m, nullptr);
    destroy_bitmap(m);
    // Skills and movement types are loaded before the classes, because class keys refer to them by
    // handle and by name.
    Load(skillLoad, "SKILL a { handle blade } SKILL b { handle bow }");
    // Movement slots sit one below their number in the file: steed, TYPE 3, ends up as index 2.
    Load(movetypeLoad, "TYPE 1 foot { } TYPE 3 steed { }");
    // Class 8 holds faulty keys: an unknown movement type, a range whose far end is below its near
    // end, and keys missing either their separator or their value.
    Load(classLoad,
         "CLASS 7 Knight {\n handle kn\n sprite knight\n type steed\n"
         " LEVELS { max = 9 next = 30 next_growth = 2 exp = 6 exp_growth = 7 offset = 1 }\n"
         " ANIMATION { disable }\n"
         " ATTACK { disable counter disable run_and_gun range = 1 = 3 }\n"
         " BASE_STATS { hp 22 str 7 con 5 agl 4 luk 3 mov 6 }\n"
         " SKILLS { type bow 4 type nothing 9 type blade 2 }\n"
         " ITEMS { active lance inactive shield active herb }\n}\n"
         "CLASS 8 Odd { type swim ATTACK { range = 2 = 1 } BASE_STATS { hp = 30 } LEVELS { max 4 next = 1 } }");
    const CClass& c = rank[7];
    // Two class records were read, so two slots count as used.
    EXPECT_EQ(giClassSlotsUsed, 2);
    EXPECT_EQ(c.tName, "Knight");
    EXPECT_EQ(c.tHandle, "kn");
    EXPECT_EQ(c.tSprite, "knight");
    // The sheet is read on the first request; a later request returns the same bitmap.
    BITMAP* mSheet = classSheet(7);
    ASSERT_EQ(mSheet->w, 96);
    EXPECT_EQ(getpixel(mSheet, 5, 5), makecol(255, 0, 255));  // pink becomes the mask
    EXPECT_EQ(classSheet(7), mSheet) << "read once";
    EXPECT_EQ(c.iType, 2);
    EXPECT_EQ(c.iMaxLEV, 9);
    EXPECT_EQ(c.iNext, 30);
    EXPECT_EQ(c.iNextGrowth, 2);
    EXPECT_EQ(c.iEXP, 6);
    EXPECT_EQ(c.iEXPGrowth, 7);
    EXPECT_EQ(c.iEXPOffset, 1);
    EXPECT_TRUE(c.bNoAnim);
    EXPECT_TRUE(c.bNoCounter);
    EXPECT_TRUE(c.bNoRunAndGun);
    EXPECT_EQ(c.iNear, 1);
    // iRange holds far minus near. Here that is 3 - 1 = 2; for the Odd class it is 1 - 2 = -1.
    EXPECT_EQ(c.iRange, 2);
    EXPECT_EQ(c.iBHP, 22);
    EXPECT_EQ(c.iBSTR, 7);
    EXPECT_EQ(c.iBCON, 5);
    EXPECT_EQ(c.iBAGL, 4);
    EXPECT_EQ(c.iBLUK, 3);
    EXPECT_EQ(c.iBMOV, 6);
    // iSkill is indexed by skill number, not by order in the file. Blade is skill 0 at level 2,
    // bow is skill 1 at level 4, and the unknown nothing is skipped.
    EXPECT_EQ(c.iSkill[0], 2);
    EXPECT_EQ(c.iSkill[1], 4);
    // Items fill slots in file order, and active or inactive sets the flag of the matching slot.
    EXPECT_EQ(c.tItem[0], "lance");
    EXPECT_TRUE(c.bSlotActive[0]);
    EXPECT_EQ(c.tItem[1], "shield");
    EXPECT_FALSE(c.bSlotActive[1]);
    EXPECT_EQ(c.tItem[2], "herb");
    // Slots after the last item keep the marker for no item.
    EXPECT_EQ(c.tItem[3], "!NULL");

    const CClass& o = rank[8];
    EXPECT_EQ(o.iType, -1);     // an unknown movement type
    EXPECT_EQ(o.iRange, -1);    // farthest below nearest
    EXPECT_EQ(o.iBHP, 10);      // the separator read as the number is none: the default stays
    EXPECT_EQ(o.iMaxLEV, 5);    // no separator: "next" was taken as the value, and is none
    EXPECT_EQ(o.iNext, 25);
}

TEST_F(TableTest, SkillItemMovementAndRulesKeys) {
    Load(skillLoad,
         "SKILL Fire { handle fire plural Fires icon fire_icon enable hiding disable growth "
         "enable multiequip enable activation enable nothing LEVELS { max = 8 next = 20 next_growth = 4 } }\n"
         "SKILL Ice { icon = ice }");
    // Ice counts as a record even though its only key is icon.
    EXPECT_EQ(giTotalSkills, 2);
    EXPECT_EQ(skill[0].tHandle, "fire");
    EXPECT_EQ(skill[0].tNamePlural, "Fires");
    EXPECT_TRUE(skill[0].bHidden);
    // Disable growth clears bRated, while enable nothing changes no flag.
    EXPECT_FALSE(skill[0].bRated);
    EXPECT_TRUE(skill[0].bMultiEquip);
    EXPECT_TRUE(skill[0].bActivation);
    EXPECT_EQ(skill[0].iMaxLevel, 8);
    EXPECT_EQ(skill[0].iExpNext, 20);
    EXPECT_EQ(skill[0].iExpNextGrow, 4);
    EXPECT_EQ(skillGet("fire"), 0);
    // Ice has no handle key, so its name serves as the handle it is found by.
    EXPECT_EQ(skillGet("Ice"), 1);
    EXPECT_EQ(skillGet("none"), -1);

    Load(itemLoad,
         "WEAPON Sword { handle sw icon = sword_icon PROPERTIES { pow = 5 hit = 80 wgt = 2 } }\n"
         "CONSUMABLE Herb { } ACCESSORY Ring { } SUPPLEMENT Tonic { } PROP Rock { }\n"
         "WEAPON Twin { handle sw }");
    // Six records across the five item keywords are counted, including the second sword that
    // reuses a handle.
    EXPECT_EQ(giTotalItems, 6);
    EXPECT_EQ(item[0].iClass, giItemWeapon);
    EXPECT_EQ(item[0].tName, "Sword");
    EXPECT_EQ(item[0].tIcon, "sword_icon");
    EXPECT_EQ(item[0].iPower, 5);
    EXPECT_EQ(item[0].iAcc, 80);
    EXPECT_EQ(item[0].iWeight, 2);
    EXPECT_EQ(item[1].iClass, giItemConsumable);
    EXPECT_EQ(item[2].iClass, giItemAccessory);
    EXPECT_EQ(item[3].iClass, giItemSupplement);
    EXPECT_EQ(item[4].iClass, giItemProp);
    EXPECT_EQ(itemGet("sw"), 0);  // the lower of two equal handles
    EXPECT_EQ(itemGet("!NULL"), -1);

    Load(movetypeLoad, "TYPE 2 walk { icon = walk } TYPE 8 fly { } TYPE 4 walk { }");
    // The slot count includes both walk records, even though they share a name.
    EXPECT_EQ(giMovementSlotsUsed, 3);
    EXPECT_EQ(movetype[1].tName, "walk");
    EXPECT_EQ(movetype[7].tName, "fly");
    EXPECT_EQ(movetypeFind("walk"), 1);  // the lower of two slots
    EXPECT_EQ(movetypeFind("swim"), -1);

    tmp.Write("rules.data", "title = \"Grand Rules\" author : Someone\n");
    // Values can follow = or :, and can be quoted to hold spaces. A key that is not given keeps
    // N/A.
    rulesetLoadRules("rules.data");
    EXPECT_EQ(rule.tTitle, "Grand Rules");
    EXPECT_EQ(rule.tAuthor, "Someone");
    EXPECT_EQ(rule.tVersion, "N/A");
}

TEST_F(TableTest, TerrainKeys) {
    Load(movetypeLoad, "TYPE 1 foot { } TYPE 2 horse { }");
    Load(terrainLoad,
         "TERRAIN 0 Blank { }\n"
         "TERRAIN 3 Hill {\n base = Grass\n smoothing = diagonal\n"
         " COST { for foot = 2 for horse 3 for swim = 1 }\n"
         " PROPERTIES { def = 1 res = 2 avo = 3 heal = 10 rec = 4 } }\n"
         "TERRAIN 1 Grass { smoothing on manual PROPERTIES { defense = 5 resistance = 6 avoid = 7 restore = 8 } }\n"
         "TERRAIN 2 Odd { smoothing = wobbly smoothing = manual }");
    EXPECT_EQ(giTerrainSlotsUsed, 3);
    // giTerrainPres lists the filled slots in the order the file gave them.
    EXPECT_EQ(giTerrainPres[0], 0);
    EXPECT_EQ(giTerrainPres[1], 3);
    EXPECT_EQ(giTerrainPres[2], 1);
    const CTerrain& h = terrain[3];
    EXPECT_EQ(h.tBase, "Grass");
    EXPECT_EQ(h.iSmooth, giSmoothDiagonal);
    // COST keys name movement types: foot is type 0 and horse is type 1. Swim is unknown, so index
    // 2 stays impassable.
    EXPECT_EQ(h.iCost[0], 2);
    EXPECT_EQ(h.iCost[1], 3);  // without "="
    EXPECT_EQ(h.iCost[2], -1);
    EXPECT_EQ(h.iDef, 1);
    EXPECT_EQ(h.iRes, 2);
    EXPECT_EQ(h.iAvo, 3);
    EXPECT_EQ(h.iHeal, 10);
    EXPECT_EQ(h.iRec, 4);
    EXPECT_EQ(terrain[1].iSmooth, giSmoothManual);  // "on" was taken as the separator
    EXPECT_EQ(terrain[1].iDef, 5);
    EXPECT_EQ(terrain[1].iRes, 6);
    EXPECT_EQ(terrain[1].iAvo, 7);
    EXPECT_EQ(terrain[1].iRec, 8);
    // The unknown wobbly value leaves the setting alone, and the next smoothing key sets manual.
    EXPECT_EQ(terrain[2].iSmooth, giSmoothManual);
    EXPECT_EQ(terrainFind("Grass"), 1);
    // The base marker finds no terrain.
    EXPECT_EQ(terrainFind("!NONE"), -1);
}

TEST_F(TableTest, FactionKeys) {
    Load(factionLoad,
         "FACTION 1 Red { description \"Hill folk\" color = 1 song = 4 }\n"
         "FACTION 2 Blue { color = 10 song 5 6 }\n"
         "FACTION 3 Grey { color = 0 } FACTION 4 White { color = 11 }\n"
         "FACTION 5 Low { color = -2147483648 }");  // 1 below it would overflow an int
    EXPECT_EQ(giTotalFactions, 5);
    EXPECT_EQ(faction[1].tName, "Red");
    EXPECT_EQ(faction[1].tDescription, "Hill folk");
    // The file counts colours from 1, so color = 1 stores 0 and color = 10 stores 9.
    EXPECT_EQ(faction[1].iColor, 0);
    EXPECT_EQ(faction[1].iMusic, 4);
    EXPECT_EQ(faction[2].iColor, 9);
    EXPECT_EQ(faction[2].iMusic, 6);  // "5" was taken as the separator
    EXPECT_EQ(faction[3].iColor, 2);  // outside the chart: the default palette
    EXPECT_EQ(faction[4].iColor, 2);
    // The lowest int is also rejected and falls back to the default palette.
    EXPECT_EQ(faction[5].iColor, 2);
}

}  // namespace
