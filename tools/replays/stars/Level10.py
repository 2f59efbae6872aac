"""Level10 with all three stars: the solution with a turn over to the left after the nail, which lays the
builder along the left wall and into the top-left corner past the two stars there; turned back, he drops
home beside the nailed crate."""
from solution import Solution


def solution():
    s = Solution("content/levels/Level10.tmj")
    s.wait_until(345)
    s.turn(30)
    s.wait(200)
    s.tap_tile(1.5, 8.5)
    s.wait(30)
    s.turn(150)   # up the left wall into the top-left corner, by the two stars
    s.wait(150)
    s.turn(-150)
    s.wait(150)
    s.turn(-70)
    s.wait(450)
    return s
