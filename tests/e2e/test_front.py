"""The first-run language chooser and the title page, driven as a player would.

Run: python3 test_front.py --game BINARY --source GAME_FOLDER --results FOLDER
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import fixtures  # noqa: E402
import harness  # noqa: E402
import test_help  # noqa: E402

CONFIG = None

# Language buttons: code -> centre, as the chooser lays them out at y 250.
BUTTONS = {"EN": (16 + 52, 282), "DU": (120 + 52, 282), "SW": (224 + 52, 282),
           "SP": (328 + 52, 282)}
LANGUAGES = tuple(BUTTONS)
# Without a Language line the chooser runs.
NO_LANGUAGE = "WindowedMode ON\nMusic OFF\nSound OFF\n"

PLAY, EDITOR, HELP, QUIT = (160, 340), (160, 372), (160, 404), (160, 436)
# The four button labels and the welcome panel: what a language changes.
LABELS = (32, 328, 288, 450)
WELCOME = (320, 300, 608, 449)
# Load dialog rows and its Cancel button.
ROW0 = (312, 168)
CANCEL = (392, 332)
# A notice on the title page: its panel spans x 96 to 544 from y 200.
NOTICE = (96, 200, 544, 230)
# A part of the strip that F9's debug bar darkens, and a place for the pointer
# away from it and from the buttons.
DEBUG_BAR = (80, 458, 280, 471)
REST = (600, 250)


def region(shot, box):
    """The pixels of the box, for comparing with the same box of another shot."""
    return shot.area(box)


class FrontTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.display = harness.Display()
        cls.addClassCleanup(cls.display.close)

    def title_shot(self, game, name):
        return game.wait_screen(name, fixtures.title_ready)

    @harness.each(*LANGUAGES)
    def test_each_language_button_sets_its_language(self, code):
        with harness.Game(CONFIG, self.display, "language-set-" + code,
                          settings={"Language": code}) as game:
            game.start(title=game.texts("system", code)["name"])
            expected = self.title_shot(game, "title")
            game.key("Escape")
            self.assertEqual(game.wait_exit(), 0, game.output)
        with harness.Game(CONFIG, self.display, "language-chosen-" + code,
                          settings=NO_LANGUAGE) as game:
            # The window has no title until a language is chosen.
            game.start(title="")
            chooser = game.wait_screen(
                "chooser", lambda s: s.count_not((0, 0, 0), (16, 250, 432, 314)) > 5000)
            # The backdrop is the JPEG picture, not black.
            self.assertGreater(len(chooser.colours((0, 0, 640, 240))), 100)
            game.click(*BUTTONS[code])
            shot = self.title_shot(game, "title")
            self.assertEqual(region(shot, LABELS), region(expected, LABELS))
            self.assertEqual(region(shot, WELCOME), region(expected, WELCOME))
            game.click(*QUIT)
            self.assertEqual(game.wait_exit(), 0, game.output)

    def test_escape_in_the_chooser_ends_the_program(self):
        with harness.Game(CONFIG, self.display, "chooser-escape", settings=NO_LANGUAGE) as game:
            game.start(title="")
            game.wait_screen("chooser", lambda s: s.count_not((0, 0, 0), (16, 250, 432, 314)) > 5000)
            game.key("Escape")
            self.assertEqual(game.wait_exit(), 0, game.output)
            self.assertNotIn("Cannot find", game.output)

    def test_the_chooser_works_over_a_backdrop_it_cannot_read(self):
        backdrop = "system/images/bg/generic_01.jpg"
        with open(os.path.join(CONFIG.source, backdrop), "rb") as f:
            jpeg = f.read()
        frame = jpeg.find(b"\xff\xc0")
        huge = jpeg[:frame + 5] + b"\xff\xff\xff\xff" + jpeg[frame + 9:]
        no_scan = jpeg[:jpeg.find(b"\xff\xda")] + b"\xff\xd9"
        for name, content in (("declaring-65535-by-65535", huge), ("frame-without-scan", no_scan),
                              ("not-an-image", b"GIF89a")):
            with self.subTest(name), harness.Game(CONFIG, self.display, "chooser-" + name,
                                                  settings=NO_LANGUAGE,
                                                  files={backdrop: content}) as game:
                game.start(title="")
                chooser = game.wait_screen(
                    "chooser", lambda s: s.count_not((0, 0, 0), (16, 250, 432, 314)) > 5000)
                # The placeholder in the corner, black behind the texts and buttons.
                self.assertEqual(chooser.colours((0, 0, 16, 16)), {(255, 0, 255): 256})
                self.assertEqual(chooser.colours((16, 0, 640, 90)), {(0, 0, 0): 624 * 90})
                game.click(*BUTTONS["EN"])
                self.title_shot(game, "title")
                game.click(*QUIT)
                self.assertEqual(game.wait_exit(), 0, game.output)

    def test_title_page_plays_nothing_when_the_dialog_is_cancelled(self):
        with harness.Game(CONFIG, self.display, "title") as game:
            game.start()
            first = self.title_shot(game, "title")
            # The backdrop with the logo over it, and four labelled buttons.
            self.assertGreater(len(first.colours((0, 0, 640, 180))), 200)
            for x, y in (PLAY, EDITOR, HELP, QUIT):
                self.assertGreater(first.count_not(first.pixel(40, y), (60, y - 6, 260, y + 6)), 20)
            game.click(*PLAY)
            dialog = game.wait_screen("load-dialog", lambda s: s.pixel(176, 128) == (255, 255, 255))
            names = sorted(n for n in os.listdir(game.path("shared/maps")) if n.endswith(".map"))
            self.assertEqual(len(names), 4)
            # One row of white text for each shipped map, the rest of the list empty.
            white = [dialog.colours((196, 160 + 16 * i + 2, 428, 160 + 16 * i + 14))[(255, 255, 255)]
                     for i in range(9)]
            self.assertEqual([w > 20 for w in white], [i < len(names) for i in range(9)])
            game.click(*CANCEL)
            again = self.title_shot(game, "title-again")
            self.assertEqual(region(again, LABELS), region(first, LABELS))
            game.key("Escape")
            self.assertEqual(game.wait_exit(), 0, game.output)

    def test_taps_of_no_hold_act_on_the_title_page(self):
        # Each press is released at once, as xdotool's key and click and a
        # touchpad's tap do: no frame sees the key or button held.
        with harness.Game(CONFIG, self.display, "taps") as game:
            game.start()
            game.move(*REST)
            game.frames_seen()
            plain = self.title_shot(game, "title")
            for i in range(4):
                bar = i % 2 == 0
                game.tap("F9")
                game.wait_screen("debug-bar-%d" % i, lambda s: fixtures.title_ready(s) and
                                 (region(s, DEBUG_BAR) != region(plain, DEBUG_BAR)) == bar)
            for i in range(2):
                game.tap_click(*HELP)
                test_help.first_page(game, "help-%d" % i)
                game.tap("Escape")
                game.move(*REST)
                game.wait_screen("title-%d" % i, lambda s: region(s, LABELS) == region(plain, LABELS))
            game.tap_click(*QUIT)
            self.assertEqual(game.wait_exit(), 0, game.output)

    @harness.each("EN", "DU", "SW", "SP")
    def test_a_map_that_cannot_be_played_is_explained(self, language):
        header = "Korvanthelmire Map File"
        good = fixtures.map_text(20, 15, units=[(3, 3, 1, 1), (5, 5, 1, 2)])
        every = LANGUAGES
        # The notices in every language; the other refusals' reasons in one.
        cases = [("damaged", header + "\nver. 0.5.0\nclassic\nx\ny\nz\n20\n15\n1\n", "badmap",
                  "damaged: the values of cell (1, 1)", every),
                 ("wrong-first-line", "Not a map %s %n " + "x" * 480 + "\n" + good[len(header) + 1:],
                  "badmap", "not a map file", ["EN"]),
                 ("cr-only", good.replace("\n", "\r"), "badmap",
                  "its lines end in a carriage return alone", ["EN"]),
                 ("binary", bytes(range(256)) * 8, "badmap", "not a map file", ["EN"]),
                 ("no-units", fixtures.map_text(20, 15), "nounits", None, every)]
        for name, content, handle, reason in (case[:4] for case in cases if language in case[4]):
            with self.subTest(name), harness.Game(
                    CONFIG, self.display, "unplayable-%s-%s" % (name, language),
                    settings={"Language": language},
                    files={"shared/maps/a.map": content}) as game:
                game.start(title=game.texts("system", language)["name"])
                plain = self.title_shot(game, "title")
                game.click(*PLAY)
                game.wait_screen("load-dialog", lambda s: s.pixel(176, 128) == (255, 255, 255))
                game.click(*ROW0)  # a.map comes first
                shot = game.wait_screen("notice", lambda s: fixtures.title_ready(s) and
                                        region(s, NOTICE) != region(plain, NOTICE))
                self.assertIn(handle, game.texts("title", language))
                # The notice is white text in a panel, in lines that keep 8 pixels
                # from its frame; the page works on.
                self.assertGreater(shot.count_not((0, 0, 0), NOTICE), 100)
                for margin in ((102, 208, 104, 224), (537, 208, 539, 224)):
                    self.assertEqual(shot.colours(margin)[(255, 255, 255)], 0, margin)
                game.click(*QUIT)
                self.assertEqual(game.wait_exit(), 0, game.output)
                if reason:
                    # The reason on standard error; no message box (without xmessage its
                    # text would go to standard output), and nothing of the file's own.
                    self.assertIn("shared/maps/a.map: refused: " + reason, game.stderr)
                    self.assertNotIn("refused", game.stdout)
                    self.assertNotIn("xxxx", game.output)
                    self.assertNotIn("Not a map", game.output)


if __name__ == "__main__":
    sys.exit(harness.run_tests(__name__, FrontTest, "e2e front"))
