#!/usr/bin/env python3
"""Start-up to the first painted window of the program against the floor program: both are
started alternately, N times each, and the medians of the wall-clock time and of the CPU
time (user and system, all threads) are compared. The platform is the one of the
environment (QT_QPA_PLATFORM, DISPLAY).

    bench/startup_ratio.py build/startup_floor build/startup_skylore [--runs N]
"""
import argparse
import os
import statistics
import subprocess
import time


def run_once(program):
    """Wall-clock and CPU milliseconds of one start of the program.

    The wait blocks in the kernel: a wait with a time limit would poll with growing sleeps
    and round every start up to the next poll (about 32 ms, then 64 ms)."""
    started = time.perf_counter()
    child = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    wall = (time.perf_counter() - started) * 1000
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0:
        raise SystemExit(f"{program} exited with {child.returncode}")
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
    for measure, which in (("wall", 0), ("CPU", 1)):
        floor = statistics.median(t[which] for t in runs[options.floor])
        program = statistics.median(t[which] for t in runs[options.program])
        print(f"{measure}: floor {floor:.1f} ms, program {program:.1f} ms "
              f"(medians of {options.runs}): ratio {program / floor:.2f}")


if __name__ == "__main__":
    main()
