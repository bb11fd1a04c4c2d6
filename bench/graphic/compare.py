#!/usr/bin/env python3
"""Throughput ratios snGraphic / pixman from GraphicBench's JSON output, and how far the 1:1
per-pixel-alpha blend is from the memory floor measured in the same run.

    GraphicBench --benchmark_out=run1.json --benchmark_out_format=json \\
                 --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
    bench/graphic/compare.py run1.json [run2.json ...]

Within one file each benchmark counts with the median of its repetitions; with several
files each ratio is printed as the median over the files and their range.
"""
import json
import statistics
import sys

FLOOR = "Floor/read_read_write"
FLOOR_BLEND = "Blend/translucent_sn"


def speeds(path):
    runs = {}
    for b in json.load(open(path))["benchmarks"]:
        if b.get("run_type") == "aggregate" or "items_per_second" not in b:
            continue
        runs.setdefault(b["run_name"], []).append(b["items_per_second"])
    return {name: statistics.median(values) for name, values in runs.items()}


def ratios(speed):
    """(label, ours, theirs, ratio) for every pair in one run."""
    out = []
    for name in sorted(speed):
        for suffix in ("sn", "sn_sse2"):
            if name.endswith(("_" + suffix, "/" + suffix)):
                other = name[: -len(suffix)] + "pixman"
                if other in speed:
                    out.append((name, speed[name], speed[other], speed[name] / speed[other]))
    if FLOOR in speed and FLOOR_BLEND in speed:
        # How many times the floor's time the blend takes.
        out.append((FLOOR_BLEND + " / floor time", speed[FLOOR_BLEND], speed[FLOOR],
                    speed[FLOOR] / speed[FLOOR_BLEND]))
    return out


def main(paths):
    table = {}
    for path in paths:
        for label, ours, theirs, ratio in ratios(speeds(path)):
            table.setdefault(label, []).append((ours, theirs, ratio))
    for label, rows in table.items():
        ours = statistics.median(r[0] for r in rows) / 1e6
        theirs = statistics.median(r[1] for r in rows) / 1e6
        values = [r[2] for r in rows]
        spread = f"  ({min(values):.2f}-{max(values):.2f} over {len(values)} runs)" \
            if len(values) > 1 else ""
        print(f"{label:36s} {ours:8.1f} vs {theirs:8.1f} Mpx/s  ratio {statistics.median(values):5.2f}"
              f"{spread}")


if __name__ == "__main__":
    main(sys.argv[1:])
