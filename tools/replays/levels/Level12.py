"""Level12: turned past the mixer's angle, it pours the bridge over the pit; turned back the other way,
the crate slides over the bridge onto its position at the mixer's foot."""
from solution import Solution


def solution():
    s = Solution("content/levels/Level12.tmj")
    s.wait_until(400)
    s.turn(-95)
    s.wait(200)
    s.turn(135)
    s.wait(300)
    return s
