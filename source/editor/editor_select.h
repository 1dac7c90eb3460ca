// The editor chooser: offers the map editor (and, greyed, a rule-set editor that
// does not exist) over a snapshot of the screen. No screen opens it.
#pragma once

struct BITMAP;

class CEditSelect {
public:
    void Main();

private:
    BITMAP* mBG = nullptr;  // the screen behind the chooser, while it is open

    int RuleSets_();
};

extern CEditSelect selectEditor;

// Runs the chooser until "back", or until the map editor it opened returns; 0.
int editSelect();
