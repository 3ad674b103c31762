#!/usr/bin/env python3
"""Checks the built pictures and sounds, and tells every fault that it finds."""

import argparse
import os
import struct
import subprocess
import sys
import tomllib
from array import array
from concurrent.futures import ThreadPoolExecutor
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


def loops(recipes):
    """The names of the sounds that the recipes in this folder make to be played round and round."""
    families = [tomllib.loads(path.read_text()) for path in recipes.glob("*.toml")]
    return {name for family in families for name, recipe in family.items() if "loop" in recipe}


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


def level_faults(samples, loop):
    peak = loudest(samples)
    if peak < QUIETEST_PEAK:
        return ["is silent"]
    faults = []
    if loudest(samples[: stretch(LATEST_START)]) < peak * HEARD:
        faults.append("starts with silence")
    if peak > LOUDEST_PEAK:
        faults.append("peaks above -3 dBFS")
    if loop:
        if has_a_seam(samples):
            faults.append("clicks where it loops")
    elif loudest(samples[-stretch(FADE_TIME) :]) > peak * FADED:
        faults.append("ends unfaded")
    return faults


def sound_faults(sound, looping):
    faults = []
    if not sound.with_suffix(SOUND_TWINS[sound.suffix]).exists():
        faults.append(f"has no {SOUND_TWINS[sound.suffix]} twin")

    decoded = ["--type=s16", f"--rate={RATE}", f"--channels={CHANNELS}", "-"]
    command = ["sox", "--no-dither", sound, *decoded]
    decoder = subprocess.run(command, capture_output=True, check=False)
    if decoder.returncode != 0:
        faults.append("can't be decoded")
    else:
        faults.extend(level_faults(array("h", decoder.stdout), sound.stem in looping))
    return [f"{sound}: {fault}" for fault in faults]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("assets", type=Path, help="the folder of the built assets")
    parser.add_argument("recipes", type=Path, help="the folder of the sound recipes, for the loops")
    options = parser.parse_args()
    folder = options.assets
    looping = loops(options.recipes)
    pictures = sorted(folder.rglob("*.png"))
    sounds = sorted(path for path in folder.rglob("*") if path.suffix in SOUND_TWINS)
    if not pictures and not sounds:
        sys.exit(f"{folder}: holds no assets")

    workers = os.cpu_count()
    batches = [pictures[first::workers] for first in range(min(workers, len(pictures)))]
    with ThreadPoolExecutor(workers) as pool:
        findings = chain(
            map(twin_faults, pictures),
            pool.map(blank_faults, batches),
            pool.map(lambda sound: sound_faults(sound, looping), sounds),
        )
        faults = sorted(chain.from_iterable(findings))
    if faults:
        sys.exit("\n".join(faults))
    print(f"{len(pictures)} picture files and {len(sounds)} sound files are in order")


if __name__ == "__main__":
    main()
