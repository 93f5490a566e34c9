#pragma once

#include <cstdint>

#include "dbwriter/world.h"

namespace hoofline::dbwriter {

inline constexpr std::uint32_t kDefaultSampleRaces = 60'000;

struct SampleOptions {
  std::uint64_t seed = 1;
  std::uint32_t races = kDefaultSampleRaces;  // at least 1
  std::uint16_t endDay = 0;                   // the last day of racing
};

struct SampleWorld {
  World world;
  WriteOptions writeOptions;  // keeps the horse lists within their 16-bit reach
  // CHART.IDX records, header record included. From record 0x400000 on, chart lookups report
  // "no race"; a world that big is still written (the benchmarks need its size), newest races
  // first so that the recent careers stay within reach.
  std::uint64_t chartRecords = 0;
  bool beyondChartFindReach = false;
  std::uint16_t firstDay = 0;
  std::uint16_t lastDay = 0;
};

// A plausible world of racing that ends on `endDay`: cards of 8 to 12 races at 40 and more
// tracks (numbers 64 and above among them) over about two years (longer for big worlds, since a
// day holds at most 15 races at each of the 99 named tracks), 6 to 14 starters a race and a few
// bigger fields, horses with careers, claims that move horses between trainers, figures, margins,
// surfaces, conditions, variants and race classes. The newest few days, the horses first seen
// then and a few new people form the added runs. Deterministic: the same options give the same
// world on every platform. Raises WriterError for 0 races or a start before day 0.
SampleWorld GenerateSampleWorld(const SampleOptions& options);

}  // namespace hoofline::dbwriter
