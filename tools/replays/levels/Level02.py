"""Level02: tip the floor right; both crates slide into the corner pit, the first on to its far cell,
and the builder with them; tip it back and he slides home to the door."""
from solution import Solution


def solution():
    s = Solution("content/levels/Level02.tmj")
    s.wait_until(540)
    s.turn(-45)
    s.wait(240)
    s.turn(90)
    s.wait(60)
    return s
