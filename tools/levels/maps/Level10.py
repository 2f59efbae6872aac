"""Level10, the rival: he walks a closed cellar under the floor, the door at its far end; the only way in
is a hole in the cellar's roof. Tipped left, the hammer slides off its shelf and falls through the hole;
tipped as he walks under it, it breaks on his head. The builder waits on a ledge with a lip on its right,
so no tip to the right takes him near the hole; tipped left, he drops to the floor by the crate, which
slides on to its place by the left wall and is nailed. Tipped right, he slides into the hole and down the
cellar into the door. With the rival still walking, that slide ends in his arms."""
PICTURE = """
======================
=....................=
=.*................*.=
=....................=
=....o.S#............=
=...#####............=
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
