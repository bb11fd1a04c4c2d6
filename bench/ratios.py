#!/usr/bin/env python3
"""Time ratios between benchmarks of one Google Benchmark JSON output (or several runs).

    SomeBench --benchmark_out=run1.json --benchmark_out_format=json --benchmark_repetitions=5
    bench/ratios.py run1.json [run2.json ...] --pair NUMERATOR DENOMINATOR [--pair ...]

Each ratio is NUMERATOR's CPU time per iteration over DENOMINATOR's, from the medians of
their repetitions within one file; with several files it is printed as the median over
the files and their range.
"""
import argparse
import json
import statistics


def medians(path):
    runs = {}
    for b in json.load(open(path))["benchmarks"]:
        if b.get("run_type") == "aggregate" or b.get("error_occurred"):
            continue
        runs.setdefault(b["run_name"], []).append(b["cpu_time"])
    return {name: statistics.median(values) for name, values in runs.items()}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("files", nargs="+")
    parser.add_argument("--pair", nargs=2, action="append", required=True,
                        metavar=("NUMERATOR", "DENOMINATOR"))
    args = parser.parse_args()
    runs = [medians(path) for path in args.files]
    for numerator, denominator in args.pair:
        values = [r[numerator] / r[denominator] for r in runs
                  if numerator in r and denominator in r]
        if not values:
            print(f"{numerator} / {denominator}: not in the output")
            continue
        spread = f"  ({min(values):.3g}-{max(values):.3g} over {len(values)} runs)" \
            if len(values) > 1 else ""
        print(f"{numerator} / {denominator}: {statistics.median(values):.3g}{spread}")


if __name__ == "__main__":
    main()
