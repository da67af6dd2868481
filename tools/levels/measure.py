"""The play figures of designs, from the C++ measure program (built with the
game: build/bin/measure), which deals, solves and plays a layout exactly as
the game does. Results are kept in a cache file keyed by layout text, deal
and measure settings, so a rerun of the generator measures only what is new.
"""

import json
import os
import subprocess
from concurrent.futures import ThreadPoolExecutor

DEALS = 200
SEED = 18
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
GOOD = {"cleared": 0.90, "redeals": 3.0, "failed": 0.08}
FRIENDLY = {"cleared": 0.95, "redeals": 1.5, "failed": 0.05, "free": 0.30}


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

    def free_share(self):
        return self.free / self.tiles

    def cleared_share(self):
        return self.cleared / self.deals

    def failed_share(self):
        return self.casual_failed / self.deals

    def redeals_per_clear(self):
        return self.redeals / self.casual_cleared if self.casual_cleared else float("inf")

    def meets(self, bounds=None):
        if not all(sample.meets() for sample in self.samples):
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
    def __init__(self, program, cache_path, jobs=6, deals=DEALS):
        self.program = program
        self.cache_path = cache_path
        self.jobs = max(1, min(6, jobs))
        self.deals = deals
        self.cache = {}
        if cache_path and os.path.exists(cache_path):
            with open(cache_path) as f:
                self.cache = json.load(f)
        if not os.access(program, os.X_OK):
            raise SystemExit(f"{program} is missing: build it first (cmake --build build --target levels_measure)")

    def _key(self, text, deal):
        return f"{self.deals}/{','.join(map(str, SAMPLES))}/{SEED}/{deal}/{text}"

    def figures(self, designs):
        """designs: list of (layout text, deal text); the figures of each, in order."""
        missing = sorted({(t, d) for t, d in designs if self._key(t, d) not in self.cache})
        if missing:
            chunks = [missing[i::self.jobs] for i in range(self.jobs)]
            with ThreadPoolExecutor(self.jobs) as pool:
                for part in pool.map(self._run, [c for c in chunks if c]):
                    self.cache.update(part)
            self.save()
        return [Figures(self.cache[self._key(t, d)]) for t, d in designs]

    def _run(self, designs):
        lines = "".join(f"{i}\t{t}\t{d}\n" for i, (t, d) in enumerate(designs))
        out = subprocess.run([self.program, "--deals", str(self.deals), "--samples", ",".join(map(str, SAMPLES)),
                              "--seed", str(SEED)], input=lines, capture_output=True, text=True, check=True).stdout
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
