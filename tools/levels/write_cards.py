#!/usr/bin/env python3
"""Writes the loading-screen tutorial cards, content/templates/Windows/Tutorials/<Level>.json: one
sentence and one picture (a row of sprites), laid out like Level01's card below the loading title.

    tools/levels/write_cards.py        (run from the repository root)

Add the level to `_tutorialWindows` in content/GameStaticData.json as well.
"""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

# level: (sentence, [(sprite, x, y, size)]) with x, y the sprite's centre from the picture's centre.
CARDS = {
    "Level08": ("Nail a stack, bottom crate first, before you turn away from it",
                [("crate_red", 0, -45, 90), ("crate_red", 0, 45, 90), ("blueprint_red", 120, -45, 90)]),
    "Level14": ("Wet concrete in a pool stops a crate that would slide past",
                [("crate_red", -130, 20, 90), ("concrete_pool_0", 20, -30, 140), ("blueprint_red", 170, -30, 90)]),
}


def rect(x, y, w, h):
    return {"type": "RectTransform", "fields": {"anchorMin": {"x": 0.5, "y": 0.5}, "anchorMax": {"x": 0.5, "y": 0.5},
                                                 "anchoredPosition": {"x": x, "y": y}, "sizeDelta": {"x": w, "y": h}}}


def image(color, sprite=None):
    fields = {"color": color, "raycastTarget": False}
    if sprite:
        fields["sprite"] = sprite
    return {"type": "Image", "fields": fields}


def card(level, sentence, picture):
    sprites = [{"name": f"Picture{i}", "components": [rect(x, y, size, size), image("#ffffffff", sprite)]}
               for i, (sprite, x, y, size) in enumerate(picture)]
    text = {"name": "Sentence", "components": [
        rect(0, -110, 1480, 60),
        {"type": "Text", "fields": {"text": sentence, "fontSize": 42, "alignment": "Center", "color": "#2b2f4aff",
                                    "raycastTarget": False}}]}
    panel = {"name": "Panel", "components": [rect(0, -345, 1560, 320), image("#fff8ebff")],
             "children": [{"name": "Picture", "components": [rect(0, 60, 600, 220)], "children": sprites}, text]}
    return {"name": f"Tutorial{level}",
            "components": [{"type": "RectTransform"},
                           {"type": "Canvas", "fields": {"referenceResolution": {"x": 1920, "y": 1080},
                                                         "matchWidthOrHeight": 1, "sortingOrder": 1100}},
                           {"type": "TutorialWindow"}],
            "children": [{"name": "Shadow", "components": [rect(8, -352, 1580, 340), image("#00000055")]},
                         {"name": "Border", "components": [rect(0, -345, 1580, 340), image("#ffc93cff")]},
                         panel]}


def main():
    for level, (sentence, picture) in CARDS.items():
        path = os.path.join(ROOT, "content", "templates", "Windows", "Tutorials", level + ".json")
        with open(path, "w", encoding="utf-8") as f:
            json.dump(card(level, sentence, picture), f, indent=2, ensure_ascii=False)
            f.write("\n")


if __name__ == "__main__":
    main()
