#!/usr/bin/env python3
"""Writes content/replays/Level01.jsonl: Level01, the tutorial, played by touch from an empty store, in
the recording format of `tamblor --record` (one device event a line, touch positions normalised to the
1920 x 1080 screen).

The run, from the boot (frame numbers of the whole run; the loading screen and its card take the first
six seconds):
  a drag the wrong way (counter-clockwise) while the hint asks for clockwise: nothing happens;
  the clockwise drag: the level turns to 310 degrees and the blue crate slides into its corner;
  a drag while the hint asks for the nail: nothing happens;
  a tap on the blue crate: it is nailed;
  the counter-clockwise drag: the level turns to 50 degrees, the red crate slides home and the level is won.

    tools/replays/level01_solution.py > content/replays/Level01.jsonl
"""
import json
import math
import sys

WIDTH, HEIGHT = 1920, 1080
WHEEL = (1670, 810)      # the wheel's centre on screen (it sits 250 px in from the right, 270 px up)
RADIUS = 150
CRATE_AT_NAIL = (980, 974)  # where the blue crate rests after the first turn


def touch(frame, kind, x, y, dx=0.0, dy=0.0):
    return {"frame": frame, "type": kind, "finger": 1, "x": round(x / WIDTH, 5), "y": round(y / HEIGHT, 5),
            "dx": round(dx / WIDTH, 5), "dy": round(dy / HEIGHT, 5)}


def on_wheel(degrees):
    # Angles counter-clockwise from the right, as seen on screen (y grows downwards).
    r = math.radians(degrees)
    return WHEEL[0] + RADIUS * math.cos(r), WHEEL[1] - RADIUS * math.sin(r)


def drag(start_frame, from_degrees, to_degrees, steps=10):
    events = [touch(start_frame, "fingerdown", *on_wheel(from_degrees))]
    previous = on_wheel(from_degrees)
    for i in range(1, steps + 1):
        point = on_wheel(from_degrees + (to_degrees - from_degrees) * i / steps)
        events.append(touch(start_frame + i, "fingermove", *point, point[0] - previous[0], point[1] - previous[1]))
        previous = point
    events.append(touch(start_frame + steps + 1, "fingerup", *previous))
    return events


def tap(frame, point):
    return [touch(frame, "fingerdown", *point), touch(frame + 2, "fingerup", *point)]


def main():
    events = []
    events += drag(400, 0, 90)    # the wrong way
    events += drag(500, 90, 0)    # clockwise
    events += drag(800, 0, 90)    # while the nail is asked for
    events += tap(900, CRATE_AT_NAIL)
    events += drag(1000, 0, 90)   # counter-clockwise
    for e in events:
        sys.stdout.write(json.dumps(e) + "\n")


if __name__ == "__main__":
    main()
