"""Level17: four clockwise quarter turns, a whole turn of the level; the crate goes round every wall."""
from solution import Solution


def solution():
    s = Solution("content/levels/Level17.tmj")
    s.wait_until(540)
    for _ in range(4):
        s.turn(-90)
        s.wait(150)
    s.wait(200)
    return s
