"""The editor chooser, which no screen of the game opens, in the window of the
editor_driver test program: it starts like the game and opens the chooser twice,
printing "chooser N closed" each time one returns.

Run: python3 test_edit_select.py --game EDITOR_DRIVER --source GAME_FOLDER --results FOLDER
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from test_editor import MENU, REST, editor_up, framed, menu_up  # noqa: E402

PROGRAM = "editor_driver"
CONFIG = None

MAP, RULES, BACK = (160, 45), (160, 77), (552, 436)


def chooser_up(shot):
    return framed(shot, 16, 16, 608, 448)


class EditSelectTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.display = harness.Display()
        cls.addClassCleanup(cls.display.close)

    def test_back_leaves_rules_does_nothing_and_map_runs_the_editor(self):
        with harness.Game(CONFIG, self.display, "chooser") as game:
            game.start()
            shot = game.wait_screen("chooser", chooser_up, timeout=10)
            # The "rules" entry is dimmed: more of the backdrop shows through it.
            self.assertNotEqual(shot.pixel(40, 70), shot.pixel(40, 38))
            game.click(*RULES)
            game.frames_seen()  # whatever the click did is done by now
            self.assertNotIn("closed", game.stdout)
            self.assertTrue(chooser_up(game.screenshot("after-rules")))
            game.click(*BACK)
            game.wait_output("chooser 1 closed\n")

            game.wait_screen("second-chooser", chooser_up)
            game.click(*MAP)
            game.move(*REST)
            game.wait_screen("editor", editor_up, timeout=10)
            game.key("Escape")
            game.wait_screen("menu", menu_up)
            game.click(*MENU["quit"])
            # Leaving the editor leaves the chooser too.
            game.wait_output("chooser 2 closed\n")
            self.assertEqual(game.wait_exit(), 0, game.output)


if __name__ == "__main__":
    sys.exit(harness.run_tests(__name__, EditSelectTest, "e2e editor chooser"))
