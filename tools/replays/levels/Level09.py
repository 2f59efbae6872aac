"""Level09: one clockwise turn runs each crate into the pit at the foot of its step."""
from solution import Solution


def solution():
    s = Solution("content/levels/Level09.tmj")
    s.wait_until(400)
    s.turn(-40)
    s.wait(300)
    return s
