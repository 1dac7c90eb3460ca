"""The help viewer as the game opens it: from the title page's help button (every
menu link in EN, then Esc back to the rebuilt title page), and from the map
editor's F1 key and its menu's help entry, with the map untouched afterwards,
also when the manual is missing.

Run: python3 test_help_game.py --game BINARY --source GAME_FOLDER --results FOLDER
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import fixtures  # noqa: E402
import harness  # noqa: E402
import test_editor  # noqa: E402
import test_front  # noqa: E402
import test_help  # noqa: E402

CONFIG = None

# Road painted by the editor runs, and cells left plain.
PAINTED = [(3, 5), (4, 5), (5, 5)]
UNTOUCHED = [(8, 11), (9, 11)]
MENU_HELP = (320, 273)


def map_cells(shot):
    return [test_help.digest(shot, test_editor.cell_box(*c)) for c in PAINTED + UNTOUCHED]


class HelpInTheGameTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.display = harness.Display()
        cls.addClassCleanup(cls.display.close)

    def test_help_from_the_title_page_and_back(self):
        with harness.Game(CONFIG, self.display, "from-title") as game:
            game.start()
            title = game.wait_screen("title", fixtures.title_ready)
            game.click(*test_front.HELP)
            shot = test_help.first_page(game, "index")
            test_help.assert_darkened_inside_border(self, shot)
            test_help.click_through(self, game, "EN", shot, keep=True)
            game.key("Escape")
            # Rebuilt as it was: its buttons and labels look as they did before
            # (the pointer is moved off the buttons first: one would be hovered).
            game.move(*test_help.AWAY)
            labels = test_help.digest(title, test_front.LABELS)
            game.wait_screen("title-again", lambda s: fixtures.title_ready(s) and
                             test_help.digest(s, test_front.LABELS) == labels)
            self.assertTrue(game.running, "the Esc that closed the help also ended the game")
            game.key("Escape")
            self.assertEqual(game.wait_exit(), 0, game.output)

    # -- the editor

    def open_editor_and_paint(self, game):
        game.start()
        game.wait_screen("title", fixtures.title_ready, timeout=10)
        game.click(*test_editor.EDITOR)
        plain = test_editor.settle(game, "editor")
        game.key("equal")  # the next terrain: road
        for c in PAINTED:
            game.click(*test_editor.cell(*c))
        game.move(*test_editor.REST)

        def painted(shot):
            # Every painted cell alike (the pointer has left the last one) and road.
            cells = map_cells(shot)
            return (test_editor.editor_up(shot) and len(set(cells[:len(PAINTED)])) == 1
                    and cells[0] != map_cells(plain)[0])
        return map_cells(game.wait_screen("painted", painted))

    def back_in_editor(self, game, name, cells):
        # The status panel dodges the pointer: over the top left it goes back down.
        shot = test_editor.settle(game, name, lambda s: test_editor.editor_up(s) and
                                  map_cells(s) == cells, timeout=5)
        self.assertTrue(game.running)
        return shot

    def test_f1_and_the_menu_entry_leave_the_map_as_it_was(self):
        with harness.Game(CONFIG, self.display, "from-editor") as game:
            cells = self.open_editor_and_paint(game)
            game.key("F1")
            shot = test_help.first_page(game, "f1-index")
            links = dict((link, i) for i, link in test_help.menu_links(game, "EN"))
            game.click(*test_help.entry_centre(links["editor_keys"]))
            game.wait_screen("f1-editor-keys", lambda s: test_help.digest(s, test_help.PAGE) !=
                             test_help.digest(shot, test_help.PAGE))
            game.key("Escape")
            self.back_in_editor(game, "after-f1", cells)

            game.key("Escape")
            game.wait_screen("menu", test_editor.menu_up)
            game.click(*MENU_HELP)
            test_help.first_page(game, "menu-index")
            game.click(*test_help.EXIT)
            game.move(*test_editor.REST)
            game.wait_screen("menu-again", test_editor.menu_up)
            game.click(*test_editor.MENU["continue"])
            self.back_in_editor(game, "after-menu-help", cells)

    def test_f1_on_a_missing_manual_keeps_the_unsaved_map(self):
        with harness.Game(CONFIG, self.display, "broken-manual",
                          delete=["system/text/EN/manual"]) as game:
            cells = self.open_editor_and_paint(game)
            game.key("F1")
            shot = test_help.first_page(game, "missing")
            self.assertLess(test_help.bright(shot, test_help.MENU), 20, "a menu without a file")
            game.key("Escape")
            self.back_in_editor(game, "after-f1", cells)
            self.assertIn("system/text/EN/manual/index.txt", game.stderr)


if __name__ == "__main__":
    sys.exit(harness.run_tests(__name__, HelpInTheGameTest, "e2e help in the game"))
