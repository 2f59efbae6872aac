"""Level05: tip right, nail the crate in its pit, then turn the other way until the builder slides up
the left wall into the door."""
from solution import Solution


def solution():
    s = Solution("content/levels/Level05.tmj")
    s.wait_until(540)
    s.turn(-45)
    s.wait(200)
    s.tap_tile(14.5, 14.8)  # low in the pit: the builder may be leaning on its top
    s.wait(60)
    s.turn(90)
    s.wait(90)
    s.turn(90)
    s.wait(200)
    return s
