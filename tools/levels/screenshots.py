#!/usr/bin/python3
"""Pictures of the game screen for docs/LEVELS.md, taken with the game's
script driver: NORMAL level 1, CHASE level 1 and NORMAL level 300 (256 tiles).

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

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))


class Game:
    def __init__(self, program, data_dir):
        env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="dummy")
        self.process = subprocess.Popen([program, "--headless", "--data-dir", data_dir, "--script", "-"],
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
        if self.popups() == ["buttonInfoPopup"]:
            self.ok("tap buttonInfoPopupPlayButton")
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
    with tempfile.TemporaryDirectory() as data:
        game = Game(args.game, data)
        # Level 300 is the last button of page 50 of six.
        for name, mode, page, button in (("level-normal-1", "normal", 1, 1), ("level-chase-1", "chase", 1, 1),
                                         ("level-normal-300", "normal", 50, 6)):
            game.start(mode, page, button)
            path = os.path.join(args.out, name + ".png")
            game.ok("screenshot " + path)
            small(path)
            print("wrote", path)
            game.leave()
        game.quit()


if __name__ == "__main__":
    main()
