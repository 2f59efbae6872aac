"""Level01, the tutorial: each drag is tried when the hint asks for something else, then done right.
Tutorial turns are scripted, so the level's angle does not follow the drags; the nail is tapped where
the blue crate rests after the first turn."""
from solution import Solution

CRATE_AT_NAIL = (980, 974)


def solution():
    s = Solution("content/levels/Level01.tmj")
    s.wait_until(400)
    s.turn(90)            # the wrong way while the hint asks for clockwise: nothing happens
    s.wait_until(500)
    s.turn(-90)           # clockwise: the blue crate slides into its corner
    s.wait_until(800)
    s.turn(90)            # while the hint asks for the nail: nothing happens
    s.wait_until(900)
    s.tap(CRATE_AT_NAIL)
    s.wait_until(1000)
    s.turn(90)            # counter-clockwise: the red crate slides home and the level is won
    return s
