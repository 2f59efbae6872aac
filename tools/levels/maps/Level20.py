"""Level20, the finale: six crates and every trick once. Under the roof, two boxes: a purple crate with a
pool at the far end of its run, and a blue crate behind a goose and a pit. On the shelf the builder pushes
the yellow crate on to its place; below, the rival walks a pit two deep between the stack and the door at
the mixer's foot. Turned past a quarter clockwise, the rival is set in concrete and the rest of the lumps
fill his pit to a bridge; tipped back the other way, the builder slides over it into the door."""
PICTURE = """
======================
=.........#..........=
=.....o...#...o......=
=........p#B......O.b=
=#P.############..###=
=####################=
=....................=
=..*..o......Y.yS..*.=
=...........######...=
=oH..................=
=###......*..........=
=.....##...........rR=
=.....M.D.o........bB=
=#Gg##....E..########=
=#####.......########=
======================
"""
TITLE = "Topping out"
NAILS = 3  # the solution needs 3


def adjust(builder):
    # Sunk half a tile, the spout pours at the rival's middle and into the pit's far wall.
    mixer = next(o for o in builder.layers["Props"] if o["type"] == "Mixer")
    mixer["y"] += 24
    # A little left, so the door is round the builder wherever the mixer's back stops him.
    door = next(o for o in builder.layers["Props"] if o["type"] == "ExitDoor")
    door["x"] -= 10
    # Ground behind the mixer's top, so a fast builder stops in the door instead of riding on to it.
    builder.solid(6, 12)
    # Wet concrete in the purple crate's pit, under its place.
    builder.pool(2, 4)
