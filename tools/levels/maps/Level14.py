"""Level14, the pool: a long run down the floor carries a crate over an empty two-wide pit, but wet
concrete in the pit holds it there, on its position, while the builder waits in the door."""
PICTURE = """
====================
=..................=
=...*..............=
=..................=
=..........o.......=
=..................=
=.....#####........=
=..................=
=.o.............*..=
=..................=
=........o........*=
=.r...............D=
=############LR#####
====================
"""
TITLE = "The pool"
NAILS = 1  # the solution needs none; one to spare
