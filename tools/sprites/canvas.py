"""A picture being painted: straight-alpha RGBA floats, shapes laid over it with anti-aliased
edges and an optional darker outline."""
import math

import png


def rgb(hexcode, alpha=1.0):
    h = hexcode.lstrip("#")
    return (int(h[0:2], 16) / 255, int(h[2:4], 16) / 255, int(h[4:6], 16) / 255, alpha)


def darker(c, f=0.55):
    return (c[0] * f, c[1] * f, c[2] * f, c[3])


def lighter(c, f=0.45):
    return (c[0] + (1 - c[0]) * f, c[1] + (1 - c[1]) * f, c[2] + (1 - c[2]) * f, c[3])


def _cover(d):
    return 0.0 if d >= 0.5 else 1.0 if d <= -0.5 else 0.5 - d


class Canvas:
    def __init__(self, width, height):
        self.w, self.h = width, height
        self.px = [0.0] * (width * height * 4)

    def draw(self, shape, fill, outline=None, width=0.0, light=0.0):
        """Lays `shape` over the picture. outline: colour of a band `width` px wide inside the edge
        (a darker shade of the fill when None and width > 0); light: the body is that much lighter at
        its top than at its bottom."""
        if width > 0 and outline is None:
            outline = darker(fill)
        x0, y0, x1, y1 = shape.box
        bx0, by0 = max(0, int(math.floor(x0)) - 2), max(0, int(math.floor(y0)) - 2)
        bx1, by1 = min(self.w, int(math.ceil(x1)) + 2), min(self.h, int(math.ceil(y1)) + 2)
        span = max(1.0, y1 - y0)
        dist = shape.dist
        px = self.px
        for y in range(by0, by1):
            fy = y + 0.5
            g = 1.0 + light * (0.5 - (fy - y0) / span)
            body = (min(1.0, fill[0] * g), min(1.0, fill[1] * g), min(1.0, fill[2] * g))
            for x in range(bx0, bx1):
                d = dist(x + 0.5, fy)
                if d >= 0.5:
                    continue
                a = _cover(d) * fill[3]
                if width > 0:
                    t = _cover(d + width)  # 1 in the body, 0 in the outline band
                    r = outline[0] + (body[0] - outline[0]) * t
                    gg = outline[1] + (body[1] - outline[1]) * t
                    b = outline[2] + (body[2] - outline[2]) * t
                    a *= outline[3] + (1.0 - outline[3]) * t
                else:
                    r, gg, b = body
                self._over(x, y, r, gg, b, a)

    def _over(self, x, y, r, g, b, a):
        if a <= 0:
            return
        i = (y * self.w + x) * 4
        px = self.px
        da = px[i + 3]
        oa = a + da * (1 - a)
        if oa <= 0:
            return
        k = da * (1 - a)
        px[i] = (r * a + px[i] * k) / oa
        px[i + 1] = (g * a + px[i + 1] * k) / oa
        px[i + 2] = (b * a + px[i + 2] * k) / oa
        px[i + 3] = oa

    def paste(self, other, ox, oy):
        """Lays another canvas over this one with its top left at (ox, oy)."""
        for y in range(other.h):
            ty = y + oy
            if not 0 <= ty < self.h:
                continue
            for x in range(other.w):
                tx = x + ox
                if not 0 <= tx < self.w:
                    continue
                i = (y * other.w + x) * 4
                p = other.px
                self._over(tx, ty, p[i], p[i + 1], p[i + 2], p[i + 3])

    def to_bytes(self):
        return bytes(max(0, min(255, int(v * 255 + 0.5))) for v in self.px)

    def save(self, path):
        png.write(path, self.w, self.h, self.to_bytes())
