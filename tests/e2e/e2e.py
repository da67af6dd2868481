#!/usr/bin/python3
"""End-to-end runs of the desktop program through its script driver.

Each scenario starts `mahjong --headless --script -` on a data folder of its
own, writes one command a line and reads the one JSON answer of each, so a
scenario can decide its next move from what the game shows (the test player
picks matching free tiles from `state`). Standard library only.

    e2e.py --game build/bin/mahjong --work DIR [--shots DIR] SCENARIO...
"""

import argparse
import json
import os
import resource
import shutil
import signal
import subprocess
import sys
import time
import traceback


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def equal(actual, expected, what):
    check(actual == expected, f"{what}: expected {expected!r}, got {actual!r}")


def colon(seconds):
    """The game's colon format: minutes and seconds, hours only when there are any."""
    hours, rest = divmod(int(seconds), 3600)
    minutes, secs = divmod(rest, 60)
    text = f"{minutes:02d}:{secs:02d}"
    return f"{hours:02d}:{text}" if hours else text


def face(tile_id):
    return int(tile_id[1:tile_id.index("P")])


def matches(a, b):
    def group(f):
        return 35 if 35 <= f <= 38 else 39 if 39 <= f <= 42 else f
    return group(face(a)) == group(face(b))


class Game:
    """One run of the program; every command must answer one JSON line."""

    def __init__(self, ctx, data_dir, size=None, file_size_limit=None):
        self.ctx = ctx
        self.data_dir = data_dir
        os.makedirs(data_dir, exist_ok=True)
        args = [ctx.game, "--headless", "--data-dir", data_dir, "--script", "-"]
        if size:
            args[2:2] = ["--size", size]
        env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="dummy")
        self.stderr_path = os.path.join(ctx.work, "stderr-%d.txt" % len(os.listdir(ctx.work)))
        self.stderr = open(self.stderr_path, "w")

        def limit():
            if file_size_limit is not None:
                resource.setrlimit(resource.RLIMIT_FSIZE, (file_size_limit, file_size_limit))

        self.process = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.stderr,
                                        text=True, bufsize=1, env=env, preexec_fn=limit)

    def errors(self):
        """What the run has written to standard error so far."""
        with open(self.stderr_path) as f:
            return f.read()

    def send(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        answer = self.process.stdout.readline()
        check(answer, f"no answer to {line!r} (exit code {self.process.poll()})")
        return json.loads(answer)

    def ok(self, line):
        answer = self.send(line)
        check(answer.get("ok") is True, f"{line!r} failed: {answer}")
        return answer

    def state(self):
        return self.ok("state")

    def popups(self):
        return self.state()["popups"]

    def text(self, name):
        return self.ok("text " + name)["text"]

    def visible(self, name):
        return self.ok("visible " + name)["visible"]

    def advance(self, ms):
        return self.ok(f"advance {ms}")

    def tap(self, name, expect_hit=True):
        answer = self.ok("tap " + name)
        if expect_hit:
            check(answer["hit"].startswith(name.split("/")[0]) or answer["hit"] in ("levelNumber", "face"),
                  f"tap {name} reached {answer['hit']}")
        return answer

    def screenshot(self, name):
        if self.ctx.shots:
            self.ok("screenshot " + os.path.join(self.ctx.shots, name + ".png"))

    def store(self):
        with open(os.path.join(self.data_dir, "mahjong.json")) as f:
            return json.load(f)

    def quit(self):
        self.ok("quit")
        self.process.stdin.close()
        code = self.process.wait(timeout=30)
        self.stderr.close()
        equal(code, 0, "exit code")

    # The test player ---------------------------------------------------

    def free_tiles(self):
        return [t["id"] for t in self.state()["tiles"] if t["enabled"]]

    def pairs(self):
        """The matching free pairs. A pair that has just come back (CHASE)
        drops into its place under its raised neighbours: while other pairs
        are there, it is left until it has landed, as a player would."""
        tiles = self.state()["tiles"]
        free = [t["id"] for t in tiles if t["enabled"]]
        landing = {t["id"] for t in tiles if t["returned"]}
        pairs = [(a, b) for i, a in enumerate(free) for b in free[i + 1:] if matches(a, b)]
        landed = [(a, b) for a, b in pairs if a not in landing and b not in landing]
        return landed or pairs

    def play_pair(self, last=False):
        """Taps a pair of matching free tiles, the first found (or the last)."""
        pairs = self.pairs()
        if not pairs:
            return False
        a, b = pairs[-1] if last else pairs[0]
        equal(self.ok("tap-tile " + a)["hit"], a, "the tile the first tap reached")
        equal(self.ok("tap-tile " + b)["hit"], b, "the tile the second tap reached")
        return True

    def enter_level(self, mode_button, level_button="levelButton1"):
        self.tap(mode_button)
        self.tap(level_button)
        self.close_first_help()

    def close_first_help(self):
        """Closes the tutorial, or the help a mode opens on its first level."""
        popups = self.popups()
        if popups == ["buttonInfoPopup"]:
            self.tap("buttonInfoPopupPlayButton")
        elif len(popups) == 1 and popups[0].endswith("ModeInfoPopupPage1"):
            self.tap(popups[0] + "CloseButtons")

    def play_to_the_end(self):
        """Plays until the level is completed, a second of the clock after
        each pair, taking every re-deal offered and restarting a failed
        board. Returns the time the level must have taken: the ticks plus
        the re-deals' penalties since the last start."""
        seconds = 0
        for _ in range(1000):
            popups = self.popups()
            if popups == ["levelCompleted"]:
                return seconds
            if popups == ["noMoreMoves"]:
                self.tap("noMoreMovesYesButton")
                self.advance(500)  # the tiles swap on the screen; no tick yet
                seconds += 20
                continue
            if popups == ["levelFailedPopup"]:
                # Taking always the first pair can end a tall board with its
                # last tiles one over the other; as a player would, start
                # the level again, with a new deal and the clock from 0.
                self.tap("levelFailedPopupRestartButtons")
                seconds = 0
                continue
            check(not popups, f"unexpected popups {popups}")
            check(self.play_pair(), "no pair and no popup")
            if not self.popups():
                self.advance(1000)  # one tick: each start of the clock begins a fresh second
                seconds += 1
        raise Failure("the level did not end")

    def play_a_pair_that_leaves_a_move(self):
        """Plays a pair; when that leaves no move, restarts the level (a new
        deal, the clock from 0) and tries again."""
        for _ in range(20):
            check(self.play_pair(), "a first pair")
            if not self.popups():
                return
            self.tap("noMoreMovesRestartButtons")
        raise Failure("every first pair left no move")

    def play_into_a_dead_end(self, levels=40):
        """Plays the last pair found until the game says no move is left;
        moves on to the next level when one is completed instead."""
        for _ in range(levels):
            for _ in range(1000):
                popups = self.popups()
                if popups in (["noMoreMoves"], ["levelFailedPopup"]):
                    return popups[0]
                if popups == ["levelCompleted"]:
                    self.tap("levelCompletedNextLevelButtons")
                    break
                check(self.play_pair(last=True), "no pair and no popup")
        raise Failure("no dead end in %d levels" % levels)


# Scenarios -------------------------------------------------------------

def fresh_start(ctx):
    game = Game(ctx, ctx.data("fresh"))
    state = game.state()
    equal(state["screen"], "modeScreen", "first screen")
    equal(state["popups"], [], "popups")
    equal(state["mode"], 0, "mode before one is chosen")
    equal(state["tiles"], [], "tiles")
    check(game.visible("normalModeButton"), "the mode buttons are shown")
    check(not game.visible("levelButton1"), "the level screen is hidden")
    error = game.send("tap levelButton1")
    check(error["ok"] is False and "not visible" in error["error"], f"a hidden button takes no tap: {error}")
    error = game.send("jump")
    equal(error, {"ok": False, "error": "Unknown command: jump"}, "a bad command")
    game.quit()


def tutorial(ctx):
    game = Game(ctx, ctx.data("tutorial"))
    game.tap("normalModeButton")
    game.tap("levelButton1")
    state = game.state()
    equal(state["screen"], "gameScreen", "screen")
    equal(state["popups"], ["buttonInfoPopup"], "the tutorial opens on the first level start")
    equal(state["board"], False, "the board is hidden under the tutorial")
    equal(state["buttons"], False, "the button bar is hidden under the tutorial")
    check(state["tiles"], "the board is built")
    game.advance(5000)
    equal(game.text("timer"), "00:00", "the clock stands still under the tutorial")
    game.tap("buttonInfoPopupPlayButton")
    state = game.state()
    equal((state["popups"], state["board"], state["buttons"]), ([], True, True), "closing the tutorial")
    game.advance(2000)
    equal(game.text("timer"), "00:02", "the clock runs after the tutorial")
    # Later level starts show no tutorial.
    game.tap("smallPauseButton")
    game.tap("gamePausedPopupBackToMenuButtons")
    game.tap("levelButton2")
    equal(game.popups(), [], "no tutorial on the second level start")
    game.quit()


def normal_level(ctx):
    game = Game(ctx, ctx.data("normal"))
    game.enter_level("normalModeButton")
    seconds = game.play_to_the_end()
    state = game.state()
    equal(state["popups"], ["levelCompleted"], "popups")
    equal(state["tiles"], [], "the board is empty")
    equal(state["buttons"], False, "the button bar is hidden at completion")
    equal(game.text("levelCompletedTimeTextField"), "Time: " + colon(seconds), "the time of the run")
    check(game.visible("levelCompletedNewRecord"), "a first time is a record")
    check(not game.visible("levelCompletedNotNewRecord"), "no not-a-record banner")
    for star in ("levelCompletedStar1", "levelCompletedStar2", "levelCompletedStar3"):
        check(game.visible(star), star + " is shown")
    check(game.visible("levelCompletedNextLevelButtons"), "there is a next level")
    # The stars pop in one after another: one frame on the way, then the popup at rest.
    game.advance(700)
    game.screenshot("popup-levelCompleted-starsPopping")
    game.advance(1500)
    game.screenshot("popup-levelCompleted")
    equal(game.store()["NORMAL_GAMES_RESULT"], {"0": seconds}, "the record in the store file")
    game.tap("levelCompletedBackToMenuButtons")
    equal(game.state()["screen"], "levelScreen", "back to the level screen")
    equal(game.text("levelButton1/bestTime"), "Your best: " + colon(seconds), "the level page shows the record")
    check(game.visible("levelButton1/star1"), "and its stars")
    game.quit()


def race_time_out(ctx):
    game = Game(ctx, ctx.data("race"))
    game.enter_level("raceModeButton")
    equal(game.text("timer"), "00:00", "a race starts at 00:00")
    game.advance(1000)
    equal(game.text("timer"), "04:59", "and counts down")
    game.advance(299000)
    equal((game.text("timer"), game.popups()), ("00:00", []), "after 300 ticks play goes on")
    game.advance(1000)
    state = game.state()
    equal(state["popups"], ["noMoreTime"], "the 301st tick ends the level")
    equal(state["timer"], "00:00", "the clock")
    check(not game.visible("noMoreTimeTextField"), "no best time without a record")
    game.screenshot("popup-noMoreTime")
    game.advance(5000)
    equal(game.popups(), ["noMoreTime"], "the clock stays stopped")
    game.quit()


def chase_pair_back(ctx):
    game = Game(ctx, ctx.data("chase"))
    game.enter_level("chaseModeButton")
    count = len(game.state()["tiles"])
    game.play_a_pair_that_leaves_a_move()
    state = game.state()
    equal((state["history"], len(state["tiles"]), state["timer"]), (1, count - 2, "00:00"), "after the first pair")
    game.advance(19000)
    equal(game.state()["history"], 1, "at 19 the pair is still gone")
    game.advance(1000)
    state = game.state()
    equal((state["history"], len(state["tiles"])), (0, count), "at 20 the pair is back")
    equal(state["timer"], "00:20", "the clock")
    game.quit()


def memory_faces(ctx):
    game = Game(ctx, ctx.data("memory"))
    game.enter_level("memoryModeButton")
    tiles = game.state()["tiles"]
    check(not any(t["faceShown"] for t in tiles), "no face shows before a tap")
    first = next(t["id"] for t in tiles if t["enabled"])
    game.ok("tap-tile " + first)
    shown = [t["id"] for t in game.state()["tiles"] if t["faceShown"]]
    equal(shown, [first], "only the selected tile shows its face")
    game.ok("tap-tile " + first)
    check(not any(t["faceShown"] for t in game.state()["tiles"]), "unselected, the face hides again")
    game.quit()


def seconds_of(text):
    minutes, seconds = map(int, text.split(":"))
    return minutes * 60 + seconds


def penalties(ctx):
    game = Game(ctx, ctx.data("penalties"))
    game.enter_level("normalModeButton")
    count = len(game.state()["tiles"])
    game.play_a_pair_that_leaves_a_move()
    equal(game.state()["history"], 1, "one pair removed")
    game.tap("smallUndoButton")
    state = game.state()
    equal((state["history"], len(state["tiles"])), (0, count), "undo puts the pair back")

    game.advance(3000)
    shown = seconds_of(game.text("timer"))
    game.tap("smallNextStepButton")
    hinted = [t["id"] for t in game.state()["tiles"] if t["hint"]]
    equal(len(hinted), 2, "a hint marks a pair")
    check(matches(*hinted), "of matching tiles")
    game.screenshot("game-hint")
    equal(seconds_of(game.text("timer")), shown, "the display changes at the next tick")
    game.advance(1000)
    equal(seconds_of(game.text("timer")), shown + 11, "a hint costs 10 seconds")

    before = [t["id"] for t in game.state()["tiles"]]
    game.tap("smallShuffleButton")
    after = [t["id"] for t in game.state()["tiles"]]
    check(sorted(before) != sorted(after) and len(before) == len(after), "the tiles are dealt again")
    game.advance(1000)
    equal(seconds_of(game.text("timer")), shown + 11 + 21, "a shuffle costs 20 seconds")
    shown = game.text("timer")

    game.tap("smallPauseButton")
    state = game.state()
    equal((state["popups"], state["board"], state["buttons"]), (["gamePausedPopup"], False, False), "paused")
    game.screenshot("popup-gamePausedPopup")
    game.advance(5000)
    equal(game.text("timer"), shown, "the clock stands still while paused")
    game.tap("gamePausedPopupPlayButtons")
    game.advance(1000)
    equal(seconds_of(game.text("timer")), seconds_of(shown) + 1, "and goes on after")

    game.tap("smallRestartButton")
    state = game.state()
    equal((state["timer"], state["history"], state["popups"]), ("00:00", 0, []), "restart")
    game.quit()


def no_more_moves(ctx):
    game = Game(ctx, ctx.data("dead-end"))
    game.enter_level("normalModeButton")
    equal(game.play_into_a_dead_end(), "noMoreMoves", "the first dead end leaves free tiles")
    count = len(game.state()["tiles"])
    shown = seconds_of(game.text("timer"))
    game.screenshot("popup-noMoreMoves")
    game.tap("noMoreMovesYesButton")
    state = game.state()
    equal((state["popups"], len(state["tiles"])), ([], count), "yes re-deals the same tiles")
    game.advance(1000)
    equal(seconds_of(game.text("timer")), shown + 21, "the re-deal's penalty, and the clock runs")

    if game.play_into_a_dead_end() == "noMoreMoves":
        game.tap("noMoreMovesNoButton")
    equal(game.popups(), ["levelFailedPopup"], "giving up fails the level")
    game.screenshot("popup-levelFailedPopup")
    game.tap("levelFailedPopupRestartButtons")
    state = game.state()
    equal((state["popups"], state["timer"], state["board"]), ([], "00:00", True), "restart after failing")
    game.quit()


def sound_buttons(ctx):
    game = Game(ctx, ctx.data("sound"))
    game.enter_level("normalModeButton")
    game.tap("smallPauseButton")
    check(game.visible("gamePausedPopupSoundOnButtons"), "sound on shows its button")
    check(not game.visible("gamePausedPopupSoundOffButtons"), "and hides the other")
    game.tap("gamePausedPopupSoundOnButtons")
    equal(game.state()["sound"], "OFF", "the setting")
    equal(game.store()["soundSetting"], "OFF", "the stored setting")
    check(game.visible("gamePausedPopupSoundOffButtons"), "sound off shows its button")
    game.tap("gamePausedPopupPlayButtons")
    game.tap("smallPauseButton")
    check(game.visible("gamePausedPopupSoundOffButtons"), "a new pause matches the setting")
    game.tap("gamePausedPopupSoundOffButtons")
    equal((game.state()["sound"], game.store()["soundSetting"]), ("ON", "ON"), "switched on again")
    check(game.visible("gamePausedPopupSoundOnButtons"), "sound on shows its button")
    game.quit()


def restart_keeps_data(ctx):
    folder = ctx.data("restart")
    game = Game(ctx, folder)
    game.enter_level("normalModeButton")
    seconds = game.play_to_the_end()
    game.tap("levelCompletedSoundOnButtons")
    equal(game.state()["sound"], "OFF", "sound off")
    game.tap("levelCompletedBackToMenuButtons")
    game.quit()
    stored = json.load(open(os.path.join(folder, "mahjong.json")))
    statistics = stored["mahjong_statistics_storage_reference"]
    check(statistics, "statistics were counted")

    game = Game(ctx, folder)
    state = game.state()
    equal(state["screen"], "modeScreen", "a new run starts on the mode screen")
    equal(state["sound"], "OFF", "the sound setting is kept")
    game.tap("normalModeButton")
    equal(game.text("levelButton1/bestTime"), "Your best: " + colon(seconds), "the record is kept")
    game.tap("levelButton2")
    equal(game.popups(), [], "the first game was played: no tutorial")
    equal(game.store()["mahjong_statistics_storage_reference"], statistics, "the statistics are kept")
    game.quit()


def complete_level(game):
    """Plays the level until it is completed, restarting it when it fails."""
    for _ in range(10):
        try:
            return game.play_to_the_end()
        except Failure:
            if game.popups() != ["levelFailedPopup"]:
                raise
            game.tap("levelFailedPopupRestartButtons")
    raise Failure("the level was never completed")


def two_instances(ctx):
    """A second run on the same data folder is told so and saves nothing: the
    first run's records all survive, whatever order the two end in."""
    folder = ctx.data("shared")
    first = Game(ctx, folder)
    first.enter_level("normalModeButton")
    seconds = first.play_to_the_end()
    equal(first.store()["NORMAL_GAMES_RESULT"], {"0": seconds}, "the first run's record")

    second = Game(ctx, folder)
    second.tap("normalModeButton")
    equal(second.text("levelButton1/bestTime"), "Your best: " + colon(seconds), "the second run reads the records")
    check("another instance of the game is using the data folder" in second.errors(),
          f"the second run says why it does not save: {second.errors()!r}")
    second.tap("levelButton2")
    if second.popups() == ["buttonInfoPopup"]:
        second.tap("buttonInfoPopupPlayButton")
    complete_level(second)

    first.tap("levelCompletedNextLevelButtons")
    if first.popups() == ["buttonInfoPopup"]:
        first.tap("buttonInfoPopupPlayButton")
    more = complete_level(first)
    second.quit()
    equal(first.store()["NORMAL_GAMES_RESULT"], {"0": seconds, "1": more}, "the first run's records after the second quit")
    first.quit()
    equal(first.store()["NORMAL_GAMES_RESULT"], {"0": seconds, "1": more}, "both records of the first run")

    # Once the first run has ended, a new run saves again.
    third = Game(ctx, folder)
    third.quit()
    check("another instance" not in third.errors(), "the folder is free again")


def file_size_limit(ctx):
    """A file-size limit below the store's size fails the write, not the run:
    the old file stays whole and the game plays on."""
    folder = ctx.data("limited")
    os.makedirs(folder)
    big = {"padding": "x" * 8000, "NORMAL_GAMES_RESULT": {"5": 77}}
    with open(os.path.join(folder, "mahjong.json"), "w") as f:
        json.dump(big, f)
    game = Game(ctx, folder, file_size_limit=4096)
    game.enter_level("normalModeButton")
    game.play_to_the_end()
    check("could not write store" in game.errors(), f"the failed write is reported: {game.errors()!r}")
    game.quit()
    equal(game.store(), big, "the old store file")


def level_end_is_saved(ctx):
    """The statistics of a completed level are in the file at once: a run
    killed right after the level loses nothing."""
    folder = ctx.data("killed")
    game = Game(ctx, folder)
    game.enter_level("normalModeButton")
    game.play_to_the_end()
    game.process.kill()
    game.process.wait(timeout=30)
    stored = game.store()
    statistics = stored["mahjong_statistics_storage_reference"]
    check(statistics.get("LEVEL_COMPLETED_WITHOUT_UNDO") == 1, f"the statistics of the level: {statistics}")
    check(stored["NORMAL_GAMES_RESULT"].get("0", 0) > 0, "the record")


def driver_bad_lines(ctx):
    """Lines the driver cannot take get an error answer, and the run goes on."""
    game = Game(ctx, ctx.data("bad-lines"))
    game.process.stdin.flush()
    game.process.stdin.buffer.write(b"tap \xff\xfe\n")
    game.process.stdin.buffer.flush()
    answer = json.loads(game.process.stdout.readline())
    equal(answer, {"ok": False, "error": "The line is not valid UTF-8"}, "a line that is not UTF-8")
    started = time.monotonic()
    answer = game.send("advance 1e15")
    equal(answer, {"ok": False, "error": "advance takes at most 3600000 ms"}, "a huge advance")
    check(time.monotonic() - started < 5, "a huge advance is refused at once")
    equal(game.state()["screen"], "modeScreen", "the run goes on")
    game.quit()

    # A long advance ends early on SIGTERM, with the store written.
    game = Game(ctx, ctx.data("terminated"))
    game.tap("normalModeButton")
    game.process.stdin.write("advance 3600000\n")
    game.process.stdin.flush()
    time.sleep(0.5)
    started = time.monotonic()
    game.process.send_signal(signal.SIGTERM)
    code = game.process.wait(timeout=30)
    equal(code, 128 + signal.SIGTERM, "the exit code after SIGTERM")
    check(time.monotonic() - started < 10, "SIGTERM ends a long advance")
    check("stopped by signal" in game.errors(), f"the run says why it ended: {game.errors()!r}")

    # A folder given as the script.
    result = subprocess.run([ctx.game, "--headless", "--data-dir", ctx.data("folder-script"), "--script", ctx.work],
                            capture_output=True, text=True, timeout=60,
                            env=dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="dummy"))
    equal(result.returncode, 1, "the exit code of a folder as the script")
    check("is a folder" in result.stderr, f"the message: {result.stderr!r}")


def winnable_deals(ctx):
    folder = ctx.data("winnable")
    game = Game(ctx, folder)
    check(game.visible("winnableDealsOffButton") and not game.visible("winnableDealsOnButton"),
          "the switch starts off")
    game.tap("winnableDealsOffButton")
    check(game.visible("winnableDealsOnButton"), "a tap switches it on")
    equal(game.store().get("winnableDeals"), True, "the stored setting")
    game.screenshot("screen-mode-winnable-deals-on")
    game.enter_level("normalModeButton")
    check(game.pairs(), "the level starts with a move")
    count = len(game.state()["tiles"])
    game.tap("smallShuffleButton")
    state = game.state()
    equal((len(state["tiles"]), state["popups"]), (count, []), "a re-deal keeps the tiles")
    check(game.pairs(), "and shows a move")
    game.advance(1000)
    equal(game.text("timer"), "00:21", "a re-deal still costs 20 seconds")
    game.quit()

    game = Game(ctx, folder)
    check(game.visible("winnableDealsOnButton"), "the setting outlives the run")
    game.tap("winnableDealsOnButton")
    equal(game.store().get("winnableDeals"), False, "switched off again")
    game.quit()


def screenshots(ctx):
    check(ctx.shots, "--shots is needed")
    game = Game(ctx, ctx.data("screens"))
    game.screenshot("screen-mode")
    game.tap("normalModeButton")
    game.screenshot("screen-level")
    game.tap("levelButton1")
    game.screenshot("popup-buttonInfoPopup")
    game.tap("buttonInfoPopupPlayButton")
    for _ in range(6):
        if game.popups() == ["noMoreMoves"]:
            game.tap("noMoreMovesYesButton")
            game.advance(500)
        game.play_pair()
    if game.popups() == ["noMoreMoves"]:
        game.tap("noMoreMovesYesButton")
        game.advance(500)
    game.advance(42000)
    game.ok("tap-tile " + game.free_tiles()[0])  # one tile selected
    game.screenshot("screen-game")
    game.tap("smallInfoButton")
    for page in range(1, 5):
        game.screenshot(f"popup-normalModeInfoPopupPage{page}")
        if page < 4:
            game.tap(f"normalModeInfoPopupPage{page}NextButton")
    game.tap("normalModeInfoPopupPage4CloseButtons")
    for mode, pages in (("race", 2), ("chase", 2), ("memory", 3)):
        game.tap("smallPauseButton")
        game.tap("gamePausedPopupBackToMenuButtons")
        game.tap("backToModesButton")
        game.tap(mode + "ModeButton")
        game.tap("levelButton1")
        equal(game.popups(), [f"{mode}ModeInfoPopupPage1"], "the mode's first level opens its help")
        for page in range(1, pages + 1):
            game.screenshot(f"popup-{mode}ModeInfoPopupPage{page}")
            if page < pages:
                game.tap(f"{mode}ModeInfoPopupPage{page}NextButton")
        game.tap(f"{mode}ModeInfoPopupPage{pages}CloseButtons")
    game.quit()
    # A wide screen.
    game = Game(ctx, ctx.data("screens-wide"), size="1920x1080")
    game.screenshot("screen-mode-1920x1080")
    game.quit()
    # A portrait window: the stage keeps the narrowest landscape shape,
    # letterboxed, with the background in the bars.
    game = Game(ctx, ctx.data("screens-portrait"), size="800x1280")
    state = game.state()
    equal(state["stage"], [1707, 1280], "the stage of a window of this shape")
    equal(state["bars"], [0, 340], "bars above and below")
    game.screenshot("screen-mode-800x1280")
    game.quit()
    # A phone's shape: the counters under the title and the bar of eight.
    game = Game(ctx, ctx.data("screens-phone"), size="844x390")
    game.enter_level("normalModeButton")
    check(game.play_pair(), "a pair, so that the counters have moved")
    state = game.state()
    equal(game.text("tilesLeftText"), f"Tiles {state['tilesLeft']}", "the tiles left, shown")
    equal(game.text("movesAvailableText"), f"Moves {state['movesAvailable']}", "the moves available, shown")
    game.advance(1000)
    game.screenshot("screen-game-844x390")
    game.quit()


def window_and_keys(ctx):
    """The program in a desktop window: away during play, a window dragged
    to full HD, the keyboard and the game's own achievements popup."""
    game = Game(ctx, ctx.data("window"), size="960x640")
    game.enter_level("normalModeButton")
    game.advance(2000)
    game.ok("deactivate")
    equal(game.popups(), ["gamePausedPopup"], "leaving the foreground pauses the level")
    game.advance(30000)
    game.ok("activate")
    equal(game.text("timer"), "00:02", "the clock stood still while away")
    game.ok("key Escape")
    equal(game.popups(), [], "Escape resumes")

    equal(game.ok("resize 1920 1080")["window"], [1920, 1080], "the window's new size")
    game.advance(200)
    state = game.state()
    equal(state["stage"], [1138, 640], "the stage takes the window's shape")
    equal(state["bars"], [0, 0], "no bars")
    check(game.play_pair(), "a pair tapped on the resized board")
    equal(game.state()["history"], 1, "the pair was removed")
    game.ok("key ctrl+z")
    equal(game.state()["history"], 0, "Ctrl+Z undoes it")
    game.ok("key h")
    check(any(t["hint"] for t in game.state()["tiles"]), "H shows a hint")
    game.advance(1000)
    equal(game.text("timer"), "00:13", "with the hint's penalty")
    game.screenshot("screen-game-1920x1080")

    # A level won without undo or shuffle earns those achievements.
    game.tap("smallRestartButton")
    # Over a minute on the clock, however quickly the layout plays, so the
    # achievement for a level won in a minute stays to be earned.
    game.advance(61000)
    game.play_to_the_end()
    game.tap("levelCompletedNextLevelButtons")
    if game.popups() == ["buttonInfoPopup"]:
        game.tap("buttonInfoPopupPlayButton")
    game.tap("smallAchievementsButton")
    equal(game.popups(), ["achievementsPopup"], "the game's own achievements popup")
    check(game.visible("achievementsPopupEarned4"), "a level won without undo")
    check(game.visible("achievementsPopupNotEarned1"), "not in a minute")
    game.screenshot("popup-achievementsPopup-1920x1080")
    game.ok("key Escape")
    equal(game.popups(), [], "Escape closes it")
    check(game.state()["board"], "and play goes on")


def feedback_frames(ctx):
    """Frames of the feedback around play, on the frame clock that advance moves."""
    check(ctx.shots, "--shots is needed")
    game = Game(ctx, ctx.data("feedback"))
    game.enter_level("normalModeButton")
    game.ok("tap-tile " + game.free_tiles()[0])
    game.screenshot("feedback-selection")
    game.tap("smallNextStepButton")
    game.advance(600)
    game.screenshot("feedback-hint-midPulse")
    count = len(game.state()["tiles"])
    hinted = [t["id"] for t in game.state()["tiles"] if t["hint"]]
    for tile in hinted:
        game.ok("tap-tile " + tile)
    equal(len(game.state()["tiles"]), count - 2, "the pair leaves the state at once")
    game.advance(80)
    game.screenshot("feedback-removal-midFade")
    game.advance(1000)
    # A blocked tile whose centre no tile above covers; a free tile that
    # takes the touch instead is tapped again, which leaves it as it was.
    before = game.state()["tiles"]
    for tile in sorted((t["id"] for t in before if not t["enabled"]), key=lambda i: -int(i.split("P")[1].split(",")[0])):
        hit = game.ok("tap-tile " + tile)["hit"]
        if hit == tile:
            break
        game.ok("tap-tile " + hit)
    else:
        raise Failure("no blocked tile within reach")
    equal(game.state()["tiles"], before, "a blocked tile's tap changes nothing")
    game.advance(30)
    game.screenshot("feedback-blocked-shake")
    game.tap("smallShuffleButton")
    game.advance(250)
    game.screenshot("feedback-penalty-float")
    game.tap("smallPauseButton")
    game.tap("gamePausedPopupBackToMenuButtons")
    game.tap("backToModesButton")
    game.tap("raceModeButton")
    game.tap("levelButton1")
    game.close_first_help()
    game.tap("smallNextStepButton")
    game.advance(250)
    game.screenshot("feedback-race-penalty-float")
    game.advance(260000)
    equal(game.text("timer"), "00:30", "the last 30 seconds, the hint's 10 taken off")
    game.advance(50)
    game.screenshot("feedback-race-warning")
    game.tap("smallPauseButton")
    game.tap("gamePausedPopupBackToMenuButtons")
    game.tap("backToModesButton")
    game.tap("chaseModeButton")
    game.tap("levelButton1")
    game.close_first_help()
    check(game.play_pair(), "a pair for the clock to bring back")
    game.advance(17000)
    game.advance(50)
    game.screenshot("feedback-chase-pulse")
    game.advance(2950)
    equal(game.state()["history"], 0, "the beat brought the pair back")
    game.advance(200)
    game.screenshot("feedback-chase-return")
    game.quit()


MODES = ("NORMAL", "RACE", "CHASE", "MEMORY")


def clock_count(mode, timer):
    """The clock's count behind the text it shows: RACE shows what is left."""
    return 300 - seconds_of(timer) if mode == "RACE" else seconds_of(timer)


def kill(game):
    game.process.kill()
    game.process.wait(timeout=30)
    game.stderr.close()


def resume_after_kill(ctx):
    """A level killed midway, in each mode, is offered by the next run and
    taken up exactly as it was, paused: tiles, faces shown, clock; undo steps
    back over a move of the killed run, and the completed level is recorded
    with the whole level's time and earns what an uninterrupted one would."""
    for mode in MODES:
        folder = ctx.data("killed-" + mode)
        game = Game(ctx, folder)
        game.enter_level(mode.lower() + "ModeButton", "levelButton2")
        for _ in range(3):
            game.play_a_pair_that_leaves_a_move()
            game.advance(1000)
        before = game.state()
        equal(before["savedLevel"], {"mode": mode, "level": 1, "timer": before["timer"]}, mode + ": the kept level")
        records = {key: value for key, value in game.store().items() if key.endswith("_GAMES_RESULT")}
        kill(game)

        game = Game(ctx, folder)
        state = game.state()
        equal(state["screen"], "modeScreen", mode + ": the start is as ever")
        equal(game.text("continueLevelButton"), f"Continue {mode} level 2 ({before['timer']})", mode + ": the offer")
        game.tap("continueLevelButton")
        after = game.state()
        equal((after["popups"], after["board"]), (["gamePausedPopup"], False), mode + ": taken up paused")
        for key in ("timer", "title", "mode", "level", "history", "tiles"):
            equal(after[key], before[key], f"{mode}: the {key} as before the kill")
        game.tap("gamePausedPopupPlayButtons")
        game.tap("smallUndoButton")
        equal(game.state()["history"], before["history"] - 1, mode + ": undo steps back over a move of the killed run")
        count = clock_count(mode, game.text("timer"))
        seconds = complete_level(game)
        stored = game.store()
        total = count + seconds
        equal(stored[mode + "_GAMES_RESULT"], dict(records.get(mode + "_GAMES_RESULT", {}), **{"1": total}),
              mode + ": the record is the whole level's time")
        statistics = stored["mahjong_statistics_storage_reference"]
        check("LEVEL_COMPLETED_WITHOUT_UNDO" not in statistics, f"{mode}: an undo was used: {statistics}")
        check(statistics.get("LEVEL_COMPLETED_IN_ONE_MINUTE") == (1 if total < 60 else None),
              f"{mode}: a minute or not by the whole time: {statistics}")
        equal(game.state()["savedLevel"], None, mode + ": a completed level is no longer kept")
        game.quit()


def quit_keeps_level(ctx):
    """A quit through the window's close keeps the level as it is at that
    moment, the pair of its last second included."""
    folder = ctx.data("quit")
    game = Game(ctx, folder)
    game.enter_level("normalModeButton")
    game.play_a_pair_that_leaves_a_move()
    game.advance(1000)
    game.play_a_pair_that_leaves_a_move()
    before = game.state()
    game.ok("close")
    game.process.stdin.close()
    equal(game.process.wait(timeout=30), 0, "exit code after the close")
    game.stderr.close()
    check(game.store()["savedLevel"]["removed"], "the level is in the file")

    game = Game(ctx, folder)
    game.tap("continueLevelButton")
    after = game.state()
    equal((after["history"], after["tiles"], after["timer"]), (before["history"], before["tiles"], before["timer"]),
          "the level as at the quit")
    game.quit()


def kill_during_save(ctx):
    """Kills at random moments while the level is being written: every next
    run starts, its store is whole (nothing moved aside as damaged, the
    records kept), and the level it offers, if any, plays on."""
    import random
    folder = ctx.data("kills")
    game = Game(ctx, folder)
    game.enter_level("normalModeButton")
    complete_level(game)
    game.tap("levelCompletedNextLevelButtons")
    game.quit()
    records = game.store()["NORMAL_GAMES_RESULT"]
    chance = random.Random(22)
    for run in range(8):
        game = Game(ctx, folder)
        if game.visible("continueLevelButton"):
            game.tap("continueLevelButton")
            game.tap("gamePausedPopupPlayButtons")
        else:
            game.tap("normalModeButton")
            game.tap("levelButton2")
        # Pairs and ticks sent without waiting: saves in flight at the kill.
        free = game.free_tiles()
        for _ in range(30):
            game.process.stdin.write("advance 1000\nstate\n")
        for tile in free[:6]:
            game.process.stdin.write(f"tap-tile {tile}\nadvance 1000\n")
        game.process.stdin.flush()
        time.sleep(chance.uniform(0.0, 0.05))
        kill(game)
        names = os.listdir(folder)
        check(not [n for n in names if "corrupt" in n], f"run {run}: nothing moved aside: {names}")
        equal(game.store()["NORMAL_GAMES_RESULT"], records, f"run {run}: the records")
    game = Game(ctx, folder)
    check("saved level" not in game.errors(), "no saved level was discarded: " + game.errors())
    game.quit()


SCENARIOS = {f.__name__: f for f in (fresh_start, tutorial, normal_level, race_time_out, chase_pair_back,
                                    memory_faces, penalties, no_more_moves, sound_buttons, restart_keeps_data,
                                    screenshots, two_instances, file_size_limit, level_end_is_saved,
                                    driver_bad_lines, window_and_keys, winnable_deals, feedback_frames,
                                    resume_after_kill, quit_keeps_level, kill_during_save)}


class Context:
    def __init__(self, args, scenario):
        self.game = args.game
        self.shots = args.shots
        self.work = os.path.join(args.work, scenario)
        shutil.rmtree(self.work, ignore_errors=True)
        os.makedirs(self.work)
        if self.shots:
            os.makedirs(self.shots, exist_ok=True)

    def data(self, name):
        return os.path.join(self.work, name)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--shots")
    parser.add_argument("scenarios", nargs="+", choices=sorted(SCENARIOS))
    args = parser.parse_args()
    failed = 0
    for name in args.scenarios:
        try:
            SCENARIOS[name](Context(args, name))
            print(f"{name}: passed")
        except Exception:
            failed += 1
            print(f"{name}: FAILED")
            traceback.print_exc()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
