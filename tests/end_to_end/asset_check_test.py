"""The asset check, on a folder of small sounds that each have one fault, or none."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECK = Path(__file__).parents[2] / "tools" / "assets" / "check_assets.py"
TONE = "synth 0.3 sine 440 vol 0.4"
# A tone that dies away as a struck thing does.
STRUCK = f"{TONE} fade l 0 0.3 0.28"
# A whole number of periods from its crest: it runs on into itself.
SEAMLESS = "synth 1 sine 441 0 25 vol 0.4"

# The SoX effects that make each sound from nothing, mixed if there are more, and its one fault.
SOUNDS = {
    "struck": ([STRUCK], None),
    "loud": ([f"{STRUCK} vol 1.8"], "peaks above -3 dBFS"),
    "late": ([f"{STRUCK} pad 0.05 0"], "starts with silence"),
    # Mixing halves both parts: a hum 38 dB under the tone, which follows it.
    "hesitant": (["synth 0.05 sine 220 vol 0.01", f"{STRUCK} vol 2 pad 0.05 0"],
                 "starts with silence"),
    "cut_off": ([TONE], "ends unfaded"),
    "cut_off_after_a_quick_fade": ([f"{TONE} fade l 0 0.3 0.008"], "ends unfaded"),
    "loop": ([SEAMLESS], None),
    "loop_with_a_seam": (["synth 0.5 sine 441 0 25 vol 0.4"], "clicks where it loops"),
}
LOOPS = "[loop]\nloop = 1\n\n[loop_with_a_seam]\nloop = 0.5\n"


def make(sound, parts):
    generate = ["sox", "-R", "--null", "--rate", "44100", "--channels", "1"]
    encoding = ["--bits", "16"] if sound.suffix == ".caf" else []
    if len(parts) == 1:
        command = [*generate, *encoding, sound, *parts[0].split()]
    else:
        sources = [" ".join([*generate, "-p", part]) for part in parts]
        inputs = [f"|{source}" for source in sources]
        command = ["sox", "-R", "--combine", "mix", *inputs, *encoding, sound]
    subprocess.run(command, check=True)


class AssetCheckTest(unittest.TestCase):
    def test_each_sound_shows_its_own_fault_in_both_encodings(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        assets, recipes = folder / "assets", folder / "recipes"
        assets.mkdir()
        recipes.mkdir()
        (recipes / "family.toml").write_text(LOOPS)
        expected = []
        for name, (parts, fault) in SOUNDS.items():
            for suffix in (".ogg", ".caf"):
                sound = assets / (name + suffix)
                make(sound, parts)
                if fault:
                    expected.append(f"{sound}: {fault}")

        command = [sys.executable, CHECK, assets, recipes]
        check = subprocess.run(command, capture_output=True, text=True, check=False)
        self.assertEqual(check.stderr.splitlines(), sorted(expected))
        self.assertNotEqual(check.returncode, 0)


if __name__ == "__main__":
    unittest.main()
