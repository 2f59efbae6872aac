#!/usr/bin/env python3
"""Levels 02-07 as text pictures (legend in tmj.py): writes content/levels/LevelNN.tmj.

    tools/levels/levels_02_07.py [LevelNN ...]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tmj import MapBuilder  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")

# Each level's nail budget: what its solution needs, plus at most one.
NAILS = {"Level02": 0, "Level03": 0, "Level04": 1, "Level05": 1, "Level06": 1, "Level07": 1}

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
    # first look at colours cannot go wrong. The builder waits in the door at the foot of a closed
    # shaft hanging from the roof; its stars and coins are his for turning the level over and back.
    "Level03": ("Colour and symbol", """
####################
#.......#*#........#
#.......#o#........#
#.......#*#........#
#.......#o#........#
#.......#*#........#
#.......#o#........#
#.......#D#........#
#.......###........#
#..................#
#....b........r....#
#B################R#
####################
"""),
    # A pit in the floor's right corner and a pocket in the ceiling's: the first crate drops into the
    # pit and is nailed there, so it stays while the level turns over; the second, kept on a ledge by
    # the ceiling, then slides into the pocket, and the builder slides up the wall to the door under
    # the ledge.
    "Level04": ("A nail for a floor", lambda m: m.door(15, 7.5, 180), """
################
##############B#
#*.....o.......#
#.............b#
#.............##
#..............#
#..............#
#..............#
#*.............#
#..............#
#.............o#
#..............#
#..............#
#S...*...b.o...#
##############B#
################
"""),
    # The door hangs from the ceiling in the top-left corner. The crate goes home into the floor pit
    # and is nailed; then the level is turned over the other way and the builder slides across the
    # floor and up the left wall into the door.
    "Level05": ("Home time", lambda m: m.door(2, 3.5, 180), """
################
#......o.......#
#*.............#
#..............#
#..............#
#..............#
#..............#
#..............#
#.............*#
#..............#
#..............#
#..............#
#o.............#
#S....b...*...o#
##############B#
################
"""),
    # Level02's room with a hammer on a high shelf over the pit. Tipped left first, the hammer drops
    # on to the empty middle of the floor and breaks; tipped right first, it falls where the builder
    # is heading.
    "Level06": ("Mind the hammer", """
####################
#*.................#
#..................#
#...........H......#
#..........###.....#
#...........o......#
#..................#
#..................#
#.................*#
#o.................#
#D..b.b.....*.....o#
#################BB#
####################
"""),
    # A closed tunnel in the middle of the room, the crate by the door at one end and its place in the
    # middle, where no turn would stop it: the builder pushes it there (D), it is nailed, and a tip to
    # the left slides him back into the door. Stars and coins are all inside the tunnel.
    "Level07": ("A helping hand", """
####################
#..................#
#..................#
#..................#
#...############...#
#...#....*..o.*#...#
#...#.........o#...#
#...#Db..*.B.o.#...#
#...############...#
#..................#
#..................#
#..................#
####################
"""),
}


def main(names):
    for name in names or sorted(LEVELS):
        title, *extra, picture = LEVELS[name]
        builder = MapBuilder(picture, title, nails=NAILS[name])
        for add in extra:
            add(builder)
        builder.write(os.path.join(ROOT, "content", "levels", name + ".tmj"))


if __name__ == "__main__":
    main(sys.argv[1:])
