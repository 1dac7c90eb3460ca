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
// Why rulesetLoad would refuse the rule set, "" when it would load it: the name
// is not a bare folder name, or one of the seven table files is missing or
// cannot be opened for reading.
std::string rulesetProblem(const std::string& tName);
// Loads "shared/rulesets/" + tName + "/", in place of every table an earlier
// load filled: -1, with nothing changed, when rulesetProblem finds a problem.
int rulesetLoad(const std::string& tName);
// Every table a rule set fills back to its state before any load, its images
// freed: the rules, the music list, movement types, skills, items, classes,
// terrain and factions, and their counters.
void rulesetClear();
// Reads "title", "author" and "version" (each key, a separator and a value).
int rulesetLoadRules(const std::string& tFile);
