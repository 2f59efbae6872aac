"""Level10, the rival: he walks the trough in front of the door. Tipped left, the hammer slides off its
shelf and falls through open air into the trough; tipped when he walks under it, it breaks on his head.
The crate is nailed on its place by the left wall, and a tip the other way slides the builder down the
trough into the door. With the rival still walking, that slide ends in his arms."""
PICTURE = """
======================
=....................=
=.*..................=
=..............o.....=
=..............H.....=
=..............#.....=
=.*..................=
=..o.................=
=Bb.S................=
=#######.............=
=#######.............=
=#######o..E..*..o..D=
======================
"""
TITLE = "The rival"
NAILS = 1  # the solution needs 1
