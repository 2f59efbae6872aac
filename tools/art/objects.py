"""Everything but the two builders: tiles, background, crates, tools, pickups, effects, machines, UI."""
import math

from svg import OUT, circle, doc, ellipse, f, group, limb, path, poly, rect, star_points

# Crate kinds: told apart by colour and by symbol.
KINDS = [
    ("red", "#e63946", "circle"),
    ("blue", "#2f80ed", "square"),
    ("green", "#27ae60", "triangle"),
    ("yellow", "#f2c230", "star"),
    ("purple", "#9b51e0", "diamond"),
]


def symbol(kind, cx, cy, r, fill="#ffffff", sw=3.0, dash=""):
    extra = f'stroke-dasharray="{dash}"' if dash else ""
    if kind == "circle":
        return circle(cx, cy, r * 0.8, fill, sw=sw, extra=extra)
    if kind == "square":
        return rect(cx - r * 0.72, cy - r * 0.72, r * 1.44, r * 1.44, fill, rx=2, sw=sw, extra=extra)
    if kind == "triangle":
        return poly([(cx, cy - r * 0.95), (cx + r * 0.95, cy + r * 0.7), (cx - r * 0.95, cy + r * 0.7)], fill, sw=sw, extra=extra)
    if kind == "star":
        return poly(star_points(cx, cy + 1, r, r * 0.45), fill, sw=sw, extra=extra)
    if kind == "diamond":
        return poly([(cx, cy - r), (cx + r * 0.8, cy), (cx, cy + r), (cx - r * 0.8, cy)], fill, sw=sw, extra=extra)
    raise ValueError(kind)


def tiles():
    out = {}
    pebbles = "".join(ellipse(x, y, rx, ry, "#9b6b43", outline=False) for x, y, rx, ry in
                      ((14, 18, 4, 3), (44, 12, 3, 2.2), (30, 36, 5, 3.5), (52, 46, 4, 3), (12, 50, 3, 2.4), (38, 56, 2.5, 2)))
    out["tile_ground"] = doc(64, 64, rect(-3, -3, 70, 70, "#b7814f", outline=False) +
                             rect(1.5, 1.5, 61, 61, "none", rx=6, sw=2.5, extra='stroke-opacity="0.35"') + pebbles +
                             rect(4, 4, 56, 6, "#d39a62", rx=3, outline=False, extra='opacity="0.7"'), bleed=3, opaque=True)
    bricks = rect(-3, -3, 70, 70, "#c9583b", outline=False)
    mortar = "#e8c9a8"
    for row in range(4):
        y = row * 16
        bricks += rect(-3, y - 1, 70, 2, mortar, outline=False)
        off = 0 if row % 2 == 0 else 16
        for x in range(-32 + off, 96, 32):
            bricks += rect(x - 1, y, 2, 16, mortar, outline=False)
            bricks += rect(x + 3, y + 3, 24, 3, "#db6d4f", rx=1.5, outline=False)
    out["tile_wall"] = doc(64, 64, bricks, bleed=3, opaque=True)
    steel = (rect(-3, -3, 70, 70, "#6f8fae", outline=False) + rect(2, 2, 60, 60, "#86a6c4", rx=4, sw=2.5) +
             rect(6, 6, 52, 5, "#a9c4dc", rx=2.5, outline=False) +
             "".join(circle(x, y, 3.2, "#4f6c89", sw=1.5) for x in (10, 54) for y in (10, 54)))
    out["tile_steel"] = doc(64, 64, steel, bleed=3, opaque=True)
    hazard = rect(-3, -3, 70, 70, "#ffcc1a", outline=False)
    for i in range(-2, 6):
        x = i * 22
        hazard += poly([(x, -3), (x + 11, -3), (x + 11 + 70, 67), (x + 70, 67)], "#2b2d42", outline=False)
    hazard += rect(1.5, 1.5, 61, 61, "none", rx=4, sw=3)
    out["tile_hazard"] = doc(64, 64, f'<clipPath id="c"><rect x="-3" y="-3" width="70" height="70"/></clipPath>'
                                     f'<g clip-path="url(#c)">{hazard}</g>', bleed=3, opaque=True)
    return out


def background():
    w, h = 480, 270
    body = ('<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#5ec8f2"/><stop offset="0.75" stop-color="#bfeaff"/>'
            '<stop offset="1" stop-color="#e9f8ff"/></linearGradient></defs>'
            f'<rect x="-3" y="-3" width="{w + 6}" height="{h + 6}" fill="url(#sky)"/>')
    body += circle(400, 52, 26, "#fff3b0", outline=False) + circle(400, 52, 18, "#ffe066", outline=False)
    for cx, cy, s in ((80, 50, 1.0), (250, 34, 0.8), (340, 90, 0.6)):
        body += group("".join(ellipse(dx, dy, rx, ry, "#ffffff", outline=False) for dx, dy, rx, ry in
                              ((0, 0, 30, 12), (-20, 4, 18, 9), (22, 5, 20, 9), (4, -8, 16, 10))),
                      f"translate({cx} {cy}) scale({s})")
    # Far skyline and a tower crane, pale so the level reads in front of them.
    city = "#a9d3ea"
    x = 0
    heights = [70, 110, 85, 130, 60, 95, 140, 75, 105, 65, 120, 90]
    for i, bh in enumerate(heights):
        bw = 40
        body += rect(x, h - 40 - bh, bw - 4, bh + 40, city, outline=False)
        for wy in range(h - 30 - bh, h - 40, 16):
            body += rect(x + 7, wy, 6, 7, "#c4e3f3", outline=False) + rect(x + 20, wy, 6, 7, "#c4e3f3", outline=False)
        x += bw
    # The level's room is framed in the middle square of the 16:9 view (x 105..375 here), whatever its
    # size or turn, so the crane stands wholly in the strip beside it and never pokes out behind a wall;
    # the right strip is the wheel's.
    crane = "#f6c667"
    for cx, top, jib in ((30, 100, 56),):
        body += rect(cx - 4, top, 8, h - top, crane, outline=False)
        body += rect(min(cx, cx + jib) - 10, top, abs(jib) + 20, 6, crane, outline=False)
        body += path(f"M {cx + jib * 0.8} {top + 6} L {cx + jib * 0.8} {top + 60}", color=crane, width=1.5)
        body += rect(cx + jib * 0.8 - 5, top + 60, 10, 8, crane, outline=False)
        body += rect(cx - 10, top - 8, 20, 10, crane, outline=False)
    body += path(f"M 0 {h - 30} Q 120 {h - 52} 240 {h - 34} T 480 {h - 36} L 480 {h} L 0 {h} Z", fill="#9bd48c", outline=False)
    body += path(f"M 0 {h - 14} Q 160 {h - 30} 300 {h - 16} T 480 {h - 18} L 480 {h} L 0 {h} Z", fill="#7cc46e", outline=False)
    return {"background": doc(w, h, body, bleed=3, opaque=True)}


def crates():
    out = {}
    for name, color, sym in KINDS:
        wood = (rect(2, 2, 60, 60, "#d9a066", rx=5) +
                rect(7, 7, 50, 50, "#c48448", rx=3, sw=2) +
                "".join(rect(7, y, 50, 1.5, "#a8692f", outline=False) for y in (19, 31, 43)) +
                rect(2, 2, 60, 9, "#e6b47c", rx=4, sw=2) + rect(2, 53, 60, 9, "#e6b47c", rx=4, sw=2) +
                "".join(circle(x, y, 1.8, "#6b4a2b", outline=False) for x in (7, 57) for y in (6.5, 57.5)))
        badge = rect(15, 15, 34, 34, color, rx=7, sw=2.5) + symbol(sym, 32, 32, 11, sw=2.5)
        out[f"crate_{name}"] = doc(64, 64, wood + badge)
        bp = (rect(3, 3, 58, 58, color, rx=7, outline=False, extra='opacity="0.25"') +
              f'<rect x="3" y="3" width="58" height="58" rx="7" fill="none" stroke="{color}" stroke-width="3.5" '
              f'stroke-dasharray="9 5"/>' +
              symbol(sym, 32, 32, 13, fill="none", sw=3.5).replace(f'stroke="{OUT}"', f'stroke="{color}"'))
        out[f"blueprint_{name}"] = doc(64, 64, bp)
    # Nailed across the top of a crate, so the kind's symbol stays in sight.
    plank = group(rect(0, 0, 66, 13, "#e0b07a", rx=3) + rect(3, 3, 60, 2.5, "#f0c896", rx=1.2, outline=False) +
                  "".join(circle(x, 6.5, 3.6, "#aeb8c2", sw=2) + circle(x - 0.8, 5.7, 1.1, "#ffffff", outline=False)
                          for x in (9, 57)), "translate(-1 3) rotate(-4 33 6)")
    out["nail_plank"] = doc(64, 64, plank)
    return out


def tools():
    out = {}
    out["tool_hammer"] = doc(64, 64, group(
        rect(-4, -6, 8, 40, "#b07a45", rx=3) + rect(-3, 18, 6, 12, "#8a5a2e", rx=2, outline=False) +
        rect(-18, -22, 36, 18, "#8d99a6", rx=4) + rect(-18, -22, 9, 18, "#6c7884", rx=3) +
        rect(-10, -19, 26, 4, "#b8c3ce", rx=2, outline=False), "translate(32 34) rotate(-30)"))
    out["tool_wrench"] = doc(64, 32, group(
        rect(-20, -4.5, 40, 9, "#9aa7b4", rx=4.5) +
        path("M -22 -12 A 10 10 0 1 0 -22 12 L -20 5 L -28 5 L -28 -5 L -20 -5 Z", fill="#9aa7b4") +
        circle(22, 0, 9, "#9aa7b4") + circle(22, 0, 4, "#5f6b77", sw=2) +
        rect(-14, -2, 28, 2.2, "#c5d0da", rx=1, outline=False), "translate(32 16)"))
    out["tool_anvil"] = doc(64, 48, path(
        "M 4 8 L 46 8 Q 60 8 62 14 Q 54 16 48 18 L 44 26 L 50 40 L 14 40 L 20 26 L 16 18 Q 8 16 4 14 Z", fill="#5d6b7a") +
        rect(8, 10, 34, 3, "#8192a3", rx=1.5, outline=False) + rect(10, 38, 44, 7, "#44505c", rx=2))
    for i in range(4):
        t = i / 3.0
        body = ""
        for k in range(7):
            a = math.radians(k * 360 / 7 + 15)
            d = 6 + 22 * t
            x, y = 32 + d * math.cos(a), 32 + d * math.sin(a) + 6 * t * t
            col = ("#8d99a6", "#b07a45", "#5d6b7a")[k % 3]
            body += group(rect(-4, -3, 8, 6, col, rx=1.5, sw=2), f"translate({f(x)} {f(y)}) rotate({k * 50 + i * 40})")
        op = 1.0 - 0.25 * i
        spark = poly(star_points(32, 32, 16 - 3 * i, 6 - i, n=4, rot=45 * i), "#ffe066", sw=2)
        out[f"fx_break_{i}"] = doc(64, 64, f'<g opacity="{op:g}">{spark}{body}</g>')
    return out


def pickups():
    out = {}
    for i in range(4):
        s = 1.0 + 0.08 * math.sin(i * math.pi / 2)
        star = group(poly(star_points(0, 2, 20, 9), "#ffd23f", sw=3) +
                     poly(star_points(-2, -1, 9, 4), "#fff1a8", outline=False) +
                     circle(-4, 1, 1.8, OUT, outline=False) + circle(4, 1, 1.8, OUT, outline=False),
                     f"translate(24 24) rotate({-8 + 16 * (i % 2)}) scale({s:.3f})")
        sparkle = poly(star_points(40 - 30 * (i % 2), 8 + 30 * (i // 2), 5, 1.5, n=4), "#ffffff", sw=1.2)
        out[f"star_{i}"] = doc(48, 48, star + sparkle)
    for i in range(6):
        # A spin that never goes fully edge-on, so every frame still reads as a gold coin.
        k = max(0.32, abs(math.cos(i * math.pi / 6)))
        rx = 16 * k
        coin = (ellipse(20 + 2.5 * (1 - k), 20, rx, 16, "#c98a10") + ellipse(20, 20, rx, 16, "#f5b82e") +
                ellipse(20, 20, 11 * k, 11, "#ffd45c", sw=2))
        if k > 0.5:
            coin += path(f"M {f(20 - 3 * k)} 14 L {f(20 + 3 * k)} 14 M 20 13 L 20 27 M {f(20 - 3 * k)} 26 L {f(20 + 3 * k)} 26",
                         width=2.4, color="#c98a10")
        coin += ellipse(20 - 6 * k, 13, 2.2 * k, 3, "#fff4c2", outline=False)
        out[f"coin_{i}"] = doc(40, 40, coin)
    return out


def door():
    out = {}
    def frame(sign_color, text_mark, inside):
        return (rect(6, 14, 84, 112, "#7b8794", rx=4) + rect(14, 22, 68, 104, inside, rx=2) +
                rect(20, 2, 56, 16, sign_color, rx=4) + text_mark +
                rect(2, 120, 92, 7, "#5b6672", rx=2))
    closed = frame("#e63946", path("M 38 6 L 58 14 M 58 6 L 38 14", width=3.2, color="#ffffff"), "#3c4654")
    closed += (rect(16, 24, 64, 100, "#f28c28", rx=3) + rect(24, 32, 48, 28, "#9fd8f5", rx=3, sw=2.5) +
               path("M 30 54 L 44 38", width=2.5, color="#ffffff", extra='opacity="0.8"') +
               rect(24, 70, 48, 46, "#e07b1c", rx=3, sw=2) + circle(70, 78, 4, "#ffd23f", sw=2) +
               rect(26, 92, 44, 6, "#ffcc1a", outline=False) + rect(26, 92, 44, 6, "none", sw=1.5))
    out["door_closed"] = doc(96, 128, closed)
    for i in range(2):
        glow = ("#fff6c2", "#fff9dc")[i]
        opened = frame("#27ae60", path("M 36 10 L 46 14 L 60 5", width=3.2, color="#ffffff"), glow)
        opened += "".join(path(f"M 48 118 L {x} 30", width=6, color="#ffffff", extra=f'opacity="{0.35 + 0.2 * i:g}"')
                          for x in (26, 48, 70))
        opened += (poly([(16, 24), (2, 30), (2, 124), (16, 124)], "#f28c28") +
                   rect(4, 36, 9, 24, "#9fd8f5", sw=2) + circle(10, 80, 2.6, "#ffd23f", sw=1.5))
        out[f"door_open_{i}"] = doc(96, 128, opened)
    return out


def effects():
    out = {}
    for i in range(4):
        t = i / 3.0
        body = ""
        for k, (dx, dy, r) in enumerate(((-10, 4, 9), (0, -3, 11), (11, 5, 8), (-3, 8, 7))):
            rr = r * (0.6 + 0.7 * t)
            body += circle(24 + dx * (1 + t), 30 + dy - 8 * t, rr, "#e8d8c0", sw=2)
        out[f"dust_{i}"] = doc(48, 48, f'<g opacity="{1.0 - 0.28 * i:.2f}">{body}</g>')
    return out


def concrete():
    out = {}
    for i in range(3):
        # A barrel drum on a trolley; the fins move along the drum from frame to frame as it turns.
        shape = "M -34 -22 Q -44 0 -34 22 L 22 14 Q 28 0 22 -14 Z"
        fins = "".join(path(f"M {x} -20 Q {x + 10} 0 {x} 20", width=5, color="#e06a10")
                       for x in (-30 + i * 6, -12 + i * 6, 6 + i * 6) if x < 20)
        drum = group(path(shape, fill="#ff8c2a") +
                     f'<clipPath id="d{i}"><path d="{shape}"/></clipPath><g clip-path="url(#d{i})">{fins}</g>' +
                     path(shape, fill="none") +
                     ellipse(24, 0, 5, 14, "#5d6b7a", sw=2.5) + ellipse(25, 0, 2.5, 9, "#a3a9b0", outline=False) +
                     path("M -30 -14 Q -4 -20 18 -11", width=3, color="#ffb066", extra='opacity="0.8"'),
                     "translate(60 56) rotate(-20)")
        body = (rect(18, 84, 92, 12, "#5d6b7a", rx=3) + path("M 30 84 L 44 62 M 96 84 L 82 60", width=6, color="#5d6b7a") +
                drum + circle(34, 104, 12, "#3a3f47") + circle(34, 104, 5, "#9aa7b4", sw=2) +
                circle(94, 104, 12, "#3a3f47") + circle(94, 104, 5, "#9aa7b4", sw=2) +
                path("M 86 44 Q 104 46 110 60", width=8, color="#8d99a6") +
                ellipse(112, 66 + 2 * i, 5, 4, "#a3a9b0", sw=2))
        out[f"mixer_{i}"] = doc(128, 128, body)
    out["concrete_lump"] = doc(32, 32, path("M 6 20 Q 4 8 14 6 Q 22 2 27 10 Q 31 18 26 25 Q 18 30 10 27 Q 5 25 6 20 Z", fill="#a3a9b0") +
                               ellipse(13, 12, 4, 2.5, "#d5d9de", outline=False))
    cracks = path("M 14 8 L 22 22 L 18 34 M 44 40 L 52 50 M 40 12 L 46 20 L 56 22", width=2, color="#6f767e")
    out["concrete_set"] = doc(64, 64, rect(2, 2, 60, 60, "#a3a9b0", rx=4) + rect(6, 6, 52, 6, "#c3c8cd", rx=3, outline=False) + cracks +
                              "".join(circle(x, y, 2, "#878e96", outline=False) for x, y in ((30, 30), (12, 46), (50, 34), (36, 52))))
    for i in range(2):
        bubbles = "".join(circle(x, 14 - 2 * ((k + i) % 2), 3 + (k + i) % 2, "#c3c8cd", sw=1.8) for k, x in enumerate((30, 62, 96)))
        out[f"concrete_pool_{i}"] = doc(128, 32, path("M 4 22 Q 6 8 30 9 Q 64 4 98 9 Q 124 10 124 22 Q 122 30 64 30 Q 6 30 4 22 Z",
                                                      fill="#8f969e") +
                                        ellipse(44, 16, 18, 3, "#b6bcc2", outline=False) + bubbles)
    return out


def wheel():
    c = 128
    body = circle(c, c, 120, "#2b2d42", outline=False)
    body += circle(c, c, 112, "#ffcc1a", sw=4)
    for k in range(24):
        a = k * 15
        body += group(rect(-5, -118, 10, 16, "#2b2d42", rx=3, outline=False), f"translate({c} {c}) rotate({a})")
    body += circle(c, c, 84, "#ffffff", sw=4) + circle(c, c, 70, "#eef6ff", outline=False)
    arrow = (path("M -44 -22 A 50 50 0 0 1 44 -22", width=12, color="#2f80ed") +
             poly([(50, -40), (56, -8), (26, -18)], "#2f80ed", outline=False))
    body += group(arrow, f"translate({c} {c})") + group(arrow, f"translate({c} {c}) rotate(180)")
    body += circle(c, c, 18, "#2b2d42", outline=False) + circle(c, c, 10, "#ffcc1a", outline=False)
    return {"ui_wheel": doc(256, 256, body)}


def icons():
    out = {}
    def badge(color, glyph):
        return doc(96, 96, circle(48, 50, 42, "#1b1d2e", outline=False) + circle(48, 46, 42, color, sw=4) +
                   path("M 20 32 Q 48 8 76 32", width=5, color="#ffffff", extra='opacity="0.35"') + glyph)
    white = "#ffffff"
    out["icon_nail"] = badge("#8d99a6", rect(28, 22, 40, 9, white, rx=3) + poly([(43, 31), (53, 31), (50, 72), (46, 72)], white))
    out["icon_puller"] = badge("#e67e22", path("M 30 72 L 56 30 Q 60 22 70 24 L 74 30 Q 66 30 62 36", width=9, color=OUT) +
                              path("M 30 72 L 56 30 Q 60 22 70 24 L 74 30 Q 66 30 62 36", width=4, color=white) +
                              path("M 60 36 L 66 44", width=6, color=OUT) + path("M 60 36 L 66 44", width=2.5, color=white))
    out["icon_coin"] = badge("#3bb273", circle(48, 46, 20, "#f5b82e", sw=3.5) + circle(48, 46, 13, "#ffd45c", sw=2.5) +
                            path("M 44 38 L 52 38 M 48 37 L 48 55 M 44 54 L 52 54", width=3, color="#c98a10"))
    out["icon_star"] = badge("#5b8def", poly(star_points(48, 48, 26, 11), "#ffd23f", sw=3.5))
    out["icon_restart"] = badge("#2f80ed", path("M 66 46 A 18 18 0 1 1 58 31", width=11, color=OUT) +
                               path("M 66 46 A 18 18 0 1 1 58 31", width=6, color=white) +
                               poly([(52, 20), (70, 26), (58, 40)], white, sw=3))
    out["icon_home"] = badge("#27ae60", poly([(48, 20), (74, 44), (66, 44), (66, 70), (30, 70), (30, 44), (22, 44)], white, sw=3.5) +
                            rect(42, 52, 12, 18, "#27ae60", sw=2.5))
    gear = "".join(group(rect(-5, -27, 10, 12, white, rx=2, sw=3), f"translate(48 46) rotate({k * 45})") for k in range(8))
    out["icon_settings"] = badge("#7f8c9d", gear + circle(48, 46, 17, white, sw=3.5) + circle(48, 46, 7, "#7f8c9d", sw=3))
    out["icon_skip"] = badge("#9b51e0", poly([(28, 26), (50, 46), (28, 66)], white, sw=3.5) +
                            poly([(48, 26), (70, 46), (48, 66)], white, sw=3.5) + rect(70, 26, 7, 40, white, rx=2, sw=3))
    return out


def goose():
    out = {}
    def ball(angle):
        # Tucked into a feathered ball: head and feet pressed to the body, turning as it rolls.
        parts = [circle(40, 34, 22, "#ffffff"),
                 path("M 26 30 Q 40 18 54 30 Q 44 40 30 38 Z", fill="#e3e7ee", width=2.5),
                 rect(26, 42, 26, 5, "#ff7a1a", rx=2, sw=2),
                 circle(58, 22, 8, "#ffffff"),
                 path("M 63 18 L 72 24 L 62 27 Z", fill="#ff9f1c", width=2.2),
                 circle(59, 20, 2.6, "#ffffff", sw=1.4) + circle(59.6, 20, 1.4, OUT, outline=False),
                 ellipse(30, 55, 6, 3, "#ff9f1c", sw=2), ellipse(44, 56, 6, 3, "#ff9f1c", sw=2)]
        return group("".join(parts), f"rotate({angle} 40 34)")

    def body(pose):
        if pose[0] == "ball":
            return ball(pose[1])
        neck, head_dx, head_dy, legs, wings, spin, face, lie = pose
        parts = []
        if not lie:
            for lx, ang in legs:
                parts.append(limb([(lx, 40), (lx + 8 * math.sin(math.radians(ang)), 40 + 14 * math.cos(math.radians(ang)))], "#ff9f1c", 3.5))
                parts.append(ellipse(lx + 8 * math.sin(math.radians(ang)) + 3, 54 + 14 * math.cos(math.radians(ang)) - 14, 6, 2.5, "#ff9f1c", sw=2))
        else:
            parts.append(limb([(22, 44), (6, 48)], "#ff9f1c", 3.5) + ellipse(5, 48, 3, 5, "#ff9f1c", sw=2))
        parts.append(ellipse(36, 38, 24, 15, "#ffffff"))
        parts.append(path("M 13 36 Q 4 30 8 42 Q 12 44 16 42", fill="#ffffff", width=2.5))
        if wings:
            parts.append(path("M 34 32 Q 20 6 6 14 Q 18 24 30 40 Z", fill="#eef1f5"))
        else:
            parts.append(path("M 24 34 Q 36 28 50 36 Q 40 46 26 42 Z", fill="#e3e7ee", width=2.5))
        parts.append(rect(30, 42, 14, 5, "#ff7a1a", rx=2, sw=2))  # a tiny hi-vis sash
        nx, ny = 52 + head_dx, 10 + head_dy
        parts.append(limb([(52, 30), (56 + head_dx * 0.4, 18 + head_dy * 0.5), (nx, ny)], "#ffffff", 9))
        parts.append(circle(nx, ny, 8.5, "#ffffff"))
        parts.append(path(f"M {f(nx + 6)} {f(ny - 2)} L {f(nx + 17)} {f(ny + 1)} L {f(nx + 6)} {f(ny + 4)} Z", fill="#ff9f1c", width=2.2))
        if face == "surprised":
            parts.append(circle(nx + 2, ny - 2, 2.8, "#ffffff", sw=1.4) + circle(nx + 2.6, ny - 2, 1.5, OUT, outline=False))
        else:
            parts.append(circle(nx + 2.5, ny - 2, 1.9, OUT, outline=False))
        svg = "".join(parts)
        if spin:
            svg = group(svg, f"rotate({spin} 40 32)")
        return svg
    idle = [(0, 0, 0, [(30, 0), (42, 0)], False, 0, "", False), (0, 6, 12, [(30, 0), (42, 0)], False, 0, "", False)]
    slide = [(0, 8, 14, [], False, 0, "surprised", True), (0, 9, 13, [], False, 0, "surprised", True)]
    roll = [("ball", a) for a in (0, 90, 180, 270)]
    landing = [(0, 2, 10, [(28, -30), (44, 30)], True, 0, "surprised", False),
               (0, 0, 4, [(30, -10), (42, 10)], True, 0, "", False), (0, 0, 0, [(30, 0), (42, 0)], False, 0, "", False)]
    clips = {"Idle": (3, True, idle), "Slide": (6, True, slide), "Roll": (12, True, roll), "Landing": (10, False, landing)}
    for state, (fps, loop, poses) in clips.items():
        for i, p in enumerate(poses):
            out[f"goose_{state.lower()}_{i}"] = doc(80, 64, body(p))
    return out, clips
