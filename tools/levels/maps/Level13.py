"""Level13, concrete against the rival: the rival walks a shallow pit five wide at the mixer's foot, the
door standing over it; the builder waits in a box under the roof, walled off from the pit on the left
and above, open only to the shaft on its right, so no single turn brings the two together. The tunnel
under the box has its floor a tile above the pit's rim, so a turn past a quarter clockwise does not
lift the rival out over the far wall and along the tunnel to the shaft. Turned a quarter clockwise, the
builder drops into the shaft, the rival falls against the pit's far wall and the first lumps encase
him; the rest set back to the spout, a bridge over the pit. Tipped back the other way, the builder
falls down the shaft and slides along the tunnel, down its step on to the bridge and into the door;
the crate slides along its covered slot on to its place by the left wall. Without the concrete that
slide ends in the pit, where the rival strikes."""
PICTURE = """
====================
=...........#*.....=
=...........#.o....=
=.........o.#......=
=...........#*..S..=
=...........#####..=
=................*.=
=..o...........o...=
=.##..M..D.o.######=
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
