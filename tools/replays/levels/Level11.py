"""Level11: one clockwise turn; the goose drops into the pit and the crate crosses on its back."""
from solution import Solution


def solution():
    s = Solution("content/levels/Level11.tmj")
    s.wait_until(400)
    s.turn(-40)
    s.wait(300)
    return s
