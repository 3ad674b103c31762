#!/usr/bin/env python3
"""Checks the built pictures and sounds, and tells every fault that it finds."""

import argparse
import os
import struct
import subprocess
import sys
from array import array
from concurrent.futures import ThreadPoolExecutor
from itertools import chain
from pathlib import Path

HD = "-hd"
SOUND_TWINS = {".ogg": ".caf", ".caf": ".ogg"}
RATE = 44100
FULL_SCALE = 32768
LOUDEST_PEAK = FULL_SCALE * 10 ** (-3 / 20)
QUIETEST_PEAK = FULL_SCALE * 10 ** (-30 / 20)
SILENCE = FULL_SCALE * 10 ** (-50 / 20)
LATEST_START_MS = 15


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


def sound_faults(sound):
    faults = []
    if not sound.with_suffix(SOUND_TWINS[sound.suffix]).exists():
        faults.append(f"has no {SOUND_TWINS[sound.suffix]} twin")

    command = ["sox", "--no-dither", sound, "--type=s16", f"--rate={RATE}", "--channels=2", "-"]
    decoder = subprocess.run(command, capture_output=True, check=False)
    samples = array("h", decoder.stdout)
    opening = samples[: 2 * RATE * LATEST_START_MS // 1000]
    peak = max(map(abs, samples), default=0)
    if decoder.returncode != 0:
        faults.append("can't be decoded")
    elif peak < QUIETEST_PEAK:
        faults.append("is silent")
    elif max(map(abs, opening)) < SILENCE:
        faults.append("starts with silence")
    if peak > LOUDEST_PEAK:
        faults.append("peaks above -3 dBFS")
    return [f"{sound}: {fault}" for fault in faults]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("assets", type=Path, help="the folder of the built assets")
    folder = parser.parse_args().assets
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
            pool.map(sound_faults, sounds),
        )
        faults = sorted(chain.from_iterable(findings))
    if faults:
        sys.exit("\n".join(faults))
    print(f"{len(pictures)} picture files and {len(sounds)} sound files are in order")


if __name__ == "__main__":
    main()
