#!/usr/bin/env python3
"""Which single first turns kill the builder: from a fresh start, one turn of each size 15..180 degrees in
15-degree steps, both ways, begun as soon as the level takes the wheel and again 3 s later, then ~8 s of
waiting. A level should survive every one of them.

    tools/replays/first_turn.py [--game build/debug/app/tamblor] [-j 6] Level10 [Level16 ...]
    tools/replays/first_turn.py --all

Prints one line a level: "Level10 playable@294 kills: +45@294(Enemy) ..." where +45 is counter-clockwise
(the wheel's left tip) and -45 clockwise, @frame the turn's start; "Level02 playable@294 none" when no
first turn kills. Runs from the repository root, each run on an empty store of its own.
"""
import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from solution import Solution  # noqa: E402

SIZES = range(15, 181, 15)
LATER = 180          # the second start, 3 s after the first
SETTLE = 480         # ~8 s after the turn for whatever it set off to land
PROBE_TURN = 90
PROBE_SETTLE = 80


def play(game, level, solution, frames, state=False):
    """Runs the level headless with the gestures of `solution`; returns (stdout+stderr, body poses)."""
    folder = tempfile.mkdtemp(prefix="tamblor-first-turn-")
    try:
        args = [game, "--headless", "--level", level, "--frames", str(frames)]
        if solution is not None and solution.events:
            replay = os.path.join(folder, "moves.jsonl")
            solution.write(replay)
            args += ["--replay", replay]
        state_path = os.path.join(folder, "state.json")
        if state:
            args += ["--state", state_path]
        store = os.path.join(folder, "store")
        os.mkdir(store)
        env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy", TAMBLOR_PREFS_DIR=store)
        run = subprocess.run(args, capture_output=True, text=True, env=env, timeout=300)
        poses = None
        if state:
            with open(state_path, encoding="utf-8") as f:
                poses = {b["path"]: (round(b["x"], 3), round(b["y"], 3)) for b in json.load(f)["bodies"]}
        return run.stdout + run.stderr, poses
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def one_turn(level, start, degrees):
    s = Solution(os.path.join("content", "levels", level + ".tmj"))
    s.wait_until(start)
    s.turn(degrees)
    return s


def takes_wheel(game, pool, level, start):
    """Whether a turn begun at `start` moves anything (behind the loading screen the wheel is held)."""
    end = start + PROBE_SETTLE
    still = pool.submit(play, game, level, None, end, True)
    # Both ways: the tutorial's wheel answers only the turn it is teaching.
    turned = [pool.submit(play, game, level, one_turn(level, start, d), end, True) for d in (PROBE_TURN, -PROBE_TURN)]
    return any(still.result()[1] != t.result()[1] for t in turned)


def playable_frame(game, pool, level, low=0, high=1200):
    """The first frame a turn can begin on, by bisection (the hold ends once and stays ended)."""
    if not takes_wheel(game, pool, level, high):
        raise RuntimeError(f"{level}: the wheel does not answer by frame {high}")
    while high - low > 1:
        middle = (low + high) // 2
        if takes_wheel(game, pool, level, middle):
            high = middle
        else:
            low = middle
    return high


KILLED_BY = re.compile(r'killed_by - "([^"]*)"')


def verdict(output):
    if '"level_failed"' in output:
        cause = KILLED_BY.search(output)
        return "killed", cause.group(1) if cause else "?"
    if '"level_completed"' in output:
        return "won", ""
    return "alive", ""


def check(game, pool, level):
    playable = playable_frame(game, pool, level)
    runs = {}
    for start in (playable, playable + LATER):
        for size in SIZES:
            for degrees in (size, -size):
                s = one_turn(level, start, degrees)
                runs[(degrees, start)] = pool.submit(play, game, level, s, s.frame + SETTLE)
    kills = []
    for (degrees, start), future in runs.items():
        outcome, cause = verdict(future.result()[0])
        if outcome == "killed":
            kills.append(f"{degrees:+d}@{start}({cause})")
    return playable, kills


def all_levels():
    folder = os.path.join("content", "levels")
    return sorted(f[:-4] for f in os.listdir(folder) if re.fullmatch(r"Level\d\d\.tmj", f))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", default="build/debug/app/tamblor")
    parser.add_argument("-j", "--jobs", type=int, default=6, help="game processes at once (at most 6 here)")
    parser.add_argument("--all", action="store_true", help="every LevelNN map in content/levels")
    parser.add_argument("levels", nargs="*")
    args = parser.parse_args()
    levels = all_levels() if args.all else args.levels
    if not levels:
        parser.error("name a level or pass --all")
    worst = 0
    with ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool, \
            ThreadPoolExecutor(max_workers=len(levels)) as per_level:
        results = {level: per_level.submit(check, args.game, pool, level) for level in levels}
        for level in levels:
            try:
                playable, kills = results[level].result()
            except (RuntimeError, OSError, ValueError, subprocess.SubprocessError) as error:
                print(f"{level} not checked: {error}", flush=True)
                worst = max(worst, 1)
                continue
            worst = max(worst, len(kills))
            print(f"{level} playable@{playable} " + (f"kills {len(kills)}: " + " ".join(kills) if kills else "none"),
                  flush=True)
    return 1 if worst else 0


if __name__ == "__main__":
    sys.exit(main())
