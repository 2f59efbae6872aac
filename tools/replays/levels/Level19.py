"""Level19: a quarter turn and a little more drops the rival against his pit's wall and the hammer out of
its tunnel on to him, and slides the stack into the corner; blue and red are nailed, bottom first; upright
again, then a quick quarter turn the other way drops the green crate and the builder on the left wall,
the crate at its foot and the builder into the door."""
from solution import Solution


def solution():
    s = Solution("content/levels/Level19.tmj")
    s.wait_until(400)
    s.turn(-95)
    s.wait(150)
    s.tap_tile(18.5, 13.5)
    s.wait(60)
    s.tap_tile(18.5, 12.5)
    s.wait(60)
    s.turn(95)
    s.wait(60)
    # Quick, so the crate and the builder fall straight along their rows instead of sliding first.
    s.turn(90, frames_per_step=1)
    s.wait(240)
    return s
