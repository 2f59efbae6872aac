"""Small helpers for writing UI templates (window and HUD JSON) by script, so layouts stay consistent:
every control on the 1920x1080 reference, touch targets of at least 120 units."""
import json

MIN_TARGET = 120
INK = "#23263a"


def rect(amin=(0.5, 0.5), amax=None, pivot=(0.5, 0.5), pos=(0, 0), size=(100, 100)):
    amax = amax or amin
    return {"type": "RectTransform", "fields": {
        "anchorMin": {"x": amin[0], "y": amin[1]}, "anchorMax": {"x": amax[0], "y": amax[1]},
        "pivot": {"x": pivot[0], "y": pivot[1]},
        "anchoredPosition": {"x": pos[0], "y": pos[1]}, "sizeDelta": {"x": size[0], "y": size[1]}}}


def stretch(inset=0):
    return rect((0, 0), (1, 1), size=(-2 * inset, -2 * inset))


def image(sprite=None, color=None, raycast=None):
    f = {}
    if sprite: f["sprite"] = sprite
    if color: f["color"] = color
    if raycast is not None: f["raycastTarget"] = raycast
    return {"type": "Image", "fields": f} if f else {"type": "Image"}


def text(t, size=48, color=INK, align=None):
    f = {"text": t, "fontSize": size, "color": color}
    if align: f["alignment"] = align
    return {"type": "Text", "fields": f}


def comp(kind, **fields):
    return {"type": kind, "fields": fields} if fields else {"type": kind}


def node(name, components, children=None, active=None):
    n = {"name": name, "components": components}
    if active is not None: n["active"] = active
    if children: n["children"] = children
    return n


# Buttons play the click and hover sounds once the button sound component is part of the build.
BUTTON_SOUNDS = True


def button_sounds():
    """The click and hover sounds every button makes."""
    if not BUTTON_SOUNDS: return []
    return [comp("ButtonSoundComponent", _clickReference="event:/UI/ButtonClick", _hoverReference="event:/UI/ButtonHover")]


def check_target(size):
    assert size[0] >= MIN_TARGET and size[1] >= MIN_TARGET, f"touch target {size} below {MIN_TARGET}"


def icon_button(name, icon, pos, amin, pivot, size=(MIN_TARGET, MIN_TARGET), sounds=True):
    check_target(size)
    return node(name, [rect(amin, pivot=pivot, pos=pos, size=size), image("icon_" + icon),
                       comp("Button", transition="ColorTint")] + (button_sounds() if sounds else []))


def label_button(name, label, color, pos, size=(420, 130), amin=(0.5, 0.5), pivot=(0.5, 0.5), font=54,
                 interactable=True, sounds=True):
    check_target(size)
    b = comp("Button", transition="ColorTint")
    if not interactable: b["fields"]["interactable"] = False
    return node(name, [rect(amin, pivot=pivot, pos=pos, size=size), image("ui_button", color), b]
                + (button_sounds() if sounds else []),
                [node("Label", [stretch(), text(label, font, "#ffffff")])])


def resolve_paths(n, path=None):
    """Node references are paths from the template root; "./X" in a field means X below the field's node."""
    here = "" if path is None else (n["name"] if path == "" else path + "/" + n["name"])
    def fix(v):
        if isinstance(v, str) and v.startswith("./"):
            return (here + "/" if here else "") + v[2:]
        if isinstance(v, list):
            return [fix(x) for x in v]
        return v
    for c in n.get("components", []):
        for k, v in c.get("fields", {}).items():
            c["fields"][k] = fix(v)
    for child in n.get("children", []):
        resolve_paths(child, here)


def write(path, data):
    resolve_paths(data)
    with open(path, "w") as f:
        f.write(json.dumps(data, indent=2) + "\n")
