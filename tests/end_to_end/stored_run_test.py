"""A run through all that the servers supply repeats to the byte, on every build and every day: a
hash of its journal and its screenshots is kept here. Run it in the build folder.

The run downloads the notice, the games list, the carousel's posters and a house ad, whose pictures
are read and decoded on the workers, and shows a network's ad and the house ad. When a change is
meant to change what the game does on this road, look at the screenshots that a failure leaves and
store the new hash."""

import hashlib
import json
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

STORED_HASH = "61fabee57bbcec09a5097a7d49dacdadcde075071eee98ce7a88c6f86a146b33"

EPOCH = "1700000000"
# Positions in the 320 x 480 frame of a 360 x 640 screen, as `tree` gives them.
NOTICE_CANCEL = "307 -31"
MORE_GAMES = "271 495"
MORE_GAMES_CLOSE = "291 -21"
START = "260 354"
PROMOTION_ICON = "95 489"
CAROUSEL_NEXT = "300 240"
CAROUSEL_CLOSE = "295 -19"
HOME = "35 489"
OK = "200 290"
HOUSE_AD_CLOSE = "291 -16"


def tap(point):
    return [f"down {point}", f"up {point}"]


def script(shots):
    """Each `shot` is followed by the journal, so that a difference can be found."""
    steps = [
        ["wait 8000"], ["shot"], tap(NOTICE_CANCEL), ["wait 1000"],
        tap(MORE_GAMES), ["wait 3000"], ["shot"], tap(MORE_GAMES_CLOSE), ["wait 1000"],
        tap(START), ["wait 8000"], tap(PROMOTION_ICON), ["wait 3000"], ["shot"],
        tap(CAROUSEL_NEXT), ["wait 1500"], ["shot"], tap(CAROUSEL_CLOSE), ["wait 1000"],
        # The first chance goes to the network, the next, minutes later, to the house ad.
        tap(HOME), ["wait 1000"], tap(OK), ["wait 2000"], ["shot"], ["wait 8000"],
        tap(START), ["wait 3000"], ["skip 200"], tap(HOME), ["wait 1000"], tap(OK),
        ["wait 4000"], ["shot"], tap(HOUSE_AD_CLOSE), ["wait 1000"], ["shot"], ["stats"],
    ]
    lines = []
    for line in (line for step in steps for line in step):
        if line == "shot":
            lines += [f"shot {shots / f'{len(lines):03}.png'}", "journal"]
        else:
            lines.append(line)
    return lines


class StoredRunTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.server = subprocess.Popen(["./fornelo-server"], stdout=subprocess.PIPE,
                                       stderr=subprocess.DEVNULL, text=True)
        self.addCleanup(self.server.wait)
        self.addCleanup(self.server.terminate)
        self.config = Path(self.server.stdout.readline().strip())
        self.host = json.loads(self.config.read_text())["server_host"]

    def run_the_road(self, shots):
        shots.mkdir()
        lines = script(shots)
        command = ["./fornelo-drive", "--data", self.folder / "data", "--epoch", EPOCH,
                   "--device", "android:33", "--config", self.config]
        output = subprocess.run(command, input="".join(line + "\n" for line in lines),
                                text=True, stdout=subprocess.PIPE, check=True, timeout=240).stdout
        answers = output.splitlines()
        self.assertEqual(len(answers), len(lines))
        self.assertEqual([line for line, answer in zip(lines, answers)
                          if not json.loads(answer)["ok"]], [])
        # Where the server listens and where its certificate lies change from run to run.
        text = "\n".join(answers).replace(self.host, "SERVER").replace(str(self.folder), "FOLDER")
        text = text.replace(str(self.config.parent), "CONFIG")
        return text, [path.read_bytes() for path in sorted(shots.iterdir())]

    def test_the_road_through_downloads_and_ads_repeats_as_stored(self):
        shots = Path("stored-run")
        shutil.rmtree(shots, ignore_errors=True)
        text, pictures = self.run_the_road(shots)
        (shots / "answers.txt").write_text(text)
        self.assertIn('"call":"show_interstitial","extension":"ironsource"', text)
        self.assertIn('"url":"https://SERVER/house_ad_view?sku=com.mivora.cupcake"', text)
        digest = hashlib.sha256(text.encode())
        for picture in pictures:
            digest.update(picture)
        self.assertEqual(digest.hexdigest(), STORED_HASH,
                         f"the run differs from the stored one; its screenshots are in "
                         f"{shots.resolve()}, its answers in {shots.resolve()}/answers.txt")


if __name__ == "__main__":
    unittest.main()
