"""Shapes as signed distances in pixels (negative inside), with the box they fit in, so that a
canvas only evaluates the pixels a shape can touch."""
import math


class Shape:
    def __init__(self, dist, box):
        self.dist = dist  # (x, y) -> signed distance
        self.box = box    # (x0, y0, x1, y1)

    def __or__(self, other):  # union
        a, b = self.dist, other.dist
        return Shape(lambda x, y: min(a(x, y), b(x, y)), _join(self.box, other.box))

    def __sub__(self, other):  # this shape with the other cut out
        a, b = self.dist, other.dist
        return Shape(lambda x, y: max(a(x, y), -b(x, y)), self.box)

    def __and__(self, other):  # where both are
        a, b = self.dist, other.dist
        return Shape(lambda x, y: max(a(x, y), b(x, y)), self.box)

    def grow(self, r):
        d = self.dist
        x0, y0, x1, y1 = self.box
        return Shape(lambda x, y: d(x, y) - r, (x0 - r, y0 - r, x1 + r, y1 + r))

    def moved(self, dx, dy):
        d = self.dist
        x0, y0, x1, y1 = self.box
        return Shape(lambda x, y: d(x - dx, y - dy), (x0 + dx, y0 + dy, x1 + dx, y1 + dy))

    def rotated(self, degrees, cx, cy):
        """Turned about (cx, cy); positive is clockwise on screen (y down)."""
        c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
        d = self.dist

        def dist(x, y):
            px, py = x - cx, y - cy
            return d(cx + px * c + py * s, cy - px * s + py * c)

        x0, y0, x1, y1 = self.box
        corners = [(x0, y0), (x1, y0), (x0, y1), (x1, y1)]
        xs = [cx + (px - cx) * c - (py - cy) * s for px, py in corners]
        ys = [cy + (px - cx) * s + (py - cy) * c for px, py in corners]
        return Shape(dist, (min(xs), min(ys), max(xs), max(ys)))

    def mirrored_x(self, cx):
        d = self.dist
        x0, y0, x1, y1 = self.box
        return Shape(lambda x, y: d(2 * cx - x, y), (2 * cx - x1, y0, 2 * cx - x0, y1))


def _join(a, b):
    return (min(a[0], b[0]), min(a[1], b[1]), max(a[2], b[2]), max(a[3], b[3]))


def circle(cx, cy, r):
    return Shape(lambda x, y: math.hypot(x - cx, y - cy) - r, (cx - r, cy - r, cx + r, cy + r))


def ellipse(cx, cy, rx, ry):
    # A close, cheap approximation: distance in the stretched space, scaled back by the smaller radius.
    m = min(rx, ry)
    return Shape(lambda x, y: (math.hypot((x - cx) / rx, (y - cy) / ry) - 1.0) * m, (cx - rx, cy - ry, cx + rx, cy + ry))


def rect(x0, y0, x1, y1, radius=0.0):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2, (y1 - y0) / 2
    r = min(radius, hx, hy)

    def dist(x, y):
        qx = abs(x - cx) - hx + r
        qy = abs(y - cy) - hy + r
        return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - r

    return Shape(dist, (x0, y0, x1, y1))


def capsule(ax, ay, bx, by, r):
    dx, dy = bx - ax, by - ay
    ll = dx * dx + dy * dy or 1.0

    def dist(x, y):
        h = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / ll))
        return math.hypot(x - ax - dx * h, y - ay - dy * h) - r

    return Shape(dist, (min(ax, bx) - r, min(ay, by) - r, max(ax, bx) + r, max(ay, by) + r))


def polygon(points):
    """Any simple polygon (either winding)."""
    pts = list(points)
    n = len(pts)

    def dist(x, y):
        best = float("inf")
        inside = False
        for i in range(n):
            ax, ay = pts[i]
            bx, by = pts[i - 1]
            ex, ey = bx - ax, by - ay
            wx, wy = x - ax, y - ay
            ll = ex * ex + ey * ey or 1.0
            h = max(0.0, min(1.0, (wx * ex + wy * ey) / ll))
            best = min(best, (wx - ex * h) ** 2 + (wy - ey * h) ** 2)
            if (ay > y) != (by > y) and x < ax + (y - ay) * ex / (ey or 1e-9):
                inside = not inside
        d = math.sqrt(best)
        return -d if inside else d

    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    return Shape(dist, (min(xs), min(ys), max(xs), max(ys)))


def ring(cx, cy, r, width):
    return Shape(lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - width / 2,
                 (cx - r - width, cy - r - width, cx + r + width, cy + r + width))


def star(cx, cy, outer, inner, points=5, turn=-90.0):
    pts = []
    for i in range(points * 2):
        a = math.radians(turn + i * 180.0 / points)
        r = outer if i % 2 == 0 else inner
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(pts)


def arc(cx, cy, r, width, start_deg, end_deg):
    """A thick arc from start to end angle (degrees, clockwise on screen from +x)."""
    band = ring(cx, cy, r, width)
    mid = math.radians((start_deg + end_deg) / 2)
    half = math.radians(abs(end_deg - start_deg) / 2)
    a0 = band.dist

    def dist(x, y):
        ang = math.atan2(y - cy, x - cx) - mid
        ang = (ang + math.pi) % (2 * math.pi) - math.pi
        if abs(ang) <= half:
            return a0(x, y)
        ends = []
        for e in (mid - half, mid + half):
            ex, ey = cx + r * math.cos(e), cy + r * math.sin(e)
            ends.append(math.hypot(x - ex, y - ey) - width / 2)
        return min(ends)

    return Shape(dist, band.box)


def dome(cx, cy, r):
    """The upper half of a disc, standing on y = cy."""
    return circle(cx, cy, r) & rect(cx - r - 1, cy - r - 1, cx + r + 1, cy)
