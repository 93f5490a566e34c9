#!/usr/bin/env python3
"""Runs programs in turns, each the given number of times, and prints for each one the median
time from just before it is started to the moment its first paint has been handled, the same
ratio to the last program's (the yardstick), and the median time of the whole process (its
exit included, the kernel's freeing of its memory and mappings too) with its ratio.

    bench/first_screen/run_in_turns.py 40 build/release/bench/hoofline_viewer_first_screen \
        build/release/bench/hoofline_empty_widgets

Each program is given the write end of a pipe, its number in HOOFLINE_FIRST_PAINT_FD; it writes
one byte there right after its first paint (bench/first_screen/first_paint_exit.h) and then
ends. The runs alternate so that every program meets the same load of a shared machine."""
import os
import statistics
import subprocess
import sys
import time


def run_once(program):
    """Times one run: (to the first paint, to the end of the process), in milliseconds."""
    read_end, write_end = os.pipe()
    environment = dict(os.environ, HOOFLINE_FIRST_PAINT_FD=str(write_end))
    begun = time.monotonic()
    child = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                             pass_fds=(write_end,), env=environment)
    os.close(write_end)
    told = os.read(read_end, 1)
    painted = time.monotonic()
    code = child.wait()
    ended = time.monotonic()
    os.close(read_end)
    if code != 0 or told != b"p":
        sys.exit(f"{program} ended with {code} without telling of its first paint")
    return (painted - begun) * 1000, (ended - begun) * 1000


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    rounds = int(sys.argv[1])
    programs = sys.argv[2:]
    painted = {program: [] for program in programs}
    ended = {program: [] for program in programs}
    for _ in range(rounds):
        for program in programs:
            to_paint, to_end = run_once(program)
            painted[program].append(to_paint)
            ended[program].append(to_end)
    paint_yardstick = statistics.median(painted[programs[-1]])
    end_yardstick = statistics.median(ended[programs[-1]])
    print("  first paint          whole process")
    for program in programs:
        to_paint = statistics.median(painted[program])
        to_end = statistics.median(ended[program])
        print(f"{to_paint:8.1f} ms  {to_paint / paint_yardstick:5.2f}"
              f"  {to_end:8.1f} ms  {to_end / end_yardstick:5.2f}  {program}")


if __name__ == "__main__":
    main()
