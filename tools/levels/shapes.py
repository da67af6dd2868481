#!/usr/bin/python3
"""What a player sees of the catalogue's shapes, from the layout texts alone:
how tall the layouts are (layers, tiles above the bottom layer and above
layer 1) and which layouts nearly repeat one another.

Two layouts nearly repeat when, after mirroring one of them or not and
shifting it by up to SHIFT cells each way, the tile places (layer, row,
column of an anchor) they share make up at least the given share of the
larger one's tiles.

    shapes.py                     the figures of assets/levels/layouts.txt
    shapes.py --pairs 0.8         also every pair sharing at least 0.8
"""

import argparse
import os
import statistics
import sys

from board import Layout

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SHIFT = 2
NEAR = 0.85


def height(layout):
    """(layers, share of tiles above layer 0, share above layer 1)."""
    n = layout.count()
    sizes = [len(layer) for layer in layout.layers]
    return len(sizes), 1 - sizes[0] / n, 1 - sum(sizes[:2]) / n


class Places:
    """A layout's anchors as one bit mask per (layer, row), in both
    orientations, for fast overlap counts under shifts."""

    def __init__(self, layout):
        self.count = layout.count()
        _, cols = layout.box()
        self.rows = {}
        self.mirrored = {}
        for l, layer in enumerate(layout.layers):
            for r, c in layer:
                self.rows[(l, r)] = self.rows.get((l, r), 0) | (1 << c)
                self.mirrored[(l, r)] = self.mirrored.get((l, r), 0) | (1 << (cols - 2 - c))


def shared(a, b, shift=SHIFT):
    """The most tile places b shares with a, over mirror and shifts."""
    best = 0
    for rows in (b.rows, b.mirrored):
        for dr in range(-shift, shift + 1):
            for dc in range(-shift, shift + 1):
                total = 0
                for (l, r), mask in rows.items():
                    other = a.rows.get((l, r + dr))
                    if other:
                        moved = mask << dc if dc >= 0 else mask >> -dc
                        total += (other & moved).bit_count()
                best = max(best, total)
    return best


def similarity(a, b):
    return shared(a, b) / max(a.count, b.count)


def near_pairs(layouts, threshold):
    """(similarity, i, j) of every pair of layouts (indexes) at or above the
    threshold; a pair whose tile counts differ by more than the threshold
    allows cannot reach it and is skipped."""
    places = [Places(layout) for layout in layouts]
    out = []
    for i in range(len(places)):
        for j in range(i + 1, len(places)):
            small, large = sorted((places[i].count, places[j].count))
            if small < threshold * large:
                continue
            s = similarity(places[i], places[j])
            if s >= threshold:
                out.append((s, i, j))
    return sorted(out, reverse=True)


def figures(layouts):
    """The catalogue's height and repetition figures, as a dict."""
    rows = [height(layout) for layout in layouts]
    layers = [r[0] for r in rows]
    above = [r[1] for r in rows]
    above1 = [r[2] for r in rows]
    return {
        "median layers": statistics.median(layers),
        "layers": {n: layers.count(n) for n in sorted(set(layers))},
        "5 or more layers": sum(1 for n in layers if n >= 5),
        "median above layer 0": statistics.median(above),
        "median above layer 1": statistics.median(above1),
        "under 25 % above layer 0": sum(1 for a in above if a < 0.25),
        "near pairs": near_pairs(layouts, NEAR),
    }


def read_layouts(path):
    with open(path) as f:
        return [Layout.decode(line.rstrip("\n")) for line in f if line.strip()]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--layouts", default=os.path.join(ROOT, "assets", "levels", "layouts.txt"))
    parser.add_argument("--pairs", type=float, metavar="SHARE")
    args = parser.parse_args()
    layouts = read_layouts(args.layouts)
    f = figures(layouts)
    print(f"layouts: {len(layouts)}")
    print(f"median layers: {f['median layers']:g} (by layers: "
          + ", ".join(f"{n}: {k}" for n, k in f["layers"].items()) + ")")
    print(f"layouts of 5 or more layers: {f['5 or more layers']}")
    print(f"median share above layer 0: {100 * f['median above layer 0']:.0f} %")
    print(f"median share above layer 1: {100 * f['median above layer 1']:.0f} %")
    print(f"layouts under 25 % above layer 0: {f['under 25 % above layer 0']}")
    print(f"pairs sharing >= {NEAR:g} of their tile places: {len(f['near pairs'])}")
    for s, i, j in (near_pairs(layouts, args.pairs) if args.pairs else f["near pairs"]):
        print(f"  #{i + 1} #{j + 1}: {s:.2f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
