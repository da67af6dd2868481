#!/usr/bin/python3
"""Pictures of the game screen for docs/LEVELS.md, taken with the game's
script driver: NORMAL level 1, CHASE level 1 and NORMAL level 300 (256 tiles)
on a 1024 x 768 stage, and a few tall layouts (report.tall_screens) on a
phone's 844 x 390.

    screenshots.py [--game build/bin/mahjong] [--out docs/images]

The game runs headless on a data folder of its own. The pictures are kept
as 256-colour PNGs (Debian's python3-pil, hence /usr/bin/python3) so the
documentation stays small.
"""

import argparse
import json
import os
import subprocess
import tempfile

import catalogue
import report
from board import Layout

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))


class Game:
    def __init__(self, program, data_dir, size="1024x768"):
        env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="dummy")
        self.process = subprocess.Popen([program, "--headless", "--size", size, "--data-dir", data_dir, "--script", "-"],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1, env=env)

    def ok(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        answer = json.loads(self.process.stdout.readline())
        if answer.get("ok") is not True:
            raise SystemExit(f"{line!r} failed: {answer}")
        return answer

    def popups(self):
        return self.ok("state")["popups"]

    def start(self, mode, page, button):
        self.ok(f"tap {mode}ModeButton")
        for _ in range(page - 1):
            self.ok("tap nextPageButton")
        self.ok(f"tap levelButton{button}")
        # The first level of an installation opens the tutorial, the first
        # level of every other mode that mode's help: either hides the board.
        popups = self.popups()
        if popups == ["buttonInfoPopup"]:
            self.ok("tap buttonInfoPopupPlayButton")
        elif popups:
            self.ok(f"tap {popups[0]}CloseButtons")
        self.ok("advance 1000")

    def leave(self):
        self.ok("tap smallPauseButton")
        self.ok("tap gamePausedPopupBackToMenuButtons")
        self.ok("tap backToModesButton")

    def quit(self):
        self.ok("quit")
        self.process.wait(timeout=30)


def small(path):
    from PIL import Image
    Image.open(path).convert("RGB").quantize(256, dither=Image.Dither.NONE).save(path, optimize=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", default=os.path.join(ROOT, "build", "bin", "mahjong"))
    parser.add_argument("--out", default=os.path.join(ROOT, "docs", "images"))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    with open(os.path.join(ROOT, "assets", "levels", "layouts.txt")) as f:
        layouts = [Layout.decode(line.rstrip("\n")) for line in f if line.strip()]
    # Six level buttons a page: level 300 is the last button of page 50.
    shots = {"844x390": [(report.phone_screen(p), "normal", (p - 1) // 6 + 1, (p - 1) % 6 + 1)
                         for p, _ in report.tall_screens(layouts, catalogue.NORMAL_ORDER)],
             "1024x768": [("level-normal-1.png", "normal", 1, 1), ("level-chase-1.png", "chase", 1, 1),
                          ("level-normal-300.png", "normal", 50, 6)]}
    for size, pictures in shots.items():
        with tempfile.TemporaryDirectory() as data:
            game = Game(args.game, data, size)
            for name, mode, page, button in pictures:
                game.start(mode, page, button)
                path = os.path.join(args.out, name)
                game.ok("screenshot " + path)
                small(path)
                print("wrote", path)
                game.leave()
            game.quit()


if __name__ == "__main__":
    main()
