#!/usr/bin/env python3
"""Writes content/levels/<Level>.tmj from the pictures in tools/levels/maps/<Level>.py (each has
PICTURE and TITLE, and may have NAILS (the level's nail budget), PULLERS (pullers it gives for itself)
and adjust(builder)).

    tools/levels/write_maps.py [Level08 ...]     (run from the repository root)
"""
import os
import runpy
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)

from tmj import MapBuilder  # noqa: E402


def load(level):
    """The names a map script defines (PICTURE, TITLE, maybe adjust)."""
    return runpy.run_path(os.path.join(HERE, "maps", level + ".py"))


def main(names):
    levels = names or sorted(f[:-3] for f in os.listdir(os.path.join(HERE, "maps")) if f.startswith("Level"))
    for level in levels:
        m = load(level)
        builder = MapBuilder(m["PICTURE"], m["TITLE"], nails=m.get("NAILS"), pullers=m.get("PULLERS"))
        # A map may move an object off the tile grid after the picture is read.
        if "adjust" in m:
            m["adjust"](builder)
        builder.write(os.path.join(ROOT, "content", "levels", level + ".tmj"))


if __name__ == "__main__":
    main(sys.argv[1:])
