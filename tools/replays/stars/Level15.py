"""Level15 with all three stars: the solution, with a turn the other way while blue is nailed and red
waits against it, which takes the builder up the left wall of his corridor by the two far stars and back."""
from solution import Solution


def solution():
    s = Solution("content/levels/Level15.tmj")
    s.wait_until(400)
    s.tap_tile(12.5, 11.5)
    s.wait(60)
    s.turn(-40)
    s.wait(200)
    s.turn(175)   # over to the left: the builder climbs the left wall, red slides away from blue
    s.wait(150)
    s.turn(-175)  # back: red slides up against blue again, the builder runs to the door
    s.wait(200)
    s.turn(45)
    s.wait(100)
    s.tap_puller()
    s.wait(60)
    s.tap_tile(11.5, 11.5)
    s.wait(60)
    s.turn(-45)
    s.wait(300)
    return s
