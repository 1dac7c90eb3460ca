// A test program: starts like the game, runs the user-profile screen (which no
// screen of the game opens) and prints the profile it set.
#include <allegro.h>

#include <cstdio>

#include "front/user_login.h"
#include "system/core.h"
#include "system/globals.h"

int main() {
    coreStart();
    usrLogin();
    std::printf("user: [%s]\n", sys_tUser.c_str());
    return 0;
}
END_OF_MAIN()
