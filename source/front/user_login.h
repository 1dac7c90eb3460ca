// The user-profile screen: pick a profile folder under "users/" or create one.
// No screen opens it; it is reached only through usrLogin.
#pragma once

#include <string>

#include "gui/file_list.h"

struct BITMAP;

inline constexpr int giProfileRows = 7;
inline constexpr int giAvatarSize = 48;
inline constexpr int giProfileNameLimit = 16;

class CUsrLogin {
public:
    // Runs the screen until a profile is chosen or created; returns 0.
    int Main();

private:
    BITMAP* mBG = nullptr;
    CFileList flUsers;      // the folders of "users/"
    std::string tNewLogin;  // edited in place by the new-profile box

    void Setup_();
    void Loop_();
    void Done_();
    // Makes the typed profile's folder; false (and the screen says why) when it cannot.
    bool Create_();
};

extern CUsrLogin login;

// Sets sys_tUser to the chosen or created profile's bare folder name; returns 0.
int usrLogin();
