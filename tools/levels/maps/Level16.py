"""Level16, two tools: the rival walks a pit under the door, a hammer waiting in the low tunnel at its end,
and an anvil sits in a notch under the ceiling, open only to the left. Turned a quarter to the left, the
rival falls against the pit's far wall and the hammer drops out of the tunnel on to him, the crate slides
home into the corner and the builder falls on to the left wall under the ledge; upright again, the anvil
drops down the wall on to the ledge, not on him, and he drops on to the nailed crate; a quick quarter
turn to the right drops him across the room into the door. A small tip left and back first rolls him
along the floor over the two stars there."""
PICTURE = """
======================
=...A#....o..........=
=...#................=
=..............o.....=
=....................=
=##..................=
=..o.......S.........=
=........#####.......=
=....................=
=......*....o...o....=
=B..b..*..*..........=
=#############..#####=
=#############..E...H=
======================
"""
TITLE = "Two hazards"
NAILS = 1  # the solution needs 1


def adjust(builder):
    # The door stands on the right wall, over the rival's pit: upright once the level is turned a quarter right.
    builder.door(18.5, 10.5, -90)
