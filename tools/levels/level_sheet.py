#!/usr/bin/env python3
"""Every numbered level on one PNG, in level order, as it looks once loaded (frame 400, headless).

    tools/levels/level_sheet.py [--game build/debug/app/tamblor] [--sheet build/debug/tools/level_sheet]
                                [--out levels.png] [--frames 400]
Run from the repository root, or build the `level_review` target.
"""
import argparse
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", default="build/debug/app/tamblor")
    parser.add_argument("--sheet", default="build/debug/tools/level_sheet")
    parser.add_argument("--out", default="levels.png")
    parser.add_argument("--frames", type=int, default=400)
    args = parser.parse_args()
    levels = sorted(os.path.basename(p)[:-4] for p in glob.glob("content/levels/Level*.tmj")
                    if re.fullmatch(r"Level\d\d", os.path.basename(p)[:-4]))
    work = tempfile.mkdtemp(prefix="tamblor-levels-")
    try:
        shots = []
        for level in levels:
            shot = os.path.join(work, level + ".png")
            # A store of its own, so the saved progress of the player's game is left alone.
            env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy",
                       TAMBLOR_PREFS_DIR=os.path.join(work, "store"))
            run = subprocess.run([args.game, "--headless", "--level", level, "--screenshot", shot,
                                  "--frames", str(args.frames)], capture_output=True, text=True, env=env)
            if run.returncode != 0 or not os.path.exists(shot):
                print(f"{level}: no picture (exit {run.returncode})", file=sys.stderr)
                continue
            shots.append(shot)
        os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
        code = subprocess.run([args.sheet, args.out] + shots).returncode
        print(f"{args.out}: {len(shots)} of {len(levels)} levels")
        return code if len(shots) == len(levels) else 1
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
