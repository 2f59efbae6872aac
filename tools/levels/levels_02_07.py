#!/usr/bin/env python3
"""Levels 02-07 as text pictures (legend in tmj.py): writes content/levels/LevelNN.tmj.

    tools/levels/levels_02_07.py [LevelNN ...]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tmj import MapBuilder  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")

LEVELS = {
    # One pit two crates wide: the crate that drops in first rolls on to the far cell.
    # One pit two crates wide in the far corner: the crate that drops in first rolls on to its far
    # cell. The builder rides behind the crates and then back down to the door.
    "Level02": ("Order of arrival", """
####################
#*.................#
#..................#
#..................#
#..................#
#..................#
#..................#
#..................#
#..................#
#o........o.......*#
#D...b.b.....*....o#
#################BB#
####################
"""),
    # Two kinds, a pit of each in the two floor corners; each crate starts on its own side, so this
    # first look at colours cannot go wrong. The builder waits in the door, a cup hanging from the roof.
    "Level03": ("Colour and symbol", """
####################
#........o.........#
#.......#.#........#
#.......#*#........#
#.......#D#........#
#.......###........#
#..................#
#*.................#
#..................#
#.................*#
#o...b........r...o#
#B################R#
####################
"""),
}


def main(names):
    for name in names or sorted(LEVELS):
        title, picture = LEVELS[name]
        MapBuilder(picture, title).write(os.path.join(ROOT, "content", "levels", name + ".tmj"))


if __name__ == "__main__":
    main(sys.argv[1:])
