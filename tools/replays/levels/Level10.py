"""Level10: tip left as the rival walks back towards the shelf, so the hammer breaks on his head; nail
the crate that slid on to its place by the left wall; tip right and the builder slides down the trough
into the door. The rival walks the same round from every fresh start: the drop has a second's grace
either side (frames 376-430 win)."""
from solution import Solution


def solution():
    s = Solution("content/levels/Level10.tmj")
    s.wait_until(403)
    s.turn(30)
    s.wait(200)
    s.tap_tile(1.5, 8.5)
    s.wait(30)
    s.turn(-65)
    s.wait(300)
    return s
