#!/usr/bin/env python3
"""Writes content/replays/<Level>.jsonl from the level scripts in tools/replays/levels/<Level>.py (each
has `solution()` returning a Solution).

    tools/replays/write_solutions.py [Level02 ...]     (run from the repository root)
"""
import os
import runpy
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)


def load(level):
    return runpy.run_path(os.path.join(HERE, "levels", level + ".py"))["solution"]()


def levels():
    return sorted(f[:-3] for f in os.listdir(os.path.join(HERE, "levels")) if f.startswith("Level") and f.endswith(".py"))


def main(names):
    os.chdir(ROOT)
    for level in names or levels():
        load(level).write(os.path.join(ROOT, "content", "replays", level + ".jsonl"))


if __name__ == "__main__":
    main(sys.argv[1:])
