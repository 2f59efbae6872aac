"""Level solutions as the device events a player sends, in the recording format of `tamblor --record`
(one event a line, touch positions normalised to the 1920 x 1080 screen).

A level script is a few lines of data:

    from solution import Solution
    s = Solution("content/levels/Level02.tmj")
    s.wait_until(540)         # past the loading screen and its card
    s.turn(-90)               # clockwise on the wheel, in whole degrees
    s.wait(120)
    s.tap_tile(18.5, 14.5)    # a map point (tiles from the map's top-left), where it is drawn now
    s.hold_key("d", 90)
    s.tap_puller()            # the nail puller undoes the latest nail
    s.write("content/replays/Level02.jsonl")

Frames are those of the whole run from the boot. The wheel turns the level by as much as the finger
turns about the wheel's centre; every drag ends with the finger held still long enough that the
wheel has no run-on left on release, so a turn lands exactly on the angle asked for.
"""
import json
import math
import sys

WIDTH, HEIGHT = 1920, 1080
WHEEL = (1670, 810)   # the wheel's centre on screen: 250 px in from the right, 270 px up
RADIUS = 150          # on the rim, inside the wheel's picture
CAMERA_MARGIN = 0.5   # world units the level camera keeps around the turned map
STILL_FRAMES = 30     # the wheel measures its turn over 0.1 s periods: no run-on is left after this
ROTATE_STEP = 5       # the level turns in whole steps of this many degrees (_rotateStep)
MAX_DRAG = 90         # degrees per drag: a drag measures its turn from where it began, within half a turn
PULLER = (1757, 390)  # the nail puller's button (Level/UI/Boosters): 88 px in from the right, 150 px above the middle

# SDL scancodes and keycodes of the keys a solution may hold.
KEYS = {"a": (4, ord("a")), "d": (7, ord("d")), "left": (80, 0x40000050), "right": (79, 0x4000004F),
        "q": (20, ord("q")), "e": (8, ord("e"))}


class Solution:
    def __init__(self, map_path):
        with open(map_path, encoding="utf-8") as f:
            tiled = json.load(f)
        self.map_width = tiled["width"]
        self.map_height = tiled["height"]
        self.frame = 0
        self.angle = 0          # the level's angle, degrees counter-clockwise as seen on screen
        self.events = []

    # -- time ---------------------------------------------------------------------------------------
    def wait(self, frames):
        self.frame += frames
        return self

    def wait_until(self, frame):
        if frame < self.frame:
            raise ValueError(f"frame {frame} is already past (now {self.frame})")
        self.frame = frame
        return self

    # -- the wheel ----------------------------------------------------------------------------------
    def turn(self, degrees, frames_per_step=2):
        """Turns the level by `degrees` (positive: counter-clockwise), in drags of at most MAX_DRAG,
        the finger moving one step every `frames_per_step` frames."""
        if degrees % ROTATE_STEP:
            raise ValueError(f"turn({degrees}): the level turns in steps of {ROTATE_STEP} degrees")
        remaining = degrees
        while remaining != 0:
            part = max(-MAX_DRAG, min(MAX_DRAG, remaining))
            self._drag(part, frames_per_step)
            remaining -= part
        return self

    def turn_to(self, angle, frames_per_step=2):
        """Turns the shorter way to the level angle `angle` (degrees, counter-clockwise)."""
        delta = (angle - self.angle + 180) % 360 - 180
        return self.turn(delta, frames_per_step)

    def _drag(self, degrees, frames_per_step):
        # The finger starts at the rim's top-left so a quarter turn either way stays on the wheel.
        start = 135.0
        steps = max(1, int(math.ceil(abs(degrees) / ROTATE_STEP)))
        # Down a little inside the rim, then straight out to it: the drag begins on that first move
        # (ten pixels) at the angle it started, so the whole arc after it counts.
        self._touch("fingerdown", self._on_wheel(start, RADIUS - 12))
        self.frame += 1
        previous = self._on_wheel(start)
        self._touch("fingermove", previous, (previous[0] - self._on_wheel(start, RADIUS - 12)[0],
                                             previous[1] - self._on_wheel(start, RADIUS - 12)[1]))
        for i in range(1, steps + 1):
            self.frame += frames_per_step
            point = self._on_wheel(start + degrees * i / steps)
            self._touch("fingermove", point, (point[0] - previous[0], point[1] - previous[1]))
            previous = point
        self.frame += STILL_FRAMES
        self._touch("fingerup", previous)
        self.frame += 1
        self.angle = (self.angle + degrees) % 360

    @staticmethod
    def _on_wheel(degrees, radius=RADIUS):
        r = math.radians(degrees)
        return WHEEL[0] + radius * math.cos(r), WHEEL[1] - radius * math.sin(r)

    # -- taps ---------------------------------------------------------------------------------------
    def screen_point(self, tile_x, tile_y):
        """Where the map point (tiles from the map's top-left, y down) is drawn at the level's angle."""
        x = tile_x - self.map_width / 2
        y = -(tile_y - self.map_height / 2)
        r = math.radians(self.angle)
        wx, wy = x * math.cos(r) - y * math.sin(r), x * math.sin(r) + y * math.cos(r)
        c, s = abs(math.cos(r)), abs(math.sin(r))
        side = max(self.map_width * c + self.map_height * s, self.map_width * s + self.map_height * c, 1.0)
        side += 2 * CAMERA_MARGIN
        scale = HEIGHT / side
        return WIDTH / 2 + wx * scale, HEIGHT / 2 - wy * scale

    def tap_tile(self, tile_x, tile_y):
        return self.tap(self.screen_point(tile_x, tile_y))

    def tap_puller(self):
        """Taps the nail puller's button: the latest nail comes out."""
        return self.tap(PULLER)

    def tap(self, point):
        self._touch("fingerdown", point)
        self.frame += 2
        self._touch("fingerup", point)
        self.frame += 1
        return self

    # -- keys ---------------------------------------------------------------------------------------
    def hold_key(self, key, frames):
        scancode, keycode = KEYS[key]
        self.events.append({"frame": self.frame, "type": "keydown", "scancode": scancode, "key": keycode})
        self.frame += frames
        self.events.append({"frame": self.frame, "type": "keyup", "scancode": scancode, "key": keycode})
        self.frame += 1
        return self

    # -- output -------------------------------------------------------------------------------------
    def _touch(self, kind, point, delta=(0.0, 0.0)):
        self.events.append({"frame": self.frame, "type": kind, "finger": 1,
                            "x": round(point[0] / WIDTH, 5), "y": round(point[1] / HEIGHT, 5),
                            "dx": round(delta[0] / WIDTH, 5), "dy": round(delta[1] / HEIGHT, 5)})

    def lines(self):
        return [json.dumps(e) for e in self.events]

    def write(self, path=None):
        text = "".join(line + "\n" for line in self.lines())
        if path is None:
            sys.stdout.write(text)
        else:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)

