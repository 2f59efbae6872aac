"""Level12, the mixer: a three-wide pit lies between the crate and its position at the mixer's foot.
Turned a little past a quarter clockwise, the mixer pours along the floor's line and the lumps set from
the pit's far wall back to the spout: a concrete bridge. Tipped back the other way, the crate slides
over it onto its position while the builder waits in the cup of the door."""
PICTURE = """
====================
=..................=
=..*...............=
=..................=
=..........o.......=
=..................=
=......o.......*...=
=..................=
=o....M.R.....o.r..=
=#.###.....########=
=#*#####...########=
=#D#####...########=
=##################=
====================
"""
TITLE = "The mixer"
NAILS = 1  # the solution needs none; one to spare


def adjust(builder):
    # Sunk a quarter tile, the spout pours level with the floor so the bridge is flush with it.
    mixer = next(o for o in builder.layers["Props"] if o["type"] == "Mixer")
    mixer["y"] += 8
