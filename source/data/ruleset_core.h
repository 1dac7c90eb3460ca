// Loading a rule set folder as a whole, and its header file "rules.data".
#pragma once

#include <string>

class CRules {
public:
    std::string tTitle;
    std::string tAuthor;
    std::string tVersion;
};

extern CRules rule;

// A rule-set name must be one bare folder name: not empty, not "." or "..",
// without "/", "\" or ":".
bool rulesetValidName(const std::string& tName);
// Loads "shared/rulesets/" + tName + "/": -1, with nothing changed, when the name
// is not a bare folder name or the folder lacks one of its seven table files.
int rulesetLoad(const std::string& tName);
// Reads "title", "author" and "version" (each key, a separator and a value).
int rulesetLoadRules(const std::string& tFile);
