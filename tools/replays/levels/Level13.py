"""Level13: turned past the mixer's angle, the rival is encased and the bridge poured over its pit;
tipped back the other way and then a little further, the builder slides over the bridge into the door
and the crate into its place. Without the concrete the slide ends in the pit, where the rival strikes."""
from solution import Solution


def solution():
    s = Solution("content/levels/Level13.tmj")
    s.wait_until(400)
    s.turn(-95)
    s.wait(200)
    s.turn(135)
    s.wait(120)
    s.turn(45)            # steeper: the builder rides over the bumps of the set concrete
    s.wait(300)
    return s
