"""Level18, the bridge and the pool. Turned a little past a quarter clockwise, the mixer pours its few
lumps over the floor's deep pit: a bridge. Tipped back the other way, the red crate slides over it and
drops into the narrow pit at the mixer's foot, while the blue one runs along the shelf, too fast to drop
into the pit at its end but for the wet concrete that holds it there. Both are nailed before the level
turns on until the builder climbs out of his cup, up the left wall into the door. Turned the other way
first, he flies out of the cup the other side and round the room by the two far stars."""
PICTURE = """
======================
=.....o....o.........=
=...............*....=
=....................=
=..............b#...*=
=...o..#LB###########=
=o.....##############=
=....................=
=....#...............=
=.*..#M.........r#...=
=#..##.......########=
=#..####.R...########=
=#S.######...########=
======================
"""
TITLE = "Bridge and pool"
NAILS = 2


def adjust(builder):
    mixer = next(o for o in builder.layers["Props"] if o["type"] == "Mixer")
    # Sunk half a tile, the spout pours just under the floor's line; the lumps rise a little on the way
    # to the far wall, so the bridge is flush with the floor.
    mixer["y"] += 16
    # Enough concrete for the bridge alone: the narrow pit by the mixer stays open, and turned over later
    # the mixer has nothing left to pour.
    mixer["properties"] = [{"name": "_maxConcreteLumpCount", "type": "int", "value": 6}]
    # A crate running left comes to rest in a pit's left cell (the picture puts the letter one to the right).
    for position in builder.layers["BlueprintPositions"]:
        position["x"] -= 32
    builder.door(2, 3.5, 180)
