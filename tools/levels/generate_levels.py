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
import measure
import orders
import raster
import report
from board import Layout

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "levels")
DOC = os.path.join(ROOT, "docs", "LEVELS.md")
DOC_SHEET = "images/levels-all.png"  # beside DOC

MIN_RATIO = 0.75          # tiles stay large enough to tap on a phone
WANTED_RATIO = 0.85
TOTALS = {total for total, _ in catalogue.DEALS.values()}
LAYER_PENALTY = {1: 2.5, 2: 0.5, 3: 0.0, 4: 0.0, 5: 0.15, 6: 0.5, 7: 0.9}
# A family used on one page should not come back before this many levels.
FAMILY_GAP = 8
# Layer 0 is packed in runs of about this many tiles with a gap between runs
# (0: solid rows); every run adds two open ends.
GROUPS = (0, 2, 3, 4, 5)
# Designs measured at once for one layout, and at most for one layout.
BATCH = 6
MAX_TRIED = 96
# Once a design within the bounds is in hand, this many tried are enough to
# look for one that reaches the targets.
ENOUGH_TRIED = 24
# The layouts a new player meets first: positions 1 to 12 of every mode.
FRIENDLY = set(catalogue.NORMAL_ORDER[:12]) | {n for first, _ in catalogue.FIXED_POSITIONS.values() for n in first}


class Candidate:
    __slots__ = ("family", "variant", "layers", "label", "count", "ratio", "base", "aspect", "group", "free")

    def score(self):
        s = LAYER_PENALTY[self.layers]
        # Open ends make a board play well under a random deal.
        s += max(0.0, 0.45 - self.free / self.count) * 10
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
    cached_shape, cached_base = None, {}
    for variant, (label, shape, plan) in enumerate(family.variants()):
        if shape is not cached_shape:
            cached_shape = shape
            cached_base = {g: raster.base_layer(shape, family.symmetric, g) for g in GROUPS}
        for group in GROUPS:
            if not cached_base[group]:
                continue
            for layout in raster.build(shape, plan, family.symmetric, cached_base[group]):
                count = layout.count()
                if count > 256:
                    break
                if count not in TOTALS or len(layout.layers) > 5:
                    continue
                layout = layout.cropped()
                ratio = layout.scale_ratio()
                if ratio < MIN_RATIO:
                    continue
                free = len(layout.free_tiles())
                if free < measure.MIN_FREE * count:
                    continue
                rows, cols = layout.box()
                c = Candidate()
                c.family, c.variant, c.layers, c.label = index, variant, len(layout.layers), f"{label},g={group}"
                c.count, c.ratio, c.base, c.group, c.free = count, ratio, len(layout.layers[0]), group, free
                c.aspect = (cols / 2 * 54) / (rows / 2 * 67)
                out.append(c)
    return out


def rebuild(c):
    family = families.FAMILIES[c.family]
    for variant, (label, shape, plan) in enumerate(family.variants()):
        if variant == c.variant:
            for layout in raster.build(shape, plan, family.symmetric, group=c.group):
                if len(layout.layers) == c.layers:
                    return layout.cropped()
    raise AssertionError("candidate not reproducible: " + c.label)


# The bottom of the game screen's header (title plaque, button bar, clock),
# in design units; the board is centred on y 397 in a box 600 high.
HEADER_BOTTOM = 78


def reaches_header(layout):
    """Whether a raised tile, shifted up 5 units a layer, would lie over the
    header. The board is largest, and so reaches highest, on a stage wide
    enough that the height decides its scale."""
    rows, _ = layout.box()
    box_h = rows / 2 * 67 + len(layout.layers) * 5
    ratio = 600 / box_h
    top = 397 - box_h * ratio / 2
    return any(top + (r * 33.5 - 5 * l) * ratio < HEADER_BOTTOM
               for l, tiles in enumerate(layout.layers) for r, _ in tiles)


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
    if reaches_header(layout):
        out.append("raised tiles over the header")
    # Whether it can be cleared, and how well it plays, the measure says.
    return out


def choose(candidates, meter):
    """One design per layout, walking the NORMAL order so that neighbouring
    levels come from different families, and taking a design only when the
    measure says it plays within the bounds (measure.py)."""
    by_total = {}
    for c in candidates:
        by_total.setdefault(c.count, []).append(c)
    last_used = {i: -1000 for i in range(len(families.FAMILIES))}
    used = set()
    texts = set()
    chosen = {}
    for position, number in enumerate(catalogue.NORMAL_ORDER):
        total = catalogue.DEALS[number][0]
        rng = random.Random(number * 7919)
        pool = [c for c in by_total.get(total, []) if (c.family, c.variant, c.layers, c.group) not in used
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
        if rested:
            ranked += sorted(set(per_family) - set(rested), key=lambda f: (priority(f), f))
        # Round-robin over the ranked families, each offering its next design.
        queue = []
        depth = 0
        while len(queue) < MAX_TRIED and any(depth < len(per_family[f]) for f in ranked):
            queue += [per_family[f][depth][1] for f in ranked if depth < len(per_family[f])]
            depth += 1
        queue = queue[:MAX_TRIED]
        wanted = measure.FRIENDLY if number in FRIENDLY else measure.GOOD
        picked, fallback = None, None
        for start in range(0, len(queue), BATCH):
            batch = []
            for c in queue[start:start + BATCH]:
                layout = rebuild(c)
                text = layout.encode()
                if text in texts or problems(layout, families.FAMILIES[c.family].symmetric):
                    continue
                batch.append((c, layout, text))
            figures = meter.figures([(text, deal_text(number)) for _, _, text in batch])
            for (c, layout, text), f in zip(batch, figures):
                if f.meets(wanted):
                    picked = (c, layout, text, f)
                    break
                if f.meets() and (fallback is None or _margin(f) > _margin(fallback[3])):
                    fallback = (c, layout, text, f)
            if picked or (fallback and start + BATCH >= ENOUGH_TRIED):
                break
        picked = picked or fallback
        if picked is None:
            raise SystemExit(f"no design within the bounds for layout {number} ({total} tiles)")
        c, layout, text, f = picked
        used.add((c.family, c.variant, c.layers, c.group))
        used.add((c.family, c.label))
        texts.add(text)
        last_used[c.family] = position
        chosen[number] = (c, layout, f)
        print(f"{position + 1:3d} #{number:3d} {families.FAMILIES[c.family].name:10s} {total:3d} "
              f"cleared {f.cleared_share():.2f} redeals {f.redeals_per_clear():.2f} "
              f"failed {f.failed_share():.2f} free {f.free_share():.2f}", flush=True)
    return chosen


def _margin(f):
    """How far a design stays inside the bounds, for choosing among fallbacks."""
    return min((f.cleared_share() - measure.MIN_CLEARED) / 0.25,
               (measure.MAX_REDEALS - f.redeals_per_clear()) / 8,
               (measure.MAX_FAILED - f.failed_share()) / 0.2)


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
            c, layout, _ = chosen[n]
            caption = f"#{n} {families.FAMILIES[c.family].name} {c.count} L{c.layers} N{position[n]}"
            entries.append((caption, layout))
        path = os.path.join(directory, f"layouts-{page // 100 + 1}.png")
        contact_sheet.render(path, entries)
        print("wrote", path)
    render_overview(os.path.join(directory, "layouts-all.png"), chosen)


def render_overview(path, chosen):
    """All 400 at a glance, in the order NORMAL plays them."""
    import contact_sheet
    position = {n: i + 1 for i, n in enumerate(catalogue.NORMAL_ORDER)}
    overview = [(f"{position[n]}", chosen[n][1]) for n in catalogue.NORMAL_ORDER]
    contact_sheet.render(path, overview, columns=20, cell_w=150, cell_h=115)
    try:
        from PIL import Image
        Image.open(path).convert("RGB").quantize(64, dither=Image.Dither.NONE).save(path, optimize=True)
    except ImportError:
        pass
    print("wrote", path)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--sheet", metavar="DIR")
    parser.add_argument("--jobs", type=int, default=min(6, os.cpu_count() or 1))
    parser.add_argument("--measure", default=os.path.join(ROOT, "build", "bin", "measure"),
                        help="the measure program built with the game")
    parser.add_argument("--cache", default=os.path.join(ROOT, "build", "levels-measure-cache.json"))
    args = parser.parse_args()

    meter = measure.Measure(args.measure, args.cache, args.jobs)
    with multiprocessing.Pool(args.jobs) as pool:
        candidates = [c for part in pool.map(enumerate_family, range(len(families.FAMILIES))) for c in part]
    print(len(candidates), "candidates", flush=True)
    chosen = choose(candidates, meter)

    files = {
        "layouts.txt": "".join(chosen[n][1].encode() + "\n" for n in range(1, 401)),
        "deals.txt": "".join(deal_text(n) + "\n" for n in range(1, 401)),
        "orders.txt": "".join(f"{mode} {' '.join(map(str, order))}\n"
                              for mode, order in orders.all_orders().items()),
    }
    # An absolute path: joined with OUT it stays itself.
    files[DOC] = report.text(chosen, orders.all_orders(), DOC_SHEET)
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
        print("wrote", ", ".join(os.path.basename(name) for name in files))
        try:
            render_overview(os.path.join(os.path.dirname(DOC), DOC_SHEET), chosen)
        except ImportError:
            print("no python3-cairo: the contact sheet in docs/images is not redrawn (use /usr/bin/python3)")

    usage = {}
    for c, _, _ in chosen.values():
        usage[families.FAMILIES[c.family].name] = usage.get(families.FAMILIES[c.family].name, 0) + 1
    print("families:", ", ".join(f"{k} {v}" for k, v in sorted(usage.items(), key=lambda kv: -kv[1])))
    if args.sheet:
        render_sheets(args.sheet, chosen)
    return 0


if __name__ == "__main__":
    sys.exit(main())
