"""Level20: the builder pushes the yellow crate on to its place and it is nailed; turned past a quarter
clockwise, the rival is set in concrete and the stack slides into the corner, and both are nailed, bottom
first; tipped back the other way, every other crate runs home and the builder slides over the bridge into
the door."""
from solution import Solution


def solution():
    s = Solution("content/levels/Level20.tmj")
    s.wait_until(400)
    s.hold_key("a", 70)
    s.wait(60)
    s.tap_tile(13.5, 7.5)
    s.wait(60)
    s.turn(-95)
    s.wait(400)
    s.tap_tile(20.5, 12.5)
    s.wait(60)
    s.tap_tile(20.5, 11.5)
    s.wait(60)
    s.turn(140)
    s.wait(300)
    return s
