"""The game told to stop from outside: a stop signal at the title page and in
the editor with an edit unsaved, and the X server ending with it, as at a
desktop's logout.

Run: python3 test_stop.py --game BINARY --source GAME_FOLDER --results FOLDER
"""

import hashlib
import os
import signal
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import fixtures  # noqa: E402
import harness  # noqa: E402
import test_editor  # noqa: E402

CONFIG = None

EXIT_NO_DISPLAY = 1


def files_of(folder):
    """Every file below the folder: its size, time and content."""
    found = {}
    for top, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(top, name)
            with open(path, "rb") as f:
                digest = hashlib.sha1(f.read()).hexdigest()
            status = os.stat(path)
            found[os.path.relpath(path, folder)] = (status.st_size, status.st_mtime_ns, digest)
    return found


class StopTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.display = harness.Display()
        cls.addClassCleanup(cls.display.close)

    @harness.each("SIGTERM", "SIGINT", "SIGHUP")
    def test_a_stop_signal_ends_the_game_the_normal_way(self, name):
        number = signal.Signals[name]
        with harness.Game(CONFIG, self.display, "title-" + name) as game:
            game.start()
            game.wait_screen("title", fixtures.title_ready)
            game.display.park_pointer()  # the page at rest, asleep between frames
            game.process.send_signal(number)
            self.assertEqual(game.wait_exit(), 128 + number, game.output)
            self.assertNotIn("Shutting down Allegro", game.output)

    def test_nothing_on_disk_changes_on_a_stop(self):
        with harness.Game(CONFIG, self.display, "editor") as game:
            game.start()
            game.wait_screen("title", fixtures.title_ready)
            game.click(*test_editor.EDITOR)
            plain = test_editor.settle(game, "editor")
            game.key("u")
            game.click(*test_editor.cell(6, 6))
            game.move(*test_editor.REST)
            unit = test_editor.cell_box(6, 6)
            game.wait_screen("unsaved-unit", lambda s: test_editor.editor_up(s) and
                             s.area(unit) != plain.area(unit))
            before = files_of(game.workdir)
            game.process.send_signal(signal.SIGTERM)
            self.assertEqual(game.wait_exit(), 128 + signal.SIGTERM, game.output)
            self.assertEqual(files_of(game.workdir), before)

    def test_a_stop_as_the_x_server_ends_ends_the_game(self):
        for attempt in range(5):
            with self.subTest(attempt), harness.Display() as display, \
                    harness.Game(CONFIG, display, "logout-%d" % attempt) as game:
                game.start()
                game.wait_screen("title", fixtures.title_ready)
                display.park_pointer()
                game.process.send_signal(signal.SIGTERM)
                display.stop_server()
                code = game.wait_exit()
                self.assertIn(code, (128 + signal.SIGTERM, EXIT_NO_DISPLAY), game.output)
                if code == EXIT_NO_DISPLAY:
                    self.assertIn("The display is gone: the game ends.", game.stderr)


if __name__ == "__main__":
    sys.exit(harness.run_tests(__name__, StopTest, "e2e stop"))
