#!/usr/bin/python3
"""Draws where players get stuck, from the game's analytics logs.

    tools/analytics/analytics_report.py analytics.jsonl [more.jsonl ...] -o report.png

Reads one JSON event per line (the game's analytics.jsonl, from one device or many put together) and
draws, per level: the attempts (levels started), the wins, the skips, the losses by what killed the
builder, and the median time to win. The same figures are printed as a table. Lines that are not
events are skipped and named on standard error; the report is drawn from the rest.

Needs matplotlib (Debian: python3-matplotlib).
"""
import argparse
import collections
import json
import re
import statistics
import sys

DEATH_REASONS = ("HeavyTool", "Enemy", "Falling")
REASON_COLOURS = {"HeavyTool": "#e4572e", "Enemy": "#a23b72", "Falling": "#f3a712"}
TIME_PATTERN = re.compile(r"^(\d+):(\d{2})$")


class LevelFigures:
    def __init__(self):
        self.attempts = 0
        self.wins = 0
        self.skips = 0
        self.losses = collections.Counter()
        self.win_seconds = []

    def median_win_seconds(self):
        return statistics.median(self.win_seconds) if self.win_seconds else None


def parse_seconds(text):
    """"m:ss" as the game writes level times; None for anything else."""
    match = TIME_PATTERN.match(text or "")
    return int(match.group(1)) * 60 + int(match.group(2)) if match else None


def read_events(paths, warn):
    for path in paths:
        try:
            handle = open(path, encoding="utf-8", errors="replace")
        except OSError as error:
            warn(f"{path}: cannot read: {error.strerror}")
            continue
        with handle:
            for number, line in enumerate(handle, 1):
                if not line.strip():
                    continue
                try:
                    event = json.loads(line)
                except json.JSONDecodeError as error:
                    warn(f"{path}:{number}: not JSON ({error.msg}); skipped")
                    continue
                if not isinstance(event, dict) or not isinstance(event.get("event"), str) \
                        or not isinstance(event.get("parameters"), dict):
                    warn(f"{path}:{number}: no \"event\" name or \"parameters\" object; skipped")
                    continue
                yield path, number, event["event"], event["parameters"]


def collect(paths, warn):
    levels = collections.defaultdict(LevelFigures)
    for path, number, name, parameters in read_events(paths, warn):
        if name not in ("level_start", "level_completed", "level_failed"):
            continue
        scene = parameters.get("SceneName")
        if not isinstance(scene, str) or not scene:
            warn(f"{path}:{number}: \"{name}\" has no SceneName; skipped")
            continue
        figures = levels[scene]
        if name == "level_start":
            figures.attempts += 1
        elif name == "level_failed":
            figures.losses[str(parameters.get("killed_by", "unknown"))] += 1
        elif parameters.get("used_skip") == "True":
            figures.skips += 1
        else:
            figures.wins += 1
            seconds = parse_seconds(parameters.get("execution_time"))
            if seconds is None:
                warn(f"{path}:{number}: execution_time {parameters.get('execution_time')!r} is not m:ss; "
                     "the win counts, its time does not")
            else:
                figures.win_seconds.append(seconds)
    return dict(sorted(levels.items()))


def as_time(seconds):
    if seconds is None:
        return "-"
    whole = int(round(seconds))
    return f"{whole // 60}:{whole % 60:02d}"


def print_table(levels, out):
    reasons = reasons_seen(levels)
    header = ["level", "attempts", "wins", "skips"] + [f"lost:{r}" for r in reasons] + ["median win"]
    rows = [[scene, str(f.attempts), str(f.wins), str(f.skips)] + [str(f.losses[r]) for r in reasons]
            + [as_time(f.median_win_seconds())] for scene, f in levels.items()]
    widths = [max(len(row[i]) for row in [header] + rows) for i in range(len(header))]
    for row in [header] + rows:
        print("  ".join(cell.ljust(width) for cell, width in zip(row, widths)), file=out)


def reasons_seen(levels):
    seen = set()
    for figures in levels.values():
        seen.update(figures.losses)
    # The game's reasons first, in their order; anything else after them.
    return [r for r in DEATH_REASONS if r in seen] + sorted(seen - set(DEATH_REASONS))


def draw(levels, output, title):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    from matplotlib.ticker import MaxNLocator

    scenes = list(levels)
    reasons = reasons_seen(levels)
    positions = range(len(scenes))
    width = 0.26
    figure, (counts, times) = plt.subplots(
        2, 1, figsize=(max(8, 1.3 * len(scenes) + 3), 8), gridspec_kw={"height_ratios": [3, 2]}, sharex=True)
    figure.suptitle(title)

    attempts = [levels[s].attempts for s in scenes]
    wins = [levels[s].wins for s in scenes]
    skips = [levels[s].skips for s in scenes]
    counts.bar([p - width for p in positions], attempts, width, label="attempts", color="#3c6e9f")
    counts.bar(list(positions), wins, width, label="wins", color="#4caf50")
    counts.bar(list(positions), skips, width, bottom=wins, label="skips", color="#b5d99c")
    bottom = [0] * len(scenes)
    for reason in reasons:
        values = [levels[s].losses[reason] for s in scenes]
        counts.bar([p + width for p in positions], values, width, bottom=bottom,
                   label=f"lost: {reason}", color=REASON_COLOURS.get(reason, "#888888"))
        bottom = [b + v for b, v in zip(bottom, values)]
    for p, value in zip(positions, attempts):
        counts.annotate(str(value), (p - width, value), ha="center", va="bottom", fontsize=8)
    counts.set_ylabel("count")
    counts.yaxis.set_major_locator(MaxNLocator(integer=True))
    counts.set_xlim(-0.75, len(scenes) - 0.25)
    counts.legend(loc="upper left", bbox_to_anchor=(1.0, 1.0), fontsize=9)
    counts.grid(axis="y", alpha=0.3)

    medians = [levels[s].median_win_seconds() for s in scenes]
    times.bar(list(positions), [m or 0 for m in medians], 0.5, color="#6a4c93")
    for p, m in zip(positions, medians):
        times.annotate(as_time(m) if m is not None else "no win", (p, m or 0), ha="center", va="bottom",
                       fontsize=8)
    times.set_ylabel("median time to win (s)")
    times.set_xticks(list(positions))
    times.set_xticklabels(scenes, rotation=30 if len(scenes) > 8 else 0)
    times.grid(axis="y", alpha=0.3)

    figure.tight_layout()
    figure.savefig(output, dpi=110)
    plt.close(figure)


def main(argv=None):
    parser = argparse.ArgumentParser(description="Draw per-level attempts, wins, losses and win times.")
    parser.add_argument("logs", nargs="+", help="analytics.jsonl files")
    parser.add_argument("-o", "--output", default="analytics_report.png", help="PNG to write")
    parser.add_argument("--title", default="Tamblor: where players get stuck")
    args = parser.parse_args(argv)

    problems = []

    def warn(text):
        problems.append(text)
        print(f"warning: {text}", file=sys.stderr)

    levels = collect(args.logs, warn)
    if not levels:
        print("error: no level events (level_start, level_completed, level_failed) in "
              + ", ".join(args.logs), file=sys.stderr)
        return 1
    print_table(levels, sys.stdout)
    try:
        draw(levels, args.output, args.title)
    except ImportError:
        print(f"error: drawing needs matplotlib (Debian: python3-matplotlib) for {sys.executable}; "
              "the table above is all that was made", file=sys.stderr)
        return 1
    except OSError as error:
        print(f"error: cannot write {args.output}: {error.strerror}", file=sys.stderr)
        return 1
    print(f"wrote {args.output}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
