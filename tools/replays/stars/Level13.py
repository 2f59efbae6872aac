"""Level13 with all three stars: a tip left first slides the builder along his shelf to the star by the
box's wall, and turning on over the top drops him to the one in the box's top corner; upright again,
the solution follows and takes the third on his way down the shaft."""
from solution import Solution


def solution():
    s = Solution("content/levels/Level13.tmj")
    s.wait_until(400)
    s.turn(30)     # along the shelf to the star by the wall
    s.wait(90)
    s.turn(150)    # over the top: up the box's wall to the star in its corner
    s.wait(60)
    s.turn(-180)   # upright again: back on the shelf
    s.wait(120)
    s.turn(-90)
    s.wait(200)
    s.turn(130)
    s.wait(300)
    return s
