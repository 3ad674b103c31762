#!/usr/bin/env python3
"""Checks the built pictures and sounds, and tells every fault that it finds."""

import argparse
import cmath
import math
import os
import struct
import subprocess
import sys
import tomllib
from array import array
from concurrent.futures import ProcessPoolExecutor
from functools import partial
from itertools import chain
from pathlib import Path

HD = "-hd"
SOUND_TWINS = {".ogg": ".caf", ".caf": ".ogg"}
RATE = 44100
CHANNELS = 2
FULL_SCALE = 32768
LOUDEST_PEAK = FULL_SCALE * 10 ** (-3 / 20)
QUIETEST_PEAK = FULL_SCALE * 10 ** (-30 / 20)
# A sound is heard at once: within this time it comes this close to its peak.
LATEST_START = 0.01
HEARD = 10 ** (-30 / 20)
# It has died away before it ends: in this last stretch it stays so far under its peak.
FADE_TIME = 0.01
FADED = 10 ** (-40 / 20)
# Where a loop runs on into itself, its start is not so much quieter than its end: else it is heard
# to stop there and begin again. A strike that starts the loop may well be louder.
SEAM_WINDOW = 0.02
SEAM_DROP = 6
# A sound's loudest tenth of a second comes within so many dB of the level that its recipe asks
# for, or of the build's own.
LOUDNESS_WINDOW = 0.1
DEFAULT_LOUDNESS = -19
LOUDNESS_SHORTFALL = 3
# A tone of bare sines holds nearly all of its power in a few lines of the spectrum of its loudest
# windows of 93 ms: a pure tone in about three, three of them in about nine.
TONE_WINDOW = 4096
TONE_WINDOWS = 3
TONE_SHARE = 0.99
BARE_TONE_LINES = 12
# Nobody hears so high, and a small loudspeaker turns it into noise: what a sound has there peaks
# so far under its own peak.
HIGHEST_HEARD = 20000
ABOVE_HEARING = 10 ** (-60 / 20)
FILTER_EDGE = 0.005


def picture_size(path):
    """Width and height from the PNG header, or None if there is none."""
    with path.open("rb") as file:
        header = file.read(24)
    return struct.unpack(">II", header[16:]) if len(header) == 24 else None


def twin_faults(picture):
    if picture.stem.endswith(HD):
        if not picture.with_stem(picture.stem.removesuffix(HD)).exists():
            yield f"{picture}: has no twin without {HD}"
        return
    twin = picture.with_stem(picture.stem + HD)
    if not twin.exists():
        yield f"{picture}: has no {HD} twin"
    elif (size := picture_size(picture)) and picture_size(twin) != (2 * size[0], 2 * size[1]):
        yield f"{twin}: is not twice {size[0]} x {size[1]}"


def blank_faults(pictures):
    """A picture is blank if all its pixels are the same, be they transparent or not."""
    command = ["identify", "-format", "%i\t%k\n", *pictures]
    lines = subprocess.run(command, capture_output=True, text=True, check=False).stdout.splitlines()
    colours = dict(line.split("\t") for line in lines)
    faults = []
    for picture in pictures:
        if str(picture) not in colours:
            faults.append(f"{picture}: can't be decoded")
        elif colours[str(picture)] == "1":
            faults.append(f"{picture}: is blank")
    return faults


def recipes_in(folder):
    """Every recipe of the sound families in this folder, by the name of its sound."""
    families = [tomllib.loads(path.read_text()) for path in folder.glob("*.toml")]
    return {name: recipe for family in families for name, recipe in family.items()}


def stretch(seconds):
    return round(seconds * RATE) * CHANNELS


def loudest(samples):
    return max(map(abs, samples), default=0)


def has_a_seam(samples):
    """A loop clicks when it jumps between its last frame and its first further than it ever
    moves from one frame to the next on either side of that seam."""
    reach = stretch(FADE_TIME)
    for channel in range(CHANNELS):
        near_end = samples[channel - reach :: CHANNELS]
        near_start = samples[channel:reach:CHANNELS]
        steps = [abs(b - a) for side in (near_end, near_start) for a, b in zip(side, side[1:])]
        if abs(near_start[0] - near_end[-1]) > max(steps):
            return True
    return False


def level(samples):
    """The RMS level of these samples, in dB."""
    power = sum(sample * sample for sample in samples) / max(len(samples), 1)
    return 10 * math.log10(max(power, 1) / FULL_SCALE**2)


def drops_at_the_seam(samples):
    reach = stretch(SEAM_WINDOW)
    return level(samples[:reach]) < level(samples[-reach:]) - SEAM_DROP


def loudness(samples):
    """The RMS level of the loudest tenth of a second, in dB, as the build reckons it."""
    window = stretch(LOUDNESS_WINDOW)
    starts = range(0, max(len(samples) - window, 0) + 1, window // 2)
    loudest_window = max(math.hypot(*samples[start : start + window]) for start in starts)
    return 20 * math.log10(max(loudest_window, 1) / math.sqrt(window) / FULL_SCALE)


def level_faults(samples, loop, asked):
    peak = loudest(samples)
    if peak < QUIETEST_PEAK:
        return ["is silent"]
    faults = []
    if loudest(samples[: stretch(LATEST_START)]) < peak * HEARD:
        faults.append("starts with silence")
    if peak > LOUDEST_PEAK:
        faults.append("peaks above -3 dBFS")
    if (level := loudness(samples)) < asked - LOUDNESS_SHORTFALL:
        faults.append(f"comes out at {level:.0f} dB, under the {asked} dB that it asks for")
    if loop:
        if has_a_seam(samples):
            faults.append("clicks where it loops")
        if drops_at_the_seam(samples):
            faults.append("drops in level where it loops")
    elif loudest(samples[-stretch(FADE_TIME) :]) > peak * FADED:
        faults.append("ends unfaded")
    return faults


def spectrum(frames):
    """The power in each line of the spectrum of these frames, a power of two of them, through a
    Hann window so that a pure tone keeps to a few lines."""
    count = len(frames)
    values = [
        complex(frames[index] * (0.5 - 0.5 * math.cos(2 * math.pi * index / count)))
        for index in range(count)
    ]
    bits = count.bit_length() - 1
    values = [values[int(f"{index:0{bits}b}"[::-1], 2)] for index in range(count)]
    size = 2
    while size <= count:
        turn = cmath.exp(-2j * math.pi / size)
        for start in range(0, count, size):
            factor = 1
            for index in range(start, start + size // 2):
                even, odd = values[index], values[index + size // 2] * factor
                values[index], values[index + size // 2] = even + odd, even - odd
                factor *= turn
        size *= 2
    return [abs(value) ** 2 for value in values[: count // 2]]


def lines_holding(share, powers):
    """How few lines of a spectrum hold this share of its power."""
    wanted, held = share * sum(powers), 0
    for count, power in enumerate(sorted(powers, reverse=True), start=1):
        held += power
        if held >= wanted:
            return count
    return len(powers)


def tone_faults(samples):
    """A sound of bare sine tones holds nearly all of its power in a few lines of its spectrum,
    even in its loudest windows, where a struck thing is struck."""
    mono = [left + right for left, right in zip(samples[::CHANNELS], samples[1::CHANNELS])]
    windows = [mono[start : start + TONE_WINDOW] for start in range(0, len(mono), TONE_WINDOW)]
    windows = [window for window in windows if len(window) == TONE_WINDOW]
    loudest = sorted(windows, key=lambda window: sum(frame * frame for frame in window))
    if not loudest:
        return []
    widest = max(lines_holding(TONE_SHARE, spectrum(window)) for window in loudest[-TONE_WINDOWS:])
    return ["is made of bare sine tones"] if widest <= BARE_TONE_LINES else []


def high_faults(sound, peak):
    """What a sound has above hearing, by its loudest moment there."""
    # The filter rings where the file begins and ends, as if each were a click.
    edges = ["trim", str(FILTER_EDGE), str(-FILTER_EDGE)]
    command = ["sox", sound, "-n", "sinc", str(HIGHEST_HEARD), *edges, "stats"]
    report = subprocess.run(command, capture_output=True, text=True, check=False).stderr
    levels = [line.split()[-1] for line in report.splitlines() if line.startswith("Pk lev dB")]
    high = 10 ** (float(levels[0]) / 20) * FULL_SCALE if levels else 0
    return [f"has energy above {HIGHEST_HEARD // 1000} kHz"] if high > peak * ABOVE_HEARING else []


def sound_faults(sound, recipes):
    recipe = recipes.get(sound.stem, {})
    faults = []
    if not sound.with_suffix(SOUND_TWINS[sound.suffix]).exists():
        faults.append(f"has no {SOUND_TWINS[sound.suffix]} twin")

    decoded = ["--type=s16", f"--rate={RATE}", f"--channels={CHANNELS}", "-"]
    command = ["sox", "--no-dither", sound, *decoded]
    decoder = subprocess.run(command, capture_output=True, check=False)
    if decoder.returncode != 0:
        faults.append("can't be decoded")
    else:
        samples = array("h", decoder.stdout)
        asked = recipe.get("loudness", DEFAULT_LOUDNESS)
        faults.extend(level_faults(samples, "loop" in recipe, asked))
        faults.extend(tone_faults(samples))
        faults.extend(high_faults(sound, loudest(samples)))
    return [f"{sound}: {fault}" for fault in faults]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("assets", type=Path, help="the folder of the built assets")
    parser.add_argument("recipes", type=Path, help="the folder of the sound recipes")
    options = parser.parse_args()
    folder = options.assets
    recipes = recipes_in(options.recipes)
    pictures = sorted(folder.rglob("*.png"))
    sounds = sorted(path for path in folder.rglob("*") if path.suffix in SOUND_TWINS)
    if not pictures and not sounds:
        sys.exit(f"{folder}: holds no assets")

    workers = os.cpu_count()
    batches = [pictures[first::workers] for first in range(min(workers, len(pictures)))]
    # Spectra are reckoned in Python, a sound to a process.
    with ProcessPoolExecutor(workers) as pool:
        findings = chain(
            map(twin_faults, pictures),
            pool.map(blank_faults, batches),
            pool.map(partial(sound_faults, recipes=recipes), sounds),
        )
        faults = sorted(chain.from_iterable(findings))
    if faults:
        sys.exit("\n".join(faults))
    print(f"{len(pictures)} picture files and {len(sounds)} sound files are in order")


if __name__ == "__main__":
    main()
