"""The help viewer, opened at "index" by the help_driver test program over the
title page's background: every menu link in every language, a manual with
missing pages and one without a menu.

Run: python3 test_help.py --game HELP_DRIVER --source GAME_FOLDER --results FOLDER
"""

import hashlib
import os
import re
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402

PROGRAM = "help_driver"
CONFIG = None

# Window pixels.
PAGE = (160, 64, 576, 448)    # left, top, right, bottom of the visible page
TITLE_LINE = (32, 32, 608, 48)
MENU = (32, 64, 144, 420)  # above the exit button
FIRST_LINE = (170, 74, 566, 86)  # the first line of a paragraph at the top of a page
EXIT = (88, 436)
AWAY = (600, 470)
WHITE = (255, 255, 255)


def entry_centre(i):
    """The middle of menu entry i's link button (112 by 16 at (32, 64 + 16 i))."""
    return 88, 72 + 16 * i


def menu_links(game, language):
    """[(entry index, page name)] of the menu entries that carry a link."""
    path = game.path("system/text/%s/manual/menu_home.txt" % language)
    with open(path, "rb") as f:
        lines = f.read().decode("latin-1").splitlines()
    links, entry = [], 0
    for line in lines:
        m = re.match(r'\s*<\s*(home|book|page)\s*(?:link\s*=\s*"([^"]*)")?\s*>', line)
        if m:
            if m.group(2):
                links.append((entry, m.group(2)))
            entry += 1
    return links


def digest(shot, box):
    return hashlib.sha1(shot.area(box)).hexdigest()


def bright(shot, box):
    """How many pixels of box are light enough to be text or a rule."""
    return sum(1 for _, _, (r, g, b) in shot.pixels(box) if r + g + b > 450)


def viewer_up(shot):
    return bright(shot, TITLE_LINE) > 50 and bright(shot, PAGE) > 200


def first_page(game, name, timeout=10):
    """The first page once it stays alike with the pointer away: a move sent while
    the viewer was still coming up may be lost, so it is sent again before each
    shot."""
    def away(shot):
        game.move(*AWAY)
        return viewer_up(shot)
    game.move(*AWAY)
    return game.wait_screen(name, away, still=PAGE, timeout=timeout)


def click_through(test, game, language, shot, keep):
    """Clicks every link of the menu in turn: each lays out a page of its own
    (kept as a screenshot named after it when keep is set). Returns the last shot."""
    seen = {digest(shot, PAGE): "index"}
    for i, link in menu_links(game, language):
        before = digest(shot, PAGE)
        game.click(*entry_centre(i))
        name = "%s-%02d-%s" % (language, i, link) if keep else "page"
        if link == "index":
            shot = game.wait_screen(name, lambda s: digest(s, PAGE) in seen and viewer_up(s))
            test.assertEqual(seen[digest(shot, PAGE)], "index")
            continue
        shot = game.wait_screen(name, lambda s: digest(s, PAGE) != before and viewer_up(s))
        page = digest(shot, PAGE)
        test.assertNotIn(page, seen, "%s looks like %s" % (link, seen.get(page)))
        seen[page] = link
    return shot


def assert_darkened_inside_border(test, shot):
    """The caller's picture keeps a 16-pixel border and is darkened three times
    inside it: along the top and the left (the pointer rests at the bottom
    right), the strip just inside is far darker than the border beside it."""
    def mean(box):
        pixels = [sum(c) for _, _, c in shot.pixels(box)]
        return sum(pixels) / len(pixels)
    for border, inside in (((16, 0, 624, 16), (16, 16, 624, 32)),
                           ((0, 16, 16, 464), (16, 16, 32, 464))):
        lit, dark = mean(border), mean(inside)
        test.assertGreater(lit, 40, "the background is too dark to tell at %s" % (border,))
        test.assertLessEqual(dark, lit / 4 + 3, "not darkened at %s" % (inside,))


class HelpTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.display = harness.Display()
        cls.addClassCleanup(cls.display.close)

    def open_viewer(self, game, language="EN"):
        game.start(title=game.texts("system", language)["name"])
        return first_page(game, "index")

    @harness.each("EN", "SW", "DU", "SP")
    def test_every_menu_link(self, language):
        with harness.Game(CONFIG, self.display, "pages-" + language,
                          settings={"Language": language}) as game:
            shot = self.open_viewer(game, language)
            assert_darkened_inside_border(self, shot)
            click_through(self, game, language, shot, keep=True)
            game.key("Escape")
            self.assertEqual(game.wait_exit(), 0, game.output)
            self.assertIn("help: 0\n", game.stdout)

    def test_missing_pages_are_reported_on_the_page(self):
        delete = ["system/text/EN/manual/index.txt", "system/text/EN/manual/battle_turns.txt"]
        with harness.Game(CONFIG, self.display, "missing-pages", delete=delete) as game:
            first = self.open_viewer(game)
            links = dict((link, i) for i, link in menu_links(game, "EN"))
            game.click(*entry_centre(links["battle_moving"]))
            real = game.wait_screen("real-page",
                                    lambda s: digest(s, PAGE) != digest(first, PAGE))
            game.click(*entry_centre(links["battle_turns"]))
            second = game.wait_screen("second-missing",
                                      lambda s: digest(s, PAGE) != digest(real, PAGE))
            # Both say the same first words, each names its own file below them.
            self.assertEqual(digest(first, FIRST_LINE), digest(second, FIRST_LINE))
            self.assertNotEqual(digest(first, PAGE), digest(second, PAGE))
            self.assertNotEqual(digest(real, FIRST_LINE), digest(first, FIRST_LINE))
            # A missing page has no title: the title line is shorter than a real page's.
            self.assertLess(bright(second, TITLE_LINE), bright(real, TITLE_LINE))
            game.click(*EXIT)
            self.assertEqual(game.wait_exit(), 0, game.output)
            self.assertIn("help: 0\n", game.stdout)
            self.assertIn("system/text/EN/manual/index.txt", game.stderr)

    def test_a_heading_over_several_lines_pushes_the_next_block_below_it(self):
        # One word of 912 pixels in font 2: three lines of the 396-pixel page.
        page = "<title>Long</title><h1>%s</h1><p>Below the heading.</p>" % ("Handbook" * 16)
        with harness.Game(CONFIG, self.display, "long-heading",
                          files={"system/text/EN/manual/index.txt": page}) as game:
            shot = self.open_viewer(game)
            x0, y0, x1, y1 = PAGE

            def lit(y):
                return bright(shot, (x0, y, x1, y + 1))
            # The heading's three lines from the page's top margin (y 74), its rule
            # right below them, a blank line of font 2, then the paragraph.
            rules = [y for y in range(y0, y1) if shot.colours((170, y, 566, y + 1))[WHITE] == 396]
            self.assertEqual(rules, [74 + 3 * 16])
            for top in (74, 90, 106):
                self.assertGreater(sum(lit(y) for y in range(top, top + 16)), 100, top)
            self.assertEqual(sum(lit(y) for y in range(123, 138)), 0, "the blank line")
            self.assertGreater(sum(lit(y) for y in range(138, 150)), 50, "the paragraph")
            game.click(*EXIT)
            self.assertEqual(game.wait_exit(), 0, game.output)

    def test_links_stay_in_the_manual_and_the_menu_in_its_column(self):
        exit_area = (32, 416, 160, 448)  # the exit button and the strip above it
        with harness.Game(CONFIG, self.display, "menu-shipped") as game:
            shipped = self.open_viewer(game)
            game.key("Escape")
            self.assertEqual(game.wait_exit(), 0, game.output)
        # A link up to the language's folder, one to an absolute path, a text far
        # wider than the menu and more entries than fit above the exit button.
        menu = ('<home link="index">\nContents, with a title far wider than the menu column\n'
                '<page link="../title">\nUp\n<page link="/etc/hostname">\nAbsolute\n'
                + "".join('<page link="battle_moving">\nMoving %d\n' % i for i in range(3, 30)))
        with harness.Game(CONFIG, self.display, "menu-hostile",
                          files={"system/text/EN/manual/menu_home.txt": menu}) as game:
            first = self.open_viewer(game)
            self.assertEqual(digest(first, exit_area), digest(shipped, exit_area))
            # Texts end with the link buttons (at x 144), short of the page.
            self.assertEqual(bright(first, (144, 64, 170, 448)), 0, "menu text beside the menu")
            shots = []
            for i, target in ((1, "../title"), (2, "/etc/hostname")):
                before = digest(shots[-1] if shots else first, PAGE)
                game.click(*entry_centre(i))
                shots.append(game.wait_screen("link-" + str(i),
                                              lambda s: digest(s, PAGE) != before and viewer_up(s)))
                self.assertIn("help: cannot read the page %s\n" % target, game.stderr)
            # Both say the missing page's first words, each names its own link.
            self.assertEqual(digest(shots[0], FIRST_LINE), digest(shots[1], FIRST_LINE))
            self.assertNotEqual(digest(shots[0], FIRST_LINE), digest(first, FIRST_LINE))
            game.click(*entry_centre(19))  # the last entry that answers clicks
            game.wait_screen("entry-19", lambda s: digest(s, PAGE) != digest(shots[1], PAGE))
            game.click(*EXIT)
            self.assertEqual(game.wait_exit(), 0, game.output)

    def test_without_a_menu_the_page_and_exit_still_work(self):
        with harness.Game(CONFIG, self.display, "no-menu",
                          delete=["system/text/EN/manual/menu_home.txt"]) as game:
            shot = self.open_viewer(game)
            self.assertLess(bright(shot, MENU), 20, "menu entries without a menu file")
            game.click(*EXIT)
            self.assertEqual(game.wait_exit(), 0, game.output)


if __name__ == "__main__":
    sys.exit(harness.run_tests(__name__, HelpTest, "e2e help"))
