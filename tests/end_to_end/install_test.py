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
# Where `cmake --install` lists what it installed, whatever the prefix.
MANIFEST = Path("install_manifest.txt")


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
        self.keep_the_developers_manifest()
        subprocess.run([CMAKE, "--install", ".", "--prefix", self.prefix],
                       stdout=subprocess.DEVNULL, check=True)
        self.manifest = self.home / MANIFEST.name
        shutil.move(MANIFEST, self.manifest)
        # The driver is the game steered from a script; beside the installed game it finds the
        # installed pictures, as the game does.
        shutil.copy("fornelo-drive", self.prefix / "bin")

    def keep_the_developers_manifest(self):
        """The build folder's manifest lists what the developer installed: it is put back."""
        if MANIFEST.exists():
            self.addCleanup(MANIFEST.write_bytes, MANIFEST.read_bytes())
        else:
            self.addCleanup(MANIFEST.unlink, missing_ok=True)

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

    def test_uninstalling_as_the_readme_says_leaves_only_the_data_folder(self):
        self.start_the_game()
        (self.prefix / "bin/fornelo-drive").unlink()  # The test's own, not installed.
        subprocess.run(["sh", "-c", f"xargs -d '\\n' rm -f < '{self.manifest}' && "
                        f"rm -r '{self.prefix}/share/games/fornelo'"], check=True)
        left = [path for path in listing(self.prefix)
                if (self.prefix / path).is_file() and not path.startswith("share/fornelo/")]
        self.assertEqual(left, [])
        self.assertTrue((self.data / "session.dat").exists())


if __name__ == "__main__":
    unittest.main()
