"""Level17, the full turn: a divider keeps the crate from the pit under the door, so it goes the long
way, round all four walls with four clockwise quarter turns, and drops into the pit as the floor comes
back; the builder rides round behind it and steps into the door on the filled doorstep."""
PICTURE = """
##################
#*...............#
#................#
#.......o........#
#................#
#...........*....#
#................#
#o...............#
#.....#.......*..#
#D..S.#.....b...o#
#B################
##################
"""
TITLE = "Round the houses"
NAILS = 1  # the solution needs none; one to spare
