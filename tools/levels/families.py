"""The shape families of the catalogue.

Each family draws one kind of board (pyramids, towers, bridges, rings,
crosses, terraces, creatures, glyphs, ...) at any size: `variants()` yields
(label, shape, plan) triples over a range of sizes, proportions and layer
styles, and the catalogue picks from them the variant that hits a layout's
tile count exactly. Shapes are predicates over design units (see raster.py);
most are written in normalised coordinates u, v in about [-1, 1], stretched to
a half-width sx and half-height sy.

Families are left-right symmetric unless `symmetric` is False.
"""

import math

TX = 54.0   # one tile step, design units
TY = 67.0
CELL_X = TX / 2
CELL_Y = TY / 2
MAX_LAYERS = 7

# ----- layer plans: how each layer above the first is laid on the one below --
# (columns eroded, rows eroded, row parity, clip shape)


def brick(n=MAX_LAYERS):
    """Half a tile in on every side, rows offset by half a tile: smooth mounds."""
    return [(1, 1, k % 2, None) for k in range(1, n)]


def steps(n=MAX_LAYERS):
    """A whole tile in on every side, tiles straight over tiles: stepped pyramids."""
    return [(2, 2, 0, None) for _ in range(1, n)]


def terrace(n=MAX_LAYERS, ex=2):
    """In from the left and right only: every row climbs to a flat top."""
    return [(ex, 0, 0, None) for _ in range(1, n)]


def stack(n=MAX_LAYERS):
    """Straight up: walls and towers."""
    return [(0, 0, 0, None) for _ in range(1, n)]


def mesa(n=MAX_LAYERS):
    """One brick step in, then straight up."""
    return [(1, 1, 1, None)] + [(0, 0, 1, None) for _ in range(2, n)]


def offset_ridge(n=MAX_LAYERS):
    """A whole tile in from both ends, each layer half a tile lower or higher
    than the one beneath: rows climb like a terrace and look laid in bricks."""
    return [(2, 1, k % 2, None) for k in range(1, n)]


def brick_steps(n=MAX_LAYERS):
    """Half a tile in and half a row lower, then a whole tile in straight
    up, in turn: each tile laid straight rests on one laid across two."""
    return [(1 if k % 2 else 2, 1 if k % 2 else 2, 1 - (k - 1) // 2 % 2, None) for k in range(1, n)]


def narrow_steps(n=MAX_LAYERS):
    """Half a tile in from the row ends and a whole row in from the top and
    bottom rows: long, low-sided tiers."""
    return [(1, 2, 0, None) for _ in range(1, n)]


# Plans that give every family height while keeping open ends on every level
# of every row. Tiles laid straight over a single tile end casual games on a
# failed board (the last two one over the other), so these lay at least every
# other layer across the tiles beneath. Over a bottom layer in runs of about
# five tiles, brick steps clear under perfect play nearly as often as flat
# boards do.
HEIGHT_PLANS = {
    "brick-steps": brick_steps(),
    "tiers": narrow_steps(),
    "ridge-offset": offset_ridge(),
}


def clipped(regions, ex=0, ey=0, parity=lambda k: 0):
    return [(ex, ey, parity(k), region) for k, region in enumerate(regions, start=1)]


# ----- geometry helpers -----------------------------------------------------

def in_ellipse(u, v, cu, cv, ru, rv):
    return ((u - cu) / ru) ** 2 + ((v - cv) / rv) ** 2 <= 1.0


def in_polygon(u, v, points):
    inside = False
    n = len(points)
    for i in range(n):
        (x1, y1), (x2, y2) = points[i], points[(i + 1) % n]
        if (y1 > v) != (y2 > v):
            if u < x1 + (v - y1) * (x2 - x1) / (y2 - y1):
                inside = not inside
    return inside


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length = dx * dx + dy * dy
    t = 0.0 if length == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def normalised(fn, sx, sy):
    return lambda X, Y: fn(X / sx, Y / sy)


def shifted(shape, dy):
    """The shape moved up by dy: tile rows then fall on its centre line,
    which gives an odd number of rows where the unshifted shape has an even one."""
    return lambda X, Y: shape(X, Y + dy)


def frange(start, stop, step):
    out = []
    x = start
    while x <= stop + 1e-9:
        out.append(round(x, 3))
        x += step
    return out


SIZES = frange(110, 380, 9)


class Family:
    name = ""
    # Families of one group (all letters, all rings, ...) count together
    # where the catalogue bounds how often a kind of shape comes back.
    group = None
    symmetric = True
    sizes = SIZES
    aspects = (1.0, 1.3, 1.6)
    # Whether the height plans apply besides the family's own.
    tall = True

    def kind(self):
        return self.group or self.name

    def shape(self, sx, sy, **kw):
        raise NotImplementedError

    def plans(self, sx, sy, **kw):
        return {"brick": brick()}

    def options(self):
        return [{}]

    def variants(self):
        seen = set()
        for opts in self.options():
            for a in self.aspects:
                for s in self.sizes:
                    # Edges on cell boundaries, so that straight edges and
                    # walls keep whole cells.
                    sx = round(s * a / CELL_X) * CELL_X
                    sy = round(s / CELL_Y) * CELL_Y
                    for phase in (0.0, CELL_Y):
                        if (sx, sy, phase, tuple(opts.items())) in seen:
                            continue
                        seen.add((sx, sy, phase, tuple(opts.items())))
                        shape = self.shape(sx, sy, **opts)
                        if shape is None:
                            continue
                        if phase:
                            shape = shifted(shape, phase)
                        plans = dict(self.plans(sx, sy, **opts))
                        if self.tall:
                            plans.update(HEIGHT_PLANS)
                        for plan_name, plan in plans.items():
                            label = ",".join([f"sx={sx:g}", f"sy={sy:g}", f"dy={phase:g}", plan_name] +
                                             [f"{k}={v}" for k, v in opts.items()])
                            yield label, shape, plan


# ----- solids ---------------------------------------------------------------

class Pyramid(Family):
    name = "pyramid"
    aspects = (1.1, 1.4, 1.8, 2.2)

    def shape(self, sx, sy):
        return normalised(lambda u, v: abs(u) <= 1 and abs(v) <= 1, sx, sy)

    def plans(self, sx, sy):
        return {"brick": brick(), "steps": steps(), "mesa": mesa(4)}


class Dome(Family):
    name = "dome"
    aspects = (1.0, 1.25, 1.5, 1.8)

    def shape(self, sx, sy):
        return normalised(lambda u, v: u * u + v * v <= 1, sx, sy)

    def plans(self, sx, sy):
        return {"brick": brick(), "terrace": terrace(ex=1)}


class Diamond(Family):
    name = "diamond"
    aspects = (1.0, 1.3, 1.7)

    def shape(self, sx, sy):
        return normalised(lambda u, v: abs(u) + abs(v) <= 1, sx, sy)

    def plans(self, sx, sy):
        return {"brick": brick(), "steps": steps()}


class Hexagon(Family):
    name = "hexagon"
    aspects = (1.0, 1.2, 1.45)

    def shape(self, sx, sy):
        return normalised(lambda u, v: abs(v) <= 0.87 and abs(u) * 0.87 + abs(v) * 0.5 <= 0.87, sx, sy)

    def plans(self, sx, sy):
        return {"brick": brick(), "terrace": terrace()}


class Octagon(Family):
    name = "octagon"
    aspects = (1.0, 1.3, 1.6)

    def shape(self, sx, sy):
        return normalised(lambda u, v: abs(u) <= 1 and abs(v) <= 1 and abs(u) + abs(v) <= 1.45, sx, sy)

    def plans(self, sx, sy):
        return {"steps": steps(), "brick": brick()}


# ----- rings and frames -------------------------------------------------------

class Frame(Family):
    """A rectangular wall around a courtyard, with or without a keep inside."""
    name = "frame"
    aspects = (1.2, 1.5, 1.9)

    def options(self):
        return [{"wall": w, "keep": k} for w in (1.0, 2.0) for k in (0, 1)]

    def shape(self, sx, sy, wall, keep):
        wx, wy = wall * TX, wall * TY
        if sx - wx < (3 + 3 * keep) * TX / 2 or sy - wy < (2 + 2 * keep) * TY / 2:
            return None

        def inside(X, Y):
            if abs(X) > sx or abs(Y) > sy:
                return False
            if abs(X) > sx - wx or abs(Y) > sy - wy:
                return True
            return keep and abs(X) <= sx - 2.5 * wx - TX and abs(Y) <= sy - 2.5 * wy - TY
        return inside

    def plans(self, sx, sy, wall, keep):
        return {"stack": stack(3), "brick": brick()}


class Rings(Family):
    """Concentric oval rings around a small core."""
    name = "rings"
    aspects = (1.1, 1.35, 1.6)

    def options(self):
        return [{"rings": n, "band": b} for n in (1, 2) for b in (1.5, 2.0)]

    def shape(self, sx, sy, rings, band):
        # Band widths in tile steps, so rings stay unbroken at every size.
        width = band * max(TX / sx, TY / sy)
        gap = 0.9 * max(TX / sx, TY / sy)
        core = 1.0 - rings * (width + gap)
        if core < width * 0.6:
            return None

        def inside(X, Y):
            r = math.hypot(X / sx, Y / sy)
            if r > 1:
                return False
            for k in range(rings):
                outer = 1 - k * (width + gap)
                if outer - width <= r:
                    return r <= outer
            return r <= core
        return inside

    def plans(self, sx, sy, rings, band):
        return {"brick": brick(), "stack": stack(3)}


class Cross(Family):
    name = "cross"
    aspects = (1.0, 1.3, 1.6)

    def options(self):
        return [{"arm": a} for a in (2, 3, 4)]

    def shape(self, sx, sy, arm):
        hx, hy = arm * TX / 2, arm * TY / 2
        return lambda X, Y: abs(X) <= sx and abs(Y) <= sy and (abs(X) <= hx or abs(Y) <= hy)

    def plans(self, sx, sy, arm):
        centre = lambda X, Y: abs(X) <= sx * 0.6 and abs(Y) <= sy * 0.6
        return {"brick": brick(), "hub": [(1, 1, 1, None), (1, 1, 0, centre), (1, 1, 1, centre)]}


class Saltire(Family):
    """Two diagonal bars crossing, like an X."""
    name = "saltire"
    aspects = (1.1, 1.4, 1.7)

    def options(self):
        return [{"bar": b} for b in (1.6, 2.4)]

    def shape(self, sx, sy, bar):
        half = bar * TX / 2

        def inside(X, Y):
            if abs(X) > sx or abs(Y) > sy:
                return False
            d1 = segment_distance(X, Y, -sx, -sy, sx, sy)
            d2 = segment_distance(X, Y, -sx, sy, sx, -sy)
            return min(d1, d2) * 1.0 <= half
        return inside

    def plans(self, sx, sy, bar):
        return {"brick": brick(), "stack": stack(3)}


# ----- towers, bridges, terraces ---------------------------------------------

class Towers(Family):
    """A row of square towers on a low wall; heights rise to the middle or the ends."""
    name = "towers"
    sizes = (1,)
    aspects = (1,)

    def options(self):
        out = []
        for count in (2, 3, 4, 5):
            for pad in (2, 3):
                for gap in (1, 2):
                    for profile in ("middle", "ends", "even"):
                        for wall in (0, 1, 2):
                            out.append({"n": count, "pad": pad, "gap": gap, "profile": profile, "wall": wall})
        return out

    def _towers(self, n, pad, gap):
        pitch = (pad + gap) * TX
        first = -(n - 1) / 2 * pitch
        return [first + i * pitch for i in range(n)]

    def _height(self, i, n, profile, top):
        middle = (n - 1) / 2
        d = abs(i - middle) / max(middle, 0.5)
        if profile == "middle":
            return top - round(d * 2)
        if profile == "ends":
            return top - 2 + round(d * 2)
        return top

    def shape(self, sx, sy, n, pad, gap, profile, wall):
        centres = self._towers(n, pad, gap)
        half_x = pad * TX / 2 - 1
        half_y = pad * TY / 2 - 1
        span = abs(centres[0]) + half_x

        def inside(X, Y):
            if any(abs(X - c) <= half_x for c in centres) and abs(Y) <= half_y:
                return True
            return wall and abs(X) <= span and half_y - 0.01 < Y <= half_y + wall * TY
        return inside

    def plans(self, sx, sy, n, pad, gap, profile, wall):
        centres = self._towers(n, pad, gap)
        half_x = pad * TX / 2 - 1
        half_y = pad * TY / 2 - 1
        out = {}
        for top in (3, 4, 5, 6):
            regions = []
            for k in range(1, top):
                tall = [c for i, c in enumerate(centres) if self._height(i, n, profile, top) > k]
                regions.append(lambda X, Y, tall=tall: abs(Y) <= half_y and any(abs(X - c) <= half_x for c in tall))
            out[f"top={top}"] = clipped(regions)
        return out

    def variants(self):
        for opts in self.options():
            shape = self.shape(0, 0, **opts)
            for plan_name, plan in self.plans(0, 0, **opts).items():
                label = ",".join([plan_name] + [f"{k}={v}" for k, v in opts.items()])
                yield label, shape, plan


class Bridge(Family):
    """An arched bridge: a deck over a round arch between two piers."""
    name = "bridge"
    aspects = (1.5, 1.9, 2.3)

    def options(self):
        return [{"arches": n} for n in (1, 3)]

    def shape(self, sx, sy, arches):
        def inside(u, v):
            if abs(u) > 1 or abs(v) > 1:
                return False
            if arches == 1:
                return not in_ellipse(u, v, 0, 1, 0.62, 1.25)
            return not (in_ellipse(u, v, 0, 1, 0.3, 1.2) or in_ellipse(abs(u), v, 0.68, 1, 0.2, 0.9))
        return normalised(inside, sx, sy)

    def plans(self, sx, sy, arches):
        deck = lambda X, Y: Y <= -sy * 0.2 or abs(X) >= sx * 0.78
        piers = lambda X, Y: abs(X) >= sx * 0.8
        return {"deck": clipped([deck, piers, piers], ex=1, ey=0),
                "rail": clipped([deck, deck], ex=0, ey=0)}


class Terraces(Family):
    """Rows of fields stepping up to the back, like terraces on a hillside."""
    name = "terraces"
    aspects = (1.3, 1.7, 2.1)

    def options(self):
        return [{"step": s, "narrow": n} for s in (1, 2) for n in (0, 1)]

    def shape(self, sx, sy, step, narrow):
        return lambda X, Y: abs(X) <= sx * (1 - 0.25 * (Y + sy) / (2 * sy) if narrow else 1) and abs(Y) <= sy

    def plans(self, sx, sy, step, narrow):
        regions = [lambda X, Y, k=k: Y <= sy - k * step * TY for k in range(1, MAX_LAYERS)]
        return {"up": clipped(regions, ex=1 if narrow else 0)}


class Valley(Family):
    """Two stairs climbing out to the left and right edges."""
    name = "valley"
    aspects = (1.5, 1.9, 2.3)

    def options(self):
        return [{"step": s} for s in (1.0, 1.5, 2.0)]

    def shape(self, sx, sy, step):
        return normalised(lambda u, v: abs(u) <= 1 and abs(v) <= 1 - 0.18 * (1 - abs(u)), sx, sy)

    def plans(self, sx, sy, step):
        regions = [lambda X, Y, k=k: abs(X) >= k * step * TX for k in range(1, MAX_LAYERS)]
        return {"climb": clipped(regions, ey=1, parity=lambda k: k % 2), "walls": clipped(regions)}


class Hourglass(Family):
    name = "hourglass"
    aspects = (0.9, 1.2, 1.5)

    def shape(self, sx, sy):
        return normalised(lambda u, v: abs(v) <= 1 and abs(u) <= 0.22 + 0.78 * abs(v), sx, sy)

    def plans(self, sx, sy):
        return {"brick": brick(), "terrace": terrace()}


class Bowtie(Family):
    name = "bowtie"
    aspects = (1.5, 1.9, 2.3)

    def shape(self, sx, sy):
        return normalised(lambda u, v: abs(u) <= 1 and abs(v) <= 0.25 + 0.75 * abs(u), sx, sy)

    def plans(self, sx, sy):
        return {"brick": brick(), "steps": steps()}


class Heart(Family):
    name = "heart"
    aspects = (1.0, 1.2, 1.4)

    def shape(self, sx, sy):
        def inside(u, v):
            au = abs(u)
            lobe = in_ellipse(au, v, 0.48, -0.42, 0.52, 0.56)
            point = -0.42 <= v <= 1 and au <= 0.98 * (1 - (v + 0.42) / 1.42) ** 0.9
            return lobe or point
        return normalised(inside, sx, sy)

    def plans(self, sx, sy):
        return {"brick": brick(), "terrace": terrace(ex=1)}


class Star(Family):
    name = "star"
    aspects = (1.0, 1.2)

    def options(self):
        return [{"points": 5, "inner": 0.48}, {"points": 6, "inner": 0.55}]

    def shape(self, sx, sy, points, inner):
        pts = []
        for k in range(2 * points):
            r = 1.0 if k % 2 == 0 else inner
            a = -math.pi / 2 + k * math.pi / points
            pts.append((r * math.cos(a), r * math.sin(a) + (0.1 if points == 5 else 0)))
        return normalised(lambda u, v: in_polygon(u, v, pts), sx, sy)

    def plans(self, sx, sy, points, inner):
        return {"brick": brick(), "steps": steps()}


class Sun(Family):
    name = "sun"
    aspects = (1.0, 1.2)
    sizes = frange(160, 380, 9)

    def options(self):
        return [{"rays": 8}, {"rays": 12}]

    def shape(self, sx, sy, rays):
        half = 0.6  # ray half-width in tile steps

        def inside(X, Y):
            u, v = X / sx, Y / sy
            r = math.hypot(u, v)
            if r <= 0.58:
                return True
            if r > 1 or r < 0.7:
                return False
            a = math.atan2(v, u) + math.pi / 2
            nearest = round(a / (2 * math.pi / rays)) * (2 * math.pi / rays) - math.pi / 2
            # Distance from the ray's centre line, in tile steps.
            px, py = X / TX, Y / TY
            dx, dy = math.cos(nearest) * sx / TX, math.sin(nearest) * sy / TY
            length = math.hypot(dx, dy)
            across = abs(px * dy - py * dx) / length
            return across <= half * (1.0 - (r - 0.7) / 0.3 * 0.5)
        return inside

    def plans(self, sx, sy, rays):
        return {"brick": brick(), "terrace": terrace(ex=1)}


class Butterfly(Family):
    name = "butterfly"
    aspects = (1.3, 1.6, 1.9)

    def shape(self, sx, sy):
        def inside(u, v):
            au = abs(u)
            upper = in_ellipse(au, v, 0.52, -0.32, 0.46, 0.62)
            lower = in_ellipse(au, v, 0.42, 0.5, 0.36, 0.44)
            body = au <= 0.07 and -0.7 <= v <= 0.85
            antenna = segment_distance(au, v, 0.05, -0.7, 0.3, -1.0) <= 0.05
            return upper or lower or body or antenna
        return normalised(inside, sx, sy)

    def plans(self, sx, sy):
        return {"brick": brick(), "terrace": terrace(ex=1)}


class Fish(Family):
    name = "fish"
    symmetric = False
    aspects = (1.5, 1.8, 2.1)

    def shape(self, sx, sy):
        def inside(u, v):
            body = in_ellipse(u, v, -0.2, 0, 0.72, 0.72)
            tail = in_polygon(u, v, [(0.3, -0.3), (0.95, -0.8), (1.0, -0.38), (0.82, 0), (1.0, 0.38), (0.95, 0.8), (0.3, 0.3)])
            eye = in_ellipse(u, v, -0.55, -0.2, 0.09, 0.12)
            return (body or tail) and not eye
        return normalised(inside, sx, sy)

    def plans(self, sx, sy):
        body = lambda X, Y: X <= sx * 0.4
        return {"brick": brick(), "body": clipped([body] * 5, ex=1, ey=1, parity=lambda k: k % 2)}


class Tree(Family):
    name = "tree"
    aspects = (0.9, 1.1, 1.3)

    def shape(self, sx, sy):
        def inside(u, v):
            au = abs(u)
            for top, bottom, width in ((-1.0, -0.35, 0.55), (-0.6, 0.15, 0.78), (-0.2, 0.68, 1.0)):
                if top <= v <= bottom and au <= width * (v - top) / (bottom - top):
                    return True
            return au <= 0.16 and 0.6 <= v <= 1
        return normalised(inside, sx, sy)

    def plans(self, sx, sy):
        return {"brick": brick(), "terrace": terrace(ex=1)}


class Mushroom(Family):
    name = "mushroom"
    aspects = (1.1, 1.35, 1.6)

    def shape(self, sx, sy):
        def inside(u, v):
            cap = -1 <= v <= 0.2 and in_ellipse(u, v, 0, 0.2, 1.0, 1.2)
            stem = 0.2 <= v <= 1 and abs(u) <= 0.3 + 0.12 * max(0.0, v - 0.6) / 0.4
            return cap or stem
        return normalised(inside, sx, sy)

    def plans(self, sx, sy):
        cap = lambda X, Y: Y <= sy * 0.2
        return {"brick": brick(), "cap": clipped([cap] * 4, ex=1, ey=1, parity=lambda k: k % 2)}


class Crown(Family):
    name = "crown"
    aspects = (1.3, 1.6, 1.9)

    def options(self):
        return [{"spikes": n} for n in (3, 5)]

    def shape(self, sx, sy, spikes):
        centres = [-0.8 + 1.6 * i / (spikes - 1) for i in range(spikes)]

        def inside(u, v):
            if abs(u) > 1 or abs(v) > 1:
                return False
            if v >= 0.25:
                return abs(u) <= 0.92
            half = 0.85 / spikes * (v + 1) / 1.25 + 0.06
            return any(abs(u - c) <= half for c in centres) and abs(u) <= 0.92
        return normalised(inside, sx, sy)

    def plans(self, sx, sy, spikes):
        band = lambda X, Y: Y >= sy * 0.25
        return {"band": clipped([band, band], ex=1, ey=1, parity=lambda k: k % 2), "stack": stack(3)}


class Pagoda(Family):
    name = "pagoda"
    aspects = (1.2, 1.5, 1.8)

    def options(self):
        return [{"tiers": n} for n in (2, 3)]

    def shape(self, sx, sy, tiers):
        def inside(u, v):
            if abs(v) > 1 or abs(u) > 1:
                return False
            t = (v + 1) / 2 * tiers
            tier = min(int(t), tiers - 1)
            within = t - tier
            width = 0.45 + 0.55 * (tier + 1) / tiers
            if within < 0.4:
                return abs(u) <= width * (0.75 + 0.25 * within / 0.4)
            return abs(u) <= width * 0.6
        return normalised(inside, sx, sy)

    def plans(self, sx, sy, tiers):
        return {"brick": brick(), "terrace": terrace()}


class Castle(Family):
    name = "castle"
    aspects = (1.4, 1.7, 2.0)

    def shape(self, sx, sy):
        def inside(u, v):
            if abs(u) > 1 or abs(v) > 1:
                return False
            tower = abs(u) >= 0.72
            if tower:
                return v >= -1 + 0.0 and not (v < -0.8 and 0.8 < abs(u) < 0.92)
            if v < -0.45:
                return (int((u + 0.72) / 0.16) % 2 == 0) and v >= -0.65
            gate = abs(u) <= 0.18 and v >= 0.45
            return not gate
        return normalised(inside, sx, sy)

    def plans(self, sx, sy):
        towers = lambda X, Y: abs(X) >= sx * 0.72
        return {"keep": clipped([None, towers, towers, towers]), "brick": brick(3)}


class Boat(Family):
    name = "boat"
    symmetric = False
    aspects = (1.1, 1.4, 1.7)

    def shape(self, sx, sy):
        def inside(u, v):
            hull = 0.5 <= v <= 0.95 and -0.95 + (v - 0.5) * 0.5 <= u <= 0.95 - (v - 0.5) * 0.9
            mast = -0.04 <= u <= 0.06 and -1.0 <= v <= 0.5
            main = in_polygon(u, v, [(0.12, -0.95), (0.12, 0.38), (0.85, 0.38)])
            jib = in_polygon(u, v, [(-0.1, -0.7), (-0.1, 0.38), (-0.7, 0.38)])
            return hull or mast or main or jib
        return normalised(inside, sx, sy)

    def plans(self, sx, sy):
        return {"brick": brick(), "stack": stack(2)}


class Crescent(Family):
    name = "crescent"
    symmetric = False
    aspects = (1.0, 1.2)
    sizes = frange(200, 380, 9)   # smaller, the horns break off

    def shape(self, sx, sy):
        return normalised(lambda u, v: u * u + v * v <= 1 and not in_ellipse(u, v, 0.42, -0.12, 0.78, 0.82), sx, sy)

    def plans(self, sx, sy):
        return {"brick": brick(), "stack": stack(3)}


# ----- glyphs -----------------------------------------------------------------

# Strokes of square glyphs: horizontal (v, u0, u1) and vertical (u, v0, v1) bars
# in normalised coordinates.
GLYPHS = {
    "field": ([(-1, -1, 1), (0, -1, 1), (1, -1, 1)], [(-1, -1, 1), (0, -1, 1), (1, -1, 1)]),
    "middle": ([(-0.45, -0.85, 0.85), (0.35, -0.85, 0.85)], [(-0.85, -0.45, 0.35), (0.85, -0.45, 0.35), (0, -1, 1)]),
    "king": ([(-1, -0.85, 0.85), (0, -0.7, 0.7), (1, -1, 1)], [(0, -1, 1)]),
    "well": ([(-0.38, -1, 1), (0.38, -1, 1)], [(-0.38, -1, 1), (0.38, -1, 1)]),
    "work": ([(-1, -0.8, 0.8), (1, -1, 1)], [(0, -1, 1)]),
    "mountain": ([(1, -1, 1)], [(-1, -0.2, 1), (0, -1, 1), (1, -0.2, 1)]),
    "eye": ([(-1, -0.7, 0.7), (-0.33, -0.7, 0.7), (0.33, -0.7, 0.7), (1, -0.7, 0.7)], [(-0.7, -1, 1), (0.7, -1, 1)]),
    "return": ([(-1, -1, 1), (1, -1, 1), (-0.4, -0.4, 0.4), (0.4, -0.4, 0.4)],
               [(-1, -1, 1), (1, -1, 1), (-0.4, -0.4, 0.4), (0.4, -0.4, 0.4)]),
}


class Glyph(Family):
    """Square glyphs drawn with thick strokes."""
    name = "glyph"
    aspects = (1.0, 1.25, 1.5)

    def options(self):
        return [{"glyph": g, "stroke": s} for g in GLYPHS for s in (1, 2)]

    def shape(self, sx, sy, glyph, stroke):
        horizontal, vertical = GLYPHS[glyph]
        hx, hy = stroke * TX / 2, stroke * TY / 2
        ix, iy = sx - hx, sy - hy

        def inside(X, Y):
            for v, u0, u1 in horizontal:
                if abs(Y - v * iy) <= hy and u0 * ix - hx <= X <= u1 * ix + hx:
                    return True
            for u, v0, v1 in vertical:
                if abs(X - u * ix) <= hx and v0 * iy - hy <= Y <= v1 * iy + hy:
                    return True
            return False
        return inside

    def plans(self, sx, sy, glyph, stroke):
        if stroke == 1:
            return {"stack": stack(3)}
        return {"stack": stack(3), "brick": brick(3)}


FAMILIES = [
    Pyramid(), Butterfly(), Towers(), Heart(), Frame(), Diamond(), Bridge(), Star(), Terraces(),
    Glyph(), Dome(), Cross(), Tree(), Rings(), Fish(), Hexagon(), Crown(), Valley(),
    Octagon(), Mushroom(), Saltire(), Pagoda(), Sun(), Hourglass(), Castle(), Boat(),
    Bowtie(), Crescent(),
]

# Pictures (letters, symbols, objects, creatures, scenes) build on the
# classes above.
from pictures import PICTURES  # noqa: E402

FAMILIES += PICTURES

