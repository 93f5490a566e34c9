#!/usr/bin/env python3
"""Runs two hoofline_bench programs in turns, benchmark by benchmark, and prints for each
benchmark that both have the median time of each and the ratio first / second: the median of
the ratios of the pairs, their quartiles and their lowest and highest.

    bench/old_tree/run_in_turns.py build/release/bench/hoofline_bench \
        ../old/build/release/bench/hoofline_bench

This machine's speed can change two- or threefold within a minute, so the runs are short and
paired: in each round every benchmark runs once in each program (--benchmark_repetitions of
--benchmark_min_time each, the median taken), one program right after the other (the first
program first in odd rounds, second in even ones), and the two make a pair. Only the ratios
within pairs compare. A benchmark that only one program has is timed in every round and printed
with a dash for the other."""
import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile

NS_PER_UNIT = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}
SHOWN_UNIT = {"ns": "ns", "us": "µs", "ms": "ms", "s": "s"}


def listed(program, benchmark_filter):
    """The benchmarks of the program that the filter selects."""
    done = subprocess.run([program, f"--benchmark_filter={benchmark_filter}",
                           "--benchmark_list_tests"], capture_output=True, text=True, check=False)
    if done.returncode != 0:
        sys.exit(f"{program} ended with {done.returncode}: {done.stderr.strip()}")
    return done.stdout.split()


def median_of_run(program, name, args):
    """(median real time in ns, time unit) of one run of one benchmark of the program."""
    with tempfile.NamedTemporaryFile(suffix=".json") as out:
        command = [program, f"--benchmark_filter=^{name}$",
                   f"--benchmark_repetitions={args.repetitions}",
                   f"--benchmark_min_time={args.min_time}",
                   "--benchmark_report_aggregates_only=true",
                   f"--benchmark_out={out.name}", "--benchmark_out_format=json"]
        done = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                              text=True, check=False)
        if done.returncode != 0:
            sys.exit(f"{program} ended with {done.returncode}: {done.stderr.strip()}")
        with open(out.name, encoding="utf-8") as report:
            entries = json.load(report)["benchmarks"]
    for entry in entries:
        if entry.get("aggregate_name") == "median" and entry["run_name"] == name:
            unit = entry["time_unit"]
            return entry["real_time"] * NS_PER_UNIT[unit], unit
    sys.exit(f"{program} gave no median of {name}")


def shown(time_ns, unit):
    return f"{time_ns / NS_PER_UNIT[unit]:9.3g} {SHOWN_UNIT[unit]:2}"


def quartiles(values):
    if len(values) < 2:
        return values[0], values[0]
    low, _, high = statistics.quantiles(values, n=4, method="inclusive")
    return low, high


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("first", help="the program measured (today's tree): the numerator")
    parser.add_argument("second", help="the program it is held against (the older tree)")
    parser.add_argument("--rounds", type=int, default=10)
    parser.add_argument("--repetitions", type=int, default=3)
    parser.add_argument("--min-time", type=float, default=0.2, help="seconds a repetition")
    parser.add_argument("--filter", default="^BM_StartupLoad$|^BM_HorseReport$")
    args = parser.parse_args()
    programs = (args.first, args.second)
    has = {program: listed(program, args.filter) for program in programs}
    names = sorted(set(has[args.first]) | set(has[args.second]))
    if not names:
        sys.exit(f"neither program has a benchmark matching {args.filter}")

    times = {name: {program: [] for program in programs} for name in names}
    units = {}
    ratios = {name: [] for name in names}
    print("round  benchmark                    first       second   first / second  load average")
    for round_number in range(1, args.rounds + 1):
        order = programs if round_number % 2 else programs[::-1]
        for name in names:
            pair = {}
            for program in order:
                if name in has[program]:
                    pair[program], units[name] = median_of_run(program, name, args)
                    times[name][program].append(pair[program])
            columns = [shown(pair[p], units[name]) if p in pair else f"{'-':>12}"
                       for p in programs]
            ratio = ""
            if len(pair) == 2:
                ratios[name].append(pair[args.first] / pair[args.second])
                ratio = f"{ratios[name][-1]:9.3f}"
            print(f"{round_number:5}  {name:24} {columns[0]} {columns[1]} {ratio:>12}"
                  f"  {os.getloadavg()[0]:8.1f}", flush=True)

    print(f"\nmedians over {args.rounds} rounds; first / second: the median of the pairs' ratios "
          "[quartiles] (lowest to highest)")
    for name in names:
        columns = [shown(statistics.median(times[name][p]), units[name]) if times[name][p]
                   else f"{'-':>12}" for p in programs]
        spread = ""
        if ratios[name]:
            low, high = quartiles(ratios[name])
            spread = (f"{statistics.median(ratios[name]):6.3f} [{low:.3f} {high:.3f}] "
                      f"({min(ratios[name]):.3f} to {max(ratios[name]):.3f})")
        print(f"  {name:24} {columns[0]} {columns[1]}  {spread}")


if __name__ == "__main__":
    main()
