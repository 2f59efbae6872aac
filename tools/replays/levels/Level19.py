"""Level19: a quarter turn and a little more drops the rival against his pit's wall and the hammer out of
its tunnel on to him, and carries the stack into the corner; the stack is nailed, bottom first, and a
half turn back drops the green crate in its notch and the builder along the floor into the door."""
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
    s.turn(55)
    s.wait(90)
    s.turn(35)
    s.wait(240)
    return s
