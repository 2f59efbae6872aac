"""Level09: one clockwise turn runs each crate into the pit at the foot of its step."""
from solution import Solution

STILL = 24  # the finger rests long enough that a release a few frames early leaves no run-on


def solution():
    s = Solution("content/levels/Level09.tmj")
    s.wait_until(400)
    s.turn(-40, still_frames=STILL)
    s.wait(300)
    return s
