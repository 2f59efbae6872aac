#!/usr/bin/env python3
"""Writes content/replays/<Level>.jsonl from the level scripts in tools/replays/levels/<Level>.py (each
has `solution()` returning a Solution), and content/replays/stars/<Level>.jsonl, a winning run that takes
every star, from tools/replays/stars/<Level>.py where a level has one.

    tools/replays/write_solutions.py [Level02 ...]     (run from the repository root)
"""
import os
import runpy
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)


def load(level, folder="levels"):
    return runpy.run_path(os.path.join(HERE, folder, level + ".py"))["solution"]()


def levels(folder="levels"):
    return sorted(f[:-3] for f in os.listdir(os.path.join(HERE, folder)) if f.startswith("Level") and f.endswith(".py"))


def main(names):
    os.chdir(ROOT)
    for level in names or levels():
        load(level).write(os.path.join(ROOT, "content", "replays", level + ".jsonl"))
    os.makedirs(os.path.join(ROOT, "content", "replays", "stars"), exist_ok=True)
    for level in [n for n in names if n in levels("stars")] if names else levels("stars"):
        load(level, "stars").write(os.path.join(ROOT, "content", "replays", "stars", level + ".jsonl"))


if __name__ == "__main__":
    main(sys.argv[1:])
