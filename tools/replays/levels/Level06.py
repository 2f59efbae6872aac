"""Level06: tip right; the hammer slides off its shelf and breaks on the floor ahead of the builder, the
crates go into the pit as in Level02; tip back left and the builder slides home to the door."""
from solution import Solution


def solution():
    s = Solution("content/levels/Level06.tmj")
    s.wait_until(540)
    s.turn(-45)
    s.wait(240)
    s.turn(90)
    s.wait(60)
    return s
