// Map files: the current format written, the current and the older one read.
#pragma once

#include <string>

inline constexpr const char* gtMapHeader = "Korvanthelmire Map File";
inline constexpr const char* gtMapVersion = "ver. 0.5.0";
inline constexpr const char* gtMapOldVersion = "ver. 0.3.3";
inline constexpr int giMaxMapLine = 499;  // longest text line of a map file

// Writes the map in the current format through a hidden temporary file of its
// own in the same folder, synced to the disk and then renamed over the file, so
// a failed or interrupted save keeps the previous file; the file keeps the
// permission bits of a plain file it replaces, and a link at the name is
// replaced, never written through; -1 when it fails.
int saveMap(const std::string& tFile);
// Reads and checks the whole file first: -1 with the map and the rule set
// unchanged when it is missing or not a regular file, not a map file (its first
// line, lines ending in CR alone, binary data), of an unknown version, damaged
// (a line too long, fewer or more values than its cells hold) or out of
// bounds, or names a rule set that cannot be loaded; the reason goes to
// standard error, and no message box is shown. Otherwise loads the
// rule set, replaces the map and returns 0; cell values the rule set does not
// define become "none", and their number goes to *piDropped.
int loadMap(const std::string& tFile, int* piDropped = nullptr);
