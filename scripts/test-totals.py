#!/usr/bin/env python3
"""Adds up the results of one or more build folders' test runs.

Each GoogleTest program writes its own XML into <build>/test-results; ctest's JUnit file
<build>/ctest.xml tells which programs ran and which failed (a program that crashed before
writing its XML still counts as one failure). Prints one line per lane and, last, the plain
'N passed, N failed' line. Exits 1 when anything failed or a lane ran no test.
"""
import glob
import os
import sys
import xml.etree.ElementTree as ET


def gtest_counts(results_dir):
    passed = failed = skipped = 0
    seen = set()
    for path in sorted(glob.glob(os.path.join(results_dir, "*.xml"))):
        seen.add(os.path.splitext(os.path.basename(path))[0])
        for case in ET.parse(path).getroot().iter("testcase"):
            if case.find("failure") is not None or case.find("error") is not None:
                failed += 1
            elif case.find("skipped") is not None or case.get("result") == "skipped" \
                    or case.get("status") == "notrun":
                skipped += 1
            else:
                passed += 1
    return passed, failed, skipped, seen


def ctest_programs(junit_path):
    """(name, failed) for each program ctest ran."""
    if not os.path.exists(junit_path):
        return []
    programs = []
    for case in ET.parse(junit_path).getroot().iter("testcase"):
        status = case.get("status", "")
        failed = case.find("failure") is not None or status in ("fail", "failed")
        programs.append((case.get("name"), failed))
    return programs


def lane(build):
    name = os.path.basename(os.path.normpath(build))
    passed, failed, skipped, seen = gtest_counts(os.path.join(build, "test-results"))
    programs = ctest_programs(os.path.join(build, "ctest.xml"))
    broken = [p for p, bad in programs if bad]
    # A failed program without XML (crash, timeout, missing DLL) is one failure of its own;
    # one that ran without writing gtest XML (a script test) is one pass or one failure.
    for program, bad in programs:
        if program not in seen:
            if bad:
                failed += 1
            else:
                passed += 1
    line = f"{name}: {passed} passed, {failed} failed"
    if skipped:
        line += f", {skipped} skipped"
    line += f" ({len(programs)} programs"
    if broken:
        line += ", failing: " + " ".join(sorted(broken))
    line += ")"
    print(line)
    return passed, failed, skipped


def main(builds):
    total = [0, 0, 0]
    ok = True
    for build in builds:
        passed, failed, skipped = lane(build)
        if passed + failed == 0:
            print(f"{build}: ran no test")
            ok = False
        total = [total[0] + passed, total[1] + failed, total[2] + skipped]
    line = f"{total[0]} passed, {total[1]} failed"
    if total[2]:
        line += f", {total[2]} skipped"
    print(line)
    return 0 if ok and total[1] == 0 else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
