"""Level16 with all three stars: the solution after a small tip left and back, which rolls the builder
off his platform and along the floor over the two stars there; the big turn then lays him on the left
wall from the floor instead."""
from solution import Solution


def solution():
    s = Solution("content/levels/Level16.tmj")
    s.wait_until(400)
    s.turn(30)    # off the platform and along the floor by the two stars
    s.wait(150)
    s.turn(-30)
    s.wait(150)
    s.turn(95)
    s.wait(150)
    s.tap_tile(1.5, 10.5)
    s.wait(60)
    s.turn(-95)
    s.wait(60)
    s.turn(-90, frames_per_step=1)
    s.wait(240)
    return s
