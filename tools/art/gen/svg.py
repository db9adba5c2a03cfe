"""Small helpers for writing sprite SVGs by code.

Drawing happens in a y-up frame whose origin is the sprite's pivot point (for characters: the
ground point under the feet). `Svg` wraps everything in one transform so callers never think
about SVG's y-down axis.
"""
import math

from palette import INK

OUTLINE = 3.0  # outline width in px (each side of a shape) at 100 px per unit


def f(v):
    """Format a number compactly and deterministically."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pts(points):
    return " ".join(f"{f(x)},{f(y)}" for x, y in points)


def polar(angle_deg, length):
    """Vector of `length` at `angle_deg` measured from straight down, positive toward +x."""
    a = math.radians(angle_deg)
    return (math.sin(a) * length, -math.cos(a) * length)


def add(p, q):
    return (p[0] + q[0], p[1] + q[1])


def lerp(a, b, t):
    return a + (b - a) * t


def rot(p, deg, c=(0.0, 0.0)):
    a = math.radians(deg)
    x, y = p[0] - c[0], p[1] - c[1]
    return (c[0] + x * math.cos(a) - y * math.sin(a), c[1] + x * math.sin(a) + y * math.cos(a))


class Svg:
    def __init__(self, width, height, origin, pivot=None, extrude=None, scale=1.0):
        """origin: pixel position (from the top-left) of the drawing frame's (0, 0); scale: pixels
        per drawing unit (a sprite drawn in the usual units and shown larger keeps its shapes)."""
        self.w, self.h = width, height
        self.scale = scale
        self.ox, self.oy = origin
        if pivot is None:
            pivot = (self.ox / width, (height - self.oy) / height)
        self.pivot = pivot
        self.extrude = extrude
        self.defs = []
        self.items = []

    def add(self, s):
        self.items.append(s)

    def define(self, s):
        self.defs.append(s)

    def text(self):
        ext = f' data-extrude="{self.extrude}"' if self.extrude else ""
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}" data-pivot="{f(self.pivot[0])} {f(self.pivot[1])}"{ext}>\n')
        defs = ("<defs>\n" + "\n".join(self.defs) + "\n</defs>\n") if self.defs else ""
        body = "\n".join(self.items)
        return (head + defs + f'<g transform="translate({f(self.ox)} {f(self.oy)}) scale({f(self.scale)} {f(-self.scale)})">\n'
                + body + "\n</g>\n</svg>\n")

    # --- primitives (y-up coordinates) -------------------------------------------------------

    def limb(self, points, width, fill, outline=OUTLINE, ink=INK, extra=""):
        """A rounded stroke along points, drawn with an ink outline."""
        d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in points)
        common = 'fill="none" stroke-linecap="round" stroke-linejoin="round"'
        if outline > 0:
            self.add(f'<path d="{d}" {common} stroke="{ink}" stroke-width="{f(width + 2 * outline)}"/>')
        self.add(f'<path d="{d}" {common} stroke="{fill}" stroke-width="{f(width)}"{extra}/>')

    def poly(self, points, fill, outline=OUTLINE, ink=INK, extra=""):
        st = f' stroke="{ink}" stroke-width="{f(2 * outline)}" stroke-linejoin="round"' if outline > 0 else ""
        self.add(f'<polygon points="{pts(points)}" fill="{fill}"{st} paint-order="stroke"{extra}/>')

    def path(self, d, fill, outline=OUTLINE, ink=INK, extra=""):
        st = (f' stroke="{ink}" stroke-width="{f(2 * outline)}" stroke-linejoin="round" stroke-linecap="round"'
              if outline > 0 else "")
        self.add(f'<path d="{d}" fill="{fill}"{st} paint-order="stroke"{extra}/>')

    def circle(self, c, r, fill, outline=OUTLINE, ink=INK, extra=""):
        st = f' stroke="{ink}" stroke-width="{f(2 * outline)}"' if outline > 0 else ""
        self.add(f'<circle cx="{f(c[0])}" cy="{f(c[1])}" r="{f(r)}" fill="{fill}"{st} paint-order="stroke"{extra}/>')

    def ellipse(self, c, rx, ry, fill, angle=0.0, outline=OUTLINE, ink=INK, extra=""):
        st = f' stroke="{ink}" stroke-width="{f(2 * outline)}"' if outline > 0 else ""
        tr = f' transform="rotate({f(angle)} {f(c[0])} {f(c[1])})"' if angle else ""
        self.add(f'<ellipse cx="{f(c[0])}" cy="{f(c[1])}" rx="{f(rx)}" ry="{f(ry)}" fill="{fill}"{st}'
                 f' paint-order="stroke"{tr}{extra}/>')

    def line(self, a, b, width, color, extra=""):
        self.add(f'<line x1="{f(a[0])}" y1="{f(a[1])}" x2="{f(b[0])}" y2="{f(b[1])}" stroke="{color}" '
                 f'stroke-width="{f(width)}" stroke-linecap="round"{extra}/>')

    def group(self, transform, fn):
        self.add(f'<g transform="{transform}">')
        fn()
        self.add("</g>")

    def open(self, attrs):
        self.add(f"<g {attrs}>")

    def close(self):
        self.add("</g>")


def radial(id_, stops):
    s = "".join(f'<stop offset="{f(o)}" stop-color="{c}" stop-opacity="{f(a)}"/>' for o, c, a in stops)
    return f'<radialGradient id="{id_}">{s}</radialGradient>'


def linear(id_, x1, y1, x2, y2, stops):
    s = "".join(f'<stop offset="{f(o)}" stop-color="{c}" stop-opacity="{f(a)}"/>' for o, c, a in stops)
    return (f'<linearGradient id="{id_}" x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}">{s}'
            '</linearGradient>')


def star(c, r_out, r_in, n, phase=0.0):
    out = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(phase + i * 180.0 / n)
        out.append((c[0] + r * math.sin(a), c[1] + r * math.cos(a)))
    return out
