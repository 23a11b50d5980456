#!/usr/bin/env python3
"""Start-up to the first painted window of the program against the floor program: both are
started alternately, N times each, and the medians are compared. Each start-up program
writes a line on standard output once its window is painted, and the clock stops there;
the tearing down that follows is not start-up. The CPU time (user and system, all
threads) is that of the whole run. The platform is the one of the environment
(QT_QPA_PLATFORM, DISPLAY).

    bench/startup_ratio.py build/startup_floor build/startup_skylore [--runs N]
"""
import argparse
import os
import statistics
import subprocess
import time


def run_once(program):
    """Milliseconds to the first painted window, and CPU milliseconds of the whole run.

    Both waits block in the kernel: a wait with a time limit would poll with growing sleeps
    and round every start up to the next poll (about 32 ms, then 64 ms)."""
    started = time.perf_counter()
    child = subprocess.Popen([program], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    painted = child.stdout.readline()
    wall = (time.perf_counter() - started) * 1000
    child.stdout.close()
    _, status, usage = os.wait4(child.pid, 0)
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0 or not painted:
        raise SystemExit(f"{program} exited with {child.returncode} before painting")
    return wall, (usage.ru_utime + usage.ru_stime) * 1000


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("floor")
    parser.add_argument("program")
    parser.add_argument("--runs", type=int, default=40)
    options = parser.parse_args()
    runs = {options.floor: [], options.program: []}
    for _ in range(options.runs):
        for program, times in runs.items():
            times.append(run_once(program))
    for measure, which in (("first paint", 0), ("CPU", 1)):
        floor = statistics.median(t[which] for t in runs[options.floor])
        program = statistics.median(t[which] for t in runs[options.program])
        print(f"{measure}: floor {floor:.1f} ms, program {program:.1f} ms "
              f"(medians of {options.runs}): ratio {program / floor:.2f}")


if __name__ == "__main__":
    main()
