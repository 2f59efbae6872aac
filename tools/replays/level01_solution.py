#!/usr/bin/env python3
"""Writes content/replays/Level01.jsonl: Level01's solution as the device events a phone sends.

Every turn is a finger dragged along the rotation wheel's rim, held still a moment before it lifts (so
the wheel adds no run-on), and the nail is one tap on the crate. Positions are in the 1920 x 1080
output the headless game uses; finger events carry them as fractions of the screen, as SDL does.

    tools/replays/level01_solution.py [--out FILE]
"""
import argparse
import json
import math

SCREEN_W, SCREEN_H = 1920, 1080
FPS = 60
# The wheel's centre and a radius inside its rim, in output pixels (LevelScene.json: anchored to the
# bottom-right corner at (-250, 270), 380 units wide, on a 1080-high canvas).
WHEEL_X, WHEEL_Y, WHEEL_R = SCREEN_W - 250, SCREEN_H - 270, 150
# Level01 upright: the camera frames 21 world units (20 tiles and a margin) on the 1080 output pixels.
PIXELS_PER_UNIT = SCREEN_H / 21.0
FINGER = 1

# (first frame, action, argument): a turn by degrees (counter-clockwise positive) or a tap at a world point.
SOLUTION = [
    (360, "turn", 40),              # the left red crate slides off its shelf to the wall, onto its position
    (600, "turn", -40),             # upright again: the crate rests against the wall
    (840, "tap", (-8.5, -4.5)),     # nail it there, or the last turn takes it away again
    (900, "turn", -40),             # the blue crate drops into the right pit; the builder slides out
                                    # of his cup, along the shelf and down into the door
]


def finger(frame, kind, x, y, dx=0.0, dy=0.0):
    return {"frame": frame, "type": kind, "finger": FINGER, "x": x / SCREEN_W, "y": y / SCREEN_H,
            "dx": dx / SCREEN_W, "dy": dy / SCREEN_H}


def rim(angle):
    a = math.radians(angle)
    return WHEEL_X + WHEEL_R * math.cos(a), WHEEL_Y - WHEEL_R * math.sin(a)


def turn(frame, degrees, seconds_per_90=0.75, hold_frames=20):
    """A drag from the top of the rim along it by `degrees`; returns the events and the next free frame."""
    start = 90.0
    # The press goes down a little inside the rim and moves out to it: the drag begins (past the UI's
    # 10 pixel threshold) before the finger turns, so the whole arc turns the wheel.
    a = math.radians(start)
    x, y = WHEEL_X + (WHEEL_R - 20) * math.cos(a), WHEEL_Y - (WHEEL_R - 20) * math.sin(a)
    events = [finger(frame, "fingerdown", x, y)]
    nx, ny = rim(start)
    events.append(finger(frame + 1, "fingermove", nx, ny, nx - x, ny - y))
    x, y = nx, ny
    frame += 1
    moves = max(4, int(abs(degrees) / 90.0 * seconds_per_90 * FPS))
    for i in range(1, moves + 1):
        nx, ny = rim(start + degrees * i / moves)
        events.append(finger(frame + i, "fingermove", nx, ny, nx - x, ny - y))
        x, y = nx, ny
    up = frame + moves + hold_frames
    events.append(finger(up, "fingerup", x, y))
    return events, up + 1


def tap(frame, world):
    x = SCREEN_W / 2 + world[0] * PIXELS_PER_UNIT
    y = SCREEN_H / 2 - world[1] * PIXELS_PER_UNIT
    return [finger(frame, "fingerdown", x, y), finger(frame + 3, "fingerup", x, y)], frame + 4


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default="content/replays/Level01.jsonl")
    args = parser.parse_args()
    events, free = [], 0
    for frame, action, value in SOLUTION:
        if frame < free:
            raise SystemExit(f"frame {frame}: the previous action runs until frame {free}")
        made, free = turn(frame, value) if action == "turn" else tap(frame, value)
        events += made
    with open(args.out, "w") as out:
        for e in events:
            out.write(json.dumps(e) + "\n")
    print(f"{args.out}: {len(events)} events, the last in frame {events[-1]['frame']}")


if __name__ == "__main__":
    main()
