"""Level16: a quarter turn left and a little more drops the rival against his pit's wall and the hammer
out of its tunnel on to him, slides the crate home and lays the builder on the left wall under the
anvil's ledge; the crate is nailed; upright again the builder drops on to it, and a quick quarter turn
right drops him across the room into the door."""
from solution import Solution


def solution():
    s = Solution("content/levels/Level16.tmj")
    s.wait_until(400)
    s.turn(95)
    s.wait(150)
    s.tap_tile(1.5, 10.5)
    s.wait(60)
    s.turn(-95)
    s.wait(60)
    # Quick, so the builder falls straight along his row instead of sliding first.
    s.turn(-90, frames_per_step=1)
    s.wait(240)
    return s
