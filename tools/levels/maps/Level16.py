"""Level16, tools and the rival together: a hammer hangs over the builder and an anvil over the far end of
the rival's trough. A lip on the hammer's right
keeps it on its shelf when the level is tipped right, so it cannot fall on the builder. Tipped left, the anvil slides off its
shelf and falls along the step's face (an anvil does not break on a wall), on the rival if he is at the step.
The crate that slid home by the left wall is nailed, and a tip right slides the builder down the step and
along the trough into the door, the anvil running ahead of him to the end wall; a rival it missed is swept
into the corner past the door, the anvil between him and the builder."""
PICTURE = """
======================
=....................=
=....................=
=.............o......=
=.............A......=
=.............#......=
=.H#.................=
=.#..................=
=**..................=
=..o.....o...........=
=Rr.S................=
=#######...E..*..o.Do=
======================
"""
TITLE = "Two hazards"
NAILS = 1  # the solution needs 1

