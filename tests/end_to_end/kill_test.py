"""A game that is killed at any moment leaves whole files. Run it in the build folder."""

import json
import os
import random
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

KILLS = int(os.environ.get("FORNELO_KILLS", 8))
INTO_THE_KITCHEN = "wait 400\ndown 260 354\nup 260 354\nwait 1500\ntree\n"
# Each tap on the sound button saves the session, so the game spends most of its life writing.
KEEP_SAVING = "wait 400\n" + "down 35 386\nup 35 386\nwait 300\n" * 3000


class KillTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.data = self.folder / "data"
        self.command = ["./fornelo-drive", "--data", self.data, "--device", "android:30"]
        # A killed game can't remove its temporary folder.
        self.environment = {**os.environ, "TMPDIR": str(self.folder)}

    def kill_after(self, seconds, epoch):
        script = self.folder / "script"
        script.write_text("wait 1\n" + KEEP_SAVING)
        command = [*self.command, "--epoch", str(epoch)]
        with script.open() as commands, subprocess.Popen(
                command, stdin=commands, stdout=subprocess.PIPE, env=self.environment) as game:
            game.stdout.readline()
            time.sleep(seconds)
            game.kill()

    def records(self):
        files = [*self.data.glob("*.json"), *self.data.glob("*.dat")]
        return {file.name: json.loads(file.read_text()) for file in files}

    def test_files_are_whole_and_the_game_starts_again(self):
        moments = random.Random(1)
        before = {}
        first_runs = set()
        for kill in range(KILLS):
            # The early kills fall into the first start.
            self.kill_after(moments.uniform(0, min(0.02 * 2**kill, 0.4)), epoch=1_800_000_000 + kill)
            after = self.records()
            self.assertLessEqual(before.keys(), after.keys())
            if "session.dat" in after:
                first_runs.add(after["session.dat"]["first_run"])
            before = after

        output = subprocess.run(self.command, input=INTO_THE_KITCHEN + "journal\n", text=True,
                                stdout=subprocess.PIPE, check=True).stdout
        *_, tree, journal = map(json.loads, output.splitlines())
        self.assertEqual(tree["scene"], "game")
        self.assertEqual([entry for entry in journal["entries"] if entry["kind"] == "error"], [])
        self.assertEqual(len(first_runs), 1, "a kill lost the session")
        self.assertEqual(list(self.data.rglob(".draft-*")), [], "a kill left a draft behind")


if __name__ == "__main__":
    unittest.main()
