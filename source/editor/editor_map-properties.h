// The map-properties dialog: the map's name, author, description and size, edited
// in place over a snapshot of the screen until "okay".
#pragma once

struct BITMAP;

class CMapProp {
public:
    void Core();

private:
    BITMAP* mBG = nullptr;  // the screen behind the dialog, while it is open

    void Setup();
};

extern CMapProp mapprop;

void mapProperties();
