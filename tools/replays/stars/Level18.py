"""Level18 with all three stars: once both crates are nailed the level turns on clockwise instead, so
the builder flies out of his cup the other way, round the top right by the two far stars, and along the
ceiling into the door."""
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
    s.tap_tile(8.5, 11.3)
    s.wait(60)
    s.turn(-175)
    s.wait(200)
    s.turn(265)
    s.wait(300)
    return s
