"""Level08, stacks: a two-high blueprint column in the bottom-right corner. A clockwise turn slides the
floor crate into the corner and drops the shelf crate down the right wall onto it, and carries the
builder across the floor; both crates must be nailed before the turn back that takes him to the door."""
PICTURE = """
====================
=..................=
=..*...............=
=..................=
=..................=
=...........o..r...=
=.........######...=
=..................=
=..................=
=..................=
=..........*.......=
=.................R=
=D..S...o.*..r.o..R=
====================
"""
TITLE = "Stacks"
NAILS = 2  # the solution needs 2
