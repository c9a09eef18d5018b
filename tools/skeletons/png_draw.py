"""Flat pictures for skeleton parts: shapes as signed distances, filled and outlined with a little
antialiasing, written as RGBA PNG files with the standard library only."""
import math
import struct
import zlib


def write_png(path, width, height, pixels):
    """pixels: list of rows (top first), each a bytearray of width * 4 RGBA bytes."""
    raw = b"".join(b"\x00" + bytes(row) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


# Signed distance functions: negative inside. Coordinates are pixels, y down from the top.
def rounded_rect(cx, cy, w, h, r):
    def d(x, y):
        qx = abs(x - cx) - (w / 2 - r)
        qy = abs(y - cy) - (h / 2 - r)
        outside = math.hypot(max(qx, 0), max(qy, 0))
        return outside + min(max(qx, qy), 0) - r
    return d


def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ring(cx, cy, r, thickness):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - thickness / 2


def polygon(points):
    def d(x, y):
        best = 1e9
        inside = False
        n = len(points)
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            ex, ey = bx - ax, by - ay
            t = max(0.0, min(1.0, ((x - ax) * ex + (y - ay) * ey) / (ex * ex + ey * ey)))
            best = min(best, math.hypot(x - ax - ex * t, y - ay - ey * t))
            if (ay > y) != (by > y) and x < ax + (y - ay) * ex / (ey if ey else 1e-9):
                inside = not inside
        return -best if inside else best
    return d


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def cut(shape, minus):
    return lambda x, y: max(shape(x, y), -minus(x, y))


class Canvas:
    def __init__(self, width, height):
        self.w, self.h = width, height
        self.px = [[(0.0, 0.0, 0.0, 0.0) for _ in range(width)] for _ in range(height)]

    def draw(self, shape, fill, outline=None, width=0.0):
        """Paints `shape` in `fill` (rgba 0..1), with an outline of `width` pixels inside its edge."""
        for y in range(self.h):
            for x in range(self.w):
                d = shape(x + 0.5, y + 0.5)
                if d > 1.0:
                    continue
                cover = max(0.0, min(1.0, 0.5 - d))
                colour = fill
                if outline is not None and width > 0:
                    t = max(0.0, min(1.0, (-d - width) + 0.5))  # 0 on the outline, 1 inside it
                    colour = tuple(outline[i] * (1 - t) + fill[i] * t for i in range(4))
                self.blend(x, y, colour, cover)

    def blend(self, x, y, c, cover):
        a = c[3] * cover
        r0, g0, b0, a0 = self.px[y][x]
        out_a = a + a0 * (1 - a)
        if out_a <= 0:
            return
        mix = lambda s, d: (s * a + d * a0 * (1 - a)) / out_a
        self.px[y][x] = (mix(c[0], r0), mix(c[1], g0), mix(c[2], b0), out_a)

    def save(self, path):
        rows = []
        for row in self.px:
            b = bytearray()
            for r, g, bl, a in row:
                b += bytes((round(r * 255), round(g * 255), round(bl * 255), round(a * 255)))
            rows.append(b)
        write_png(path, self.w, self.h, rows)


def hex_colour(text, alpha=1.0):
    text = text.lstrip("#")
    return (int(text[0:2], 16) / 255, int(text[2:4], 16) / 255, int(text[4:6], 16) / 255, alpha)


def darker(c, k=0.55):
    return (c[0] * k, c[1] * k, c[2] * k, c[3])


def lighter(c, k=0.45):
    return (c[0] + (1 - c[0]) * k, c[1] + (1 - c[1]) * k, c[2] + (1 - c[2]) * k, c[3])
