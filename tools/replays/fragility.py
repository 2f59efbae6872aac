#!/usr/bin/env python3
"""How fragile a level's solution is: plays content/replays/<Level>.jsonl through the headless game with
every gesture (a drag, a tap, a key hold) moved by a random -2..+2 frames, ten fixed seeds, and counts
the wins.

    tools/replays/fragility.py [--game build/debug/app/tamblor] [--runs 10] Level02 [Level03 ...]

Prints one line a level: "Level02 9/10". A level ships with at least 6/10. Run from the repository root.
"""
import argparse
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile


def gestures(events):
    """Indices grouped by gesture: a finger from down to up, a key from down to up."""
    groups, open_group = [], None
    for i, e in enumerate(events):
        if open_group is None:
            open_group = [i]
        else:
            open_group.append(i)
        if e["type"] in ("fingerup", "keyup", "mouseup"):
            groups.append(open_group)
            open_group = None
    if open_group:
        groups.append(open_group)
    return groups


def shifted(events, seed, spread=2):
    rng = random.Random(seed)
    out = [dict(e) for e in events]
    for group in gestures(events):
        offset = rng.randint(-spread, spread)
        for i in group:
            out[i]["frame"] = max(0, out[i]["frame"] + offset)
    last = 0
    for e in out:  # a later gesture never goes before an earlier one
        e["frame"] = max(e["frame"], last)
        last = e["frame"]
    return out


def wins(game, level, events, extra_frames=600):
    with tempfile.NamedTemporaryFile("w", suffix=".jsonl", delete=False) as f:
        for e in events:
            f.write(json.dumps(e) + "\n")
        path = f.name
    store = tempfile.mkdtemp(prefix="tamblor-fragility-")
    try:
        # Each run on an empty store of its own, as a fresh install plays it.
        env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy", TAMBLOR_PREFS_DIR=store)
        run = subprocess.run([game, "--headless", "--level", level, "--replay", path,
                              "--frames", str(events[-1]["frame"] + extra_frames)],
                             capture_output=True, text=True, env=env, timeout=300)
        return '"level_completed"' in run.stdout + run.stderr
    finally:
        os.unlink(path)
        shutil.rmtree(store, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", default="build/debug/app/tamblor")
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("levels", nargs="+")
    args = parser.parse_args()
    for level in args.levels:
        with open(os.path.join("content", "replays", level + ".jsonl"), encoding="utf-8") as f:
            events = [json.loads(line) for line in f if line.strip()]
        won = sum(wins(args.game, level, shifted(events, seed)) for seed in range(1, args.runs + 1))
        print(f"{level} {won}/{args.runs}", flush=True)


if __name__ == "__main__":
    sys.exit(main())
