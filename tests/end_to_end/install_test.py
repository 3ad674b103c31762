"""The installed game keeps its own files apart from the player's. Run it in the build folder,
with the cmake to install with as the argument."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

CMAKE = sys.argv.pop(1) if len(sys.argv) > 1 else "cmake"
PATIENCE_SECONDS = 60
INTO_THE_KITCHEN = "wait 400\ndown 260 354\nup 260 354\nwait 1500\ntree\njournal\n"


def listing(folder):
    return {str(path.relative_to(folder)) for path in folder.rglob("*")}


class InstallTest(unittest.TestCase):
    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.prefix = self.home / ".local"
        # The default data folder, as the player's desktop gives it.
        self.data = self.prefix / "share/fornelo"
        self.environment = {key: value for key, value in os.environ.items()
                            if key != "XDG_DATA_HOME"}
        self.environment.update(HOME=str(self.home), SDL_VIDEODRIVER="offscreen",
                                SDL_AUDIODRIVER="dummy")
        subprocess.run([CMAKE, "--install", ".", "--prefix", self.prefix],
                       stdout=subprocess.DEVNULL, check=True)
        # The driver is the game steered from a script; beside the installed game it finds the
        # installed pictures, as the game does.
        shutil.copy("fornelo-drive", self.prefix / "bin")

    def start_the_game(self):
        """Starts the installed game, waits until it has saved its session, and ends it."""
        game = subprocess.Popen([self.prefix / "bin/fornelo"], env=self.environment)
        self.addCleanup(game.kill)
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not (self.data / "session.dat").exists():
            self.assertIsNone(game.poll(), "the game has ended")
            self.assertLess(time.monotonic(), deadline, "the game saved no session")
            time.sleep(0.1)
        game.terminate()
        self.assertEqual(game.wait(PATIENCE_SECONDS), 0)

    def play(self):
        command = [self.prefix / "bin/fornelo-drive", "--data", self.data]
        output = subprocess.run(command, input=INTO_THE_KITCHEN, text=True, env=self.environment,
                                stdout=subprocess.PIPE, check=True).stdout
        *_, tree, journal = map(json.loads, output.splitlines())
        self.assertEqual(tree["scene"], "game")
        self.assertEqual([entry for entry in journal["entries"] if entry["kind"] == "error"], [])

    def test_it_starts_plays_and_starts_again_once_its_data_folder_is_deleted(self):
        self.assertFalse(self.data.exists(), "the installation is in the player's data folder")
        installed = listing(self.prefix)
        self.start_the_game()
        self.play()
        written = listing(self.prefix) - installed
        self.assertEqual({path for path in written if not path.startswith("share/fornelo/")},
                         {"share/fornelo"})

        shutil.rmtree(self.data)
        self.start_the_game()
        self.play()


if __name__ == "__main__":
    unittest.main()
