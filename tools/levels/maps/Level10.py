"""Level10, the rival: he walks a closed cellar under the floor, the door at its far end; the only way in
is a hole in the cellar's roof, with a lip of roof over his corner so no turn tips him out of it. Tipped
left, he slides into that corner and the hammer drops off the roof's end through the hole on to him. The
builder waits on a ledge with a lip on its right, so no tip takes him near the hole: tipped left, he drops
to the floor by the crate, which slides on to its place by the left wall and is nailed; tipped right from
there, he slides into the hole and down the cellar into the door. With the rival alive, that slide ends
in his arms. Turned over to the left after the nail, the builder slides up the left wall past two stars."""
PICTURE = """
======================
=....................=
=.*..................=
=....................=
=....o.S#............=
=*..#####............=
=....................=
=....................=
=Bb.........Ho.......=
=#######...##########=
=######..............=
=######.o...E....o...=
=######.....*.......D=
======================
"""
TITLE = "The rival"
NAILS = 1  # the solution needs 1
