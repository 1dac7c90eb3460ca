// Every shared global of the program: the back buffer, the settings flags, the
// lookup roots, the GUI tables, the rule-set tables and the map. Each is defined
// once, in globals.cpp; the rule-set tables and the map are declared with their classes.
#pragma once

#include <string>

#include "battle/battle_data.h"
#include "battle/loop_header.h"
#include "data/attribute_header.h"
#include "data/class_data.h"
#include "data/faction_data.h"
#include "data/item_data.h"
#include "data/map_data.h"
#include "data/map_terrain-data.h"
#include "data/ruleset_core.h"
#include "data/type_data.h"
#include "data/unit_data.h"
#include "gui/gui_image.h"
#include "gui/gui_text-box.h"
#include "gui/gui_windows.h"
#include "system/lang_strings.h"
#include "system/sys_message-data.h"
#include "system/sys_music.h"

struct BITMAP;

extern BITMAP* mBuffer;  // the one 640 by 480 back buffer
extern BITMAP* mMouse;   // the current cursor image

extern CImage image;     // layered images
extern CWindows win;     // windows
extern CTxtBox field;    // text boxes
extern CMessage msg;
extern CMusic music;
extern CText txt;   // the current screen's texts
extern CText gTxt;  // the "system" texts, kept for the whole run

extern bool sys_bDisplay;       // frames are presented
extern bool sys_bMusicOn;
extern bool sys_bSoundOn;
extern bool sys_bUseVSync;      // wait for the retrace before presenting
extern bool sys_bWindowedMode;
extern bool sys_bDebugMode;
extern bool sys_bFrameSkip;
extern int sys_iFrameSkip;  // frame-skip phase: 0 drawn, 1 skipped
extern int giGrid;          // the GUI grid unit

extern std::string gtDebug;        // one line for the debug bar
extern std::string sys_tLanguage;  // language folder; "XX" = none chosen
extern std::string sys_tPath;      // data root: "system/" or the loaded rule set's folder
extern std::string sys_tUser;      // second image root, used as a plain prefix
