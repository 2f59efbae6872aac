"""Level07: the builder pushes the crate along the tunnel on to its place (hold D), it is nailed there,
and a tip to the left slides him back into the door."""
from solution import Solution


def solution():
    s = Solution("content/levels/Level07.tmj")
    s.wait_until(540)
    s.hold_key("d", 174)
    s.wait(60)
    s.tap_tile(11.5, 7.7)
    s.wait(60)
    s.turn(45)
    s.wait(200)
    return s
