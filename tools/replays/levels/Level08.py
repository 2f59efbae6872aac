"""Level08: the clockwise turn stacks both crates in the corner and carries the builder across; both
crates are nailed, then the turn the other way slides him home along the floor."""
from solution import Solution


def solution():
    s = Solution("content/levels/Level08.tmj")
    s.wait_until(400)
    s.turn(-40)
    s.wait(150)
    s.tap_tile(18.5, 12.5)
    s.wait(60)
    s.tap_tile(18.5, 11.5)
    s.wait(60)
    s.turn(80)
    s.wait(240)
    return s
