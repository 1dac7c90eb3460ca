// The settings file "data/settings.ini": display, music, sound, debug, frame skip and language.
#pragma once

inline constexpr const char* sys_tSettingsFile = "data/settings.ini";

// Reads the settings file into the settings globals; a missing file is fatal (-1).
int parSettingsIni();
