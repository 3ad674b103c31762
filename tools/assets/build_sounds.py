#!/usr/bin/env python3
"""Makes every sound of assets/sound, as NAME.ogg and NAME.caf.

A family is one TOML file of recipes, whose keys assets/sound/README.md explains. SoX supplies the
oscillators and filters and FluidSynth plays the scores; this file shapes and mixes what they give.
"""

import math
import random
import subprocess
import tempfile
import threading
import tomllib
from array import array
from dataclasses import dataclass
from itertools import pairwise
from operator import add, mul
from pathlib import Path

from pipeline import Job, SourceError, build

RATE = 44100
SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
ENCODINGS = {".ogg": ["--compression", "5"], ".caf": ["--bits", "16", "--encoding", "signed"]}
SOX = ["sox", "-R", "--no-dither"]  # -R: the same noise and the same stream number on every run

HEADROOM_DB = -18  # SoX clips between its effects
PEAK_DB = -4  # Vorbis overshoots a little, and must stay under -3
INAUDIBLE_DB = -54
LOUDNESS_WINDOW = 0.1
STRIKE_TIME = 0.001
FADE_OUT_TIME = 0.04
# Nothing is kept that nobody hears and a small loudspeaker only rattles at.
BAND_LIMIT = "sinc -18000"


def run(command, data=b""):
    result = subprocess.run(command, input=data, capture_output=True, check=False)
    if result.returncode != 0:
        raise SourceError(f"{command[0]}: {result.stderr.decode().strip()}")
    return result.stdout


def raw_stream(channels):
    return ["--type", "f32", "--rate", str(RATE), "--channels", str(channels), "-"]


def frames(seconds):
    return round(seconds * RATE)


def amplitude(decibels):
    return 10 ** (decibels / 20)


def peak(samples):
    return max(max(samples), -min(samples))


def scaled(samples, factor):
    return array("f", [sample * factor for sample in samples])


def mix_into(track, samples, start):
    end = start + len(samples)
    track.extend([0] * (end - len(track)))
    track[start:end] = array("f", map(add, track[start:end], samples))


def curve(points):
    """A value for every frame, on straight lines through "time:value time:value ..."."""
    corners = [tuple(map(float, point.split(":"))) for point in points.split()]
    values = []
    for (_, first), (time, last) in pairwise(corners):
        count = frames(time) - len(values)
        values.extend(first + (last - first) * step / count for step in range(count))
    return values


def struck(seconds):
    """The envelope of something hit, which dies away in this time."""
    count, attack = frames(seconds), frames(STRIKE_TIME)
    return [min(step / attack, 1) * amplitude(INAUDIBLE_DB * step / count) for step in range(count)]


def at_speeds(samples, speeds):
    """The samples played like a tape whose speed is given for every frame."""
    played, position = [], 0.0
    for speed in speeds:
        index = int(position)
        if index + 1 >= len(samples):
            break
        played.append(samples[index] + (samples[index + 1] - samples[index]) * (position - index))
        position += speed
    return played


def with_effects(samples, effects, channels=1):
    if not effects:
        return samples
    quiet = scaled(samples, amplitude(HEADROOM_DB) / peak(samples))
    stream = raw_stream(channels)
    return array("f", run([*SOX, *stream, *stream, *effects.split()], quiet.tobytes()))


def synthesize(wave, seconds):
    source = ["--rate", str(RATE), "--null"]
    return array("f", run([*SOX, *source, *raw_stream(1), "synth", str(seconds), *wave.split()]))


def perform(score, channels):
    with tempfile.TemporaryDirectory() as scratch:
        midi, take = Path(scratch, "score.mid"), Path(scratch, "take.wav")
        remarks = run(["abc2midi", score, "-o", midi]).decode()
        if "Error" in remarks or "Warning" in remarks:
            raise SourceError(f"{score}: {remarks.strip()}")
        dry = ["--reverb=0", "--chorus=0"]
        output = [f"--sample-rate={RATE}", "--audio-file-format=float", f"--fast-render={take}"]
        run(["fluidsynth", "-niq", *dry, *output, SOUND_FONT, midi])
        return array("f", run([*SOX, take, *raw_stream(channels)]))


@dataclass(frozen=True)
class Layer:
    """One strand of an effect."""

    wave: str = ""
    score: str = ""
    filter: str = ""
    glide: str = ""
    shape: str = ""
    ring: float = 0
    level: float = 0
    at: tuple = (0,)
    every: float = 0
    until: float = 0
    scatter: int = 0
    over: float = 0
    fade: float = 0
    detune: float = 0

    def voice(self, folder):
        envelope = curve(self.shape) if self.shape else struck(self.ring)
        speeds = curve(self.glide) or [1]
        if self.score:
            samples = perform(folder / self.score, channels=1)
        else:
            samples = synthesize(self.wave, (len(envelope) + 2) * max(speeds) / RATE)
        samples = with_effects(samples, self.filter)
        if self.glide:
            samples = at_speeds(samples, speeds + speeds[-1:] * len(envelope))
        samples = list(map(mul, samples, envelope))
        return scaled(samples, amplitude(self.level) / peak(samples))

    def starts(self):
        """The times of `at`, each followed by one every `every` seconds before `until`."""
        for start in self.at:
            steps = math.ceil((self.until - start) / self.every) if self.every else 1
            yield from (start + step * self.every for step in range(max(steps, 1)))

    def entries(self, dice):
        """The time and the gain in dB of each playing."""
        for start in self.starts():
            yield start, 0
            for _ in range(self.scatter):
                share = dice.random()
                yield start + share * self.over, -share * self.fade - dice.uniform(0, 9)

    def play_into(self, track, folder, dice):
        voice = self.voice(folder)
        for time, gain in self.entries(dice):
            speed = 2 ** (dice.uniform(-self.detune, self.detune) / 12)
            played = at_speeds(voice, [speed] * int(len(voice) / speed)) if self.detune else voice
            mix_into(track, scaled(played, amplitude(gain)), frames(time))


def looped(samples, length):
    """What rings on past the end sounds at the start, as it would when played again."""
    loop = array("f", [0]) * length
    for start in range(0, len(samples), length):
        mix_into(loop, samples[start : start + length], 0)
    return loop


def faded_out(samples, channels):
    """Ends where the sound falls out of hearing. Before that it fades on a curve that falls
    fast at first, as a struck thing dies away, so that no loud stretch is cut short."""
    floor = peak(samples) * amplitude(INAUDIBLE_DB)
    last = next(index for index in reversed(range(len(samples))) if abs(samples[index]) > floor)
    end = (last // channels + 1) * channels
    count = min(frames(FADE_OUT_TIME), end // channels)
    fade = [(1 - step / count) ** 2 for step in range(count) for _ in range(channels)]
    start = end - len(fade)
    return samples[:start] + array("f", map(mul, samples[start:end], fade))


def levelled(samples, loudness, channels):
    """Brings the loudest moment to this RMS level, as far as the peaks allow."""
    window = frames(LOUDNESS_WINDOW) * channels
    starts = range(0, len(samples), window // 2)
    loudest = max(math.hypot(*samples[start : start + window]) for start in starts)
    wanted = amplitude(loudness) * math.sqrt(window) / loudest
    return scaled(samples, min(wanted, amplitude(PEAK_DB) / peak(samples)))


class Sound:
    """One recipe, rendered once however many of its files are asked for."""

    def __init__(self, name, folder, layers=(), score="", finish="", loop=0, loudness=-19):
        self.name = name
        self.folder = folder
        self.layers = [Layer(**layer) for layer in layers]
        self.score = score
        self.finish = finish
        self.loop = loop
        self.loudness = loudness
        self.channels = 2 if score else 1
        self.samples = None
        self.lock = threading.Lock()

    def scores(self):
        return [self.folder / part.score for part in (self, *self.layers) if part.score]

    def render(self):
        track = perform(self.folder / self.score, self.channels) if self.score else array("f")
        dice = random.Random(self.name)
        for layer in self.layers:
            layer.play_into(track, self.folder, dice)
        track = with_effects(track, f"{self.finish} {BAND_LIMIT}", self.channels)
        if self.loop:
            track = looped(track, frames(self.loop) * self.channels)
        else:
            track = faded_out(track, self.channels)
        return levelled(track, self.loudness, self.channels)

    def write(self, target):
        try:
            with self.lock:
                self.samples = self.samples or self.render()
            encoding = ENCODINGS[target.suffix]
            run([*SOX, *raw_stream(self.channels), *encoding, target], self.samples.tobytes())
        except (SourceError, ValueError) as error:
            raise SourceError(f"{self.name}: {error}") from error


def family_jobs(path):
    builder = Path(__file__).read_bytes()
    try:
        for name, recipe in tomllib.loads(path.read_text()).items():
            sound = Sound(name, path.parent, **recipe)
            scores = b"".join(score.read_bytes() for score in sound.scores())
            for suffix in ENCODINGS:
                yield Job(name + suffix, builder + f"{name}{recipe}".encode() + scores, sound.write)
    except (tomllib.TOMLDecodeError, OSError, TypeError) as error:
        raise SourceError(f"{path}: {error}") from error


def collect_jobs(sources, only):
    families = [sources / name for name in only] if only else sorted(sources.glob("*.toml"))
    jobs = [job for family in families for job in family_jobs(family)]
    # With twins side by side, every second worker would only wait for its neighbour.
    return sorted(jobs, key=lambda job: Path(job.name).suffix)


if __name__ == "__main__":
    build("Sounds", collect_jobs, set(ENCODINGS))
