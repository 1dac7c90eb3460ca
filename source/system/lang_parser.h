// Reads a language file of "[handle] text^" records into a string table.
#pragma once

#include <string>

class CText;

// The language file's path under a data root: root + "text/" + language + "/" + name + ".txt".
std::string parLanguageFile(const std::string& tRoot, const std::string& tName);
// Fills tTable from the file tName of the current language, searched in the data
// root, then in "system/"; neither found is fatal (-1).
int parStrings(CText& tTable, const std::string& tName);
