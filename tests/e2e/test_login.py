"""The user-profile screen, which no screen of the game opens, in the window of
the login_driver test program: it runs the screen and prints the profile set.

Run: python3 test_login.py --game LOGIN_DRIVER --source GAME_FOLDER --results FOLDER
"""

import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402

PROGRAM = "login_driver"
CONFIG = None

AVATAR = (30, 200, 90)

# Window pixels.
NAME_BOX = (160, 376)
CREATE = (216, 420)
REASON = (48, 388, 272, 407)   # where the screen says why a name was refused
NEW_PANEL = (32, 320, 288, 448)
AWAY = (600, 470)


def row_centre(r):
    """The middle of profile row r's button (320 by 64 at (320, 64 r + 16))."""
    return 480, 64 * r + 48


def avatar_png(colour):
    return harness.Screenshot(48, 48, bytes(colour) * 48 * 48).png()


def image_of(path):
    """An image file read with ImageMagick, as a Screenshot."""
    return harness.Screenshot.from_ppm(subprocess.run(["convert", path, "ppm:-"], check=True,
                                                      capture_output=True).stdout)


def lit(shot, box):
    return sum(1 for _, _, (r, g, b) in shot.pixels(box) if r + g + b > 450)


def screen_up(shot):
    """The new-profile panel's frame and the name box's frame are drawn."""
    return shot.pixel(NEW_PANEL[0], NEW_PANEL[1]) == (255, 255, 255) and \
        shot.pixel(46, 366) in ((255, 255, 255), (255, 255, 0))


class LoginTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.display = harness.Display()
        cls.addClassCleanup(cls.display.close)

    def open_screen(self, game):
        game.start()
        game.move(*AWAY)
        game.frames_seen()  # the cursor is drawn away from the rows
        return game.wait_screen("profiles", screen_up)

    def test_choose_a_listed_profile(self):
        files = {"users/ann/avatars/large.png": avatar_png(AVATAR),
                 "users/bob/avatars/large.png": harness.Screenshot(48, 40, bytes(AVATAR) * 48 * 40).png(),
                 "users/cy/.keep": ""}
        with harness.Game(CONFIG, self.display, "choose", files=files) as game:
            shot = self.open_screen(game)
            # Three rows, each a button with the name on it; only ann's avatar is
            # 48 by 48, so only hers is shown.
            for r in range(3):
                x, y = row_centre(r)
                self.assertGreater(lit(shot, (400, y - 16, 560, y)), 20, "no name on row %d" % r)
            self.assertEqual(shot.pixel(344 + 24, 24 + 24), AVATAR)
            self.assertNotEqual(shot.pixel(344 + 24, 64 + 24 + 20), AVATAR)
            background = image_of(game.path("system/images/bg/title_01.bmp"))
            fourth = (320, 3 * 64 + 16, 640, 4 * 64 + 16)
            differ = sum(1 for (_, _, a), (_, _, b) in zip(shot.pixels(fourth),
                                                           background.pixels(fourth)) if a != b)
            self.assertEqual(differ, 0, "something where a fourth row would be")
            game.click(*row_centre(1))
            self.assertEqual(game.wait_exit(), 0, game.output)
            self.assertIn("user: [bob]\n", game.stdout)

    def test_create_a_profile_after_a_refused_name(self):
        with harness.Game(CONFIG, self.display, "create") as game:
            self.assertFalse(os.path.exists(game.path("users")))
            shot = self.open_screen(game)
            self.assertEqual(lit(shot, REASON), 0)
            game.click(*NAME_BOX)
            game.type_text("../Zoe")
            game.click(*CREATE)
            shot = game.wait_screen("refused", lambda s: lit(s, REASON) > 20)
            self.assertTrue(game.running, "the screen closed on a refused name")
            self.assertFalse(os.path.exists(game.path("users")))
            for _ in "../Zoe":
                game.key("BackSpace")
            game.type_text("Zoe")
            game.screenshot("typed")
            game.click(*CREATE)
            self.assertEqual(game.wait_exit(), 0, game.output)
            self.assertIn("user: [Zoe]\n", game.stdout)
            self.assertTrue(os.path.isdir(game.path("users/Zoe")))


if __name__ == "__main__":
    sys.exit(harness.run_tests(__name__, LoginTest, "e2e login"))
