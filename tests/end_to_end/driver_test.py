"""The driver and the launch options, as seen from outside. Run it in the build folder."""

import json
import os
import subprocess
import tempfile
import unittest
from pathlib import Path

INTO_THE_KITCHEN = ["wait 400", "down 260 354", "up 260 354", "wait 1500"]


class DriverTest(unittest.TestCase):
    def folder(self):
        return Path(self.enterContext(tempfile.TemporaryDirectory()))

    def drive(self, commands, *options):
        command = ["./fornelo-drive", "--data", self.folder() / "new", *options]
        script = "".join(line + "\n" for line in commands)
        output = subprocess.run(command, input=script, text=True, stdout=subprocess.PIPE, check=True)
        answers = [json.loads(line) for line in output.stdout.splitlines()]
        self.assertEqual(len(answers), len(commands))
        return answers

    def test_two_runs_give_the_same_tree_journal_and_pixels(self):
        runs = []
        for _ in range(2):
            shot = self.folder() / "a shot.png"
            answers = self.drive([*INTO_THE_KITCHEN, f"shot {shot}", "journal", "stats", "tree"])
            runs.append((answers, shot.read_bytes()))
        self.assertEqual(runs[0][0][-1]["scene"], "game")
        self.assertEqual(runs[0], runs[1])

    def test_the_clock_alerts_and_frames(self):
        commands = ["wait 249", "tree", "wait 1", "key back", "tree", "journal", "answer Yes"]
        answers = self.drive([*commands, "journal", "frames 3"], "--device", "android:30")
        self.assertEqual(answers[1]["objects"], [])
        self.assertEqual(answers[4]["alert"]["buttons"], ["Yes", "No"])
        background = dict(kind="image", image="menu/bg.png", x=160, y=240, w=360, h=704, alpha=1)
        self.assertEqual(answers[4]["objects"][0], background)
        self.assertIn(dict(t=250, kind="sound", file="bg_music.ogg", channel=1), answers[5]["entries"])
        self.assertIn(dict(t=250, kind="exit"), answers[7]["entries"])
        self.assertEqual([len(answers[8][key]) for key in ("cpu_ms", "total_ms", "draw_calls")], [3] * 3)

    def test_a_bad_command_is_refused_and_the_run_goes_on(self):
        bad = ["", "dance", "wait", "wait -1", "down 1", "key nosuchkey", "answer Yes",
               "shot /dev/null/a.png"]
        answers = self.drive([*bad, "tree"])
        self.assertEqual([answer["ok"] for answer in answers], [False] * len(bad) + [True])

    def assert_ends_with_one_line(self, command, status, **environment):
        result = subprocess.run(command, input="", text=True, capture_output=True, check=False,
                                env={**os.environ, **environment})
        self.assertEqual((result.returncode, result.stdout), (status, ""), command)
        self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)

    def test_a_bad_launch_is_one_line_and_status_2(self):
        folder = self.folder()
        (folder / "list.json").write_text("[]")
        (folder / "type.json").write_text('{"showAds": "yes"}')
        (folder / "target.json").write_text('{"targetPlatform": "plya"}')
        self.assert_ends_with_one_line(["./fornelo-drive"], 2)
        for options in (["--what"], ["--screen", "720"], ["--screen", "0x0"], ["--screen", "32x32"],
                        ["--screen", "179x320"], ["--target", "nope"], ["--target", "PLAY"],
                        ["--target", ""], ["--insets", "1,2,3"],
                        ["--device", "android:"], ["--epoch", "soon"],
                        *(["--config", folder / name] for name in ("no.json", "list.json", "type.json",
                                                                 "target.json"))):
            for program in ("./fornelo-drive", "./fornelo"):
                self.assert_ends_with_one_line([program, "--data", folder, *options], 2)

    def test_a_data_folder_that_cannot_be_used_is_one_line_and_status_2(self):
        folder = self.folder()
        (folder / "a file").write_text("")
        # Permissions would not hold back root: this folder refuses files whoever asks.
        for data in (folder / "a file", folder / "a file" / "under it", "/proc/self/fdinfo"):
            for program in ("./fornelo-drive", "./fornelo"):
                self.assert_ends_with_one_line([program, "--data", data], 2)

    def test_an_unknown_config_key_is_told_and_the_run_goes_on(self):
        config = self.folder() / "config.json"
        known = {"server_host": "127.0.0.1:1", "ca_file": None, "lib_ads_config": None}
        config.write_text(json.dumps({**known, "sever_host": "127.0.0.1:1"}))
        command = ["./fornelo-drive", "--data", self.folder(), "--config", config]
        result = subprocess.run(command, input="tree\n", text=True, capture_output=True, check=True)
        self.assertEqual(result.stderr, 'fornelo: --config: unknown key ignored: "sever_host"\n')
        self.assertTrue(json.loads(result.stdout)["ok"])

    def test_the_game_says_so_when_there_is_no_display(self):
        command = ["./fornelo", "--data", self.folder()]
        self.assert_ends_with_one_line(command, 1, DISPLAY="", WAYLAND_DISPLAY="", SDL_VIDEODRIVER="x11")


if __name__ == "__main__":
    unittest.main()
