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
import shapes

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "levels")
DOC = os.path.join(ROOT, "docs", "LEVELS.md")
DOC_SHEET = "images/levels-all.png"  # beside DOC

MIN_RATIO = 0.75          # tiles stay large enough to tap on a phone
WANTED_RATIO = 0.85
TOTALS = {total for total, _ in catalogue.DEALS.values()}
# Height: every layout but the pair-cycling deal's (below) has MIN_LAYERS to
# MAX_LAYERS layers and at least MIN_ABOVE of its tiles above the bottom
# layer; the score (LAYER_PENALTY and Candidate.score) aims at five layers
# and 60 % of the tiles above the bottom.
MIN_LAYERS = 3
MAX_LAYERS = 6
MIN_ABOVE = 0.30
# Designs with more of their tiles laid straight over a single tile end too
# many casual games on a failed board to be worth measuring.
MAX_STRAIGHT = 0.2
# The pair-cycling deal gives most faces two tiles only, and two tiles of a
# face one over the other can never both be free: its layouts must keep few
# tiles over others, so they are designed with a layer or two of tiles over
# the bottom, as few as give PAIRS_ABOVE of the tiles above it.
PAIR_TOTALS = {total for total, deal in catalogue.DEALS.values() if deal is None}
PAIRS_ABOVE = 0.25
LAYER_PENALTY = {3: 4.0, 4: 1.5, 5: 0.0, 6: 0.0}
# A design may lose this many tiles off its top to meet a catalogue total.
TRIM = 10
# A kind of shape used on one page should not come back before this many
# levels, nor be used more often than this over the catalogue (a single
# picture: PICTURE_USES).
FAMILY_GAP = 8
KIND_USES = 24
PICTURE_USES = 5
# Designs sharing this share of their tile places with a layout already
# chosen are near repeats (shapes.py; the catalogue's bound is shapes.NEAR).
NEAR = 0.8
# Layer 0 is packed in runs of about this many tiles with a gap between runs
# (0: solid rows); every run adds two open ends.
GROUPS = (0, 3, 4, 5, 6, 8)
# Designs measured at once for one layout, and at most for one layout.
BATCH = 7
MAX_TRIED = 96
# Where the sizes a total has to offer run short, how many may be tried
# before a layout has no design at all.
LAST_TRIED = 400
# Once a design within the bounds is in hand, this many tried are enough to
# look for one that reaches the targets.
ENOUGH_TRIED = 7
# For the first levels of a mode, which must reach the targets, more.
FRIENDLY_TRIED = 49
# At least this share of the layouts chosen so far must play within
# MEDIAN_FLOOR (a margin over measure.MEDIANS) on the choosing deals, else
# designs short of the targets must reach it; a design that does not is
# taken only after GUARD_TRIED.
MEDIAN_SHARE = 0.52
MEDIAN_FLOOR = {"cleared": 0.95, "redeals": 1.8, "failed": 0.07}
GUARD_TRIED = 21
# The layouts a new player meets first: positions 1 to 12 of every mode.
FRIENDLY = set(catalogue.NORMAL_ORDER[:12]) | {n for first, _ in catalogue.FIXED_POSITIONS.values() for n in first}


class Candidate:
    __slots__ = ("family", "variant", "layers", "label", "count", "ratio", "above", "above1", "aspect", "group",
                 "free", "height", "trim", "straight", "pairs", "resting")

    def score(self):
        if self.pairs:
            # Each tile resting on another makes a pair of the deal that may
            # never clear; under PAIRS_ABOVE the layout is too flat.
            return (self.resting / self.count * 10 + max(0.0, PAIRS_ABOVE - self.above) * 40
                    + max(0.0, 0.45 - self.free / self.count) * 10)
        s = LAYER_PENALTY[self.layers]
        # Height is the puzzle: tiles to uncover in the right order.
        s += max(0.0, 0.6 - self.above) * 12 + max(0.0, 0.3 - self.above1) * 6
        # Open ends make a board play well under a random deal; a tile laid
        # straight over a single tile often ends a casual game on a failed
        # board, the two one over the other.
        s += max(0.0, 0.32 - self.free / self.count) * 10 + self.straight * 4
        if self.ratio < WANTED_RATIO:
            s += (WANTED_RATIO - self.ratio) * 8
        s += abs(math.log(self.aspect / (924 / 600))) * 0.4
        return s

    def friendly_score(self):
        """The first levels of a mode are chosen for how they play: height
        beyond the least a layout must have counts against them, open ends
        and free tiles for them."""
        s = max(0.0, self.above - MIN_ABOVE) * 4 + max(0.0, 0.45 - self.free / self.count) * 12 + self.straight * 8
        if self.ratio < WANTED_RATIO:
            s += (WANTED_RATIO - self.ratio) * 8
        return s + abs(math.log(self.aspect / (924 / 600))) * 0.4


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
            for height, built in enumerate(raster.build(shape, plan, family.symmetric, cached_base[group]), start=1):
                if built.count() > 256 + TRIM:
                    break
                if height < 2 or height > MAX_LAYERS:
                    continue
                built = built.cropped()
                ratio = built.scale_ratio()
                if ratio < MIN_RATIO:
                    continue
                for trim in range(0, TRIM + 1):
                    if built.count() - trim not in TOTALS:
                        continue
                    layout = built.trimmed(trim, family.symmetric) if trim else built
                    c = _candidate(layout, index, variant, f"{label},g={group},t={trim}")
                    if c:
                        c.group, c.height, c.trim = group, height, trim
                        out.append(c)
    return out


def _candidate(layout, index, variant, label):
    if layout is None:
        return None
    count = layout.count()
    layers, above, above1 = shapes.height(layout)
    pairs = count in PAIR_TOTALS
    if pairs and not (2 <= layers <= 3 and PAIRS_ABOVE <= above <= 0.4):
        return None
    if not pairs and (not MIN_LAYERS <= layers <= MAX_LAYERS or above < MIN_ABOVE):
        return None
    free = len(layout.free_tiles())
    if free < measure.MIN_FREE * count:
        return None
    rows, cols = layout.box()
    c = Candidate()
    c.family, c.variant, c.layers, c.label = index, variant, layers, label
    c.count, c.ratio, c.above, c.above1, c.free = count, layout.scale_ratio(), above, above1, free
    c.straight = sum(len(upper & lower) for lower, upper in zip(layout.layers, layout.layers[1:])) / count
    c.pairs = pairs
    if c.straight > MAX_STRAIGHT and not pairs:
        return None
    c.resting = sum(1 for lower, upper in zip(layout.layers, layout.layers[1:]) for r, col in upper
                    for dr in (-1, 0, 1) for dc in (-1, 0, 1) if (r + dr, col + dc) in lower)
    c.aspect = (cols / 2 * 54) / (rows / 2 * 67)
    return c


def rebuild(c):
    family = families.FAMILIES[c.family]
    for variant, (label, shape, plan) in enumerate(family.variants()):
        if variant == c.variant:
            for height, layout in enumerate(raster.build(shape, plan, family.symmetric, group=c.group), start=1):
                if height == c.height:
                    layout = layout.cropped()
                    return layout.trimmed(c.trim, family.symmetric) if c.trim else layout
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


def _kind(c):
    return families.FAMILIES[c.family].kind()


def choose(candidates, meter, confirm, progress=None):
    """One design per layout, walking the NORMAL order so that neighbouring
    levels come from different kinds of shape, and taking a design only when
    the measure says it plays within the bounds (measure.py) and it does not
    nearly repeat a layout already chosen."""
    by_total = {}
    for c in candidates:
        by_total.setdefault(c.count, []).append(c)
    kinds = sorted({_kind(c) for c in candidates})
    last_used = {k: -1000 for k in kinds}
    uses = {}
    used = set()
    texts = set()
    places = []
    chosen = {}
    within_medians = 0
    for position, number in enumerate(catalogue.NORMAL_ORDER):
        total = catalogue.DEALS[number][0]
        rng = random.Random(number * 7919)
        pool = [c for c in by_total.get(total, []) if (c.family, c.variant, c.height, c.group) not in used
                and uses.get(_kind(c), 0) < KIND_USES and uses.get(c.family, 0) < _family_uses(c)]
        # Per kind, its candidates from best to worst (with a little noise
        # so that equal scores do not always pick the same proportions).
        friendly = number in FRIENDLY
        per_kind = {}
        for c in pool:
            value = c.friendly_score() if friendly else c.score()
            per_kind.setdefault(_kind(c), []).append((value + rng.uniform(0, 0.25), c))
        for options in per_kind.values():
            options.sort(key=lambda sc: sc[0])
        # Among the kinds rested long enough, the best design wins; a longer
        # rest counts as a small bonus so that every kind comes round.
        def priority(k):
            return per_kind[k][0][0] - 0.04 * min(40, position - last_used[k])

        rested = [k for k in per_kind if position - last_used[k] >= FAMILY_GAP]
        ranked = sorted(rested or list(per_kind), key=lambda k: (priority(k), k))
        if rested:
            ranked += sorted(set(per_kind) - set(rested), key=lambda k: (priority(k), k))
        # Round-robin over the ranked kinds, each offering its next design.
        queue = []
        depth = 0
        while len(queue) < LAST_TRIED and any(depth < len(per_kind[k]) for k in ranked):
            queue += [per_kind[k][depth][1] for k in ranked if depth < len(per_kind[k])]
            depth += 1
        queue = queue[:LAST_TRIED]
        wanted = measure.FRIENDLY if friendly else measure.GOOD
        # The catalogue's medians are bounds too: while too few of the
        # layouts chosen so far play within them, a design short of the
        # targets must, or else is taken only after GUARD_TRIED.
        guarded = position >= 20 and within_medians < MEDIAN_SHARE * position
        floor = MEDIAN_FLOOR if guarded else measure.FLOOR
        # Below the margin of FLOOR, a design within the bounds is the last resort.
        picked, fallback, floored, last_resort = None, None, None, None
        for start in range(0, len(queue), BATCH):
            batch = []
            for c in queue[start:start + BATCH]:
                layout = rebuild(c)
                text = layout.encode()
                if text in texts or problems(layout, families.FAMILIES[c.family].symmetric):
                    continue
                mine = shapes.Places(layout)
                if any(min(p.count, mine.count) >= NEAR * max(p.count, mine.count) and shapes.similarity(p, mine) >= NEAR
                       for p in places):
                    continue
                batch.append((c, layout, text, mine))
            figures = meter.figures([(text, deal_text(number)) for _, _, text, _ in batch])
            if friendly:
                # The first deals cannot tell 98 % from 93 %: a friendly
                # design must also keep to the targets over more deals.
                likely = [i for i, f in enumerate(figures) if f.meets(wanted)]
                more = confirm.figures([(batch[i][2], deal_text(number)) for i in likely])
                for i, f in zip(likely, more):
                    if not f.meets(measure.FRIENDLY_CONFIRM):
                        figures[i] = f
            for (c, layout, text, mine), f in zip(batch, figures):
                if f.meets(wanted):
                    picked = (c, layout, text, mine, f)
                    break
                # Short of the targets, height and play are weighed together.
                value = (c.friendly_score() if friendly else c.score()) + _shortfall(f, wanted)
                if f.meets(floor) and (fallback is None or value < fallback[0]):
                    fallback = (value, (c, layout, text, mine, f))
                elif f.meets(measure.FLOOR) and (floored is None or value < floored[0]):
                    floored = (value, (c, layout, text, mine, f))
                elif f.meets() and (last_resort is None or value < last_resort[0]):
                    last_resort = (value, (c, layout, text, mine, f))
            enough = FRIENDLY_TRIED if friendly else ENOUGH_TRIED
            if (picked or (fallback and start + BATCH >= enough) or (floored and start + BATCH >= GUARD_TRIED)
                    or (last_resort and start + BATCH >= MAX_TRIED)):
                break
        picked = picked or (fallback and fallback[1]) or (floored and floored[1]) or (last_resort and last_resort[1])
        if picked is None:
            raise SystemExit(f"no design within the bounds for layout {number} ({total} tiles)")
        c, layout, text, mine, f = picked
        within_medians += f.meets(MEDIAN_FLOOR)
        used.add((c.family, c.variant, c.height, c.group))
        uses[_kind(c)] = uses.get(_kind(c), 0) + 1
        uses[c.family] = uses.get(c.family, 0) + 1
        texts.add(text)
        places.append(mine)
        last_used[_kind(c)] = position
        chosen[number] = (c, layout, f)
        if progress:
            progress.write(f"{number}\t{text}\t{deal_text(number)}\n")
            progress.flush()
        print(f"{position + 1:3d} #{number:3d} {families.FAMILIES[c.family].name:14s} {total:3d} L{c.layers} "
              f"above {c.above:.2f} cleared {f.cleared_share():.2f} redeals {f.redeals_per_clear():.2f} "
              f"failed {f.failed_share():.2f} free {f.free_share():.2f}", flush=True)
    return chosen


def _family_uses(c):
    """How often one family may be used: pictures of one kind share their
    kind's bound but each stays rare."""
    return PICTURE_USES if _kind(c) != families.FAMILIES[c.family].name else KIND_USES


def with_fresh_figures(chosen, fresh):
    """The catalogue with the figures of the fresh deals, which no choice
    has seen: those are the figures the docs give and the bounds hold to."""
    numbers = sorted(chosen)
    figures = fresh.figures([(chosen[n][1].encode(), deal_text(n)) for n in numbers])
    chosen = {n: (chosen[n][0], chosen[n][1], f) for n, f in zip(numbers, figures)}
    failing = [n for n in numbers if not chosen[n][2].meets()]
    if failing:
        # Said, not hidden: choosing again on these deals would flatter them.
        print("outside the bounds on the fresh deals:", ", ".join(f"#{n}" for n in failing), flush=True)
    return chosen


def _shortfall(f, wanted):
    """How far a design falls short of the targets, in about the units of
    Candidate.score."""
    return (max(0.0, wanted["cleared"] - f.cleared_share()) / 0.025 + max(0.0, f.redeals_per_clear() - wanted["redeals"])
            + max(0.0, f.failed_share() - wanted["failed"]) / 0.03)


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
    parser.add_argument("--jobs", type=int, default=min(7, os.cpu_count() or 1))
    parser.add_argument("--measure", default=os.path.join(ROOT, "build", "bin", "measure"),
                        help="the measure program built with the game")
    parser.add_argument("--cache", default=os.path.join(ROOT, "build", "levels-measure-cache.json"))
    parser.add_argument("--confirm-cache", default=os.path.join(ROOT, "build", "levels-confirm-cache.json"))
    parser.add_argument("--fresh-cache", default=os.path.join(ROOT, "build", "levels-fresh-cache.json"))
    parser.add_argument("--progress", metavar="FILE",
                        help="write each layout as it is chosen: number, layout text and deal, a line each")
    args = parser.parse_args()

    meter = measure.Measure(args.measure, args.cache, args.jobs, give_up=1 - measure.FLOOR["cleared"])
    with multiprocessing.Pool(args.jobs) as pool:
        candidates = [c for part in pool.map(enumerate_family, range(len(families.FAMILIES))) for c in part]
    print(len(candidates), "candidates", flush=True)
    progress = open(args.progress, "w") if args.progress else None
    confirm = measure.Measure(args.measure, args.confirm_cache, args.jobs, deals=measure.CONFIRM_DEALS,
                              seed=measure.CONFIRM_SEED, samples=(), give_up=1 - measure.FRIENDLY["cleared"])
    chosen = choose(candidates, meter, confirm, progress)
    # Read only now: the fresh deals may have been measured meanwhile, from
    # the progress file, by measure.py.
    fresh = measure.Measure(args.measure, args.fresh_cache, args.jobs, deals=measure.FRESH_DEALS,
                            seed=measure.FRESH_SEED, samples=(), limit=measure.FRESH_LIMIT)
    chosen = with_fresh_figures(chosen, fresh)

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
