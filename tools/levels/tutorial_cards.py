#!/usr/bin/env python3
"""Writes the loading-screen cards of the levels that bring a new idea: one sentence and one picture
(a row of sprites), on the card frame of content/templates/Windows/Tutorials/Level01.json.

    tools/levels/tutorial_cards.py        (run from the repository root)
"""
import copy
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
CARDS_DIR = os.path.join(ROOT, "content", "templates", "Windows", "Tutorials")

# Level: (sentence, sprites left to right).
CARDS = {
    "Level02": ("The first crate in rolls on to the far place",
                ["crate_blue", "crate_blue", "blueprint_blue", "blueprint_blue"]),
    "Level03": ("Colour and symbol say where each crate goes",
                ["crate_red", "blueprint_red", "crate_blue", "blueprint_blue"]),
    "Level04": ("A nailed crate stays put when the level turns over",
                ["crate_blue", "icon_nail", "crate_blue"]),
    "Level05": ("The door opens when the blueprint is full",
                ["blueprint_blue", "door_closed", "player_idle_0"]),
    "Level06": ("A tilted shelf drops its tool: mind the builder",
                ["tool_hammer", "player_idle_0"]),
    "Level07": ("Hold A or D and the builder pushes a crate",
                ["player_run_0", "crate_blue"]),
    "Level08": ("Nail a stack before you turn away from it",
                ["crate_red", "icon_nail", "crate_red", "icon_nail", "blueprint_red"]),
    "Level10": ("Drop a tool on the rival to clear the way to the door",
                ["tool_hammer", "enemy_idle_0", "door_closed"]),
    "Level11": ("A goose in a pit is a floor for a crate",
                ["goose_idle_0", "crate_blue", "blueprint_blue"]),
    "Level12": ("Turn the mixer on its side and it pours a bridge",
                ["mixer_0", "concrete_set", "concrete_set", "crate_red", "blueprint_red"]),
    "Level13": ("Concrete poured on the rival sets him for good",
                ["mixer_0", "concrete_lump", "enemy_concrete_0", "player_idle_0"]),
    "Level14": ("Wet concrete stops a crate that would slide past",
                ["crate_red", "concrete_pool_0", "blueprint_red"]),
    "Level15": ("Nail a crate to hold it back; the puller lets it go on",
                ["crate_blue", "icon_nail", "icon_puller", "crate_blue", "blueprint_blue"]),
    "Level16": ("Turn left first: the ledge catches the anvil",
                ["tool_anvil", "enemy_idle_0", "tool_hammer", "player_idle_0"]),
    "Level17": ("Keep turning one way: a crate can go all the way round",
                ["crate_blue", "ui_wheel", "blueprint_blue"]),
}


def rect(x, y, w, h):
    return {"type": "RectTransform",
            "fields": {"anchorMin": {"x": 0.5, "y": 0.5}, "anchorMax": {"x": 0.5, "y": 0.5},
                       "anchoredPosition": {"x": x, "y": y}, "sizeDelta": {"x": w, "y": h}}}


def card(frame, level, sentence, sprites):
    window = copy.deepcopy(frame)
    window["name"] = "Tutorial" + level
    panel = next(c for c in window["children"] if c["name"] == "Panel")
    title = next(c for c in panel["children"] if c["name"] == "Title")
    next(c for c in title["components"] if c["type"] == "Text")["fields"]["text"] = sentence
    size, gap = 130, 30
    left = -(len(sprites) * size + (len(sprites) - 1) * gap) / 2 + size / 2
    picture = {"name": "Picture", "components": [rect(0, -40, 1300, 200)],
               "children": [{"name": f"Item{i}", "components": [
                   rect(left + i * (size + gap), 0, size, size),
                   {"type": "Image", "fields": {"sprite": sprite}}]}
                   for i, sprite in enumerate(sprites)]}
    panel["children"] = [title, picture]
    return window


def main():
    with open(os.path.join(CARDS_DIR, "Level01.json"), encoding="utf-8") as f:
        frame = json.load(f)
    for level, (sentence, sprites) in CARDS.items():
        if not os.path.exists(os.path.join(ROOT, "content", "levels", level + ".tmj")):
            continue
        with open(os.path.join(CARDS_DIR, level + ".json"), "w", encoding="utf-8") as f:
            json.dump(card(frame, level, sentence, sprites), f, indent=2)
            f.write("\n")


if __name__ == "__main__":
    main()
