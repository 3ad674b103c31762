"""A file-size limit fails the writes that cross it, and the game plays on. Run it in the build
folder."""

import json
import resource
import subprocess
import tempfile
import unittest
from pathlib import Path

LIMIT = 4096  # Bytes: the games list and its pictures come to more.
# Into the kitchen, where the icon downloads its list and pictures.
SCRIPT = "wait 400\ndown 260 354\nup 260 354\nwait 8000\ntree\njournal\n"


def limit_file_size():
    resource.setrlimit(resource.RLIMIT_FSIZE, (LIMIT, resource.RLIM_INFINITY))


class FileSizeLimitTest(unittest.TestCase):
    def setUp(self):
        self.server = subprocess.Popen(["./fornelo-server"], stdout=subprocess.PIPE,
                                       stderr=subprocess.DEVNULL, text=True)
        self.addCleanup(self.server.wait)
        self.addCleanup(self.server.terminate)
        self.config = self.server.stdout.readline().strip()
        self.data = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def test_a_write_over_the_limit_fails_and_the_game_goes_on(self):
        command = ["./fornelo-drive", "--data", self.data, "--config", self.config,
                   "--device", "android:33"]
        game = subprocess.run(command, input=SCRIPT, text=True, stdout=subprocess.PIPE,
                              preexec_fn=limit_file_size)
        self.assertEqual(game.returncode, 0)
        *_, tree, journal = map(json.loads, game.stdout.splitlines())
        self.assertEqual(tree["scene"], "game")
        self.assertEqual([entry for entry in journal["entries"] if entry["kind"] == "error"], [])
        self.assertTrue((self.data / "session.dat").is_file())
        self.assertEqual(list(self.data.rglob(".draft-*")), [])
        self.assertTrue(all(file.stat().st_size <= LIMIT for file in self.data.rglob("*")))


if __name__ == "__main__":
    unittest.main()
