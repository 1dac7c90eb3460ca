// A bare window of the game library, for the idle benchmark: the library started
// as the game starts it (timers, keyboard, mouse, a 640 by 480 window at depth 32,
// sound), and then nothing but sleeping. What it costs is the library's own share
// of an idle window, which the game cannot lower.
// Usage: bare_window (runs until it is stopped)
#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

int main() {
    if (install_allegro(SYSTEM_AUTODETECT, &errno, atexit) != 0) return 1;
    install_timer();
    install_keyboard();
    install_mouse();
    set_color_depth(32);
    if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, 640, 480, 0, 0) != 0) {
        std::fprintf(stderr, "bare_window: no window: %s\n", allegro_error);
        return 1;
    }
    install_sound(DIGI_AUTODETECT, MIDI_AUTODETECT, nullptr);
    set_window_title("bare window");
    for (;;) rest(1000);
}
END_OF_MAIN()
