"""Level15, the nail puller: the blue crate stands just past the red one's place in the middle of the
floor, its own pit in the far corner. Tipped as they stand, blue runs home first and red slides past its
place to the corner. Nailed where it stands, blue holds red on its place; with the level level again, the
level's one puller takes blue's nail out, red is nailed instead, and the same tip sends blue on home. The
builder has his own corridor above, to the door at its end; turned the other way, it takes him up the
left wall by the two far stars."""
PICTURE = """
====================
=...o..............=
=*.................=
=..................=
=.........o........=
=*.................=
=..................=
=.S.....*....o....D=
====================
=..................=
=..................=
=...r......Rb......=
=################.B=
====================
"""
TITLE = "The nail puller"
NAILS = 2
PULLERS = 1
