"""Plays the real game with real mouse and key events. Run it in the build folder, under Xvfb."""

import array
import json
import os
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

WIDTH, HEIGHT = 360, 640
PATIENCE_SECONDS = 60
PLAY_BUTTON = (260, 354)
ALERT_YES = (98, 270)
QUIT_SECONDS = 1.5


def output_of(*command):
    return subprocess.run([str(word) for word in command], stdout=subprocess.PIPE, check=True).stdout


def thumbnail(*convert_input):
    return output_of("convert", *convert_input, "-scale", "18x32!", "-depth", 8, "rgb:-")


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.recording = self.folder / "audio.raw"
        self.options = ["--screen", f"{WIDTH}x{HEIGHT}", "--data", self.folder / "data"]
        if self._testMethodName in self.SERVED:
            self.options += ["--config", self.serve(*self.SERVED[self._testMethodName])]
        self.zoom = WIDTH / 320
        environment = dict(os.environ, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="disk",
                           SDL_DISKAUDIOFILE=self.recording)
        self.game = subprocess.Popen(["./fornelo", *self.options], env=environment)
        self.addCleanup(self.game.wait)
        self.addCleanup(self.game.kill)
        self.window = int(output_of("xdotool", "search", "--sync", "--onlyvisible", "--name", "^Fornelo$"))

    # The tests that play against the stand-in server, with its options.
    SERVED = {"test_quits_at_once_in_the_middle_of_decoding_posters": ["--large-posters"]}

    def serve(self, *options):
        """Starts the stand-in server, and gives a configuration for it with the icon on."""
        server = subprocess.Popen(["./fornelo-server", *options], stdout=subprocess.PIPE,
                                  stderr=subprocess.DEVNULL, text=True)
        self.addCleanup(server.wait)
        self.addCleanup(server.terminate)
        self.addCleanup(server.stdout.close)
        config = json.loads(Path(server.stdout.readline().strip()).read_text())
        config.update(show_crosspromo_icon=True, disable_remote_config=True, hide_gdpr_notice=True)
        path = self.folder / "config.json"
        path.write_text(json.dumps(config))
        return path

    def objects_after(self, *driver_commands):
        script = "\n".join([*driver_commands, "tree", ""])
        run = subprocess.run(["./fornelo-drive", *self.options], input=script, text=True,
                             stdout=subprocess.PIPE, check=True)
        return json.loads(run.stdout.splitlines()[-1])["objects"]

    def until(self, what, condition):
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not condition():
            self.assertIsNone(self.game.poll(), "the game has ended")
            self.assertLess(time.monotonic(), deadline, f"never came: {what}")
            time.sleep(0.1)

    def until_it_shows(self, what, *driver_commands):
        """Waits until the window looks as the driver's screen does after these commands."""
        shot = self.folder / "expected.png"
        script = "\n".join([*driver_commands, f"shot {shot}", ""])
        subprocess.run(["./fornelo-drive", *self.options], input=script, text=True,
                       stdout=subprocess.DEVNULL, check=True)
        expected = thumbnail(shot)

        def looks_right():
            seen = thumbnail(f"x:{self.window}")
            return sum(abs(a - b) for a, b in zip(seen, expected)) / len(expected) < 4

        self.until(what, looks_right)

    def click(self, point):
        x, y = point[0] * self.zoom, (point[1] - 240 + 320 * HEIGHT / WIDTH / 2) * self.zoom
        output_of("xdotool", "mousemove", "--window", self.window, round(x), round(y), "click", 1)

    def loud_seconds(self):
        """Sound effects are short; only the music fills seconds on end."""
        recorded = self.recording.read_bytes()
        samples = array.array("h", recorded[: len(recorded) // 2 * 2])
        tenth = 2 * 44100 // 10
        return sum(max(samples[at : at + tenth]) > 200 for at in range(0, len(samples), tenth)) / 10

    def test_from_the_menu_into_the_kitchen_with_music(self):
        self.until_it_shows("the menu", "wait 400")
        self.until("the music", lambda: self.loud_seconds() > 1.5)
        self.click(PLAY_BUTTON)
        tap = [f"{phase} {PLAY_BUTTON[0]} {PLAY_BUTTON[1]}" for phase in ("down", "up")]
        self.until_it_shows("the kitchen", "wait 400", *tap, "wait 2000")
        self.game.terminate()
        self.assertEqual(self.game.wait(PATIENCE_SECONDS), 0)

    def test_quits_at_once_in_the_middle_of_decoding_posters(self):
        tap = [f"{phase} {PLAY_BUTTON[0]} {PLAY_BUTTON[1]}" for phase in ("down", "up")]
        to_the_icon = ["wait 400", *tap, "wait 15000"]
        icons = [one for one in self.objects_after(*to_the_icon) if one.get("image", "").endswith("_icon.png")]
        self.assertTrue(icons, "no icon")
        self.until_it_shows("the menu", "wait 400")
        self.click(PLAY_BUTTON)
        posters = [self.folder / "data" / f"poster{game}.jpg" for game in range(5)]
        self.until("the posters", lambda: all(poster.exists() for poster in posters))
        self.until_it_shows("the icon", *to_the_icon)
        self.click((icons[0]["x"], icons[0]["y"]))
        time.sleep(0.5)
        asked = time.monotonic()
        self.game.terminate()
        self.assertEqual(self.game.wait(PATIENCE_SECONDS), 0)
        self.assertLess(time.monotonic() - asked, QUIT_SECONDS)

    def test_a_resized_window_scales_and_escape_leads_out(self):
        self.until_it_shows("the menu", "wait 400")
        output_of("xdotool", "windowmove", self.window, 0, 0)
        output_of("xdotool", "windowsize", "--sync", self.window, WIDTH * 3 // 2, HEIGHT * 3 // 2)
        self.zoom *= 1.5
        output_of("xdotool", "windowfocus", "--sync", self.window, "key", "Escape")
        self.until_it_shows("the question", "wait 400", "key q")
        self.click(ALERT_YES)
        self.assertEqual(self.game.wait(PATIENCE_SECONDS), 0)


if __name__ == "__main__":
    unittest.main()
