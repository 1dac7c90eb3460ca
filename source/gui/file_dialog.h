// The modal save and load dialogs: pick a name from a folder listing (or type one).
#pragma once

#include <string>

// Both list the entries of tFolder that end in tExtension and carry every
// attribute bit of iOption, over a darkened copy of the last frame, and return
// the chosen name relative to tFolder, or "" when cancelled.
std::string saveDialog(std::string tFolder, std::string tExtension, std::string tFile,
                       std::string tMessage, int iOption);
std::string loadDialog(std::string tFolder, std::string tExtension, std::string tFile,
                       std::string tMessage, int iOption);

// The save dialog's rule: tExtension is appended unless the name already ends in it.
std::string dialogWithExtension(const std::string& tFile, const std::string& tExtension);
// A name the save dialog accepts: not empty, no "/", "\" or ":", not starting with ".".
bool dialogSafeName(const std::string& tFile);
