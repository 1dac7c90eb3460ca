// CFaction: one side of a battle: name, palette, music, images and battle state.
#pragma once

#include <string>

struct BITMAP;

inline constexpr int giMaxFactions = 16;
inline constexpr int giDefaultPalette = 2;

class CFaction {
public:
    // Owns its images: Purge and the loader free what they replace. Not
    // copyable, so that no two records hold, and free, one bitmap.
    CFaction() = default;
    CFaction(const CFaction&) = delete;
    CFaction& operator=(const CFaction&) = delete;

    bool bDefined = false;          // the loaded rule set has a record of this number
    BITMAP* mBanner = nullptr;      // the flag on the map ("flag")
    BITMAP* mHeader = nullptr;      // the battle screen's faction header
    BITMAP* mLeaderFull = nullptr;  // the leader's full picture
    BITMAP* mIcon = nullptr;        // drawn over each of its units
    bool bActive = false;           // takes part in the battle in progress
    int iColor = 0;                 // palette: a row of giColorChart
    int iFlags = 0;                 // flags still owned; -1 = owned none at the start
    int iMoney = 0;
    int iMusic = 0;                 // music-list slot of its turns
    int iUnits = 0;                 // live units
    int iVIPs = 0;
    std::string tDescription;
    std::string tHandle;
    std::string tName;

    int Purge();
    // Frees the images and makes the slot what it was before any load: undefined.
    int Clear();

private:
    CFaction& operator=(CFaction&&) = default;  // for Clear alone
};

extern CFaction faction[giMaxFactions];
extern int giTotalFactions;  // the factions the last load defined

// Reads "faction.data": "FACTION" n (1 to 15) name records, in place of every
// faction an earlier load defined.
int factionLoad(const std::string& tFile);
// A faction of the loaded rule set: 1 to 15 and defined by its faction file.
bool factionDefined(int iFaction);

// Start of the faction's turn: its units on healing terrain regain hit points,
// shown as floating messages. Units whose hit points are gone are not healed.
int factionStart(int iFaction);
// End of its turn: its units get their faction colours and movement points back.
int factionReset(int iFaction);
