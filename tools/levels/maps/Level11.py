"""Level11, the goose: a two-wide pit lies between the crate and its position in the right corner, too
close for the crate to run over it. Tipped clockwise, the goose ahead of it tumbles into the pit first
and fills it, and the crate slides over the goose home, while the builder waits in the door's cup."""
PICTURE = """
====================
=..................=
=..................=
=.........*........=
=.............o....=
=..................=
=.....o............=
=...............*..=
=..o...............=
=.*................=
=#.##..............=
=#D##...b.O....o..B=
=##########..######=
====================
"""
TITLE = "The goose"
NAILS = 1  # the solution needs none; one to spare
