"""Level19, everything but the finale: three kinds, a stack, the rival and a tool. The rival walks a deep
pit in the floor, a hammer waiting in the low tunnel at its end; the door stands on the left wall. Turned
past a quarter clockwise, the rival falls against the pit's far wall and the hammer drops out of the
tunnel on to him; the stack slides into the corner and is nailed, bottom first; turned upright and then a
quarter the other way, the green crate and the builder fall across the room on to the left wall, the
crate on its place at the foot and the builder into the door above it."""
PICTURE = """
====================
=..................=
=..*...............=
=..................=
=..................=
=...........S.o..*.=
=.........######...=
=..................=
=...............o..=
=.o................=
=..........*.......=
=..................=
=................rR=
=G............g..bB=
=##.o...###########=
=H...E..###########=
====================
"""
TITLE = "Everything at once"
NAILS = 2  # the solution needs 2


def adjust(builder):
    # The door stands on the left wall: it is upright once the level is turned a quarter to the left.
    builder.door(3.5, 11.5, 90)
