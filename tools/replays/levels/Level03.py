"""Level03: tip right, the red crate drops into its pit and the blue one stops on it; tip left, the
blue one slides home while the red stays in its pit."""
from solution import Solution


def solution():
    s = Solution("content/levels/Level03.tmj")
    s.wait_until(540)
    s.turn(-45)
    s.wait(200)
    s.turn(105)
    s.wait(200)
    return s
