"""The level orders of the four modes.

NORMAL is fixed as a whole. RACE, CHASE and MEMORY fix positions 1-12 and
301-306; the rest of each block is ours: not sorted by size, but spread, so
that every page mixes small, middle and large boards. Each remaining block is
sorted by tile count and cut into six size bands; each page then takes one
layout from every band, in a shuffled order. Each mode has its own seed.
"""

import random

import catalogue

SEEDS = {"RACE": 1201, "CHASE": 2402, "MEMORY": 3603}
PAGE = 6


def spread(numbers, rng):
    """numbers in an order where each run of six holds one of each size band."""
    ranked = sorted(numbers, key=lambda n: (catalogue.DEALS[n][0], n))
    bands = [ranked[i * len(ranked) // PAGE:(i + 1) * len(ranked) // PAGE] for i in range(PAGE)]
    for band in bands:
        rng.shuffle(band)
    out = []
    while any(bands):
        page = [band.pop() for band in bands if band]
        rng.shuffle(page)
        out.extend(page)
    return out


def free_order(mode):
    first, second = catalogue.FIXED_POSITIONS[mode]
    rng = random.Random(SEEDS[mode])
    rest_first = [n for n in catalogue.FIRST_BLOCK if n not in first]
    rest_second = [n for n in catalogue.SECOND_BLOCK if n not in second]
    return list(first) + spread(rest_first, rng) + list(second) + spread(rest_second, rng)


def all_orders():
    out = {"NORMAL": list(catalogue.NORMAL_ORDER)}
    for mode in ("RACE", "CHASE", "MEMORY"):
        out[mode] = free_order(mode)
    for mode, order in out.items():
        assert sorted(order[:300]) == list(catalogue.FIRST_BLOCK), mode
        assert sorted(order[300:]) == list(catalogue.SECOND_BLOCK), mode
    return out
