"""Level13: turned past the mixer's angle, the builder drops out of his box into the shaft while the rival
is encased at his pit's far wall and the bridge is poured back to the spout; tipped back the other way
the builder falls down the shaft and slides along the tunnel under his box, over the bridge and into the
door. Without the concrete the slide ends in the pit, where the rival strikes."""
from solution import Solution


def solution():
    s = Solution("content/levels/Level13.tmj")
    s.wait_until(400)
    s.turn(-95)
    s.wait(200)
    s.turn(135)
    s.wait(120)
    s.turn(60)            # past upright on its side: the builder falls clear of the bumps of the set concrete
    s.wait(300)
    return s
