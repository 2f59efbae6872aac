"""Level13: turned a quarter clockwise, the builder drops out of his box into the shaft while the rival is
encased at his pit's far wall and the bridge is poured back to the spout; tipped back the other way, the
builder falls down the shaft and slides along the tunnel under his box, down on to the bridge and into
the door. Without the concrete the slide ends in the pit, where the rival strikes."""
from solution import Solution


def solution():
    s = Solution("content/levels/Level13.tmj")
    s.wait_until(400)
    # Just a quarter: any further and the lumps drift off the pit's line and set in bumps over the rival.
    s.turn(-90)
    s.wait(200)
    s.turn(130)
    s.wait(300)
    return s
