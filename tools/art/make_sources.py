#!/usr/bin/env python3
"""Authoring tool: writes the game's SVG pictures into content/art and the animator controllers into
content/animators. The pictures are drawn here from a few shapes and poses so that a whole clip keeps
one style; edit this file and run it again rather than editing the written SVGs by hand (a picture
it writes is overwritten; other SVGs in content/art are left alone and packed too).

    python3 tools/art/make_sources.py [content-dir]
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from characters import ENEMY, PLAYER  # noqa: E402
from comics import comics  # noqa: E402
from figure import BUILDER, RIVAL, figure  # noqa: E402
from objects import background, concrete, crates, door, effects, goose, icons, pickups, tiles, tools, wheel  # noqa: E402
from svg import doc  # noqa: E402


def controller(states, parameters=(), transitions=(), default="Idle"):
    return {"parameters": list(parameters),
            "layers": [{"name": "Base Layer", "defaultState": default,
                        "states": [{"name": n, "frames": fr, "fps": fps, "loop": loop} for n, fps, loop, fr in states],
                        "transitions": list(transitions)}]}


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "content")
    art = os.path.join(root, "art")
    anims = os.path.join(root, "animators")
    os.makedirs(art, exist_ok=True)
    os.makedirs(anims, exist_ok=True)
    pictures = {}
    controllers = {}

    for who, clips, pal in (("player", PLAYER, BUILDER), ("enemy", ENEMY, RIVAL)):
        states = []
        for state, (fps, loop, poses) in clips.items():
            names = []
            for i, pose in enumerate(poses):
                name = f"{who}_{state.lower()}_{i}"
                pictures[name] = doc(96, 96, figure(pose, pal))
                names.append(name)
            states.append((state, fps, loop, names))
        controllers["character" if who == "player" else "enemy"] = controller(states)

    goose_pictures, goose_clips = goose()
    pictures.update(goose_pictures)
    controllers["goose"] = controller([(s, fps, loop, [f"goose_{s.lower()}_{i}" for i in range(len(p))])
                                       for s, (fps, loop, p) in goose_clips.items()])
    for part in (tiles(), background(), crates(), tools(), pickups(), door(), effects(), concrete(), wheel(), icons(), comics()):
        pictures.update(part)

    controllers["door"] = controller(
        [("Closed", 4, True, ["door_closed"]), ("Open", 3, True, ["door_open_0", "door_open_1"])],
        parameters=[{"name": "ExitAvalible", "type": "bool", "default": False}],
        transitions=[{"from": "Closed", "to": "Open", "conditions": [{"parameter": "ExitAvalible", "mode": "if"}]},
                     {"from": "Open", "to": "Closed", "conditions": [{"parameter": "ExitAvalible", "mode": "ifNot"}]}],
        default="Closed")
    controllers["star"] = controller([("Idle", 6, True, [f"star_{i}" for i in range(4)])])
    controllers["coin"] = controller([("Idle", 10, True, [f"coin_{i}" for i in range(6)])])
    controllers["dust"] = controller([("Play", 12, False, [f"dust_{i}" for i in range(4)])], default="Play")
    controllers["tool_break"] = controller([("Play", 12, False, [f"fx_break_{i}" for i in range(4)])], default="Play")
    controllers["mixer"] = controller([("Idle", 8, True, [f"mixer_{i}" for i in range(3)])])
    controllers["concrete_pool"] = controller([("Idle", 3, True, ["concrete_pool_0", "concrete_pool_1"])])

    written = set()
    for name, svg in sorted(pictures.items()):
        folder, _, rest = name.partition("_")
        path = os.path.join(art, folder, rest + ".svg") if rest else os.path.join(art, folder + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as out:
            out.write(svg)
        written.add(os.path.normpath(path))
    # Pictures drawn by hand (or left over from an older version of this tool) are never deleted here.
    for folder, _, files in os.walk(art):
        for f in files:
            path = os.path.normpath(os.path.join(folder, f))
            if f.endswith(".svg") and path not in written:
                print(f"make_sources: not made by this tool, left alone: {path}")
    for name, c in sorted(controllers.items()):
        with open(os.path.join(anims, name + ".json"), "w", encoding="utf-8") as out:
            json.dump(c, out, indent=1)
            out.write("\n")
    print(f"make_sources: {len(pictures)} pictures, {len(controllers)} animators")


if __name__ == "__main__":
    main()
