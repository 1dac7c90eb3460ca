"""Start-up of the game: the fatal stops on a missing file or display.

Run: python3 test_startup.py --game BINARY --source GAME_FOLDER --results FOLDER
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402

CONFIG = None

EXIT_MISSING_FILE = 255  # exit(-1)
EXIT_NO_LIBRARY = 101


def missing(path):
    return "Cannot find the %s file.  Check and make sure that it is present." % path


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

    def test_no_display_stops_the_library(self):
        with harness.Game(CONFIG, None, "no-display") as game:
            self.assertEqual(game.run(), EXIT_NO_LIBRARY, game.output)
            self.assertIn("Could not initialize the Allegro library.", game.output)


if __name__ == "__main__":
    sys.exit(harness.run_tests(__name__, StartupTest, "e2e startup"))
