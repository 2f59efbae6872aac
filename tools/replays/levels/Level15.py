"""Level15: nail blue where it stands, tip so red slides up against it, tip back a little past level, pull blue's nail
with the level's puller, nail red, and tip again so blue runs on to its pit."""
from solution import Solution


def solution():
    s = Solution("content/levels/Level15.tmj")
    s.wait_until(400)
    s.tap_tile(12.5, 11.5)   # blue, where it stands
    s.wait(60)
    s.turn(-40)
    s.wait(200)
    s.turn(45)               # a little past level: no state of the solution comes twice, so the hint
    s.wait(100)              # always knows which move is next
    s.tap_puller()           # the latest nail, blue's, comes out
    s.wait(60)
    s.tap_tile(11.5, 11.5)   # red, on its place
    s.wait(60)
    s.turn(-45)
    s.wait(300)
    return s
