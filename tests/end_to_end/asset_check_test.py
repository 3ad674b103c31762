"""The asset check, on a folder of small sounds that each have one fault, or none."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECK = Path(__file__).parents[2] / "tools" / "assets" / "check_assets.py"


def tone(effects=""):
    """A tone of many partials, with these effects, and then nothing left of it above 6 kHz."""
    return f"synth 0.3 sawtooth 440 vol 0.4 {effects} sinc -6000"


# A tone that dies away as a struck thing does.
STRUCK = "fade l 0 0.3 0.28"
# A whole number of periods, once the filter has settled: it runs on into itself.
SEAMLESS = "synth 3 sawtooth 441 vol 0.4 sinc -6000 trim 1 1"
# The three partials of a bell, as loud as the tone once mixed, and the knock that strikes them.
PARTIALS = [f"synth 1 sine {pitch} vol {level} fade l 0 1 0.98"
            for pitch, level in ((1568, 1), (4234, 0.5), (7840, 0.3))]
KNOCK = "synth 0.05 whitenoise vol 0.8 sinc 2000-9000 fade q 0 0.05 0.045"

IN_CAF = " (.caf)"

# The SoX effects that make each sound from nothing, mixed if there are more, and its faults.
# Mixing divides each part by their number.
SOUNDS = {
    "struck": ([tone(STRUCK)], []),
    "loud": ([tone(f"{STRUCK} vol 1.8")], ["peaks above -3 dBFS"]),
    "late": ([tone(f"{STRUCK} pad 0.05 0")], ["starts with silence"]),
    # A hum 38 dB under the tone, which follows it.
    "hesitant": (["synth 0.05 sine 220 vol 0.01", tone(f"{STRUCK} vol 2 pad 0.05 0")],
                 ["starts with silence"]),
    "cut_off": ([tone()], ["ends unfaded"]),
    "cut_off_after_a_quick_fade": ([tone("fade l 0 0.3 0.008")], ["ends unfaded"]),
    "loop": ([SEAMLESS], []),
    "loop_with_a_seam": ([SEAMLESS.replace("trim 1 1", "trim 1 0.501")], ["clicks where it loops"]),
    # Noise moves so far from one frame to the next that the jump at its seam hides among the
    # steps; its level gives it away, for it swells from silence at its start but is cut off,
    # still loud, at its end.
    "loop_that_swells": (["synth 1 pinknoise vol 0.4 fade t 0.1 sinc -6000"],
                         ["drops in level where it loops"]),
    "quiet": ([tone(f"{STRUCK} vol 0.25")],
              ["comes out at -30 dB, under the -19 dB that it asks for"]),
    "timid": ([tone(STRUCK)], ["comes out at -18 dB, under the -12 dB that it asks for"]),
    "bell_of_bare_sines": (PARTIALS, ["is made of bare sine tones"]),
    "bell": ([KNOCK, *PARTIALS], []),
    # A whistle at 21 kHz, 48 dB under the tone, and a click that reaches as high. Vorbis drops
    # both.
    "whistle_above_hearing": ([tone(f"{STRUCK} vol 2"), "synth 0.3 sine 21000 vol 0.0032"],
                              [f"has energy above 20 kHz{IN_CAF}"]),
    "click_above_hearing": ([tone(f"{STRUCK} vol 2"), "synth 0.002 sine 21000 vol 0.1 pad 0.1"],
                            [f"has energy above 20 kHz{IN_CAF}"]),
}
RECIPES = """[loop]
loop = 1

[loop_with_a_seam]
loop = 0.501

[loop_that_swells]
loop = 1

[timid]
loudness = -12
"""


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
    maxDiff = None

    def test_each_sound_shows_its_own_faults_in_both_encodings(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        assets, recipes = folder / "assets", folder / "recipes"
        assets.mkdir()
        recipes.mkdir()
        (recipes / "family.toml").write_text(RECIPES)
        expected = []
        for name, (parts, faults) in SOUNDS.items():
            for suffix in (".ogg", ".caf"):
                sound = assets / (name + suffix)
                make(sound, parts)
                for fault in faults:
                    if suffix == ".caf" or not fault.endswith(IN_CAF):
                        expected.append(f"{sound}: {fault.removesuffix(IN_CAF)}")

        command = [sys.executable, CHECK, assets, recipes]
        check = subprocess.run(command, capture_output=True, text=True, check=False)
        self.assertEqual(check.stderr.splitlines(), sorted(expected))
        self.assertNotEqual(check.returncode, 0)


if __name__ == "__main__":
    unittest.main()
