"""The load and save file dialogs, driven in the window of the dialog_driver test
program: it opens the load dialog, then the save dialog, on the folder files/ of
its working folder and prints what each returned.

Run: python3 test_dialogs.py --game DIALOG_DRIVER --source GAME_FOLDER --results FOLDER
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402

PROGRAM = "dialog_driver"
CONFIG = None

# The driver's backdrop, which the dialogs darken to about half.
BACKDROP = (40, 90, 60)
WHITE = (255, 255, 255)
YELLOW = (255, 255, 0)

# Layout of the dialogs, in window pixels.
PANEL = (176, 128, 288, 224)       # x, y, width, height of the panel window
CAPTION = (192, 112)
ROW_X, ROW_W, ROW_H = 192, 240, 16
LOAD_ROWS, LOAD_ROW_TOP = 9, 160
SAVE_ROWS, SAVE_ROW_TOP = 7, 192
SCROLL_X, SCROLL_W, SCROLL_H = 432, 32, 48
LOAD_SCROLL_UP, SAVE_SCROLL_UP, SCROLL_DOWN = 160, 192, 272
NAME_BOX = (192, 160, 256, 16)
SAVE_BUTTON = (192, 320, 112, 24)
CANCEL_BUTTON = (336, 320, 112, 24)
# Below the panel, inside the window: the pointer rests there when no
# control may look hovered.
AWAY = (320, 420)


def centre(box):
    x, y, w, h = box
    return x + w // 2, y + h // 2


def row_centre(top, i):
    return ROW_X + ROW_W // 2, top + ROW_H * i + ROW_H // 2


def row_box(top, i, right=ROW_X + ROW_W):
    return (ROW_X, top + ROW_H * i, right, top + ROW_H * (i + 1))


def rows(shot, top, count, right=ROW_X + ROW_W):
    """The pixels of each row of the list, for comparing rows across screens."""
    return [tuple(c for _, _, c in shot.pixels(row_box(top, i, right))) for i in range(count)]


def row_edges(shot, top, count):
    """The left ends of the rows, left of their text: alike unless hovered."""
    return [tuple(c for _, _, c in shot.pixels((ROW_X, top + ROW_H * i, ROW_X + 4,
                                                 top + ROW_H * (i + 1))))
            for i in range(count)]


def uniform(shot, box):
    return len(shot.colours(box)) == 1


def mostly_drawn(shot, box, fill):
    """True when at least half of box is not the panel's plain fill."""
    x0, y0, x1, y1 = box
    return shot.count_not(fill, box) * 2 >= (x1 - x0) * (y1 - y0)


def glyphs(shot, box):
    """The white text pixels of box, moved so the leftmost one is at x 0."""
    x0, y0 = box[0], box[1]
    points = {(x - x0, y - y0) for x, y, c in shot.pixels(box) if c == WHITE}
    left = min((x for x, _ in points), default=0)
    return {(x - left, y) for x, y in points}


def label_centre(shot, button):
    """The middle x of the white label pixels on a button, or None."""
    x, y, w, h = button
    xs = [px for px, _, c in shot.pixels((x, y, x + w, y + h)) if c == WHITE]
    return (min(xs) + max(xs)) / 2 if xs else None


def panel_up(shot):
    x, y, w, h = PANEL
    return shot.pixel(x, y) == WHITE and shot.pixel(x + w - 1, y + h - 1) == WHITE


def save_up(shot):
    x, y, w, h = NAME_BOX
    return panel_up(shot) and shot.pixel(x - 2, y - 2) in (WHITE, YELLOW) \
        and shot.pixel(x + w + 1, y + h) in (WHITE, YELLOW)


def box_focused(shot):
    x, y, w, h = NAME_BOX
    return shot.pixel(x - 2, y - 2) == YELLOW and shot.pixel(x + w + 1, y + h) == YELLOW


def panel_fill(shot):
    """The panel's colour where nothing is drawn on it (left of the list)."""
    return shot.pixel(PANEL[0] + 8, PANEL[1] + 24)


def map_files(names):
    return {"files/" + name: "map\n" for name in names}


class DialogTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.display = harness.Display()
        cls.addClassCleanup(cls.display.close)

    # -- steps shared by both runs

    def start(self, game, shown):
        game.start()
        game.move(*AWAY)
        # Wait until no row looks hovered: a frame may draw the pointer where
        # it has just gone, but the hover state of where it was.
        return game.wait_screen(
            "load", lambda s: panel_up(s) and len(set(row_edges(s, LOAD_ROW_TOP, shown))) == 1)

    def assert_panel(self, shot):
        """The darkened backdrop, the framed panel and its caption bar."""
        x, y, w, h = PANEL
        # Away from the panel (and from the pointer) only the backdrop shows,
        # at half its brightness.
        for box in ((0, 0, 640, CAPTION[1] - 4), (0, 0, x - 4, 480)):
            colours = shot.colours(box)
            self.assertEqual(len(colours), 1, "backdrop not plain in %s: %s"
                             % (box, colours.most_common(4)))
            dark = next(iter(colours))
            for got, full in zip(dark, BACKDROP):
                self.assertLessEqual(abs(got - full / 2), 2,
                                     "backdrop %s, was %s" % (dark, BACKDROP))
        # Two white frames, one pixel apart; the caption bar covers part of the top.
        for inset in (0, 2):
            left, top, right, bottom = x - inset, y - inset, x + w - 1 + inset, y + h - 1 + inset
            for px, py in [(left, yy) for yy in range(top, bottom + 1)] + \
                          [(xx, bottom) for xx in range(left, right + 1)] + \
                          [(xx, top) for xx in range(CAPTION[0] + 140, right + 1)]:
                self.assertEqual(shot.pixel(px, py), WHITE, "panel frame at (%d, %d)" % (px, py))
        self.assertEqual(shot.pixel(x - 1, y + h // 2), dark)
        self.assertNotEqual(panel_fill(shot), dark, "the panel does not darken what is behind")
        cx, cy = CAPTION
        for inset in (0, 2):
            self.assertEqual(shot.pixel(cx - inset, cy - inset), WHITE, "caption bar frame")
        # The caption text, in the bar.
        text = sum(1 for _, _, c in shot.pixels((cx + 4, cy + 4, cx + 100, cy + 28)) if c == WHITE)
        self.assertGreater(text, 20, "no caption text")

    def assert_rows(self, shot, top, shown, slots):
        """shown row buttons with distinct names, and the slots after them empty."""
        fill = panel_fill(shot)
        listed = rows(shot, top, shown)
        for i in range(shown):
            self.assertTrue(mostly_drawn(shot, row_box(top, i), fill), "row %d missing" % i)
        self.assertEqual(len(set(listed)), shown, "rows that look alike")
        for i in range(shown, slots):
            self.assertTrue(uniform(shot, row_box(top, i)), "row %d should be empty" % i)

    def assert_scroll_buttons(self, shot, up_y, present):
        fill = panel_fill(shot)
        right = SCROLL_X + SCROLL_W - 1  # the panel's inner frame runs down the last column
        for y in (up_y, SCROLL_DOWN):
            # The lower end of the down button lies over the Cancel button.
            box = (SCROLL_X, y, right, y + SCROLL_H - 16)
            if present:
                self.assertTrue(mostly_drawn(shot, box, fill), "no scroll button at y %d" % y)
            else:
                self.assertTrue(uniform(shot, box), "a scroll button at y %d" % y)

    def assert_buttons(self, shot, buttons):
        fill = panel_fill(shot)
        for button in buttons:
            x, y, w, h = button
            self.assertTrue(mostly_drawn(shot, (x, y, x + w - 16, y + h), fill),
                            "no button at %s" % (button,))
            # The label sits in the middle of its button.
            middle = label_centre(shot, button)
            self.assertIsNotNone(middle, "no label on the button at %s" % (button,))
            self.assertLessEqual(abs(middle - (x + w / 2)), 2, "label off centre on %s" % (button,))

    def focus_box(self, game, name):
        game.click(*centre(NAME_BOX))
        return game.wait_screen(name, box_focused)

    def save(self, game):
        game.click(*centre(SAVE_BUTTON))

    # -- the runs

    def test_pick_a_map_then_save_a_new_name(self):
        names = ["map%02d.map" % i for i in range(1, 11)]
        files = map_files(names)
        # Neither may be listed: another extension, and a hidden file that
        # would sort first.
        files.update({"files/notes.txt": "notes\n", "files/.secret.map": "map\n"})
        with harness.Game(CONFIG, self.display, "load-then-save", files=files) as game:
            shot = self.start(game, LOAD_ROWS)
            self.assert_panel(shot)
            self.assert_rows(shot, LOAD_ROW_TOP, LOAD_ROWS, LOAD_ROWS)
            self.assertTrue(uniform(shot, row_box(LOAD_ROW_TOP, LOAD_ROWS)), "a tenth row")
            self.assert_scroll_buttons(shot, LOAD_SCROLL_UP, True)
            self.assert_buttons(shot, [CANCEL_BUTTON])
            first = rows(shot, LOAD_ROW_TOP, LOAD_ROWS)
            first_edge = row_edges(shot, LOAD_ROW_TOP, 1)[0]

            # The hovered row changes; the others stay as they were. Only the
            # part left of the pointer is compared.
            hovered, left_part = 3, centre(NAME_BOX)[0] - 4
            game.move(centre(NAME_BOX)[0], LOAD_ROW_TOP + ROW_H * hovered + ROW_H // 2)
            before = rows(shot, LOAD_ROW_TOP, LOAD_ROWS, left_part)
            shot = game.wait_screen(
                "hover", lambda s: row_edges(s, LOAD_ROW_TOP, LOAD_ROWS)[hovered] != first_edge)
            after = rows(shot, LOAD_ROW_TOP, LOAD_ROWS, left_part)
            changed = [i for i in range(LOAD_ROWS) if after[i] != before[i]]
            self.assertEqual(changed, [hovered])
            self.assertGreater(sum(a != b for a, b in zip(after[hovered], before[hovered])), 100)

            down = (SCROLL_X + SCROLL_W // 2, SCROLL_DOWN + SCROLL_H // 2)
            up = (SCROLL_X + SCROLL_W // 2, LOAD_SCROLL_UP + SCROLL_H // 2)
            game.click(*down)
            shot = game.wait_screen(
                "scrolled", lambda s: rows(s, LOAD_ROW_TOP, LOAD_ROWS)[:-1] == first[1:])
            scrolled = rows(shot, LOAD_ROW_TOP, LOAD_ROWS)
            self.assertNotIn(scrolled[-1], first, "the last row shows no new entry")
            # Ten entries in nine rows: a second step down does nothing, so one
            # step up is back at the top.
            game.click(*down)
            game.click(*up)
            game.wait_screen("scrolled-back", lambda s: rows(s, LOAD_ROW_TOP, LOAD_ROWS) == first)
            game.click(*down)
            game.wait_screen("scrolled-again",
                             lambda s: rows(s, LOAD_ROW_TOP, LOAD_ROWS) == scrolled)

            game.click(*row_centre(LOAD_ROW_TOP, 0))
            game.move(*AWAY)
            shot = game.wait_screen("save", save_up)
            self.assertIn("load: [map02.map]\n", game.stdout)
            self.assert_rows(shot, SAVE_ROW_TOP, SAVE_ROWS, SAVE_ROWS)
            self.assert_scroll_buttons(shot, SAVE_SCROLL_UP, True)
            self.assert_buttons(shot, [SAVE_BUTTON, CANCEL_BUTTON])
            self.assertFalse(box_focused(shot), "the name box has focus before a click")

            # Typing goes nowhere until the box is clicked: five BackSpaces
            # then clear exactly "start".
            game.type_text("zz")
            self.focus_box(game, "save-focused")
            for _ in "start":
                game.key("BackSpace")
            game.type_text("level1")
            game.screenshot("save-typed")
            self.save(game)
            self.assertEqual(game.wait_exit(), 0, game.output)
            self.assertIn("save: [level1.map]\n", game.stdout)

    def test_cancel_load_and_refuse_an_unsafe_name(self):
        # Nine entries: just as many as the load dialog has rows, so only the
        # save dialog scrolls.
        names = ["lvl%d.map" % i for i in range(1, 10)]
        with harness.Game(CONFIG, self.display, "cancel-and-refuse",
                          files=map_files(names)) as game:
            shot = self.start(game, len(names))
            self.assert_panel(shot)
            self.assert_rows(shot, LOAD_ROW_TOP, len(names), LOAD_ROWS)
            self.assert_scroll_buttons(shot, LOAD_SCROLL_UP, False)

            game.click(*centre(CANCEL_BUTTON))
            game.move(*AWAY)
            shot = game.wait_screen("save", save_up)
            self.assertIn("load: []\n", game.stdout)
            self.assert_rows(shot, SAVE_ROW_TOP, SAVE_ROWS, SAVE_ROWS)
            self.assert_scroll_buttons(shot, SAVE_SCROLL_UP, True)

            # A row puts its whole name in the box: the same text, without
            # the row's leading space.
            picked = 2
            game.click(*row_centre(SAVE_ROW_TOP, picked))
            game.move(*AWAY)
            x, y, w, h = NAME_BOX
            in_box = (x, y, ROW_X + ROW_W, y + h)
            in_row = row_box(SAVE_ROW_TOP, picked)
            shot = game.wait_screen("row-picked",
                                    lambda s: glyphs(s, in_box) == glyphs(s, in_row))
            self.assertTrue(glyphs(shot, in_row), "no text in the row")

            self.focus_box(game, "refuse-focused")
            for _ in names[picked]:
                game.key("BackSpace")
            game.type_text("../evil")
            self.save(game)
            with self.assertRaises(harness.HarnessError, msg="an unsafe name was saved"):
                game.wait_exit(0.5)
            shot = game.screenshot("refused")
            self.assertTrue(save_up(shot), "the save dialog closed")
            self.assertNotIn("save:", game.stdout)

            self.focus_box(game, "good-focused")
            for _ in "../evil":
                game.key("BackSpace")
            game.type_text("good")
            self.save(game)
            self.assertEqual(game.wait_exit(), 0, game.output)
            self.assertIn("save: [good.map]\n", game.stdout)


if __name__ == "__main__":
    sys.exit(harness.run_tests(__name__, DialogTest, "e2e dialogs"))
