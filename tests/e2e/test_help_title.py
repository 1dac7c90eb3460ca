"""The help viewer as the game opens it: from the title page's help button, every
menu link in EN, and Esc back to the rebuilt title page.

Run: python3 test_help_title.py --game BINARY --source GAME_FOLDER --results FOLDER
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
import test_front  # noqa: E402
import test_help  # noqa: E402

CONFIG = None


class HelpFromTitleTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.display = harness.Display()
        cls.addClassCleanup(cls.display.close)

    def test_help_from_the_title_page_and_back(self):
        with harness.Game(CONFIG, self.display, "from-title") as game:
            game.start()
            title = game.wait_screen("title", test_front.title_ready)
            game.click(*test_front.HELP)
            game.move(*test_help.AWAY)
            shot = game.wait_screen("index", test_help.viewer_up)
            test_help.assert_darkened_inside_border(self, shot)
            test_help.click_through(self, game, "EN", shot, keep=True)
            game.key("Escape")
            # Rebuilt as it was: its buttons and labels look as they did before
            # (the pointer is moved off the buttons first: one would be hovered).
            game.move(*test_help.AWAY)
            labels = test_help.digest(title, test_front.LABELS)
            game.wait_screen("title-again", lambda s: test_front.title_ready(s) and
                             test_help.digest(s, test_front.LABELS) == labels)
            self.assertTrue(game.running, "the Esc that closed the help also ended the game")
            game.key("Escape")
            self.assertEqual(game.wait_exit(), 0, game.output)


if __name__ == "__main__":
    sys.exit(harness.run_tests(__name__, HelpFromTitleTest, "e2e help from the title page"))
