/*
 * Defines each shared global declared in globals.h, along with its starting value.
 */
#include "system/globals.h"

BITMAP* mBuffer = nullptr;
BITMAP* mMouse = nullptr;

CRules rule;
CClass rank[giMaxClasses];
int giClassSlotsUsed = 0;
CFaction faction[giMaxFactions];
int giTotalFactions = 0;
CItem item[giMaxItems];
int giTotalItems = 0;
CSkill skill[giMaxSkills];
int giTotalSkills = 0;
CMoveType movetype[giMaxMovetypes];
int giMovementSlotsUsed = 0;
CTerrain terrain[giMaxTerrains];
int giTerrainSlotsUsed = 0;
int giTerrainPres[giMaxTerrains] = {};
CMap map;
int giTotalUnits = 0;
CUnit unit[giMaxUnits];
int giUnitBob[2] = {0, 0};

CBattle battle;
CMainLoop loop;
int giTeams = 0;
int giMTileX = 0;
int giMTileY = 0;

CImage image;
CWindows win;
CTxtBox field;
CMessage msg;
CMusic music;
CText txt;
CText gTxt;

bool sys_bDisplay = true;
bool sys_bMusicOn = true;
bool sys_bSoundOn = true;
bool sys_bUseVSync = true;
bool sys_bWindowedMode = false;
bool sys_bDebugMode = false;
bool sys_bFrameSkip = false;
int sys_iFrameSkip = 0;
// With a unit of 1, GUI positions are plain pixels until guiEZ sets another unit.
int giGrid = 1;

std::string gtDebug;
// "XX" makes coreStart open the language chooser.
std::string sys_tLanguage = "XX";
std::string sys_tPath = "system/";
std::string sys_tUser;
