#!/usr/bin/env python3
"""Ratios of ControlsBench's results, from its JSON output (one run):

    ControlsBench --benchmark_format=json --benchmark_repetitions=5 > out.json
    bench/controls/ratios.py out.json
"""
import json
import statistics
import sys

UNITS = {"ns": 1, "us": 1e3, "ms": 1e6}


def main(path):
    runs = {}
    for b in json.load(open(path))["benchmarks"]:
        if b.get("run_type") == "aggregate":
            continue
        runs.setdefault(b["run_name"], []).append(b["real_time"] * UNITS[b["time_unit"]])
    t = {name: statistics.median(v) for name, v in runs.items()}
    small, large = t["BM_AddItem/1000"] / 1000, t["BM_AddItem/10000"] / 10000
    print(f"AddItem per item        {small / 1e3:8.2f} us at 1,000   {large / 1e3:8.2f} us at 10,000"
          f"   ratio {large / small:5.2f}")
    for name in ("BM_ClickItem", "BM_ClickThroughList"):
        few, many = t[name + "/10"], t[name + "/10000"]
        print(f"{name[3:]:<23} {few:8.0f} ns at 10       {many:8.0f} ns at 10,000   ratio {many / few:5.2f}")


if __name__ == "__main__":
    main(sys.argv[1])
