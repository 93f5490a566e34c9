// The benchmark program: the database is made ready (and loaded once) before any benchmark
// runs, so a missing or damaged one ends the run with its message instead of an abort.

#include <benchmark/benchmark.h>

#include <exception>
#include <iostream>

#include "bench_data.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  try {
    const hoofline::bench::LoadedDatabase check;
  } catch (const std::exception& e) {
    std::cerr << "hoofline_bench: " << e.what() << "\n";
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
