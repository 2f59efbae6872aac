"""Level14: one clockwise turn; the pool catches the crate the run would carry past its position."""
from solution import Solution


def solution():
    s = Solution("content/levels/Level14.tmj")
    s.wait_until(400)
    s.turn(-40)
    s.wait(300)
    return s
