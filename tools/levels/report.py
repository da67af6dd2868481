"""docs/LEVELS.md: how the catalogue's layouts play, from the figures of the
fresh deals (measure.FRESH_SEED), which no choice of design has seen."""

import statistics

import catalogue
import families
import measure
import shapes

BANDS = [(54, 80), (82, 100), (102, 120), (122, 150), (152, 200), (202, 256)]


def _pct(x):
    return f"{100 * x:.0f} %"


def _redeals(x):
    return "∞" if x == float("inf") else f"{x:.2f}"


def _band_row(name, entries):
    """entries: (layout, figures) pairs."""
    figures = [f for _, f in entries]
    free = [f.free_share() for f in figures]
    cleared = [f.cleared_share() for f in figures]
    redeals = [f.redeals_per_clear() for f in figures]
    failed = [f.failed_share() for f in figures]
    heights = [shapes.height(layout) for layout, _ in entries]
    layers = [h[0] for h in heights]
    above = [h[1] for h in heights]
    return (f"| {name} | {len(figures)} | {statistics.median(layers):g} ({min(layers)}–{max(layers)}) "
            f"| {_pct(statistics.median(above))} (≥ {_pct(min(above))}) "
            f"| {_pct(statistics.median(free))} (≥ {_pct(min(free))}) "
            f"| {_pct(statistics.median(cleared))} (≥ {_pct(min(cleared))}) "
            f"| {_redeals(statistics.median(redeals))} (≤ {_redeals(max(redeals))}) "
            f"| {_pct(statistics.median(failed))} (≤ {_pct(max(failed))}) |")


def _deal_kinds():
    """(name, layout numbers) of each kind of deal: by copies of a face, and pairs."""
    kinds = {}
    for number, (_, deal) in catalogue.DEALS.items():
        kinds.setdefault(deal[1] if deal else 0, []).append(number)
    return [("pairs" if copies == 0 else f"faces × {copies}", sorted(numbers))
            for copies, numbers in sorted(kinds.items(), key=lambda kv: kv[0] or 99)]


def _height_lines(layouts):
    f = shapes.figures(layouts)
    by_layers = ", ".join(f"{k} with {n}" for n, k in f["layers"].items())
    return [
        f"- layers: median {f['median layers']:g} ({by_layers}); {f['5 or more layers']} layouts of five "
        "or more;",
        f"- tiles above the bottom layer: median {_pct(f['median above layer 0'])}, "
        f"{f['under 25 % above layer 0']} layouts under 25 %; above layer 1: median "
        f"{_pct(f['median above layer 1'])};",
        f"- pairs of layouts sharing {_pct(shapes.NEAR)} or more of their tile places (up to a mirror "
        f"image and a shift of {shapes.SHIFT} cells each way): {len(f['near pairs'])}.",
        "",
        "`tools/levels/shapes.py` gives the same figures and lists the pairs.",
    ]


def _family_lines(chosen, orders):
    """How often each family is used, and where the modes meet it first."""
    position = {mode: {n: i + 1 for i, n in enumerate(order)} for mode, order in orders.items()}
    by_family = {}
    for number, (c, _, _) in chosen.items():
        by_family.setdefault(families.FAMILIES[c.family].kind(), []).append(number)
    out = ["| Kind of shape | Layouts | " + " | ".join(f"first in {mode}" for mode in orders) + " |",
           "|---|---|" + "---|" * len(orders)]
    for kind, numbers in sorted(by_family.items(), key=lambda kv: (-len(kv[1]), kv[0])):
        firsts = " | ".join(str(min(position[mode][n] for n in numbers)) for mode in orders)
        out.append(f"| {kind} | {len(numbers)} | {firsts} |")
    return out


def _returns(chosen, orders, gap=8):
    """NORMAL levels whose kind of shape one of the gap levels before used
    (gap: generate_levels.FAMILY_GAP)."""
    kinds = [families.FAMILIES[chosen[n][0].family].kind() for n in orders["NORMAL"]]
    return sum(1 for i, kind in enumerate(kinds) if kind in kinds[max(0, i - gap):i])


def _bounds_result(chosen):
    """The layouts that miss the bounds on the fresh deals, said rather than
    chosen again on them."""
    missing = sorted(n for n, (_, _, f) in chosen.items() if not f.meets())
    if not missing:
        return ""
    return " on the choosing deals (on the deals here all but " + _exceptions(chosen, missing) + ")"


def _exceptions(chosen, numbers):
    """Layouts with their figures, closely enough to see what they miss."""
    return ", ".join(f"#{n} (cleared {100 * chosen[n][2].cleared_share():.1f} %, re-deals "
                     f"{_redeals(chosen[n][2].redeals_per_clear())}, failed {100 * chosen[n][2].failed_share():.1f} %, "
                     f"free {_pct(chosen[n][2].free_share())})" for n in numbers)


def _friendly_result(chosen, orders):
    """Whether the first twelve of every mode keep to the friendly targets on
    the fresh deals, and which do not."""
    first = sorted({n for order in orders.values() for n in order[:12]})
    missing = [n for n in first if not chosen[n][2].meets(measure.FRIENDLY)]
    if not missing:
        return f"on the deals here all {len(first)} of them keep to those"
    return (f"on the deals here {len(first) - len(missing)} of the {len(first)} keep to those, not "
            + _exceptions(chosen, missing))


TABLE_HEAD = ["| Tiles | Layouts | Layers | Above layer 0 | Free | Cleared | Re-deals | Failed |",
              "|---|---|---|---|---|---|---|---|"]


def text(chosen, orders, sheet):
    """The document. chosen: layout number -> (candidate, layout, fresh figures);
    orders: mode -> layout numbers; sheet: the contact sheet's path from docs/."""
    out = [
        "# How the levels play",
        "",
        "Generated by `tools/levels/generate_levels.py`; do not edit by hand.",
        "",
        f"Every layout is measured over {measure.FRESH_DEALS} random deals made exactly as the game makes them (the",
        "shuffled faces handed to the anchors, then re-dealt until a move exists), by the C++ program",
        "`tools/levels/measure`, which links the game's own rules, deal and re-deal. The generator chooses",
        f"designs on {measure.DEALS} deals of one seed; the figures here come from deals of another seed",
        f"({measure.FRESH_SEED}), which no choice has seen, so the worst layouts are not flattered.",
        "",
        "- *layers*, *above layer 0*: how tall the layout is, and the share of its tiles that rest on others;",
        "- *free*: tiles free at the start, as a share of the layout's tiles;",
        "- *cleared*: deals that perfect play clears without a re-deal (`LevelSolver`, an exact search; a",
        f"  deal it gives up on after {measure.FRESH_LIMIT:,} positions counts as not cleared);",
        "- *re-deals*: re-deals a casual player needs per level cleared, over all games (each turn a random",
        "  one of the matching free pairs; when no pair is left but two or more tiles are free, the game's",
        "  re-deal);",
        "- *failed*: the casual player's games that end with tiles left and at most one of them free.",
        "",
        f"Every layout keeps to: free ≥ {_pct(measure.MIN_FREE)}, cleared ≥ {_pct(measure.MIN_CLEARED)}, "
        f"re-deals ≤ {measure.MAX_REDEALS:g}, failed ≤ {_pct(measure.MAX_FAILED)}{_bounds_result(chosen)}; "
        "the medians over the 400 to",
        f"cleared ≥ {_pct(measure.MEDIANS['cleared'])}, re-deals ≤ {measure.MEDIANS['redeals']:g}, "
        f"failed ≤ {_pct(measure.MEDIANS['failed'])}. The first twelve levels of every mode are chosen for",
        f"cleared ≥ {_pct(measure.FRIENDLY['cleared'])}, re-deals ≤ {measure.FRIENDLY['redeals']:g}, "
        f"failed ≤ {_pct(measure.FRIENDLY['failed'])} and free ≥ {_pct(measure.FRIENDLY['free'])} (on "
        f"{measure.CONFIRM_DEALS} deals of a third seed",
        f"as well as the first {measure.DEALS}); {_friendly_result(chosen, orders)}. The test",
        "`tests/levels` checks the bounds on the first deals of the choosing seed of every layout in every",
        "build, and `tests/mahjong/model/LayoutsTest.cpp` the height and the near repeats.",
        "",
        "## By size",
        "",
        "Medians, with the range or the worst layout in brackets.",
        "",
    ] + TABLE_HEAD
    for low, high in BANDS:
        entries = [(layout, f) for _, layout, f in chosen.values() if low <= f.tiles <= high]
        if entries:
            out.append(_band_row(f"{low}–{high}", entries))
    out.append(_band_row("all", [(layout, f) for _, layout, f in chosen.values()]))
    out += ["", "## By deal", "", "Medians, with the range or the worst layout in brackets.", "",
            "| Deal" + TABLE_HEAD[0][len("| Tiles"):], TABLE_HEAD[1]]
    for name, numbers in _deal_kinds():
        out.append(_band_row(name, [(chosen[n][1], chosen[n][2]) for n in numbers]))
    out += ["", "## Height and repetition", ""] + _height_lines([chosen[n][1] for n in range(1, 401)])
    out += ["", "## The first twelve levels of each mode", ""]
    for mode, order in orders.items():
        out += [f"### {mode}", "",
                "| Level | Layout | Shape | Tiles | Deal | Layers | Above layer 0 | Free | Cleared | Re-deals | Failed |",
                "|---|---|---|---|---|---|---|---|---|---|---|"]
        for position, number in enumerate(order[:12], start=1):
            c, layout, f = chosen[number]
            total, deal = catalogue.DEALS[number]
            deal_text = "pairs" if deal is None else f"{deal[0]} × {deal[1]}"
            layers, above, _ = shapes.height(layout)
            out.append(f"| {position} | {number} | {families.FAMILIES[c.family].name} | {total} | {deal_text} "
                       f"| {layers} | {_pct(above)} | {_pct(f.free_share())} | {_pct(f.cleared_share())} "
                       f"| {_redeals(f.redeals_per_clear())} | {_pct(f.failed_share())} |")
        out.append("")
    out += [
        "## The shapes",
        "",
        "Layouts come from families of outlines — pyramids, ziggurats, domes, diamonds, rings, frames,",
        "crosses, towers, bridges, terraces, hearts, stars, suns, trees, crowns, pagodas, castles, boats",
        "and pictures: letters, symbols (arrows, a key, an anchor, card suits), objects (a rocket, a house,",
        "a bell, a trophy, a lighthouse) and scenes (a ship, a train, mountains). Each layer above the",
        "first steps in from the one beneath by half a tile or a whole one, in most plans laid across the",
        "tiles beneath like bricks on every other layer: a tile straight over a single tile ends casual",
        "games on a failed board, one over the other. A kind of shape comes back within eight levels of",
        f"NORMAL only where the other kinds offer no design that plays as well ({_returns(chosen, orders)} of the",
        "400 levels), and none is used more than a bounded number of times:",
        "",
    ] + _family_lines(chosen, orders) + [
        "",
        "The contact sheet shades every layer, dark at the bottom to light at the top:",
        "",
        f"![All 400 layouts in the order NORMAL plays them]({sheet})",
        "",
        "Screens: [NORMAL level 1](images/level-normal-1.png), [CHASE level 1](images/level-chase-1.png),",
        "[NORMAL level 300, 256 tiles](images/level-normal-300.png); tall layouts as the game draws them on",
        "a phone (844 × 390): " + ", ".join(f"[NORMAL level {p}, {layers} layers](images/{phone_screen(p)})"
                                            for p, layers in tall_screens([chosen[n][1] for n in range(1, 401)],
                                                                          orders["NORMAL"])) + ".",
        "",
    ]
    return "\n".join(out)


def tall_screens(layouts, normal_order, count=3):
    """(NORMAL position, layers) of the layouts shown on a phone in the docs:
    the first of five or more layers in every third of the NORMAL order,
    so that small and large boards both show (screenshots.py takes them)."""
    out = []
    part = len(normal_order) // count
    for start in range(0, part * count, part):
        for position in range(start + 1, start + part + 1):
            layers = len(layouts[normal_order[position - 1] - 1].layers)
            if layers >= 5:
                out.append((position, layers))
                break
    return out


def phone_screen(position):
    return f"level-normal-{position}-phone.png"
