"""The map editor opened from the title page, driven as a player would: a map
painted, saved, restored in the editor opened again, and played; a save into a
read-only folder; a map that loses values its rule set lacks.

Run: python3 test_editor.py --game BINARY --source GAME_FOLDER --results FOLDER
"""

import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import fixtures  # noqa: E402
import harness  # noqa: E402

CONFIG = None

WHITE = (255, 255, 255)

# Screen places, in window pixels.
PLAY, EDITOR = (160, 340), (160, 372)
MENU = {"new": (320, 73), "properties": (320, 113), "save": (320, 153),
        "restore": (320, 193), "quit": (320, 313), "continue": (320, 393)}
DIALOG_BOX, DIALOG_SAVE, DIALOG_CANCEL = (300, 168), (248, 332), (392, 332)
LOAD_ROW_0 = (300, 168)
NOTICE_OKAY = (320, 284)
PALETTE_TERRAIN = (32, 32)
PROPERTIES_BOXES = {"name": (300, 136), "author": (300, 156), "desc": (300, 200)}
WIDTH_UP, WIDTH_DOWN, PROPERTIES_OKAY = (154, 291), (154, 300), (440, 356)
# Where the pointer rests while screens are compared: away from the edges (which
# scroll) and from the zones the status texts dodge.
REST = (32 * 17 + 16, 32 * 11 + 16)
TOP_LEFT = (32 * 3 + 16, 32 * 3 + 16)
# The status texts at the top right: the hint, then the column under the pointer.
TEXTS, COLUMN = (480, 16, 640, 80), (480, 48, 640, 64)

# What the painting run puts on the map, in cells.
ROAD = [(x, 5) for x in range(3, 9)]
HILLS, WATER = (10, 5), (12, 10)
SOLDIER, ARCHER = (4, 8), (13, 8)
BLUE_FLAG, RED_FLAG = (15, 3), (2, 3)
PLAIN_CELLS = [(8, 11), (9, 11), (10, 7)]  # untouched, and no sprite reaches them


def cell(x, y):
    return 32 * x + 16, 32 * y + 16


def cell_box(x, y):
    return 32 * x, 32 * y, 32 * x + 32, 32 * y + 32


def region(shot, box):
    """The pixels of the box, for comparing with the same box of another shot."""
    return shot.area(box)


def framed(shot, x, y, w, h):
    """A window of the GUI kit: its inner white frame on the given corners."""
    return shot.pixel(x, y) == WHITE and shot.pixel(x + w - 1, y + h - 1) == WHITE


def editor_up(shot):
    """The status panel in its place at the bottom left, no menu, and the pointer
    seen at REST: its cell lit by the translucent white square (a strip of it
    clear of the cursor, against the same strip two cells lower)."""
    def light(top):
        return sum(sum(c) for _, _, c in shot.pixels((569, top, 576, top + 7))) / 49
    return (framed(shot, 16, 400, 128, 64) and not framed(shot, 164, 48, 311, 384)
            and light(352) > light(416) + 100)


def menu_up(shot):
    return framed(shot, 164, 48, 311, 384)


def dodged(shot):
    """The status panel at the bottom left and the texts at the top right, where
    the pointer over the top-left corner sends them."""
    return (framed(shot, 16, 400, 128, 64) and not menu_up(shot)
            and shot.count_not(shot.pixel(476, 4), TEXTS) > 100)


def settle(game, name, ready=editor_up, timeout=10):
    """Sends the status texts and panel to their places, where they stay while
    the pointer rests at REST, and waits there until ready holds."""
    game.move(*TOP_LEFT)
    game.wait_screen(name + "-dodged", dodged, timeout=timeout)
    game.move(*REST)
    return game.wait_screen(name, ready, timeout=timeout)


def palette_up(shot):
    return framed(shot, 16, 352, 608, 112)


def properties_up(shot):
    return framed(shot, 128, 96, 384, 288)


def dialog_up(shot):
    return framed(shot, 176, 128, 288, 224)


def notice_up(shot):
    return framed(shot, 144, 176, 352, 128)


def plains_shown(shot, cells):
    """The tile set's plains on the cells: alike, and green."""
    boxes = [region(shot, cell_box(*c)) for c in cells]
    colours = [c for _, _, c in shot.pixels(cell_box(*cells[0]))]
    r, g, b = (sum(c[i] for c in colours) / len(colours) for i in range(3))
    return len(set(boxes)) == 1 and g > r + 15 and g > b + 30


def preview_cell(point):
    """The cell the unit tool's preview stands on, beside the pointer at point."""
    return (point[0] + 16, point[1] + 16, point[0] + 48, point[1] + 48)


def battle_shows_units(shot):
    """The battle's map without its banner: plain cells alike, the two units on theirs."""
    plain = [region(shot, cell_box(*c)) for c in PLAIN_CELLS]
    return (not menu_up(shot) and plain[0] == plain[1] == plain[2] and
            all(region(shot, cell_box(*u)) != plain[0] for u in (SOLDIER, ARCHER)))


def read_map(path):
    """The header lines of a map file and, per cell, its 11 values."""
    with open(path, "rb") as f:
        lines = f.read().decode("latin-1").split("\n")
    assert lines[-1] == "", "the last line has no line end"
    lines.pop()
    header = lines[:8]
    wide, high = int(header[6]), int(header[7])
    values = [int(v) for v in lines[8:]]
    assert len(values) == 11 * wide * high, "%d values for %d by %d" % (len(values), wide, high)
    return header, {(x, y): tuple(values[11 * (x * high + y):11 * (x * high + y) + 11])
                    for x in range(wide) for y in range(high)}


def plain(flag=-1, layer1=(0, 0), unit=(0, 0), ground=1):
    """A cell's 11 values: the ground (plains), an overlay, a unit, a flag."""
    return (ground, 0) + tuple(layer1) + (0, 0, 0, 0) + tuple(unit) + (flag,)


class EditorTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.display = harness.Display()
        cls.addClassCleanup(cls.display.close)

    # -- steps

    def open_editor(self, game, name):
        game.wait_screen("title-" + name, fixtures.title_ready, timeout=10)
        game.click(*EDITOR)
        return settle(game, name)

    def menu(self, game, name="menu"):
        game.key("Escape")
        return game.wait_screen(name, menu_up)

    def choose(self, game, place, name, ready):
        game.click(*place)
        game.move(*REST)
        return game.wait_screen(name, ready)

    def drag(self, game, cells):
        """Paints a stroke over cells of one row, going on to the next cell once
        the game shows the pointer's column there and the cell painted (a cell
        passed between two frames would be left out): unpainted, a cell under the
        pointer looks as the first one did before the button went down."""
        before = game.capture()
        game.move(*cell(*cells[0]))
        shot = game.wait_screen("stroke-start", lambda s: region(s, COLUMN) != region(before, COLUMN))
        unpainted = region(shot, cell_box(*cells[0]))
        game.mousedown(1)
        try:
            for i, c in enumerate(cells):
                column = region(shot, COLUMN)
                game.move(*cell(*c))
                shot = game.wait_screen("stroke-%d" % i, lambda s: (i == 0 or region(s, COLUMN) != column)
                                        and region(s, cell_box(*c)) != unpainted)
        finally:
            game.mouseup(1)

    def save_as(self, game, name, replacing=""):
        """Saves under name, after erasing the name the dialog offers."""
        self.choose(game, MENU["save"], "save-dialog", dialog_up)
        game.click(*DIALOG_BOX)
        for _ in replacing:
            game.key("BackSpace")
        game.type_text(name)
        game.click(*DIALOG_SAVE)

    def quit_editor(self, game, name):
        self.menu(game, name)
        game.click(*MENU["quit"])
        game.move(*REST)
        return game.wait_screen("title-after-" + name, fixtures.title_ready)

    def paint(self, game):
        # Road (over plains) in a stroke; hills with their third look; water.
        game.key("equal")
        self.drag(game, ROAD)
        for key in ("equal", "equal", "period", "period"):
            game.key(key)
        game.click(*cell(*HILLS))
        game.key("equal")
        game.key("equal")
        game.click(*cell(*WATER))
        # A soldier of the first faction, an archer of the second, a flag of each.
        game.key("u")
        game.click(*cell(*SOLDIER))
        game.key("period")
        game.key("equal")
        game.click(*cell(*ARCHER))
        game.key("f")
        game.click(*cell(*BLUE_FLAG))
        game.key("comma")
        game.click(*cell(*RED_FLAG))
        game.move(*REST)

    # -- the runs

    def test_a_painted_map_is_saved_restored_and_played(self):
        with harness.Game(CONFIG, self.display, "paint-save-restore-play") as game:
            game.start()
            first = self.open_editor(game, "editor")
            # A new map of plains under the status panel, the hint and the cell's place.
            plains = [region(first, cell_box(x, 8)) for x in range(2, 16)]
            self.assertEqual(len(set(map(tuple, plains))), 1, "not a plain new map")
            self.assertGreater(first.count_not(first.pixel(20, 404), (24, 408, 136, 456)), 50)
            self.assertGreater(first.count_not(first.pixel(476, 4), (480, 16, 640, 80)), 100)

            self.paint(game)
            painted = game.wait_screen("painted", editor_up)
            road = (32 * 3, 32 * 5, 32 * 9, 32 * 6)
            self.assertNotEqual(region(painted, road), region(first, road))

            game.key("g")
            line = (32 * 5 + 8, 32 * 12)  # on the top edge of a plain cell
            game.wait_screen("grid", lambda s: s.pixel(*line) != painted.pixel(*line))
            game.key("g")
            game.key("Tab")
            game.wait_screen("palette", palette_up)
            self.choose(game, PALETTE_TERRAIN, "palette-closed", editor_up)

            self.menu(game)
            self.choose(game, MENU["properties"], "properties", properties_up)
            for box, text in (("name", "Crossing"), ("author", "E2E"),
                              ("desc", "Two roads meet by the hills.")):
                game.click(*PROPERTIES_BOXES[box])
                game.type_text(text)
            game.click(*WIDTH_UP)
            game.click(*WIDTH_UP)
            game.move(*REST)
            game.screenshot("properties-filled")
            self.choose(game, PROPERTIES_OKAY, "menu-again", menu_up)
            self.save_as(game, "e2e_map")
            game.move(*REST)
            game.wait_screen("saved", menu_up)
            saved = game.path("shared/maps/e2e_map.map")
            self.assertTrue(os.path.exists(saved), game.output)
            # The rule-set picker lists the rule-set folders; cancelled, the menu is left.
            self.choose(game, MENU["new"], "ruleset-picker", dialog_up)
            self.choose(game, DIALOG_CANCEL, "picker-cancelled", editor_up)
            self.quit_editor(game, "menu-quit")

            # Opened again on a new map, then restored from the file.
            again = self.open_editor(game, "editor-again")
            self.assertEqual(region(again, road), region(first, road))
            self.menu(game, "menu-restore")
            self.choose(game, MENU["restore"], "load-dialog", dialog_up)
            self.choose(game, LOAD_ROW_0, "restored-menu", menu_up)  # e2e_map.map sorts first
            restored = self.choose(game, MENU["continue"], "restored", editor_up)
            self.assertEqual(region(restored, road), region(painted, road))
            self.quit_editor(game, "menu-quit-again")

            header, cells = read_map(saved)
            self.assertEqual(header, ["Korvanthelmire Map File", "ver. 0.5.0", "classic",
                                      "Crossing", "E2E", "Two roads meet by the hills.", "22",
                                      "15"])
            expected = {(x, y): plain() for x in range(22) for y in range(15)}
            for c in ROAD:
                expected[c] = plain(layer1=(2, 0))
            expected[HILLS] = plain(layer1=(4, 2))
            expected[WATER] = plain(ground=6)
            expected[SOLDIER] = plain(unit=(1, 1))
            expected[ARCHER] = plain(unit=(2, 2))
            expected[BLUE_FLAG] = plain(flag=2)
            expected[RED_FLAG] = plain(flag=1)
            # A cell without a unit keeps whatever faction it had: not part of the picture.
            got = {k: v if v[8] else v[:9] + (0,) + v[10:] for k, v in cells.items()}
            self.assertEqual({k: v for k, v in got.items() if v != expected[k]}, {})

            # Played from the title page: the battle starts with the painted units.
            game.click(*PLAY)
            game.wait_screen("play-dialog", dialog_up)
            game.click(*LOAD_ROW_0)
            game.move(*REST)
            game.wait_screen("battle", battle_shows_units, timeout=10)
            game.key("Escape")
            game.wait_screen("title-after-battle", fixtures.title_ready, timeout=10)
            game.key("Escape")
            self.assertEqual(game.wait_exit(), 0, game.output)

    def test_texts_too_long_for_their_boxes_stay_inside_them_and_whole(self):
        name = "A name far longer than the name box of the properties dialog"
        author = "Somebody_whose_name_has_no_space_to_wrap_at_anywhere"
        description = " ".join(["Each sentence of this description adds two lines to it."] * 6)
        files = {"shared/maps/a_long.map": fixtures.map_text(20, 15, name=name, author=author,
                                                             description=description)}
        with harness.Game(CONFIG, self.display, "properties-long-texts", files=files) as game:
            game.start()
            self.open_editor(game, "editor")
            self.menu(game)
            self.choose(game, MENU["restore"], "load-dialog", dialog_up)
            self.choose(game, LOAD_ROW_0, "loaded-menu", menu_up)  # a_long.map sorts first
            shot = self.choose(game, MENU["properties"], "properties", properties_up)
            # Each text fills its box, and nothing of it lies between the boxes' right
            # frame (x 495) and the dialog's, nor below the description's (y 264)
            # beside the height's label.
            for box in ((274, 130, 490, 142), (274, 150, 490, 162), (274, 170, 490, 260)):
                self.assertGreater(shot.colours(box)[WHITE], 100, box)
            self.assertEqual(shot.colours((497, 126, 506, 266))[WHITE], 0)
            self.assertEqual(shot.colours((400, 266, 494, 286))[WHITE], 0)
            # Saved again, the map keeps the texts whole.
            self.choose(game, PROPERTIES_OKAY, "menu-again", menu_up)
            self.save_as(game, "kept", replacing="a_long.map")
            game.move(*REST)
            game.wait_screen("saved", lambda s: menu_up(s) and not dialog_up(s))
            header, _ = read_map(game.path("shared/maps/kept.map"))
            self.assertEqual(header[3:6], [name, author, description])
            self.choose(game, MENU["quit"], "title-after", fixtures.title_ready)
            game.key("Escape")
            self.assertEqual(game.wait_exit(), 0, game.output)

    def test_damaged_maps_are_told_in_the_notice_and_the_map_stays(self):
        good = fixtures.map_text(20, 15, units=[(3, 3, 1, 1)])
        damaged = {"a_first_line.map": ("Not a map %s\n" + good.split("\n", 1)[1], "not a map file"),
                   "b_cr_only.map": (good.replace("\n", "\r"), "its lines end in a carriage return alone"),
                   "c_binary.map": (bytes(range(255, -1, -1)) * 8, "not a map file")}
        files = {"shared/maps/" + name: content for name, (content, _) in damaged.items()}
        with harness.Game(CONFIG, self.display, "load-damaged", files=files) as game:
            game.start()
            self.open_editor(game, "editor")
            game.key("u")
            game.click(*cell(6, 6))
            game.move(*REST)
            placed = game.wait_screen("unit-placed", editor_up)
            for row, name in enumerate(sorted(damaged)):
                self.menu(game, "menu-" + name)
                self.choose(game, MENU["restore"], "load-dialog-" + name, dialog_up)
                game.click(LOAD_ROW_0[0], LOAD_ROW_0[1] + 16 * row)
                game.move(*REST)
                game.wait_screen("load-failed-" + name, notice_up)
                self.assertIn("shared/maps/%s: refused: %s" % (name, damaged[name][1]), game.stderr)
                self.choose(game, NOTICE_OKAY, "menu-after-" + name, menu_up)
                # The map being edited is as it was, its unit (which bobs) included.
                back = self.choose(game, MENU["continue"], "editing-on-" + name, editor_up)
                self.assertNotEqual(region(back, cell_box(6, 6)), region(back, cell_box(*PLAIN_CELLS[0])))
                self.assertEqual(region(back, cell_box(*PLAIN_CELLS[0])),
                                 region(placed, cell_box(*PLAIN_CELLS[0])))
            self.quit_editor(game, "menu-quit")
            game.key("Escape")
            self.assertEqual(game.wait_exit(), 0, game.output)
            self.assertNotIn("refused", game.stdout)  # no message box

    def test_a_failed_save_is_told_and_the_editing_goes_on(self):
        with harness.Game(CONFIG, self.display, "save-failed") as game:
            maps = game.path("shared/maps")
            os.chmod(maps, 0o555)
            locked = os.geteuid() == 0  # permissions do not stop root: make it immutable
            if locked and subprocess.run(["chattr", "+i", maps], capture_output=True).returncode:
                self.skipTest("cannot make a folder read-only for root here")
            try:
                game.start()
                self.open_editor(game, "editor")
                game.key("u")
                game.click(*cell(6, 6))
                self.menu(game)
                self.save_as(game, "nope")
                game.move(*REST)
                game.wait_screen("save-failed", notice_up)
                self.choose(game, NOTICE_OKAY, "menu-after-notice", menu_up)
                before = self.choose(game, MENU["continue"], "editing-on", editor_up)
                game.click(*cell(8, 6))
                game.move(*REST)
                unit = (256, 192, 288, 224)
                game.wait_screen("second-unit",
                                 lambda s: region(s, unit) != region(before, unit))
                self.quit_editor(game, "menu-quit")
                game.key("Escape")
                self.assertEqual(game.wait_exit(), 0, game.output)
                self.assertFalse(os.path.exists(os.path.join(maps, "nope.map")))
            finally:
                if locked:
                    subprocess.run(["chattr", "-i", maps])
                os.chmod(maps, 0o755)

    def test_a_map_that_loses_values_on_loading_says_how_many(self):
        # A soldier that stays; a unit of class 40 and one of faction 12, and a
        # flag of faction 7, none of which classic defines.
        kept, dropped = (4, 5), [(8, 5), (11, 5), (14, 5)]
        lossy = fixtures.map_text(20, 15, units=[kept + (1, 1), (8, 5, 40, 1), (11, 5, 2, 12)],
                                  flags=[(14, 5, 7)])
        with harness.Game(CONFIG, self.display, "load-dropped",
                          files={"shared/maps/dropped.map": lossy}) as game:
            game.start()
            first = self.open_editor(game, "editor")
            self.menu(game)
            self.choose(game, MENU["restore"], "load-dialog", dialog_up)
            notice = self.choose(game, LOAD_ROW_0, "load-dropped-notice", notice_up)  # sorts first
            self.assertGreater(notice.count_not(notice.pixel(150, 182), (160, 192, 480, 264)), 500)
            self.choose(game, NOTICE_OKAY, "menu-after-notice", menu_up)
            restored = self.choose(game, MENU["continue"], "restored", editor_up)
            plain = region(first, cell_box(6, 8))
            self.assertNotEqual(region(restored, cell_box(*kept)), plain)
            for c in dropped:
                self.assertEqual(region(restored, cell_box(*c)), plain, c)
            self.quit_editor(game, "menu-quit")
            game.key("Escape")
            self.assertEqual(game.wait_exit(), 0, game.output)
            self.assertIn("dropped.map: 3 values that rule set classic does not define were dropped",
                          game.stderr)
            self.assertIn("class 40 is not defined by rule set classic: its unit left out, once",
                          game.stderr)

    def test_a_save_of_a_narrowed_map_says_how_many_units_it_left_out(self):
        # 22 by 15: a soldier in every cell of the last two columns, an archer inside.
        units = [(x, y, 1, 1) for x in (20, 21) for y in range(15)] + [(3, 3, 2, 2)]
        with harness.Game(CONFIG, self.display, "save-left-out",
                          files={"shared/maps/broad.map": fixtures.map_text(22, 15, units=units)}) as game:
            game.start()
            self.open_editor(game, "editor")
            self.menu(game)
            self.choose(game, MENU["restore"], "load-dialog", dialog_up)
            self.choose(game, LOAD_ROW_0, "restored-menu", menu_up)  # broad.map sorts first
            self.choose(game, MENU["properties"], "properties", properties_up)
            game.click(*WIDTH_DOWN)
            game.click(*WIDTH_DOWN)
            game.move(*REST)
            game.screenshot("properties-narrowed")
            self.choose(game, PROPERTIES_OKAY, "menu-again", menu_up)
            self.save_as(game, "narrow", replacing="broad.map")
            game.move(*REST)
            notice = game.wait_screen("save-left-out-notice", notice_up)
            self.assertGreater(notice.count_not(notice.pixel(150, 182), (160, 192, 480, 264)), 500)
            self.choose(game, NOTICE_OKAY, "menu-after-notice", menu_up)
            game.click(*MENU["quit"])
            game.move(*REST)
            game.wait_screen("title-after", fixtures.title_ready)
            game.key("Escape")
            self.assertEqual(game.wait_exit(), 0, game.output)
            header, cells = read_map(game.path("shared/maps/narrow.map"))
        self.assertEqual(header[6:], ["20", "15"])
        self.assertEqual([c for c, v in cells.items() if v[8]], [(3, 3)])

    def test_a_rule_set_over_the_image_budget_shows_its_map_and_the_stand_ins(self):
        # Classic with 150 classes more, each with a sheet of 2048 by 2048 (16 MB
        # in memory): a sheet is read when the unit tool first shows its class,
        # so the budget is spent only as the classes are stepped through, and
        # some fifteen steps spend it.
        with harness.Game(CONFIG, self.display, "over-budget",
                          files=fixtures.over_budget_files(CONFIG.source, size=2048)) as game:
            game.start()
            first = self.open_editor(game, "editor")
            self.assertTrue(plains_shown(first, PLAIN_CELLS), "the map and its tile set")
            game.key("u")
            game.wait_screen("soldier", lambda s: fixtures.STAND_IN not in s.colours(preview_cell(REST)))
            for _ in range(158):
                game.key("equal")
                if "the placeholder stands in" in game.stderr:
                    break
            self.assertIn("the placeholder stands in", game.stderr)
            preview = game.wait_screen("stand-in-preview", lambda s: s.colours(
                preview_cell(REST)).get(fixtures.STAND_IN, 0) > 28 * 28 // 2)
            self.assertTrue(plains_shown(preview, PLAIN_CELLS))
            placed = (6, 6)
            game.click(*cell(*placed))
            game.move(*REST)
            game.wait_screen("stand-in-placed", lambda s: s.colours(
                cell_box(*placed)).get(fixtures.STAND_IN, 0) > 28 * 28 // 2)
            self.quit_editor(game, "menu-quit")
            game.key("Escape")
            self.assertEqual(game.wait_exit(), 0, game.output)
            refused = [line for line in game.stderr.splitlines() if "the placeholder stands in" in line]
            self.assertTrue(all("/images/units/extra_" in line for line in refused), game.stderr)


if __name__ == "__main__":
    sys.exit(harness.run_tests(__name__, EditorTest, "e2e editor"))
