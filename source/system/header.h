// Folder names, the version text and the size constants shared by every unit.
#pragma once

#include <string>

// Folders (all end in "/" except the font folder).
inline const std::string sys_tAttributePath = "attributes/";
// Paths are joined by plain string concatenation, as parLanguageFile does, so a folder's own
// trailing "/" is what separates it from the next part.
inline const std::string sys_tAvatarPath = "avatars/";
inline const std::string sys_tBGPath = "images/bg/";
inline const std::string sys_tButPath = "images/buttons/";
inline const std::string sys_tDataPath = "data/";
inline const std::string sys_tElmPath = "images/elements/";
// This path has no trailing "/", so a caller must add one before a file name.
inline const std::string sys_tFontPath = "images/fonts";
inline const std::string sys_tFullbodyPath = "images/fullbody/";
inline const std::string sys_tGUIPath = "images/gui/";
inline const std::string sys_tHTML = "manual/";
inline const std::string sys_tItemPath = "images/items/";
inline const std::string sys_tMPMapPath = "shared/maps/";
inline const std::string sys_tMousePath = "images/mouse/";
inline const std::string sys_tMusicPath = "sound/bgm/";
inline const std::string sys_tRuleSetPath = "shared/rulesets/";
inline const std::string sys_tSkillPath = "images/skills/";
// This is the second root parStrings searches when the language file is missing from the data
// root.
inline const std::string sys_tSysPath = "system/";
inline const std::string sys_tTeamPath = "images/teams/";
// With the system root, parLanguageFile gives "system/text/" + language + "/" + name + ".txt".
inline const std::string sys_tTextPath = "text/";
inline const std::string sys_tTilePath = "images/tilesets/";
inline const std::string sys_tTitlePath = "images/titles/";
inline const std::string sys_tUserPath = "users/";
inline const std::string sys_tUnitPath = "images/units/";
inline const std::string sys_tVersion = "0.5.2";

// Screen and map geometry in pixels and cells.
inline constexpr int sys_iScreenWidth = 640;
// CSetup::Graphics opens the display and creates the back buffer at 640 by 480.
inline constexpr int sys_iScreenHeight = 480;
inline constexpr int giTileX = 32;
inline constexpr int giTileY = 32;
inline constexpr int giTileWidth = 32;
inline constexpr int giTileHeight = 48;
// 20 cells of 32 pixels span the 640-pixel width, and 15 cells span the 480-pixel height.
inline constexpr int giTilesWide = 20;
inline constexpr int giTilesHigh = 15;
inline constexpr int giTerrainLayers = 4;
inline constexpr int giUnitWidth = 96;
inline constexpr int giUnitHeight = 96;
inline constexpr int giUnitSourceX = 32;
inline constexpr int giUnitSourceY = 32;
inline constexpr int giUnitOffsetX = 32;
inline constexpr int giUnitOffsetY = 48;
inline constexpr int giUnitFrames = 4;  // sprite frames side by side in a row of a sheet

// The translucency level every drawing step leaves behind.
inline constexpr int giRestingTranslucency = 127;

// Table capacities.
inline constexpr int giMaxUnits = 100;
inline constexpr int giMaxSlots = 15;
inline constexpr int giMaxSkills = 25;
inline constexpr int giMaxItems = 500;
inline constexpr int giMaxMovetypes = 8;
inline constexpr int giMaxRounds = 10;
inline constexpr int giTotalImages = 100;
inline constexpr int giTotalWindows = 50;
inline constexpr int giMaxFields = 50;
// This is the slot count of CText, and it caps the records one language file can hold.
inline constexpr int giTotalStrings = 500;
inline constexpr int giTotalMessages = 50;
inline constexpr int sys_iMaxBGMs = 250;

// Item kinds.
inline constexpr int giItemProp = 0;
inline constexpr int giItemWeapon = 1;
inline constexpr int giItemAccessory = 2;
inline constexpr int giItemSupplement = 3;
inline constexpr int giItemConsumable = 4;
