"""Level19, everything but the finale: three kinds, a stack, the rival and a tool. The rival walks a
deep pit under the door, a hammer waiting in the low tunnel at its end."""
PICTURE = """
====================
=..................=
=..*...............=
=..................=
=..................=
=...........S......=
=.........######...=
=..................=
=..................=
=..................=
=..........*.......=
=G.................=
=................rR=
=.............g..bB=
=##.....###########=
=H...E..###########=
====================
"""
TITLE = "Everything at once"


def adjust(builder):
    # The door stands on the left wall: it is upright once the level is turned a quarter to the left.
    builder.door(3.5, 12.5, 90)
