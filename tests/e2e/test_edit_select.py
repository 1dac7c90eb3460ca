"""The map editor, driven in the window of the editor_driver test program: it
starts like the game and opens the editor chooser twice, printing "chooser N
closed" each time one returns.

Run: python3 test_editor.py --game EDITOR_DRIVER --source GAME_FOLDER --results FOLDER
"""

import os
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402

CONFIG = None

WHITE = (255, 255, 255)

# Screen places, in window pixels.
CHOOSER_MAP, CHOOSER_RULES, CHOOSER_BACK = (160, 45), (160, 77), (552, 436)
MENU = {"new": (320, 73), "properties": (320, 113), "save": (320, 153),
        "restore": (320, 193), "quit": (320, 313), "continue": (320, 393)}
DIALOG_BOX, DIALOG_SAVE, DIALOG_CANCEL = (300, 168), (248, 332), (392, 332)
LOAD_ROW_0 = (300, 168)
NOTICE_OKAY = (320, 284)
PALETTE_TERRAIN = (32, 32)
PROPERTIES_BOXES = {"name": (300, 136), "author": (300, 156), "desc": (300, 200)}
WIDTH_UP, PROPERTIES_OKAY = (154, 291), (440, 356)
# A cell where the pointer rests while the map is compared: away from the edges
# (which scroll) and from the zones the status texts dodge.
REST = (32 * 17 + 16, 32 * 11 + 16)


def cell(x, y):
    return 32 * x + 16, 32 * y + 16


def framed(shot, x, y, w, h):
    """A window of the GUI kit: its inner white frame on the given corners."""
    return shot.pixel(x, y) == WHITE and shot.pixel(x + w - 1, y + h - 1) == WHITE


def chooser_up(shot):
    return framed(shot, 16, 16, 608, 448)


def editor_up(shot):
    # The status panel, in its place at the bottom left while the pointer rests.
    return framed(shot, 16, 400, 128, 64) and not framed(shot, 164, 48, 311, 384)


def menu_up(shot):
    return framed(shot, 164, 48, 311, 384)


def palette_up(shot):
    return framed(shot, 16, 352, 608, 112)


def properties_up(shot):
    return framed(shot, 128, 96, 384, 288)


def dialog_up(shot):
    return framed(shot, 176, 128, 288, 224)


def notice_up(shot):
    return framed(shot, 144, 176, 352, 128)


def read_map(path):
    """The lines of a map file: the header and, per cell, its 11 values."""
    with open(path, "rb") as f:
        lines = f.read().decode("latin-1").split("\n")
    assert lines[-1] == "", "the last line has no line end"
    lines.pop()
    header = lines[:8]
    wide, high = int(header[6]), int(header[7])
    values = [int(v) for v in lines[8:]]
    assert len(values) == 11 * wide * high, "%d values for %d by %d" % (len(values), wide, high)
    cells = {}
    for x in range(wide):
        for y in range(high):
            i = 11 * (x * high + y)
            cells[(x, y)] = tuple(values[i:i + 11])
    return header, cells


def plain(flag=-1):
    """A cell of the new map's ground (plains, terrain 1), without a unit."""
    return (1, 0, 0, 0, 0, 0, 0, 0, 0, 0, flag)


class EditorTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.display = harness.Display()
        cls.addClassCleanup(cls.display.close)

    # -- steps

    def start(self, game):
        game.start()
        return game.wait_screen("chooser", chooser_up, timeout=10)

    def open_editor(self, game, name):
        game.click(*CHOOSER_MAP)
        game.move(*REST)
        return game.wait_screen(name, editor_up, timeout=10)

    def menu(self, game, name="menu"):
        game.key("Escape")
        return game.wait_screen(name, menu_up)

    def keys(self, game, *names):
        for name in names:
            game.key(name)

    def drag(self, game, points):
        game.move(*points[0])
        time.sleep(harness.HOLD)
        game.display.xdotool("mousedown", 1)
        for point in points:
            game.move(*point)
            time.sleep(harness.HOLD)
        game.display.xdotool("mouseup", 1)
        time.sleep(harness.HOLD)

    def save_as(self, game, name):
        game.click(*MENU["save"])
        game.move(*REST)
        game.wait_screen("save-dialog", dialog_up)
        game.click(*DIALOG_BOX)
        game.type_text(name)
        game.click(*DIALOG_SAVE)

    def quit_editor(self, game, run):
        self.menu(game, "menu-to-quit")
        game.click(*MENU["quit"])
        deadline = time.monotonic() + 5
        while "chooser %d closed" % run not in game.stdout:
            if time.monotonic() > deadline:
                raise harness.HarnessError("the editor did not quit" + game.output)
            time.sleep(0.1)

    # -- the runs

    def test_paint_save_and_restore(self):
        with harness.Game(CONFIG, self.display, "paint-save-restore") as game:
            self.start(game)
            self.open_editor(game, "editor")

            # Road (over plains) in a stroke; hills with their third look; water.
            game.key("equal")
            self.drag(game, [cell(x, 5) for x in range(3, 9)])
            self.keys(game, "equal", "equal", "period", "period")
            game.click(*cell(10, 5))
            self.keys(game, "equal", "equal")
            game.click(*cell(12, 10))
            # A soldier of the first faction, an archer of the second, a flag of each.
            game.key("u")
            game.click(*cell(4, 8))
            self.keys(game, "period", "equal")
            game.click(*cell(13, 8))
            game.key("f")
            game.click(*cell(15, 3))
            game.key("comma")
            game.click(*cell(2, 3))
            game.move(*REST)
            painted = game.wait_screen("painted", editor_up)

            game.key("g")
            line = (32 * 5 + 8, 32 * 12)  # on the top edge of a plain cell
            game.wait_screen("grid", lambda s: s.pixel(*line) != painted.pixel(*line))
            game.key("g")

            game.key("Tab")
            game.wait_screen("palette", palette_up)
            game.click(*PALETTE_TERRAIN)
            game.move(*REST)
            game.wait_screen("palette-closed", editor_up)

            self.menu(game)
            game.click(*MENU["properties"])
            game.move(*REST)
            game.wait_screen("properties", properties_up)
            for box, text in (("name", "Crossing"), ("author", "E2E"),
                              ("desc", "Two roads meet by the hills.")):
                game.click(*PROPERTIES_BOXES[box])
                game.type_text(text)
            game.click(*WIDTH_UP)
            game.click(*WIDTH_UP)
            game.move(*REST)
            game.screenshot("properties-filled")
            game.click(*PROPERTIES_OKAY)
            game.move(*REST)
            game.wait_screen("menu-again", menu_up)

            self.save_as(game, "e2e_map")
            game.move(*REST)
            game.wait_screen("saved", menu_up)
            saved = game.path("shared/maps/e2e_map.map")
            self.assertTrue(os.path.exists(saved), game.output)

            # The rule-set picker lists the rule-set folders; cancelled, the menu is left.
            game.click(*MENU["new"])
            game.move(*REST)
            game.wait_screen("ruleset-picker", dialog_up)
            game.click(*DIALOG_CANCEL)
            game.move(*REST)
            game.wait_screen("picker-cancelled", editor_up)
            self.quit_editor(game, 1)

            # Reopened on a new map; restored from the file.
            self.open_editor(game, "editor-again")
            self.menu(game, "menu-restore")
            game.click(*MENU["restore"])
            game.move(*REST)
            game.wait_screen("load-dialog", dialog_up)
            game.click(*LOAD_ROW_0)  # e2e_map.map sorts before the shipped maps
            game.move(*REST)
            game.wait_screen("restored-menu", menu_up)
            game.click(*MENU["continue"])
            game.move(*REST)
            restored = game.wait_screen("restored", editor_up)
            road = (32 * 3, 32 * 5, 32 * 9, 32 * 6)
            self.assertEqual(list(restored.pixels(road)), list(painted.pixels(road)),
                             "the restored road looks other than the painted one")
            self.quit_editor(game, 2)
            self.assertEqual(game.wait_exit(), 0, game.output)
            header, cells = read_map(saved)

        self.assertEqual(header, ["Korvanthelmire Map File", "ver. 0.5.0", "classic", "Crossing",
                                  "E2E", "Two roads meet by the hills.", "22", "15"])
        expected = {(x, y): plain() for x in range(22) for y in range(15)}
        for x in range(3, 9):
            expected[(x, 5)] = (1, 0, 2, 0, 0, 0, 0, 0, 0, 0, -1)
        expected[(10, 5)] = (1, 0, 4, 2, 0, 0, 0, 0, 0, 0, -1)
        expected[(12, 10)] = (6, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1)
        expected[(4, 8)] = (1, 0, 0, 0, 0, 0, 0, 0, 1, 1, -1)
        expected[(13, 8)] = (1, 0, 0, 0, 0, 0, 0, 0, 2, 2, -1)
        expected[(15, 3)] = plain(2)
        expected[(2, 3)] = plain(1)
        # The faction of a cell without a unit is not part of what was painted.
        got = {k: v[:9] + ((v[9],) if v[8] else (0,)) + v[10:] for k, v in cells.items()}
        self.assertEqual({k: v for k, v in got.items() if v != expected[k]}, {})

    def test_a_failed_save_is_told_and_the_editing_goes_on(self):
        with harness.Game(CONFIG, self.display, "save-failed") as game:
            maps = game.path("shared/maps")
            os.chmod(maps, 0o555)
            locked = os.geteuid() == 0  # permissions do not stop root: make it immutable
            if locked and subprocess.run(["chattr", "+i", maps], capture_output=True).returncode:
                self.skipTest("cannot make a folder read-only for root here")
            try:
                self.start(game)
                self.open_editor(game, "editor")
                game.key("u")
                game.click(*cell(6, 6))
                self.menu(game)
                self.save_as(game, "nope")
                game.move(*REST)
                game.wait_screen("save-failed", notice_up)
                game.click(*NOTICE_OKAY)
                game.move(*REST)
                game.wait_screen("menu-after-notice", menu_up)
                game.click(*MENU["continue"])
                game.move(*REST)
                before = game.wait_screen("editing-on", editor_up)
                game.click(*cell(8, 6))
                game.move(*REST)
                unit = (256, 192, 288, 224)
                game.wait_screen("second-unit",
                                 lambda s: list(s.pixels(unit)) != list(before.pixels(unit)))
                self.quit_editor(game, 1)
                game.click(*CHOOSER_BACK)
                self.assertEqual(game.wait_exit(), 0, game.output)
                self.assertFalse(os.path.exists(os.path.join(maps, "nope.map")))
            finally:
                if locked:
                    subprocess.run(["chattr", "-i", maps])
                os.chmod(maps, 0o755)

    def test_the_chooser_goes_back_and_its_rules_entry_does_nothing(self):
        with harness.Game(CONFIG, self.display, "chooser") as game:
            shot = self.start(game)
            # The dimmed "rules" entry lets more of the backdrop through than "map".
            self.assertNotEqual(shot.pixel(40, 70), shot.pixel(40, 38))
            game.click(*CHOOSER_RULES)
            time.sleep(0.5)
            self.assertNotIn("closed", game.stdout)
            self.assertTrue(chooser_up(game.screenshot("after-rules")))
            game.click(*CHOOSER_BACK)
            game.move(*REST)
            time.sleep(0.3)
            self.assertIn("chooser 1 closed\n", game.stdout)
            game.wait_screen("second-chooser", chooser_up)
            game.click(*CHOOSER_BACK)
            self.assertEqual(game.wait_exit(), 0, game.output)
            self.assertIn("chooser 2 closed\n", game.stdout)


if __name__ == "__main__":
    sys.exit(harness.run_tests(__name__, EditorTest, "e2e editor"))
