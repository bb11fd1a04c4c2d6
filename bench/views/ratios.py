#!/usr/bin/env python3
"""Ratios of ViewBench's results, from its JSON output (one run):

    ViewBench --benchmark_format=json --benchmark_repetitions=5 > out.json
    bench/views/ratios.py out.json
"""
import json
import statistics
import sys


def main(path):
    runs = {}
    pixels = {}
    for b in json.load(open(path))["benchmarks"]:
        if b.get("run_type") == "aggregate":
            continue
        runs.setdefault(b["run_name"], []).append(b["real_time"] * {"ns": 1, "us": 1e3, "ms": 1e6}[b["time_unit"]])
        if "items_per_second" in b:
            pixels.setdefault(b["run_name"], []).append(b["items_per_second"] * b["real_time"] *
                                                        {"ns": 1e-9, "us": 1e-6, "ms": 1e-3}[b["time_unit"]])
    t = {name: statistics.median(v) for name, v in runs.items()}
    px = {name: statistics.median(v) for name, v in pixels.items()}
    full, dirty, blit = t["BM_Redraw_Full"], t["BM_Redraw_OneImageChanged"], t["BM_Reference_FullCanvasBlit"]
    print(f"full redraw             {full / 1e3:9.1f} us   {full / blit:6.2f} x one full-canvas blit")
    print(f"redraw after one change {dirty / 1e3:9.1f} us   {dirty / full:8.5f} of a full redraw"
          f" for {px['BM_Redraw_OneImageChanged'] / px['BM_Redraw_Full']:.5f} of its pixels")
    hit, move, scan = t["BM_HitTest_Deep"], t["BM_MouseMove_Deep"], t["BM_Reference_RectScan"]
    print(f"deep hit test           {hit:9.0f} ns   {hit / scan:6.2f} x the flat rectangle scan")
    print(f"deep mouse move         {move:9.0f} ns   {move / scan:6.2f} x the flat rectangle scan")


if __name__ == "__main__":
    main(sys.argv[1])
