"""The play figures of designs, from the C++ measure program (built with the
game: build/bin/measure), which deals, solves and plays a layout exactly as
the game does. Results are kept in a cache file keyed by layout text, deal
and measure settings, so a rerun of the generator measures only what is new.
"""

import json
import os
import subprocess
from concurrent.futures import ThreadPoolExecutor

DEALS = 60
SEED = 18
# Positions the perfect-play solver may examine per deal: the choosing
# measure gives up sooner (a design it gives up on often is no good to take),
# the fresh one as late as the measure program does by default.
LIMIT = 30000
FRESH_LIMIT = 50000
# The figures the catalogue is held to and documented with come from deals
# of their own, so that choosing designs on the first measure's deals does
# not flatter them.
FRESH_DEALS = 1000
FRESH_SEED = 2027
# The catalogue's bounds test runs the first deals only: this many in the
# sanitizer build and in the normal build (tests/levels). Designs must meet
# the bounds over those too.
SAMPLES = (6, 20)

# Every layout, over DEALS deals (LevelBounds in measure/LevelMeasure.h holds
# the same numbers for the bounds test).
MIN_CLEARED = 0.75
MAX_REDEALS = 8.0
MAX_FAILED = 0.20
MIN_FREE = 0.20
# What the catalogue aims for (the medians must meet these), and what the
# first twelve levels of every mode must meet.
GOOD = {"cleared": 0.97, "redeals": 1.5, "failed": 0.05}
FRIENDLY = {"cleared": 0.98, "redeals": 1.0, "failed": 0.04, "free": 0.30}
# A friendly design must keep to these over CONFIRM_DEALS deals of a seed of
# their own as well (a small margin over FRIENDLY, which the fresh deals
# must show).
CONFIRM_DEALS = 300
CONFIRM_SEED = 19
FRIENDLY_CONFIRM = {"cleared": 0.985, "redeals": 0.9, "failed": 0.035, "free": 0.30}
# What a design must meet on the choosing measure, with a margin over the
# bounds for the fresh deals. The catalogue's medians must reach
# cleared >= 95 %, re-deals <= 2 and failed <= 8 % on the fresh deals.
FLOOR = {"cleared": 0.82, "redeals": 6.0, "failed": 0.16}
MEDIANS = {"cleared": 0.95, "redeals": 2.0, "failed": 0.08}


class Figures:
    def __init__(self, groups):
        fields = groups[0]
        self.samples = [Figures([g]) for g in groups[1:]]
        self.tiles = int(fields["tiles"])
        self.free = int(fields["free"])
        self.deals = int(fields["deals"])
        self.cleared = int(fields["cleared"])
        self.unknown = int(fields["unknown"])
        self.casual_cleared = int(fields["casualCleared"])
        self.casual_failed = int(fields["casualFailed"])
        self.redeals = int(fields["redeals"])
        # Set by Measure when the measure stopped dealing a design early.
        self.given_up = False

    def free_share(self):
        return self.free / self.tiles

    def cleared_share(self):
        return self.cleared / self.deals

    def failed_share(self):
        return self.casual_failed / self.deals

    def redeals_per_clear(self):
        return self.redeals / self.casual_cleared if self.casual_cleared else float("inf")

    def meets(self, bounds=None):
        if self.given_up or not all(sample.meets() for sample in self.samples):
            return False
        ok = (self.cleared_share() >= MIN_CLEARED and self.redeals_per_clear() <= MAX_REDEALS
              and self.failed_share() <= MAX_FAILED and self.free_share() >= MIN_FREE)
        if ok and bounds:
            ok = (self.cleared_share() >= bounds["cleared"] and self.redeals_per_clear() <= bounds["redeals"]
                  and self.failed_share() <= bounds["failed"] and self.free_share() >= bounds.get("free", 0))
        return ok

    def row(self):
        return {"free": self.free_share(), "cleared": self.cleared_share(),
                "redeals": self.redeals_per_clear(), "failed": self.failed_share()}


class Measure:
    def __init__(self, program, cache_path, jobs=5, deals=DEALS, seed=SEED, samples=SAMPLES, limit=LIMIT,
                 give_up=None):
        """give_up: the share of deals not cleared at which a design stops
        being dealt (it can no longer meet the bounds); None: never."""
        self.program = program
        self.give_up = give_up
        self.limit = limit
        self.seed = seed
        self.samples = samples
        self.cache_path = cache_path
        self.jobs = max(1, min(7, jobs))
        self.deals = deals
        self.cache = {}
        if cache_path and os.path.exists(cache_path):
            with open(cache_path) as f:
                self.cache = json.load(f)
        if not os.access(program, os.X_OK):
            raise SystemExit(f"{program} is missing: build it first (cmake --build build --target levels_measure)")

    def _key(self, text, deal):
        return f"{self.deals}/{','.join(map(str, self.samples))}/{self.seed}/{self.limit}/{self.give_up}/{deal}/{text}"

    def figures(self, designs):
        """designs: list of (layout text, deal text); the figures of each, in order."""
        missing = sorted({(t, d) for t, d in designs if self._key(t, d) not in self.cache})
        if missing:
            # Small chunks, handed out as processes come free: one slow
            # design does not hold up the others.
            size = max(1, len(missing) // (4 * self.jobs))
            chunks = [missing[i:i + size] for i in range(0, len(missing), size)]
            with ThreadPoolExecutor(self.jobs) as pool:
                for part in pool.map(self._run, chunks):
                    self.cache.update(part)
            self.save()
        out = [Figures(self.cache[self._key(t, d)]) for t, d in designs]
        for f in out:
            f.given_up = f.deals < self.deals
        return out

    def _run(self, designs):
        lines = "".join(f"{i}\t{t}\t{d}\n" for i, (t, d) in enumerate(designs))
        command = [self.program, "--deals", str(self.deals), "--seed", str(self.seed), "--limit", str(self.limit)]
        if self.give_up is not None:
            command += ["--give-up", str(int(self.give_up * self.deals))]
        if self.samples:
            command += ["--samples", ",".join(map(str, self.samples))]
        out = subprocess.run(command, input=lines, capture_output=True, text=True, check=True).stdout
        result = {}
        for line in out.splitlines():
            key, rest = line.split(" ", 1)
            t, d = designs[int(key)]
            result[self._key(t, d)] = [dict(f.split("=") for f in group.split()) for group in rest.split("|")]
        return result

    def save(self):
        if self.cache_path:
            os.makedirs(os.path.dirname(self.cache_path), exist_ok=True)
            with open(self.cache_path + ".tmp", "w") as f:
                json.dump(self.cache, f)
            os.replace(self.cache_path + ".tmp", self.cache_path)


def follow(path, program, cache_path, jobs):
    """Measures the fresh deals of the layouts a running generator writes to
    its progress file, as they come, into the fresh cache; ends when the
    generator's fresh measure is the only thing left (the file ends in a
    line "done") or on an interrupt."""
    import time
    seen = 0
    while True:
        with open(path) as f:
            lines = f.read().splitlines()
        done = lines[-1:] == ["done"]
        designs = [tuple(line.split("\t")[1:]) for line in lines[seen:] if line != "done"]
        seen = len(lines)
        if designs:
            fresh = Measure(program, cache_path, jobs, deals=FRESH_DEALS, seed=FRESH_SEED, samples=(),
                            limit=FRESH_LIMIT)
            fresh.figures(designs)
            print(f"{seen} measured", flush=True)
        if done:
            return
        time.sleep(5)
