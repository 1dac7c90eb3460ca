"""Start-up of the game: the fatal stops on a missing file or display.

Run: python3 test_startup.py --game BINARY --source GAME_FOLDER --results FOLDER
"""

import os
import struct
import sys
import unittest
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import fixtures  # noqa: E402
import harness  # noqa: E402

CONFIG = None

EXIT_MISSING_FILE = 255  # exit(-1)
EXIT_NO_LIBRARY = 101


def missing(path):
    return "Cannot find the %s file.  Check and make sure that it is present." % path


def png_declaring(width, height):
    """A PNG whose header declares width by height but whose data holds one row:
    width x height x 4 bytes wrap around in the library for the sizes used here."""
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(
            ">I", zlib.crc32(kind + body) & 0xffffffff)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    row = zlib.compress(b"\0" * (1 + 4 * width), 9)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", row) + chunk(b"IEND", b"")


class StartupTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.display = harness.Display()
        cls.addClassCleanup(cls.display.close)

    def test_missing_file_stops_with_its_name(self):
        fonts = sorted(harness.FONT_SHEETS)
        cases = [
            ("settings", {}, ["data/settings.ini"],
             "Cannot find the settings.ini file, or it may be corrupt."),
            ("texts", {}, ["system/text/EN/system.txt"], missing("system/text/EN/system.txt")),
            # The texts are looked for under the language the settings name.
            ("language", {"Language": "ZZ"}, [], missing("system/text/ZZ/system.txt")),
        ] + [("font-" + os.path.basename(f), {}, [f], missing(f)) for f in fonts]
        for name, settings, delete, message in cases:
            with self.subTest(name), \
                    harness.Game(CONFIG, self.display, "missing-" + name,
                                 settings=settings, delete=delete) as game:
                self.assertEqual(game.run(), EXIT_MISSING_FILE, game.output)
                self.assertIn(message, game.output)

    def test_hostile_files_at_start(self):
        # A cursor declaring 65536 by 16384 pixels once overflowed the heap while
        # it was decoded: now it is never decoded, and the title page comes up.
        cursor = png_declaring(65536, 16384)
        with harness.Game(CONFIG, self.display, "huge-cursor",
                          files={"system/images/mouse/Pointer_01.png": cursor}) as game:
            # The placeholder cursor is all transparent magenta: no frame shows
            # the pointer, so the input is a tap, which needs no frame between.
            game.start(cursor=False)
            game.wait_screen("title", fixtures.title_ready)
            game.keydown("Escape")
            game.keyup("Escape")
            self.assertEqual(game.wait_exit(5), 0, game.output)

        # Settings saved with CR line ends, a comment first: every line still counts
        # (before, the comment ran to the end of the file and no language was set).
        settings = "# comment\rWindowedMode ON\rLanguage EN\rMusic OFF\rSound OFF\r"
        with harness.Game(CONFIG, self.display, "cr-settings", settings=settings) as game:
            game.start()  # the window is titled in English: the language was read
            game.key("Escape")
            self.assertEqual(game.wait_exit(5), 0, game.output)

        # A font sheet that is there but damaged is not reported as missing.
        sheet = "system/images/fonts/lat16w.bmp"
        for name, content in [("damaged-font", b"BM not a bitmap"),
                              ("huge-font", b"BM" + b"\0" * 12 + struct.pack("<Iii", 40, 60000, 60000))]:
            with self.subTest(name), \
                    harness.Game(CONFIG, self.display, name, files={sheet: content}) as game:
                self.assertEqual(game.run(), EXIT_MISSING_FILE, game.output)
                self.assertIn("Cannot read the %s file." % sheet, game.output)

    def test_no_display_stops_the_library(self):
        with harness.Game(CONFIG, None, "no-display") as game:
            self.assertEqual(game.run(), EXIT_NO_LIBRARY, game.output)
            self.assertIn("Could not initialize the Allegro library.", game.output)


if __name__ == "__main__":
    sys.exit(harness.run_tests(__name__, StartupTest, "e2e startup"))
