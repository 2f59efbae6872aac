"""Level09, three kinds: three floors like stairs, each ending in a two-wide pit for its kind at the
foot of the next step. One clockwise turn runs every crate into its own pit, against the step, while
the builder waits in the door at the top of the stairs."""
PICTURE = """
====================
=..................=
=.*.......o........=
=..................=
=....o.....*.......=
=..................=
=..................=
=..................=
=.................*=
=.............g...D=
=........b...###.G##
=..r.o.o.#.B#######=
=####.R#############
====================
"""
TITLE = "Three kinds"
NAILS = 1  # the solution needs none; one to spare
