#!/usr/bin/env python3
"""Ratios of ViewBench's results, from its JSON output (one run):

    ViewBench --benchmark_repetitions=5 --benchmark_out=out.json --benchmark_out_format=json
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
    # A run limited by --benchmark_filter prints the ratios it has the figures for.
    if {"BM_Redraw_Full", "BM_Redraw_OneImageChanged", "BM_Reference_FullCanvasBlit"} <= t.keys():
        full, dirty, blit = t["BM_Redraw_Full"], t["BM_Redraw_OneImageChanged"], t["BM_Reference_FullCanvasBlit"]
        print(f"full redraw             {full / 1e3:9.1f} us   {full / blit:6.2f} x one full-canvas blit")
        print(f"redraw after one change {dirty / 1e3:9.1f} us   {dirty / full:8.5f} of a full redraw"
              f" for {px['BM_Redraw_OneImageChanged'] / px['BM_Redraw_Full']:.5f} of its pixels")
    scan = t.get("BM_Reference_RectScan")
    for shape in ("levels:20/children:50", "levels:250/children:4"):
        hit, move = t.get("BM_HitTest_Deep/" + shape), t.get("BM_MouseMove_Deep/" + shape)
        if hit is None or move is None or scan is None:
            continue
        print(f"{shape:22}  hit test {hit:8.0f} ns ({hit / scan:5.2f} x the flat scan of 20 x 50)"
              f"   mouse move {move:8.0f} ns = {move / hit:5.2f} x the hit test")
    small, large = t.get("BM_Click_List/rows:10"), t.get("BM_Click_List/rows:10000")
    if small is not None and large is not None:
        print(f"click through 10,000 rows {large:8.0f} ns = {large / small:5.2f} x through 10 rows")
        walk = t.get("BM_Reference_ListWalk/rows:10000")
        if walk is not None:
            print(f"walk over 10,000 rows     {walk:8.0f} ns = {walk / large:5.1f} x the click through them")
        for clicks in (1, 9):
            changing = t.get(f"BM_Click_ListChanging/rows:10000/clicks:{clicks}")
            if changing is not None and walk is not None:
                print(f"a row moved before every {clicks} click(s): {changing / clicks:8.0f} ns a click"
                      f" = {changing / clicks / walk:5.2f} x the walk")
    for kind in ("AddChild", "DeleteChild"):
        per_row = {}
        for rows in (1000, 10000):
            total, link = t.get(f"BM_List_{kind}/rows:{rows}"), t.get(f"BM_Reference_ListLinkChild/rows:{rows}")
            if total is None:
                continue
            per_row[rows] = total / rows
            against = f" = {total / link:5.2f} x linking them" if link else ""
            print(f"{kind:11} {rows:5} rows {total / rows:8.1f} ns a row{against}")
        if len(per_row) == 2:
            print(f"{kind:11} a row among 10,000 / among 1,000: {per_row[10000] / per_row[1000]:5.2f}")

if __name__ == "__main__":
    main(sys.argv[1])
