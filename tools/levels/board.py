"""Tile footprints of one layout: the text form, the freedom rule and the
sizing rule. How a layout plays is the C++ measure's to say (measure.py).

A tile is anchored at (layer, row, column) in grid cells and covers the 2 x 2
cells from its anchor. Faces play no part here.
"""

# Board sizing of the game screen: one tile step is 54 x 67 design units, each
# layer adds 5 units of height, and a 4:3 screen leaves 924 x 600 for the board.
STEP_X = 54
STEP_Y = 67
LAYER_LIFT = 5
AREA_W = 924
AREA_H = 600


class Layout:
    def __init__(self, layers):
        # layers: list of sets of (row, col) anchors, layer 0 first.
        self.layers = [set(layer) for layer in layers]
        while self.layers and not self.layers[-1]:
            self.layers.pop()

    # ----- shape ---------------------------------------------------------
    def count(self):
        return sum(len(layer) for layer in self.layers)

    def tiles(self):
        return [(l, r, c) for l, layer in enumerate(self.layers) for (r, c) in sorted(layer)]

    def cropped(self):
        """The same tiles moved so that layer 0's box starts at row 0, column 0."""
        rows = [r for r, _ in self.layers[0]]
        cols = [c for _, c in self.layers[0]]
        r0, c0 = min(rows), min(cols)
        return Layout([{(r - r0, c - c0) for r, c in layer} for layer in self.layers])

    def trimmed(self, k, symmetric):
        """The layout with k tiles taken off its top, the row ends farthest
        from the middle first, a tile and its mirror image together where the
        layout is symmetric; None when a symmetric cut of k tiles does not
        exist. Taking top tiles never leaves a tile over empty space."""
        _, cols = self.box()
        layers = [set(layer) for layer in self.layers]
        while k > 0:
            while layers and not layers[-1]:
                layers.pop()
            if len(layers) < 2:
                return None
            top = layers[-1]
            order = sorted(top, key=lambda rc: (-abs(rc[1] + 1 - cols / 2), rc))
            if not symmetric:
                top.discard(order[0])
                k -= 1
                continue
            pairs = [t for t in order if (t[0], cols - 2 - t[1]) != t]
            centred = [t for t in order if (t[0], cols - 2 - t[1]) == t]
            if k % 2 and centred:
                top.discard(centred[0])
                k -= 1
            elif k >= 2 and pairs:
                top.discard(pairs[0])
                top.discard((pairs[0][0], cols - 2 - pairs[0][1]))
                k -= 2
            elif len(top) == len(centred) and len(top) <= k:
                # Only centred tiles are left on top: the layer goes.
                k -= len(top)
                top.clear()
            else:
                return None
        return Layout(layers)

    def box(self):
        """(rows, columns) of the grid: layer 0's extent, shared by every layer."""
        rows = max(r for r, _ in self.layers[0]) + 2
        cols = max(c for _, c in self.layers[0]) + 2
        for layer in self.layers[1:]:
            for r, c in layer:
                rows, cols = max(rows, r + 2), max(cols, c + 2)
        return rows, cols

    def scale_ratio(self):
        rows, cols = self.box()
        width = cols / 2 * STEP_X
        height = rows / 2 * STEP_Y + len(self.layers) * LAYER_LIFT
        return min(AREA_W / width, AREA_H / height)

    def cells(self, layer):
        out = set()
        for r, c in self.layers[layer]:
            out |= {(r, c), (r, c + 1), (r + 1, c), (r + 1, c + 1)}
        return out

    def overlaps(self):
        for layer in range(len(self.layers)):
            seen = set()
            for r, c in self.layers[layer]:
                quad = {(r, c), (r, c + 1), (r + 1, c), (r + 1, c + 1)}
                if seen & quad:
                    return True
                seen |= quad
        return False

    def unsupported(self):
        """Tiles above layer 0 with any of their four cells over empty space."""
        out = []
        for layer in range(1, len(self.layers)):
            below = self.cells(layer - 1)
            for r, c in self.layers[layer]:
                if not {(r, c), (r, c + 1), (r + 1, c), (r + 1, c + 1)} <= below:
                    out.append((layer, r, c))
        return out

    def is_mirror_symmetric(self):
        _, cols = self.box()
        return all(layer == {(r, cols - 2 - c) for r, c in layer} for layer in self.layers)

    # ----- text form ------------------------------------------------------
    def encode(self):
        rows, cols = self.box()
        layer_texts = []
        for layer in self.layers:
            grid = [["E"] * cols for _ in range(rows)]
            for r, c in layer:
                grid[r][c], grid[r][c + 1] = "A", "B"
                grid[r + 1][c], grid[r + 1][c + 1] = "C", "D"
            layer_texts.append(";".join(",".join(row) for row in grid))
        return "|".join(layer_texts)

    @staticmethod
    def decode(text):
        layers = []
        for layer_text in text.split("|"):
            rows = [row.split(",") for row in layer_text.split(";")]
            layers.append({(r, c) for r, row in enumerate(rows) for c, v in enumerate(row) if v == "A"})
        return Layout(layers)

    # ----- play -----------------------------------------------------------
    def blockers(self):
        """For each tile (by index in tiles()): the tiles touching its left
        edge, its right edge, and lying on it."""
        tiles = self.tiles()
        owner = {}
        for i, (l, r, c) in enumerate(tiles):
            for dr in (0, 1):
                for dc in (0, 1):
                    owner[(l, r + dr, c + dc)] = i

        def at(cells):
            return frozenset(owner[x] for x in cells if x in owner)

        out = []
        for l, r, c in tiles:
            left = at([(l, r, c - 1), (l, r + 1, c - 1)])
            right = at([(l, r, c + 2), (l, r + 1, c + 2)])
            top = at([(l + 1, r + dr, c + dc) for dr in (0, 1) for dc in (0, 1)])
            out.append((left, right, top))
        return tiles, out

    def free_tiles(self):
        tiles, blocks = self.blockers()
        alive = set(range(len(tiles)))
        return [tiles[i] for i in _free(alive, blocks)]


def _free(alive, blocks):
    out = []
    for i in alive:
        left, right, top = blocks[i]
        if top & alive:
            continue
        if not (left & alive) or not (right & alive):
            out.append(i)
    return out
