#!/usr/bin/env python3
"""Throughput ratios snGraphic / pixman from GraphicBench's JSON output.

    GraphicBench --benchmark_format=json --benchmark_repetitions=5 > out.json
    bench/graphic/compare.py out.json
"""
import json
import statistics
import sys


def main(path):
    runs = {}
    for b in json.load(open(path))["benchmarks"]:
        if b.get("run_type") == "aggregate":
            continue
        runs.setdefault(b["run_name"], []).append(b["items_per_second"])
    for name in sorted(runs):
        if not name.endswith("_sn") and not name.endswith("/sn"):
            continue
        base = name[: -len("sn")]
        other = base + "pixman"
        if other not in runs:
            continue
        ours = statistics.median(runs[name])
        theirs = statistics.median(runs[other])
        print(f"{base[:-1]:28s} sn {ours / 1e6:9.1f} Mpx/s  pixman {theirs / 1e6:9.1f} Mpx/s"
              f"  ratio {ours / theirs:5.2f}")


if __name__ == "__main__":
    main(sys.argv[1])
