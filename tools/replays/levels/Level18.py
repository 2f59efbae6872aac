"""Level18: the clockwise turn pours the bridge; back the other way both crates slide home; both are
nailed, and the level turns on until the builder slides up the left wall into the door."""
from solution import Solution


def solution():
    s = Solution("content/levels/Level18.tmj")
    s.wait_until(400)
    s.turn(-95)
    s.wait(200)
    s.turn(135)
    s.wait(330)
    s.tap_tile(8.5, 5.5)
    s.wait(60)
    s.tap_tile(8.5, 11.3)  # the red crate leans a little on the mixer
    s.wait(60)
    s.turn(90)
    s.wait(300)
    return s
