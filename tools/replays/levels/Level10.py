"""Level10: tip left soon after the start, while the rival walks his cellar: he slides into its corner
by the hole, under a lip of roof, and the hammer drops off the roof's end on to him; the crate slides on
to its place by the left wall and the builder drops off his ledge beside it. Nail the crate, then tip
right: the builder slides into the hole and down the cellar into the door. Tips begun from frame 300 to
390 win."""
from solution import Solution


def solution():
    s = Solution("content/levels/Level10.tmj")
    s.wait_until(345)
    s.turn(30)
    s.wait(200)
    s.tap_tile(1.5, 8.5)
    s.wait(30)
    s.turn(-70)
    s.wait(450)
    return s
