"""Level16: tip left as the rival walks back to the step, so the anvil falls along its face on to him (it
kills him from frames 420-510 of a fresh start; later it misses and sweeps him into the corner on the last
tip instead); nail the crate that slid home by the left wall; tip right and the builder slides down the step
and along the trough into the door. Never tip right first: the slide
ends in the rival's strike."""
from solution import Solution


def solution():
    s = Solution("content/levels/Level16.tmj")
    s.wait_until(465)
    s.turn(30)
    s.wait(200)
    s.tap_tile(1.5, 10.5)
    s.wait(30)
    s.turn(-65)
    s.wait(300)
    return s
