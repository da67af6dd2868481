"""Turns a shape into tiles.

A shape is a predicate over design units: X grows to the right from the
board's vertical axis, Y grows downwards from its centre. One grid cell is
half a tile step, 27 x 33.5 units, so shapes drawn in these units keep their
proportions on screen.

Layer 0 is the shape sampled along each tile row. Every higher layer is the
layer below eroded (so that it rests on it, stepping in by half a tile or a
whole one), optionally clipped by a shape of its own, and packed into tile
rows that may be offset by half a tile from the rows beneath, the way bricks
are laid. Tiles are packed along each row from the axis outwards and
mirrored, so symmetric shapes give exactly symmetric layouts.
"""

from board import Layout

COLS = 46          # the widest grid that can still fit the play area
ROWS = 24
AXIS = COLS // 2   # cell boundary of the vertical axis
MIDDLE = ROWS // 2
CELL_X = 27.0
CELL_Y = 33.5


def cell_x(c):
    """X of the centre of column c."""
    return (c + 0.5 - AXIS) * CELL_X


def row_y(y):
    """Y of the boundary above row y, the centre line of a tile row starting at y - 1."""
    return (y - MIDDLE) * CELL_Y


def sample_layer0(shape):
    """Cell rows of layer 0 as bit masks (bit c = column c): for each tile row
    (even rows), the cells whose centre, on the row's centre line, lies inside
    the shape. Both rows of a tile row get the same cells."""
    rows = [0] * ROWS
    for r in range(0, ROWS - 1, 2):
        y = row_y(r + 1)
        m = 0
        for c in range(COLS):
            if shape(cell_x(c), y):
                m |= 1 << c
        rows[r] = rows[r + 1] = m
    return rows


def erode(rows, ex, ey):
    """Keeps the cells whose neighbours up to ex columns and ey rows away are all set."""
    out = []
    for m in rows:
        h = m
        for i in range(1, ex + 1):
            h &= (m >> i) & (m << i)
        out.append(h)
    if ey:
        vertical = []
        for r in range(ROWS):
            m = out[r]
            for d in range(1, ey + 1):
                m &= out[r - d] if r - d >= 0 else 0
                m &= out[r + d] if r + d < ROWS else 0
            vertical.append(m)
        out = vertical
    return out


def clip(rows, shape):
    """Keeps the cells whose centre lies in the shape."""
    out = []
    for r, m in enumerate(rows):
        y = (r + 0.5 - MIDDLE) * CELL_Y
        keep = 0
        c = 0
        while m >> c:
            if (m >> c) & 1 and shape(cell_x(c), y):
                keep |= 1 << c
            c += 1
        out.append(keep)
    return out


def _runs(mask):
    """(start, length) of each run of set bits."""
    runs = []
    c = 0
    while mask >> c:
        if (mask >> c) & 1:
            start = c
            while (mask >> c) & 1:
                c += 1
            runs.append((start, c - start))
        else:
            c += 1
    return runs


def _group_sizes(n, group, palindrome):
    """n tiles cut into runs of about `group` tiles, or None when a
    palindromic cut is asked for and there is none."""
    k = -(-n // group)
    base, extra = divmod(n, k)
    sizes = [base] * k
    if palindrome:
        if extra % 2 and not k % 2:
            return None
        if extra % 2:
            sizes[k // 2] += 1
            extra -= 1
        for i in range(extra // 2):
            sizes[i] += 1
            sizes[k - 1 - i] += 1
    else:
        for i in range(extra):
            sizes[(i * k) // max(1, extra)] += 1
    return sizes


def gapped(cells, group, palindrome=False):
    """Columns (from 0) of the most tiles that fit `cells` cells in runs of
    about `group` tiles with one empty cell between runs, so that every run
    has two open ends. The pattern is centred; with `palindrome` it is its
    own mirror image. group 0 packs solid rows."""
    if not group:
        n = cells // 2
        return [2 * i + (cells - 2 * n) // 2 for i in range(n)] if not palindrome or (cells - 2 * n) % 2 == 0 else []
    for n in range(cells // 2, 0, -1):
        sizes = _group_sizes(n, group, palindrome)
        if sizes is None:
            continue
        width = 2 * n + len(sizes) - 1
        if width > cells or (palindrome and (cells - width) % 2):
            continue
        c = (cells - width) // 2
        out = []
        for size in sizes:
            out.extend(c + 2 * i for i in range(size))
            c += 2 * size + 1
        return out
    return []


def pack(rows, row_parity, symmetric, group=0):
    """Tiles on the tile rows starting at rows of the given parity, covering
    only the given cells, in runs of about `group` tiles (0: solid)."""
    tiles = set()
    for r in range(row_parity, ROWS - 1, 2):
        usable = rows[r] & rows[r + 1]
        if not usable:
            continue
        if symmetric:
            tiles |= _pack_mirrored(r, usable, group)
        else:
            for start, length in _runs(usable):
                tiles |= {(r, start + c) for c in gapped(length, group)}
    return tiles


def _mirror(mask):
    out = 0
    for c in range(COLS):
        if (mask >> c) & 1:
            out |= 1 << (2 * AXIS - 1 - c)
    return out


def _pack_mirrored(r, usable, group=0):
    tiles = set()
    usable &= _mirror(usable)
    right = (usable >> AXIS) << AXIS
    for start, length in _runs(right):
        if start == AXIS:
            # A run through the axis: centred on it.
            for c in gapped(2 * length, group, palindrome=True):
                tiles.add((r, AXIS - length + c))
        else:
            for c in gapped(length, group):
                tiles.add((r, start + c))
                tiles.add((r, 2 * AXIS - 2 - start - c))
    return tiles


def _cells_of(tiles):
    rows = [0] * ROWS
    for r, c in tiles:
        rows[r] |= 3 << c
        rows[r + 1] |= 3 << c
    return rows


def _supported(tiles, below):
    return {(r, c) for r, c in tiles
            if (below[r] >> c) & 3 == 3 and (below[r + 1] >> c) & 3 == 3}


def base_layer(shape, symmetric=True, group=0):
    return pack(sample_layer0(shape), 0, symmetric, group)


def build(shape, plan, symmetric=True, layer0=None, group=0):
    """Layers of a shape. plan: one entry per layer above 0, each
    (ex, ey, row_parity, clip_shape or None). Yields the layout after each
    layer, so that one pass gives every height of the same shape. layer0 may
    be given when several plans share one shape."""
    if layer0 is None:
        layer0 = base_layer(shape, symmetric, group)
    if not layer0:
        return
    layers = [layer0]
    yield Layout(layers)
    for ex, ey, parity, region in plan:
        below = _cells_of(layers[-1])
        cells = erode(below, ex, ey)
        if region is not None:
            cells = clip(cells, region)
        tiles = _supported(pack(cells, parity, symmetric), below)
        if not tiles:
            return
        layers.append(tiles)
        yield Layout(layers)
