#!/usr/bin/python3
"""Generates the level catalogue's data (see README.md for the formats):

  assets/levels/layouts.txt  line n: the layout text of layout n
  assets/levels/deals.txt    line n: "<total> <faces> <copies>" or "<total> pairs"
  assets/levels/orders.txt   one line per mode: the mode's name, then its 400
                             layout numbers by list position

Usage:
  generate_levels.py                 write the three files
  generate_levels.py --check         regenerate and compare with the committed files
  generate_levels.py --sheet DIR     also draw contact sheets (needs python3-cairo)

The output depends only on this tool's code: every choice is seeded.
"""

import argparse
import math
import multiprocessing
import os
import random
import sys

import catalogue
import families
import orders
import raster
from board import Layout

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "levels")

MIN_RATIO = 0.75          # tiles stay large enough to tap on a phone
WANTED_RATIO = 0.85
TOTALS = {total for total, _ in catalogue.DEALS.values()}
LAYER_PENALTY = {1: 2.5, 2: 0.5, 3: 0.0, 4: 0.0, 5: 0.15, 6: 0.5, 7: 0.9}
# A family used on one page should not come back before this many levels.
FAMILY_GAP = 8


class Candidate:
    __slots__ = ("family", "variant", "layers", "label", "count", "ratio", "base", "aspect")

    def score(self):
        s = LAYER_PENALTY[self.layers]
        if self.ratio < WANTED_RATIO:
            s += (WANTED_RATIO - self.ratio) * 8
        share = self.base / self.count
        if share < 0.35:
            s += (0.35 - share) * 6
        elif share > 0.75:
            s += (share - 0.75) * 4
        s += abs(math.log(self.aspect / (924 / 600))) * 0.4
        return s


def enumerate_family(index):
    """Every variant of one family whose tile count is a catalogue total and
    which fits the play area."""
    family = families.FAMILIES[index]
    out = []
    cached_shape, cached_base = None, None
    for variant, (label, shape, plan) in enumerate(family.variants()):
        if shape is not cached_shape:
            cached_shape, cached_base = shape, raster.base_layer(shape, family.symmetric)
        if not cached_base:
            continue
        for layout in raster.build(shape, plan, family.symmetric, cached_base):
            count = layout.count()
            if count > 256:
                break
            if count not in TOTALS:
                continue
            layout = layout.cropped()
            ratio = layout.scale_ratio()
            if ratio < MIN_RATIO:
                continue
            rows, cols = layout.box()
            c = Candidate()
            c.family, c.variant, c.layers, c.label = index, variant, len(layout.layers), label
            c.count, c.ratio, c.base = count, ratio, len(layout.layers[0])
            c.aspect = (cols / 2 * 54) / (rows / 2 * 67)
            out.append(c)
    return out


def rebuild(c):
    family = families.FAMILIES[c.family]
    for variant, (label, shape, plan) in enumerate(family.variants()):
        if variant == c.variant:
            for layout in raster.build(shape, plan, family.symmetric):
                if len(layout.layers) == c.layers:
                    return layout.cropped()
    raise AssertionError("candidate not reproducible: " + c.label)


def problems(layout, symmetric):
    """What keeps a layout out of the catalogue, or an empty list."""
    out = []
    if layout.overlaps():
        out.append("overlapping tiles")
    if layout.unsupported():
        out.append("tiles over empty space")
    if symmetric and not layout.is_mirror_symmetric():
        out.append("not symmetric")
    if len(layout.free_tiles()) < 2:
        out.append("fewer than two free tiles")
    if layout.scale_ratio() < MIN_RATIO:
        out.append("too large for the play area")
    if layout.clearing_order() is None:
        out.append("cannot be cleared")
    return out


def choose(candidates):
    """One design per layout, walking the NORMAL order so that neighbouring
    levels come from different families."""
    by_total = {}
    for c in candidates:
        by_total.setdefault(c.count, []).append(c)
    last_used = {i: -1000 for i in range(len(families.FAMILIES))}
    used = set()
    chosen = {}
    for position, number in enumerate(catalogue.NORMAL_ORDER):
        total = catalogue.DEALS[number][0]
        rng = random.Random(number * 7919)
        pool = [c for c in by_total.get(total, []) if (c.family, c.variant, c.layers) not in used
                and (c.family, c.label) not in used]
        # Per family, its candidates from best to worst (with a little noise
        # so that equal scores do not always pick the same proportions).
        per_family = {}
        for c in pool:
            per_family.setdefault(c.family, []).append((c.score() + rng.uniform(0, 0.25), c))
        for options in per_family.values():
            options.sort(key=lambda sc: sc[0])
        # Among the families rested long enough, the best design wins; a
        # longer rest counts as a small bonus so that every family comes round.
        def priority(f):
            return per_family[f][0][0] - 0.04 * min(40, position - last_used[f])

        rested = [f for f in per_family if position - last_used[f] >= FAMILY_GAP]
        ranked = sorted(rested or list(per_family), key=lambda f: (priority(f), f))
        picked = None
        for f in ranked:
            for _, c in per_family[f][:6]:
                layout = rebuild(c)
                if not problems(layout, families.FAMILIES[f].symmetric):
                    picked = (c, layout)
                    break
            if picked:
                break
        if picked is None:
            raise SystemExit(f"no design found for layout {number} ({total} tiles)")
        c, layout = picked
        used.add((c.family, c.variant, c.layers))
        used.add((c.family, c.label))
        last_used[c.family] = position
        chosen[number] = (c, layout)
    return chosen


def deal_text(number):
    total, deal = catalogue.DEALS[number]
    return f"{total} pairs" if deal is None else f"{total} {deal[0]} {deal[1]}"


def render_sheets(directory, chosen):
    import contact_sheet
    os.makedirs(directory, exist_ok=True)
    position = {n: i + 1 for i, n in enumerate(catalogue.NORMAL_ORDER)}
    numbers = sorted(chosen)
    for page in range(0, len(numbers), 100):
        entries = []
        for n in numbers[page:page + 100]:
            c, layout = chosen[n]
            caption = f"#{n} {families.FAMILIES[c.family].name} {c.count} L{c.layers} N{position[n]}"
            entries.append((caption, layout))
        path = os.path.join(directory, f"layouts-{page // 100 + 1}.png")
        contact_sheet.render(path, entries)
        print("wrote", path)
    # All 400 at a glance, in the order NORMAL plays them.
    overview = [(f"{position[n]}", chosen[n][1]) for n in catalogue.NORMAL_ORDER]
    path = os.path.join(directory, "layouts-all.png")
    contact_sheet.render(path, overview, columns=20, cell_w=150, cell_h=115)
    print("wrote", path)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--sheet", metavar="DIR")
    parser.add_argument("--jobs", type=int, default=min(6, os.cpu_count() or 1))
    args = parser.parse_args()

    with multiprocessing.Pool(args.jobs) as pool:
        candidates = [c for part in pool.map(enumerate_family, range(len(families.FAMILIES))) for c in part]
    chosen = choose(candidates)

    files = {
        "layouts.txt": "".join(chosen[n][1].encode() + "\n" for n in range(1, 401)),
        "deals.txt": "".join(deal_text(n) + "\n" for n in range(1, 401)),
        "orders.txt": "".join(f"{mode} {' '.join(map(str, order))}\n"
                              for mode, order in orders.all_orders().items()),
    }
    if args.check:
        stale = [name for name, text in files.items()
                 if not os.path.exists(os.path.join(OUT, name)) or open(os.path.join(OUT, name)).read() != text]
        if stale:
            print("out of date:", ", ".join(stale))
            return 1
        print("assets/levels is up to date")
    else:
        os.makedirs(OUT, exist_ok=True)
        for name, text in files.items():
            with open(os.path.join(OUT, name), "w") as f:
                f.write(text)
        print("wrote", ", ".join(files), "to", OUT)

    usage = {}
    for c, _ in chosen.values():
        usage[families.FAMILIES[c.family].name] = usage.get(families.FAMILIES[c.family].name, 0) + 1
    print("families:", ", ".join(f"{k} {v}" for k, v in sorted(usage.items(), key=lambda kv: -kv[1])))
    if args.sheet:
        render_sheets(args.sheet, chosen)
    return 0


if __name__ == "__main__":
    sys.exit(main())
