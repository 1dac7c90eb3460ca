// A bare start of the game library, for the start-up benchmark: the services the
// game starts, in its order (the library, the 60 Hz and once-a-second timers,
// keyboard and mouse, a 640 by 480 window at depth 32 with the translucency
// level, the PNG and JPEG readers and a back buffer, sound), then one white
// frame presented, then nothing but sleeping. What it takes is the library's own
// share of a start, which the game cannot lower.
// Usage: bare_start (runs until it is stopped)
#include <allegro.h>
#include <jpgalleg.h>
#include <loadpng.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {
volatile int iTicks = 0;
volatile int iSeconds = 0;
void Tick_() { iTicks = iTicks + 1; }
void Second_() { iSeconds = iSeconds + 1; }
}  // namespace

int main() {
    if (install_allegro(SYSTEM_AUTODETECT, &errno, atexit) != 0) return 1;
    install_timer();
    install_int_ex(Tick_, BPS_TO_TIMER(60));
    install_int_ex(Second_, SECS_TO_TIMER(1));
    install_keyboard();
    install_mouse();
    set_color_depth(32);
    if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, 640, 480, 0, 0) != 0) {
        std::fprintf(stderr, "bare_start: no window: %s\n", allegro_error);
        return 1;
    }
    set_trans_blender(0, 0, 0, 127);
    loadpng_init();
    jpgalleg_init();
    BITMAP* mBuffer = create_bitmap(SCREEN_W, SCREEN_H);
    clear_to_color(mBuffer, 0);
    install_sound(DIGI_AUTODETECT, MIDI_AUTODETECT, nullptr);
    set_volume(255, 255);
    set_window_title("bare start");
    clear_to_color(mBuffer, makecol(255, 255, 255));
    blit(mBuffer, screen, 0, 0, 0, 0, SCREEN_W, SCREEN_H);
    for (;;) rest(1000);
}
END_OF_MAIN()
