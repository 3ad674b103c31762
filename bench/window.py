"""Times the real game in a real window. Run it in the build folder, under Xvfb."""

import os
import statistics
import subprocess
import tempfile
import time
from contextlib import contextmanager
from pathlib import Path

LAUNCHES = 7
WATCHED_SECONDS = 5
PLAY_BUTTON = (585, 896)
NEXT_BUTTON = (640, 1196)  # The slicer's button takes its place in the end.
SECONDS_AFTER_EACH_NEXT = (1, 1, 17, 2, 3)


@contextmanager
def game():
    environment = dict(os.environ, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy")
    with tempfile.TemporaryDirectory() as data:
        process = subprocess.Popen(["./fornelo", "--screen", "720x1280", "--data", data],
                                   env=environment, stdout=subprocess.DEVNULL)
        try:
            yield process
        finally:
            process.terminate()
            process.wait()


def screen_is_lit():
    """Xvfb's screen is black, and so is the window until the menu is drawn."""
    dump = subprocess.run(["xwd", "-root", "-silent"], stdout=subprocess.PIPE, check=True).stdout
    return any(dump[len(dump) // 2 : len(dump) // 2 + 4000 : 4])


def click(point):
    subprocess.run(["xdotool", "search", "--name", "^Fornelo$", "mousemove", "--window", "%1",
                    *map(str, point), "click", "1"], check=True)


def launch_seconds():
    while screen_is_lit():
        time.sleep(0.05)
    start = time.monotonic()
    with game() as process:
        while not screen_is_lit():
            if process.poll() is not None:
                raise SystemExit("the game has ended")
        return time.monotonic() - start


def cpu_seconds(process):
    fields = Path(f"/proc/{process.pid}/stat").read_text().split()
    return (int(fields[13]) + int(fields[14])) / os.sysconf("SC_CLK_TCK")


def percent_of_a_core(process):
    time.sleep(3)
    before = cpu_seconds(process)
    time.sleep(WATCHED_SECONDS)
    return 100 * (cpu_seconds(process) - before) / WATCHED_SECONDS


def peak_megabytes(process):
    words = Path(f"/proc/{process.pid}/status").read_text().split()
    return int(words[words.index("VmHWM:") + 1]) / 1024


def main():
    print(f"launch to the menu: {statistics.median(launch_seconds() for _ in range(LAUNCHES)):.2f} s")
    with game() as process:
        print(f"the menu: {percent_of_a_core(process):.1f} % of a core")
        click(PLAY_BUTTON)
        print(f"the kitchen, left alone: {percent_of_a_core(process):.1f} % of a core")
        for seconds in SECONDS_AFTER_EACH_NEXT:
            click(NEXT_BUTTON)
            time.sleep(seconds)
        print(f"peak memory, from the menu to the slicer: {peak_megabytes(process):.0f} MB")


if __name__ == "__main__":
    main()
