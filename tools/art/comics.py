"""The comics' panel backdrops and the menu's title plate. Characters, crates and icons are laid over the
panels by the window templates from the game's own sprites, so a panel only draws its scene."""
from svg import circle, doc, ellipse, group, path, poly, rect, star_points

W, H = 320, 200  # one panel at 1x; shown at twice that size on the canvas

def _sky(top, bottom, name):
    return (f'<defs><linearGradient id="{name}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient></defs>'
            f'<rect x="0" y="0" width="{W}" height="{H}" fill="url(#{name})"/>')

def _frame():
    # A thick ink border, as printed comics have.
    return rect(3, 3, W - 6, H - 6, "none", rx=6, sw=6)

def _ground(y, color, dark):
    return (path(f"M 0 {y} Q 80 {y - 10} 160 {y - 2} T 320 {y - 4} L 320 {H} L 0 {H} Z", fill=color, outline=False)
            + rect(0, y + 18, W, H - y - 18, dark, outline=False))

def _crate(x, y, s, color, angle=0):
    body = rect(-s / 2, -s / 2, s, s, color, rx=3) + rect(-s / 2 + 4, -s / 2 + 4, s - 8, s - 8, "none", rx=2, sw=2)
    body += path(f"M {-s / 2 + 5} {-s / 2 + 5} L {s / 2 - 5} {s / 2 - 5}", width=2)
    return group(body, f"translate({x} {y}) rotate({angle})")

def _house(x, base, w, h, wall, roof):
    body = rect(x, base - h, w, h, wall)
    body += poly([(x - 6, base - h), (x + w / 2, base - h - w * 0.45), (x + w + 6, base - h)], roof)
    body += rect(x + w * 0.38, base - h * 0.5, w * 0.24, h * 0.5, "#8a5a3c")
    body += rect(x + 6, base - h + 8, w * 0.2, w * 0.2, "#bfeaff", sw=2)
    return body

def _tower(x, base, floors, done):
    body = ""
    for i in range(floors):
        y = base - (i + 1) * 22
        color = "#e8553a" if i % 2 == 0 else "#f08a4b"
        body += rect(x, y, 44, 22, color, sw=2.5)
        body += rect(x + 8, y + 6, 8, 9, "#ffe9a8", sw=1.5) + rect(x + 28, y + 6, 8, 9, "#ffe9a8", sw=1.5)
    top = base - floors * 22
    if done:
        body += poly([(x - 4, top), (x + 22, top - 26), (x + 48, top)], "#3b6fd1")
        body += path(f"M {x + 22} {top - 26} L {x + 22} {top - 50}", width=2.5)
        body += poly([(x + 22, top - 50), (x + 42, top - 44), (x + 22, top - 38)], "#ffc93c", sw=2)
    else:
        # Scaffolding above the last floor.
        for dx in (0, 22, 44):
            body += path(f"M {x + dx} {top} L {x + dx} {top - 40}", color="#c98b3c", width=3)
        body += path(f"M {x} {top - 20} L {x + 44} {top - 20} M {x} {top - 40} L {x + 44} {top - 40}", color="#c98b3c",
                     width=3)
    return body

def town():
    body = _sky("#ffd79a", "#bfeaff", "dawn")
    body += circle(262, 150, 34, "#fff3b0", outline=False) + circle(262, 150, 24, "#ffe066", outline=False)
    body += _ground(150, "#9bd48c", "#7cc46e")
    body += _house(22, 160, 52, 40, "#f6e2c0", "#c0504d") + _house(230, 162, 46, 34, "#dfe9f5", "#5b6ea8")
    body += _tower(132, 160, 3, False)
    return doc(W, H, body + _frame(), opaque=True)

def blueprint():
    body = rect(0, 0, W, H, "#2f6fbf", outline=False)
    for x in range(0, W, 20):
        body += path(f"M {x} 0 L {x} {H}", color="#5b93d8", width=1)
    for y in range(0, H, 20):
        body += path(f"M 0 {y} L {W} {y}", color="#5b93d8", width=1)
    line = "#eaf4ff"
    body += path("M 110 170 L 110 40 L 170 20 L 230 40 L 230 170 Z", color=line, width=3)
    for y in (70, 100, 130):
        body += path(f"M 110 {y} L 230 {y}", color=line, width=2)
    for x, y in ((130, 140), (170, 140), (150, 108), (190, 108)):
        body += path(f"M {x} {y} h 24 v 24 h -24 Z", color=line, width=2, extra='stroke-dasharray="5 4"')
    body += path("M 40 180 L 80 180 M 40 176 L 40 184 M 80 176 L 80 184", color=line, width=2)
    body += path("M 260 30 L 300 30 L 300 70", color=line, width=2)
    return doc(W, H, body + _frame(), opaque=True)

def storm():
    body = _sky("#3c3f6b", "#7b6fa8", "storm")
    for cx, cy, s in ((60, 40, 1.0), (200, 30, 1.3), (290, 60, 0.8)):
        body += group("".join(ellipse(dx, dy, rx, ry, "#5a5d8a", outline=False) for dx, dy, rx, ry in
                              ((0, 0, 34, 14), (-22, 6, 20, 10), (24, 6, 22, 10))), f"translate({cx} {cy}) scale({s})")
    # The whole site swings round: a tilted ground and a big turning arrow.
    body += group(_ground(150, "#8fbf7f", "#6ea85f"), "rotate(-14 160 160)")
    body += path("M 70 100 A 90 60 0 1 1 250 104", color="#ffc93c", width=9)
    body += poly([(250, 80), (272, 112), (236, 118)], "#ffc93c", sw=3)
    body += _crate(96, 70, 26, "#e8553a", -25) + _crate(160, 54, 26, "#3b6fd1", 18) + _crate(228, 148, 26, "#4caf50", 40)
    body += poly([(150, 120), (158, 100), (152, 102), (160, 84), (146, 106), (152, 104)], "#fff3b0", sw=2)
    return doc(W, H, body + _frame(), opaque=True)

def site():
    body = _sky("#8fd3f4", "#e0f5ff", "site")
    body += _ground(156, "#d9b27c", "#c49a5e")
    # A crane over a messy yard.
    body += rect(40, 30, 8, 130, "#f6c667") + rect(40, 30, 180, 7, "#f6c667")
    body += path("M 190 37 L 190 90", width=2) + rect(182, 90, 16, 10, "#f6c667", sw=2)
    body += _crate(120, 146, 24, "#e8553a", 12) + _crate(150, 150, 22, "#ffc93c", -8)
    body += _crate(250, 148, 26, "#9b59b6", 30) + _crate(276, 128, 20, "#3b6fd1", -20)
    body += poly([(200, 160), (232, 160), (224, 150), (208, 150)], "#8d8f9b", sw=2)  # a wheelbarrow tub
    body += circle(216, 166, 6, "#555a6e", sw=2)
    return doc(W, H, body + _frame(), opaque=True)

def tower():
    body = _sky("#2b3a55", "#f08a4b", "dusk")
    for x, y in ((30, 30), (80, 60), (250, 24), (290, 70), (200, 50)):
        body += poly(star_points(x, y, 4, 1.8), "#fff3b0", outline=False)
    body += _ground(168, "#6ea85f", "#4f8a48")
    body += _house(20, 176, 44, 30, "#f6e2c0", "#c0504d") + _house(252, 176, 48, 32, "#dfe9f5", "#5b6ea8")
    body += _tower(138, 172, 5, True)
    return doc(W, H, body + _frame(), opaque=True)

def party():
    body = _sky("#1f2a48", "#3c4f7a", "night")
    for cx, cy, r, c in ((70, 60, 34, "#ffc93c"), (240, 50, 40, "#e8553a"), (160, 90, 28, "#4caf50")):
        for i in range(12):
            body += path(f"M {cx} {cy} L {cx + r} {cy}", color=c, width=3, extra=f'transform="rotate({i * 30} {cx} {cy})"')
        body += circle(cx, cy, 5, "#ffffff", outline=False)
    body += _ground(166, "#6ea85f", "#4f8a48")
    # Bunting across the top.
    body += path("M 0 16 Q 160 50 320 16", width=2)
    for i, c in enumerate(("#e8553a", "#ffc93c", "#3b6fd1", "#4caf50", "#9b59b6") * 3):
        x = 12 + i * 21
        y = 16 + 34 * (1 - ((x - 160) / 160) ** 2) * 0.6
        body += poly([(x - 7, y), (x + 7, y), (x, y + 14)], c, sw=1.5)
    return doc(W, H, body + _frame(), opaque=True)

def title():
    # The menu's title plate: a plank sign with the name written on it by the window's text.
    w, h = 400, 120
    body = rect(8, 14, w - 16, h - 28, "#c98b3c", rx=14, sw=5)
    body += rect(20, 24, w - 40, h - 48, "#e0a458", rx=10, outline=False)
    for x in (34, w - 34):
        body += circle(x, h / 2, 6, "#8d8f9b", sw=2)
    body += path(f"M 40 {h - 30} Q {w / 2} {h - 22} {w - 40} {h - 30}", color="#b07a35", width=3)
    return doc(w, h, body)

def comics():
    return {"comics_town": town(), "comics_blueprint": blueprint(), "comics_storm": storm(),
            "comics_site": site(), "comics_tower": tower(), "comics_party": party(), "ui_title": title()}

