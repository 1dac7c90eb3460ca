"""Battles played from the title page with the mouse, as players at one machine
would: a whole duel to the victory screen, a battle left with Esc, and a map
whose units all belong to one faction.

Run: python3 test_battle.py --game BINARY --source GAME_FOLDER --results FOLDER
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import fixtures  # noqa: E402
import harness  # noqa: E402

CONFIG = None

PLAY, QUIT = (160, 340), (160, 436)
ROW0 = (312, 168)
SHIPPED_MAPS = ["shared/maps/" + n for n in
                ("four_crowns.map", "great_expanse.map", "river_crossing.map", "three_banners.map")]
WHITE = (255, 255, 255)

# The duel: the archer of faction 1 at (8, 7), the brute of faction 2 on a fort at (12, 7).
ARCHER, BRUTE = (8, 7), (12, 7)


def cell(x, y):
    """The centre of a map cell on the screen (the view starts at cell 0, 0)."""
    return 32 * x + 16, 32 * y + 16


def box(x, y, inset=0):
    return (32 * x + inset, 32 * y + inset, 32 * x + 32 - inset, 32 * y + 32 - inset)


def region(shot, area):
    """The pixels of the box, for comparing with the same box of another shot."""
    return shot.area(area)


def menu_corner(mouse, entries):
    """The top-left corner of a menu opened with the mouse at `mouse`."""
    x, y = mouse[0] - 72, mouse[1] + 16
    y = max(32, min(y, 416 - 16 * entries)) if y > 31 else 32
    x = 32 if x <= 31 else min(x, 464)
    return x, y


def menu_entry(mouse, i, entries):
    """The centre of entry i of a menu opened with the mouse at `mouse`."""
    x, y = menu_corner(mouse, entries)
    return x + 16 + 56, y + 16 * i + 16 + 8


def menu_shown(shot, mouse, entries):
    """The frame's top-left corner where a menu opened with the mouse at `mouse`
    has it, or a pixel to the right: the harness, seeing that the game has taken
    a click, moves the pointer a pixel aside and back."""
    x, y = menu_corner(mouse, entries)
    return WHITE in (shot.pixel(x, y), shot.pixel(x + 1, y))


def wait_victory(game, title):
    """The victory screen: the title page's backdrop with the two lines over it."""
    return game.wait_screen("victory", lambda s: region(s, (0, 0, 64, 12)) == region(title, (0, 0, 64, 12))
                            and s.count_not(s.pixel(10, 200), (160, 200, 480, 300)) > 500, timeout=8)


def brightness(shot, area):
    return sum(sum(c) for _, _, c in shot.pixels(area))


def mean(shot, area):
    colours = [c for _, _, c in shot.pixels(area)]
    return tuple(sum(c[i] for c in colours) / len(colours) for i in range(3))


def on_the_map(shot):
    """The plains of the map's top-left corner, which no banner covers (the title
    page and the load dialog are dark there)."""
    r, g, b = mean(shot, (0, 0, 40, 40))
    return g > r + 15 and g > b + 30


def banner_showing(shot):
    """The translucent band from y 150 to 330 over the map: the map's plains above
    it (not the title page or its loading notice), and no dialog's frame."""
    above = mean(shot, (560, 60, 640, 100))[1]
    return (on_the_map(shot) and shot.pixel(176, 128) != WHITE and above > 100 and
            abs(mean(shot, (560, 200, 640, 240))[1] - above) > 8)


def skip_banner(game, x):
    """Ends the banner with a click on empty ground at the bottom, the right button:
    come too late, after the banner, it asks for the status window of no unit,
    where the left one would open the end-turn menu."""
    game.click(x, 440, button=3)


def terrain_box_at_left(shot):
    """The terrain box's frame on the header's side at battle start."""
    return shot.pixel(16, 368) == WHITE and shot.pixel(159, 463) == WHITE


def leader_showing(shot):
    """The banner with the leader's picture at its left: there the band is not as
    it is over the same plains further right (both boxes below the band's text)."""
    left, right = (96, 256, 160, 320), (480, 256, 544, 320)
    differ = sum(a != b for (_, _, a), (_, _, b) in zip(shot.pixels(left), shot.pixels(right)))
    return banner_showing(shot) and differ > 64 * 64 // 2


def header_showing(shot):
    """The faction's header at the top left or right, which the game draws only
    once the banner has faded out altogether (its last frames are too faint to be
    told from the map): three points of its dark panel."""
    return any(all(shot.pixel(x + dx, y) == (26, 24, 34) for x, y in ((20, 170), (160, 170), (100, 110)))
               for dx in (0, 464))


class BattleTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.display = harness.Display()
        cls.addClassCleanup(cls.display.close)

    def start_battle(self, game, started=False):
        """Title page, Play, the first map of the dialog; returns the title page's shot."""
        if not started:
            game.start()
        title = game.wait_screen("title", fixtures.title_ready)
        game.click(*PLAY)
        game.wait_screen("load-dialog", lambda s: s.pixel(176, 128) == WHITE)
        game.click(*ROW0)
        return title

    def banner_gone(self, game, timeout=5):
        """The battle screen once the banner has faded out altogether."""
        return game.wait_screen("battle", lambda s: header_showing(s) and not banner_showing(s),
                                timeout=timeout)

    def open_orders(self, game, unit, destination, entries, name):
        """Selects the unit and moves it to the destination (its own cell too);
        returns the mouse position once the orders menu of so many entries shows."""
        game.click(*cell(*unit))
        mouse = cell(*destination)
        game.click(*mouse)
        game.wait_screen(name, lambda s: menu_shown(s, mouse, entries))
        return mouse

    def choose(self, game, mouse, i, entries, name):
        """Clicks entry i of the menu and waits for the menu to close."""
        game.click(*menu_entry(mouse, i, entries))
        return game.wait_screen(name, lambda s: not menu_shown(s, mouse, entries))

    def attack_mode(self, game, unit, destination, suffix):
        """Moves the unit and chooses Attack, the first of the four orders (an
        enemy is in its band there)."""
        mouse = self.open_orders(game, unit, destination, 4, "orders-menu" + suffix)
        self.choose(game, mouse, 0, 4, "attack-mode" + suffix)

    def duel(self, name):
        files = {"shared/maps/duel.map": fixtures.map_text(
                     20, 15, units=[ARCHER + (1, 1), BRUTE + (2, 2)], forts=[BRUTE]),
                 fixtures.DUEL_CLASS_FILE: fixtures.DUEL_CLASSES}
        return harness.Game(CONFIG, self.display, name, delete=SHIPPED_MAPS, files=files)

    def test_a_duel_from_the_title_page_to_the_victory_screen_and_back(self):
        with self.duel("duel") as game:
            title = self.start_battle(game)
            # The banner of the first faction: a band across the middle over the map,
            # with the leader's picture sliding in from the right to the left.
            game.wait_screen("banner", banner_showing)
            game.wait_screen("banner-leader", leader_showing)
            clear = self.banner_gone(game, timeout=6)

            # Select the archer: its reach shows around it.
            game.click(*cell(*ARCHER))
            reach = game.wait_screen("reach", lambda s: region(s, box(8, 9, 4)) != region(clear, box(8, 9, 4)))
            self.assertEqual(region(reach, box(17, 12, 4)), region(clear, box(17, 12, 4)),
                             "beyond the reach nothing changes")
            # Hover two cells east: the path's arrows.
            game.move(*cell(10, 7))
            arrows = game.wait_screen("path-arrows", lambda s: region(s, box(9, 7, 8)) != region(reach, box(9, 7, 8)))
            # Move there: the unit walks, then the orders menu opens under the mouse.
            mouse = cell(10, 7)
            game.click(*mouse)
            menu = game.wait_screen("orders-menu", lambda s: menu_shown(s, mouse, 4))
            self.assertNotEqual(region(menu, box(10, 7, 6)), region(arrows, box(10, 7, 6)),
                                "the archer stands on its new cell")
            # Attack, inventory, wait, cancel: attack first, as an enemy is in the band.
            rings = self.choose(game, mouse, 0, 4, "attack-rings")
            self.assertGreater(rings.pixel(32 * 10 + 4, 32 * 5 + 4)[0],
                               clear.pixel(32 * 10 + 4, 32 * 5 + 4)[0], "a red ring two cells north")
            # The blow: a number in white rises over the brute; the rings are gone.
            game.click(*cell(*BRUTE))
            above = (352, 140, 448, 215)
            game.wait_screen("blow", lambda s: s.colours(above)[WHITE] > 30, timeout=3, box=above)
            # Then the spent archer is drawn darker than before.
            spent = game.wait_screen(
                "archer-spent", lambda s: s.pixel(32 * 10 + 4, 32 * 5 + 4) == clear.pixel(32 * 10 + 4, 32 * 5 + 4)
                and brightness(s, box(10, 7)) < brightness(menu, box(10, 7)) - 2000)

            # End the turn: a click on empty ground, then "end".
            mouse = cell(3, 11)
            game.click(*mouse)
            entry = menu_entry(mouse, 0, 1)
            game.wait_screen("end-turn-menu", lambda s: s.pixel(*entry) != spent.pixel(*entry))
            game.click(*menu_entry(mouse, 0, 1))
            # The second faction's banner; a click ends it.
            game.wait_screen("banner-2", banner_showing)
            skip_banner(game, 600)
            # The brute heals on its fort at the start of its turn: a white "+6"
            # rises for half a second, and its bar grows from 20 to 26 of 30 (the
            # fill then reaches y 228, three rows above where it stood); it then
            # closes in.
            def healed(shot):
                r, g, b = shot.pixel(411, 228)
                return shot.colours(above)[WHITE] > 20 or (g > 150 and g > r + 40)
            game.wait_screen("turn-2", lambda s: not banner_showing(s) and healed(s),
                             box=(0, 0, 640, 240))
            self.attack_mode(game, BRUTE, (11, 7), "-2")
            game.click(*cell(10, 7))
            # The archer falls: the white fade, then the victory screen on the title backdrop.
            wait_victory(game, title)
            game.click(320, 400)
            back = game.wait_screen("title-after", fixtures.title_ready)
            self.assertEqual(region(back, (32, 328, 288, 450)), region(title, (32, 328, 288, 450)))
            game.click(*QUIT)
            self.assertEqual(game.wait_exit(), 0, game.output)

    def status_pages(self, game, clear, unit, suffix=""):
        """Opens the unit's status window with a right click and turns its pages with
        left clicks: profile, statistics, skills, profile again; closes it. Returns
        the four pages."""
        # The unit box shows once the game has seen the pointer over the unit.
        game.move(*cell(*unit))
        game.wait_screen("unit-box" + suffix, lambda s: WHITE in (s.pixel(16, 288), s.pixel(480, 288)))
        game.click(*cell(*unit), button=3)
        # The window covers the whole map.
        # Each page has its own title (each read once it is drawn whole: the same
        # in two shots in a row).
        heading = (272, 96, 640, 136)
        pages = [game.wait_screen("status-profile" + suffix, lambda s: not on_the_map(s), still=heading)]
        for name in ("status-stats", "status-skills", "status-profile-again"):
            game.click(320, 300)
            pages.append(game.wait_screen(name + suffix, lambda s: region(s, heading) != region(pages[-1], heading),
                                          still=heading))
        self.assertEqual(region(pages[3], heading), region(pages[0], heading))
        game.click(320, 300, button=3)
        game.wait_screen("status-closed" + suffix, lambda s: region(s, box(9, 2)) == region(clear, box(9, 2)))
        return pages

    def test_status_window_forecast_and_inventory(self):
        with self.duel("information") as game:
            self.start_battle(game)
            game.wait_screen("banner", banner_showing)
            skip_banner(game, 600)
            clear = self.banner_gone(game)
            # The terrain box follows the mouse; over a unit the unit box shows too.
            # Both keep to the header's side, here the right (the mouse was at the left).
            game.move(*cell(5, 10))
            terrain = game.wait_screen("terrain-box", lambda s: s.pixel(480, 368) == WHITE)
            self.assertNotEqual(terrain.pixel(480, 288), WHITE)
            game.move(*cell(*BRUTE))
            game.wait_screen("unit-box", lambda s: s.pixel(480, 288) == WHITE and s.pixel(480, 368) == WHITE)
            # A right click on a unit opens its status window; left clicks turn its pages.
            self.status_pages(game, clear, BRUTE)

            # Attack mode over the brute: the forecast panel, away from the mouse.
            self.attack_mode(game, ARCHER, (10, 7), "")
            game.move(*cell(*BRUTE))
            panel = (8, 8, 216, 200)
            game.wait_screen("forecast", lambda s: region(s, panel) != region(clear, panel))
            # Off the enemy the panel goes; its right part lies beyond the header's place.
            beside_header = (180, 30, 214, 190)
            game.move(*cell(7, 7))
            game.wait_screen("forecast-gone", lambda s: region(s, beside_header) == region(clear, beside_header))
            game.move(*cell(*BRUTE))
            game.wait_screen("forecast-again", lambda s: region(s, beside_header) != region(clear, beside_header))

            # Back to the orders menu, then the inventory: move the bow to the third slot.
            game.click(*cell(*BRUTE), button=3)
            mouse = cell(*BRUTE)
            game.wait_screen("orders-menu-again", lambda s: menu_shown(s, mouse, 4))
            game.click(*menu_entry(mouse, 1, 4))
            slots = game.wait_screen("inventory", lambda s: s.pixel(16, 192) == WHITE)
            list_area = (64, 200, 240, 320)
            game.click(128, 224)
            game.click(128, 288)
            moved = game.wait_screen("inventory-moved", lambda s: region(s, list_area) != region(slots, list_area))
            game.click(320, 240, button=3)
            game.wait_screen("inventory-closed", lambda s: s.pixel(16, 192) != WHITE)
            game.key("Escape")
            game.wait_screen("title-after", fixtures.title_ready)
            game.click(*QUIT)
            self.assertEqual(game.wait_exit(), 0, game.output)

    # The banner, the forecast, the skills page and the inventory in each language.
    @harness.each("EN", "SW", "DU", "SP")
    def test_the_banner_forecast_skills_and_inventory(self, code):
        # Factions 3 and 4, so that the first to move has the rule set's longest
        # name: its archer and one flag of its own against the brute of faction 4.
        files = {"shared/maps/wardens.map": fixtures.map_text(
                     20, 15, units=[ARCHER + (1, 3), BRUTE + (2, 4)], forts=[BRUTE], flags=[(2, 12, 3)]),
                 fixtures.DUEL_CLASS_FILE: fixtures.DUEL_CLASSES}
        with harness.Game(CONFIG, self.display, "languages-" + code, settings={"Language": code},
                          delete=SHIPPED_MAPS, files=files) as game:
            game.start(title=game.texts("system", code)["name"])
            self.start_battle(game, started=True)
            # The banner counts one unit and one flag: a line of white text each.
            lines = ((160, 260, 480, 276), (160, 280, 480, 296))
            game.wait_screen("banner-counts", lambda s: banner_showing(s) and
                             all(s.colours(line)[WHITE] > 20 for line in lines))
            # No click ends it: one that came late would open the end-turn menu.
            clear = self.banner_gone(game, timeout=10)
            pages = self.status_pages(game, clear, BRUTE)
            # The level and "/ max" of the brute's one skill lie on its row plate,
            # which ends at x 591.
            self.assertGreater(pages[2].colours((500, 160, 590, 176))[WHITE], 10)
            self.assertEqual(region(pages[2], (592, 144, 600, 176)), region(pages[3], (592, 144, 600, 176)))

            # The forecast's labels keep off the frames of the two figure
            # columns (the panel at x 8, the columns' frames from 32 to 80 and
            # from 144 to 192).
            self.attack_mode(game, ARCHER, (10, 7), "")
            game.move(*cell(*BRUTE))
            panel = (8, 8, 216, 200)
            forecast = game.wait_screen("forecast", lambda s: region(s, panel) != region(clear, panel))
            self.assertGreater(forecast.colours((84, 72, 140, 152))[WHITE], 100, "the labels")
            for frame in ((76, 72, 81, 152), (144, 72, 149, 152)):
                self.assertEqual(forecast.colours(frame)[WHITE], 0, frame)

            # The inventory: the faction's name in two lines inside its panel,
            # which ends at x 240.
            game.click(*cell(*BRUTE), button=3)
            mouse = cell(*BRUTE)
            game.wait_screen("orders-menu", lambda s: menu_shown(s, mouse, 4))
            game.click(*menu_entry(mouse, 1, 4))
            slots = game.wait_screen("inventory", lambda s: s.pixel(16, 192) == WHITE)
            for line in ((24, 116, 232, 140), (24, 148, 232, 172)):
                self.assertGreater(slots.colours(line)[WHITE], 50, line)
            self.assertEqual(slots.colours((242, 16, 300, 176))[WHITE], 0, "nothing past the panel")
            game.key("Escape")
            game.wait_screen("title-after", fixtures.title_ready)
            game.click(*QUIT)
            self.assertEqual(game.wait_exit(), 0, game.output)

    def test_scrolling_the_grid_a_counter_blow_wait_and_capture(self):
        # Faction 1: a brute, an archer and a second brute; faction 2: a guard and
        # one flag, on a map wider and higher than the screen.
        units = [(3, 3, 2, 1), (3, 8, 1, 1), (3, 11, 2, 1), (5, 3, 3, 2)]
        files = {"shared/maps/skirmish.map": fixtures.map_text(30, 20, units=units, flags=[(4, 11, 2)]),
                 fixtures.DUEL_CLASS_FILE: fixtures.DUEL_CLASSES + fixtures.GUARD_CLASS}
        with harness.Game(CONFIG, self.display, "skirmish", delete=SHIPPED_MAPS, files=files) as game:
            title = self.start_battle(game)
            game.wait_screen("banner", banner_showing)
            skip_banner(game, 320)
            clear = self.banner_gone(game)
            # A held arrow key scrolls the view; the other brings it back. The
            # flag is a still picture (units bob) to follow the view by.
            flag = (132, 322, 172, 352)
            game.keydown("Right")
            game.wait_screen("scrolled", lambda s: region(s, flag) != region(clear, flag))
            game.keyup("Right")
            game.keydown("Left")
            back = game.wait_screen("scrolled-back", lambda s: region(s, flag) == region(clear, flag))
            game.keyup("Left")
            # G draws the grid: dark lines along the cells' edges.
            game.key("g")
            grid = game.wait_screen("grid", lambda s: s.pixel(32 * 12, 32 * 12 + 10) != back.pixel(32 * 12, 32 * 12 + 10))
            self.assertLess(sum(grid.pixel(32 * 12, 32 * 12 + 10)), sum(back.pixel(32 * 12, 32 * 12 + 10)))
            game.key("g")

            # The brute strikes the guard from the next cell; the guard strikes back.
            self.attack_mode(game, (3, 3), (4, 3), "")
            game.click(*cell(5, 3))
            # The counter-blow's number rises over the brute (now at 4, 3), left of the guard's.
            above_brute = (124, 30, 152, 100)
            game.wait_screen("counter-blow", lambda s: s.colours(above_brute)[WHITE] > 20, timeout=4,
                             box=above_brute)
            # The archer waits where it stands: Wait is the second of its three orders
            # (no enemy in its band: inventory, wait, cancel).
            mouse = self.open_orders(game, (3, 8), (3, 8), 3, "archer-orders")
            before = game.screenshot("archer-before-wait")
            waited = self.choose(game, mouse, 1, 3, "archer-waited")
            self.assertLess(brightness(waited, box(3, 8)), brightness(before, box(3, 8)) - 2000)
            # The second brute takes the only flag of faction 2, which is out: faction 1 wins.
            mouse = self.open_orders(game, (3, 11), (4, 11), 4, "capture-orders")
            game.click(*menu_entry(mouse, 0, 4))
            wait_victory(game, title)
            game.key("Escape")
            game.wait_screen("title-after", fixtures.title_ready)
            game.click(*QUIT)
            self.assertEqual(game.wait_exit(), 0, game.output)

    def test_escape_leaves_a_battle_without_a_victory_screen(self):
        with self.duel("escape") as game:
            title = self.start_battle(game)
            game.wait_screen("banner", banner_showing)
            game.key("Escape")
            back = game.wait_screen("title-after", fixtures.title_ready)
            self.assertEqual(region(back, (32, 328, 288, 450)), region(title, (32, 328, 288, 450)))
            # A second battle starts afresh: its banner with no box under it (the
            # first battle was left in the middle of a turn), then the archer can
            # be selected.
            self.start_battle(game, started=True)
            banner = game.wait_screen("banner-again", banner_showing)
            self.assertFalse(terrain_box_at_left(banner), "no terrain box under the banner")
            skip_banner(game, 320)
            clear = self.banner_gone(game)
            game.click(*cell(*ARCHER))
            game.wait_screen("reach-again", lambda s: region(s, box(8, 9, 4)) != region(clear, box(8, 9, 4)))
            game.key("Escape")
            game.wait_screen("title-again", fixtures.title_ready)
            game.key("Escape")
            self.assertEqual(game.wait_exit(), 0, game.output)

    def end_turn(self, game, name):
        """Ends the turn with a click on empty ground and the End turn menu's one entry."""
        mouse = cell(3, 11)
        before = game.screenshot(name + "-before")
        game.click(*mouse)
        entry = menu_entry(mouse, 0, 1)
        game.wait_screen(name + "-menu", lambda s: s.pixel(*entry) != before.pixel(*entry))
        game.click(*entry)

    # With music on and off.
    @harness.each("ON", "OFF")
    def test_a_missing_turn_music_ends_no_battle_with_music(self, music):
        gone = "shared/rulesets/classic/sound/bgm/azure_tide.mid"  # faction 2's
        named = "Music Error: Cannot find the %s file; no music plays." % gone
        files = {"shared/maps/duel.map": fixtures.map_text(
                     20, 15, units=[ARCHER + (1, 1), BRUTE + (2, 2)], forts=[BRUTE]),
                 fixtures.DUEL_CLASS_FILE: fixtures.DUEL_CLASSES}
        with harness.Game(
                CONFIG, self.display, "music-missing-" + music, settings={"Music": music},
                delete=SHIPPED_MAPS + [gone], files=files) as game:
            self.start_battle(game)
            game.wait_screen("banner", banner_showing)
            skip_banner(game, 600)
            self.banner_gone(game)
            self.end_turn(game, "end-turn-1")
            # Faction 2's turn, its music missing: named (only when music is on), silent.
            game.wait_screen("banner-2", banner_showing)
            skip_banner(game, 600)
            self.banner_gone(game)
            if music == "ON":
                self.assertIn(named, game.stderr)
            else:
                # With music off no music file is looked for; F3 turns it on,
                # and then the turn's piece is.
                self.assertNotIn("Music Error", game.stderr)
                game.key("F3")
                game.wait_output(named, stream="stderr")
            # Through the turn: the brute steps closer and waits (no enemy in its
            # band: inventory, wait, cancel), then it is faction 1's turn again.
            mouse = self.open_orders(game, BRUTE, (11, 7), 3, "brute-orders")
            before = game.screenshot("brute-before-wait")
            waited = self.choose(game, mouse, 1, 3, "brute-waited")
            self.assertLess(brightness(waited, box(11, 7)), brightness(before, box(11, 7)) - 2000)
            self.end_turn(game, "end-turn-2")
            game.wait_screen("banner-1-again", banner_showing)
            game.key("Escape")
            game.wait_screen("title-after", fixtures.title_ready)
            game.click(*QUIT)
            self.assertEqual(game.wait_exit(), 0, game.output)
            self.assertEqual(game.stderr.count("Music Error"), 1, game.stderr)

    def test_huge_unit_sheets_stay_within_the_image_budget(self):
        # Eight sheets of 56 KB that declare 4096 by 4096 (64 MB each in memory),
        # and a unit of every class for each of two factions.
        sheet = fixtures.plain_png(4096, 4096)
        names = ["soldier", "archer", "mage", "knight", "cavalier", "flier", "scout", "ballista"]
        files = {"shared/rulesets/classic/images/units/%s.png" % n: sheet for n in names}
        units = [(2 + c, 3, c + 1, 1) for c in range(8)] + [(2 + c, 9, c + 1, 2) for c in range(8)]
        files["shared/maps/crowd.map"] = fixtures.map_text(20, 15, units=units)
        with harness.Game(CONFIG, self.display, "huge-sheets", delete=SHIPPED_MAPS, files=files) as game:
            self.start_battle(game)
            # The loading text (white, at the bottom right) stays while the sheets are read.
            game.wait_screen("loaded", lambda s: s.colours((440, 430, 600, 470))[WHITE] < 50, timeout=180)
            game.wait_screen("banner", banner_showing)
            with open("/proc/%d/status" % game.process.pid) as f:
                peak = [int(line.split()[1]) for line in f if line.startswith("VmHWM")][0]
            self.assertLess(peak, 600 * 1024, "peak resident memory in KB")
            # Each sheet is read when its first unit is made, column by column: the
            # first class's sheet and its two units' copies fit, the sheets after
            # them are past the budget and named.
            lines = game.stderr.splitlines()
            refused = [n for n in names if any(line.startswith(
                "shared/rulesets/classic/images/units/%s.png: the placeholder stands in" % n)
                for line in lines)]
            self.assertEqual(refused, names[1:], game.stderr)
            self.assertNotIn("a copy of", game.stderr)
            skip_banner(game, 600)
            self.banner_gone(game)
            game.key("Escape")
            # A second battle: what the first held was given back when it was freed,
            # so the same sheets load again and no more are refused.
            first = game.stderr
            self.start_battle(game, started=True)
            game.wait_screen("loaded-again", lambda s: s.colours((440, 430, 600, 470))[WHITE] < 50,
                             timeout=180)
            game.wait_screen("banner-again", banner_showing)
            self.assertEqual(game.stderr[len(first):].count("the placeholder stands in"),
                             first.count("the placeholder stands in"), game.stderr)
            game.key("Escape")
            game.wait_screen("title-after", fixtures.title_ready)
            game.click(*QUIT)
            self.assertEqual(game.wait_exit(), 0, game.output)
            print("huge-sheets: peak resident memory %d MB" % (peak // 1024), file=sys.stderr)

    def test_a_rule_set_over_the_image_budget_shows_its_map_and_units(self):
        # Classic with 150 classes more, each with a sheet of 1024 by 1024 that no
        # unit on the map uses; a unit of each of classic's own eight classes.
        files = fixtures.over_budget_files(CONFIG.source)
        units = [(3 + 2 * c, 6, c + 1, 1 + c % 2) for c in range(8)]
        files["shared/maps/big.map"] = fixtures.map_text(20, 15, units=units)
        with harness.Game(CONFIG, self.display, "over-budget", delete=SHIPPED_MAPS, files=files) as game:
            self.start_battle(game)
            game.wait_screen("banner", banner_showing, timeout=20)
            skip_banner(game, 600)
            shot = self.banner_gone(game)
            # The tile set's plains, the faction's header (in banner_gone) and every
            # unit's own sprite: its cell unlike a plain one, and no stand-in.
            r, g, b = mean(shot, box(10, 11))
            self.assertTrue(g > r + 15 and g > b + 30, "plains")
            plain = region(shot, box(10, 11))
            self.assertEqual(region(shot, box(12, 11)), plain)
            for x, y, _, _ in units:
                self.assertNotEqual(region(shot, box(x, y)), plain, (x, y))
            self.assertNotIn(fixtures.STAND_IN, shot.colours())
            self.assertNotIn("the placeholder stands in", game.stderr)
            game.key("Escape")
            game.wait_screen("title-after", fixtures.title_ready)
            game.click(*QUIT)
            self.assertEqual(game.wait_exit(), 0, game.output)

    def test_a_unit_whose_sheet_cannot_be_read_shows_its_stand_in(self):
        # The soldiers' sheet is damaged; the archer's is whole.
        soldier, archer = (6, 6), (12, 6)
        files = {"shared/maps/stand-in.map":
                 fixtures.map_text(20, 15, units=[soldier + (1, 1), archer + (2, 2)]),
                 "shared/rulesets/classic/images/units/soldier.png": b"\x89PNG damaged"}
        with harness.Game(CONFIG, self.display, "stand-in", delete=SHIPPED_MAPS, files=files) as game:
            self.start_battle(game)
            game.wait_screen("banner", banner_showing)
            skip_banner(game, 600)
            shot = self.banner_gone(game)
            shown = shot.colours(box(*soldier)).get(fixtures.STAND_IN, 0)
            self.assertGreater(shown, 28 * 28 // 2, "the stand-in fills the soldier's cell")
            self.assertEqual(shot.colours(box(*soldier, inset=-4)).get(fixtures.STAND_IN, 0), shown,
                             "and stays within it")
            self.assertNotIn(fixtures.STAND_IN, shot.colours(box(*archer)))
            game.key("Escape")
            game.wait_screen("title-after", fixtures.title_ready)
            game.click(*QUIT)
            self.assertEqual(game.wait_exit(), 0, game.output)

    def test_a_map_of_one_faction_is_won_at_once(self):
        files = {"shared/maps/alone.map": fixtures.map_text(20, 15, units=[(3, 3, 1, 2), (4, 4, 2, 2)])}
        with harness.Game(CONFIG, self.display, "one-faction", delete=SHIPPED_MAPS, files=files) as game:
            title = self.start_battle(game)
            wait_victory(game, title)
            game.key("Escape")
            game.wait_screen("title-after", fixtures.title_ready)
            game.click(*QUIT)
            self.assertEqual(game.wait_exit(), 0, game.output)


if __name__ == "__main__":
    sys.exit(harness.run_tests(__name__, BattleTest, "e2e battle"))
