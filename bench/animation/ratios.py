#!/usr/bin/env python3
"""Ratios of AnimationBench's results, from its JSON output (one run):

    AnimationBench --benchmark_format=json --benchmark_repetitions=5 > out.json
    bench/animation/ratios.py out.json
"""
import json
import statistics
import sys


def main(path):
    per_item = {}
    idle = None
    for b in json.load(open(path))["benchmarks"]:
        if b.get("run_type") == "aggregate":
            continue
        if "idle_ticks" in b:
            idle = b["idle_ticks"]
            continue
        name, count = b["run_name"].split("/")
        ns = b["real_time"] * {"ns": 1, "us": 1e3, "ms": 1e6}[b["time_unit"]]
        per_item.setdefault((name, int(count)), []).append(ns / int(count))
    t = {key: statistics.median(v) for key, v in per_item.items()}
    for count in sorted({c for _, c in t}):
        tick, plain = t[("BM_ManagerTick", count)], t[("BM_Reference_PlainMoves", count)]
        print(f"{count:5d} animations: {tick:7.1f} ns per animation and tick"
              f"   {tick / plain:5.2f} x the plain loop")
    small, large = t[("BM_ManagerTick", 10)], t[("BM_ManagerTick", 1000)]
    print(f"per-animation cost at 1000 / at 10: {large / small:.2f} (1.00 is linear)")
    print(f"timer ticks after the last animation ended: {idle}")


if __name__ == "__main__":
    main(sys.argv[1])
