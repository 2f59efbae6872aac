"""Level14: one clockwise turn; the pool catches the crate the run would carry past its position."""
from solution import Solution

STILL = 24  # the finger rests long enough that a release a few frames early leaves no run-on


def solution():
    s = Solution("content/levels/Level14.tmj")
    s.wait_until(400)
    s.turn(-40, still_frames=STILL)
    s.wait(300)
    return s
