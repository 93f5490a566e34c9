#!/usr/bin/env python3
"""Runs programs in turns, each the given number of times, and prints each one's median wall
time from start to exit and its ratio to the last program's (the yardstick).

    bench/first_screen/run_in_turns.py 40 build/release/bench/hoofline_viewer_first_screen \
        build/release/bench/hoofline_empty_widgets

The runs alternate so that every program meets the same load of a shared machine."""
import statistics
import subprocess
import sys
import time


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    rounds = int(sys.argv[1])
    programs = sys.argv[2:]
    times = {program: [] for program in programs}
    for _ in range(rounds):
        for program in programs:
            begun = time.monotonic()
            subprocess.run([program], check=True, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
            times[program].append((time.monotonic() - begun) * 1000)
    yardstick = statistics.median(times[programs[-1]])
    for program in programs:
        median = statistics.median(times[program])
        print(f"{median:8.1f} ms  {median / yardstick:5.2f}  {program}")


if __name__ == "__main__":
    main()
