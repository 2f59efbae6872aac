"""Level13, concrete against the rival: the rival walks a shallow pit five wide between the builder and
the door, which stands over the pit at the mixer's foot; tipped, the builder slides into the pit and is
struck. Turned past the mixer's angle, the rival falls against the pit's far wall and the first lumps
encase it; the rest set back to the spout, a bridge just below the floor. Tipped back the other way, the
builder slides over the bridge into the door and the crate into its place by the left wall."""
PICTURE = """
====================
=...........#.....*=
=...........#.o....=
=.........o.#......=
=...........#*..S..=
=...........#####..=
=................*.=
=..o...........o...=
=.....M.D..o.......=
=#Bb##....E..######=
=##################=
=##################=
=##################=
====================
"""
TITLE = "Set in concrete"
NAILS = 1  # the solution needs none; one to spare


def adjust(builder):
    # Sunk half a tile, the spout pours at the rival's middle and into the pit's far wall.
    mixer = next(o for o in builder.layers["Props"] if o["type"] == "Mixer")
    mixer["y"] += 16
