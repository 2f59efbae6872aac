"""Small helpers for writing the game's SVG pictures: outlined flat shapes in a consistent style."""
import math

OUT = "#23263a"  # the outline colour of every picture
OW = 3.0         # outline width at 1x


def doc(w, h, body, pivot=(0.5, 0.5), bleed=0, view=None, opaque=False):
    vb = view or f"0 0 {w} {h}"
    extra = f' data-pivot="{pivot[0]:g} {pivot[1]:g}"'
    if bleed:
        extra += f' data-bleed="{bleed}"'
    if opaque:
        extra += ' data-opaque="1"'
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{vb}"{extra}>\n'
            f'{body}\n</svg>\n')


def f(v):
    return f"{v:.2f}".rstrip("0").rstrip(".")


def stroke(color=OUT, width=OW):
    return f'stroke="{color}" stroke-width="{f(width)}" stroke-linejoin="round" stroke-linecap="round"'


def rect(x, y, w, h, fill, rx=0, outline=True, extra="", sw=OW):
    s = stroke(OUT, sw) if outline else 'stroke="none"'
    return f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(rx)}" fill="{fill}" {s} {extra}/>'


def circle(cx, cy, r, fill, outline=True, extra="", sw=OW):
    s = stroke(OUT, sw) if outline else 'stroke="none"'
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{fill}" {s} {extra}/>'


def ellipse(cx, cy, rx, ry, fill, outline=True, extra="", sw=OW):
    s = stroke(OUT, sw) if outline else 'stroke="none"'
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{fill}" {s} {extra}/>'


def poly(points, fill, outline=True, extra="", sw=OW):
    s = stroke(OUT, sw) if outline else 'stroke="none"'
    pts = " ".join(f"{f(x)},{f(y)}" for x, y in points)
    return f'<polygon points="{pts}" fill="{fill}" {s} {extra}/>'


def path(d, fill="none", outline=True, width=OW, color=OUT, extra=""):
    s = stroke(color, width) if outline else 'stroke="none"'
    return f'<path d="{d}" fill="{fill}" {s} {extra}/>'


def limb(points, color, width):
    """A thick outlined limb through the points (round ends)."""
    d = "M " + " L ".join(f"{f(x)} {f(y)}" for x, y in points)
    return (f'<path d="{d}" fill="none" {stroke(OUT, width + 2 * OW)}/>'
            f'<path d="{d}" fill="none" {stroke(color, width)}/>')


def group(body, transform=""):
    return f'<g transform="{transform}">{body}</g>' if transform else f"<g>{body}</g>"


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def polar(x, y, length, degrees):
    """A point `length` away from (x, y); 0 degrees points straight down, positive swings forward (+x)."""
    a = math.radians(degrees)
    return x + length * math.sin(a), y + length * math.cos(a)


def rotate_point(px, py, cx, cy, degrees):
    a = math.radians(degrees)
    dx, dy = px - cx, py - cy
    return cx + dx * math.cos(a) - dy * math.sin(a), cy + dx * math.sin(a) + dy * math.cos(a)
