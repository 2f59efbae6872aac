"""The rigged builder figure used for the player and the enemy: a pose is a few joint angles."""
from svg import OUT, circle, ellipse, f, group, limb, path, polar, rect, rotate_point

BUILDER = {
    "skin": "#f7c59f", "hat": "#ffc928", "hatShade": "#e0a800", "vest": "#ff7a1a", "stripe": "#f4fbff",
    "sleeve": "#5b8def", "sleeveBack": "#456fc4", "pants": "#2f4d8a", "pantsBack": "#243c6d",
    "boots": "#7a4a2a", "cheek": "#f59a8b", "width": 26, "moustache": False, "brows": False,
}
RIVAL = {
    "skin": "#e8b48a", "hat": "#e63946", "hatShade": "#b82531", "vest": "#2a9d8f", "stripe": "#ffd23f",
    "sleeve": "#40476b", "sleeveBack": "#2f3452", "pants": "#2a9d8f", "pantsBack": "#1f776c",
    "boots": "#3d3d3d", "cheek": "#d9826f", "width": 30, "moustache": True, "brows": True,
}
CONCRETE = {"skin": "#b9bec4", "hat": "#a7adb4", "hatShade": "#8d949c", "vest": "#9aa1a8", "stripe": "#c7ccd1",
            "sleeve": "#959ca3", "sleeveBack": "#858c93", "pants": "#8d949c", "pantsBack": "#7d848b",
            "boots": "#767d84", "cheek": "#b9bec4"}

DEFAULT = {
    "x": 48, "y": 58, "lean": 0, "legs": [(-8, -4), (8, 4)], "arms": [(-12, 10), (12, 20)],
    "face": "happy", "hat": None, "prop": None, "propAngle": 0, "spin": 0, "squash": 1.0,
    "concrete": False, "headTilt": None, "lines": None,
}


def _face(cx, cy, face, pal):
    out = []
    ex, ey = cx + 5, cy - 1
    if face == "dead":
        for dx in (-4, 5):
            out.append(path(f"M {f(ex + dx - 3)} {f(ey - 3)} L {f(ex + dx + 3)} {f(ey + 3)} "
                            f"M {f(ex + dx + 3)} {f(ey - 3)} L {f(ex + dx - 3)} {f(ey + 3)}", width=2.2))
        out.append(path(f"M {f(cx + 1)} {f(cy + 7)} L {f(cx + 9)} {f(cy + 6)}", width=2.2))
        return "".join(out)
    if face == "blink":
        out.append(path(f"M {f(ex - 3)} {f(ey)} Q {f(ex)} {f(ey + 2.5)} {f(ex + 3)} {f(ey)}", width=2.2))
    else:
        r = 4.2 if face == "surprised" else 3.6
        out.append(circle(ex, ey, r, "#ffffff", sw=1.6))
        py = ey - 1.2 if face == "surprised" else ey
        out.append(circle(ex + 1.2, py, 1.9, OUT, outline=False))
        out.append(circle(ex + 1.8, py - 0.8, 0.6, "#ffffff", outline=False))
    if pal.get("brows"):
        out.append(path(f"M {f(ex - 4)} {f(ey - 7)} L {f(ex + 4)} {f(ey - 4)}", width=2.6))
    out.append(circle(cx + 2, cy + 5, 2.4, pal["cheek"], outline=False, extra='opacity="0.7"'))
    if face == "surprised":
        out.append(ellipse(cx + 7, cy + 7, 2.4, 3.0, "#7a2b2b", sw=1.6))
    elif face == "effort":
        out.append(rect(cx + 3, cy + 5, 8, 3.5, "#ffffff", rx=1.2, sw=1.6))
    elif pal.get("moustache"):
        out.append(path(f"M {f(cx + 2)} {f(cy + 9)} Q {f(cx + 7)} {f(cy + 6)} {f(cx + 12)} {f(cy + 9)}",
                        width=2.0))
    else:
        out.append(path(f"M {f(cx + 3)} {f(cy + 6)} Q {f(cx + 7)} {f(cy + 10)} {f(cx + 11)} {f(cy + 5)}",
                        width=2.0))
    if pal.get("moustache"):
        out.append(ellipse(cx + 8, cy + 4.5, 5.5, 2.2, OUT, outline=False))
    return "".join(out)


def _hat(cx, cy, pal):
    dome = (f"M {f(cx - 13)} {f(cy - 7)} Q {f(cx - 13)} {f(cy - 21)} {f(cx + 1)} {f(cy - 21)} "
            f"Q {f(cx + 14)} {f(cy - 21)} {f(cx + 14)} {f(cy - 7)} Z")
    return (path(dome, fill=pal["hat"]) +
            path(f"M {f(cx + 1)} {f(cy - 20)} L {f(cx + 1)} {f(cy - 8)}", width=2.0, color=pal["hatShade"]) +
            rect(cx - 15, cy - 10, 34, 5, pal["hat"], rx=2.5))


def _prop(kind, hx, hy, angle):
    if kind == "hammer":
        body = (rect(-2.5, -17, 5, 21, "#b07a45", rx=2) + rect(-8, -23, 16, 8, "#8d99a6", rx=2) +
                rect(-8, -23, 4.5, 8, "#6c7884", rx=1.5))
    elif kind == "wrench":
        body = (rect(-2.5, -16, 5, 20, "#9aa7b4", rx=2) +
                path("M -7 -22 L -7 -15 Q 0 -11 7 -15 L 7 -22 L 3 -22 L 3 -17 L -3 -17 L -3 -22 Z", fill="#9aa7b4"))
    else:
        return ""
    return group(body, f"translate({f(hx)} {f(hy)}) rotate({f(angle)})")


def figure(pose_in, palette):
    pose = dict(DEFAULT)
    pose.update(pose_in)
    pal = dict(palette)
    if pose["concrete"]:
        pal.update(CONCRETE)
    hx, hy, lean = pose["x"], pose["y"], pose["lean"]
    width = pal["width"]
    neck = rotate_point(hx, hy - 24, hx, hy, lean)
    shoulder = rotate_point(hx + 1, hy - 17, hx, hy, lean)
    tilt = pose["headTilt"] if pose["headTilt"] is not None else lean * 0.5
    head = rotate_point(neck[0], neck[1] - 11, neck[0], neck[1], tilt)
    parts = []

    def leg(angles, color):
        knee = polar(hx, hy, 13, angles[0])
        foot = polar(*knee, 13, angles[1])
        boot = group(ellipse(4, 0, 7.5, 4.5, pal["boots"]), f"translate({f(foot[0])} {f(foot[1])}) rotate({f(angles[1])})")
        return limb([(hx, hy), knee, foot], color, 9) + boot

    def arm(angles, color, front):
        elbow = polar(*shoulder, 11, angles[0])
        hand = polar(*elbow, 11, angles[1])
        out = limb([shoulder, elbow, hand], color, 7.5)
        if front and pose["prop"]:
            out += _prop(pose["prop"], hand[0], hand[1], pose["propAngle"])
        return out + circle(hand[0], hand[1], 4.2, pal["skin"])

    if pose["lines"]:
        parts.append(pose["lines"])
    parts.append(arm(pose["arms"][0], pal["sleeveBack"], False))
    parts.append(leg(pose["legs"][0], pal["pantsBack"]))
    # Torso: vest with a reflective stripe, turned about the hip.
    torso = (rect(hx - width / 2, hy - 26, width, 29, pal["vest"], rx=8) +
             rect(hx - width / 2 + 1.5, hy - 13, width - 3, 4.5, pal["stripe"], outline=False) +
             rect(hx - width / 2, hy - 3, width, 6, pal["pants"], rx=3))
    parts.append(leg(pose["legs"][1], pal["pants"]))
    parts.append(group(torso, f"rotate({f(lean)} {f(hx)} {f(hy)})"))
    raised = abs(pose["arms"][1][0]) > 110  # a raised front arm goes behind the head, not over the face
    if raised:
        parts.append(arm(pose["arms"][1], pal["sleeve"], True))
    face = _face(head[0], head[1], pose["face"], pal)
    headsvg = circle(head[0], head[1], 12.5, pal["skin"]) + face
    hat = pose["hat"]
    if hat is None:
        headsvg += _hat(head[0], head[1], pal)
        parts.append(group(headsvg, f"rotate({f(tilt)} {f(head[0])} {f(head[1])})"))
    else:
        parts.append(group(headsvg, f"rotate({f(tilt)} {f(head[0])} {f(head[1])})"))
        dx, dy, rot = hat
        parts.append(group(_hat(head[0], head[1], pal), f"translate({f(dx)} {f(dy)}) rotate({f(rot)} {f(head[0])} {f(head[1] - 8)})"))
    if not raised:
        parts.append(arm(pose["arms"][1], pal["sleeve"], True))
    if pose["concrete"]:
        # Set concrete up to the chest, lumpy on top.
        parts.append(path(f"M {f(hx - 22)} 92 L {f(hx - 22)} {f(hy - 10)} Q {f(hx - 14)} {f(hy - 18)} {f(hx - 6)} {f(hy - 12)} "
                          f"Q {f(hx + 2)} {f(hy - 20)} {f(hx + 10)} {f(hy - 12)} Q {f(hx + 18)} {f(hy - 17)} {f(hx + 22)} {f(hy - 9)} "
                          f"L {f(hx + 22)} 92 Z", fill="#a3a9b0"))
        for sx, sy in ((-12, 6), (4, 14), (12, 0), (-4, 22)):
            parts.append(circle(hx + sx, hy + sy, 1.8, "#868d95", outline=False))
    body = "".join(parts)
    sq = pose["squash"]
    if sq != 1.0:
        body = group(body, f"translate(48 88) scale({f(1 + (1 - sq) * 0.6)} {f(sq)}) translate(-48 -88)")
    if pose["spin"]:
        body = group(body, f"rotate({f(pose['spin'])} {f(hx)} {f(hy - 6)})")
    return body
