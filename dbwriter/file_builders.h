#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "dbwriter/world.h"
#include "dbwriter/world_plan.h"

namespace hoofline::dbwriter {

using Bytes = std::vector<std::uint8_t>;

// CHART.MAP: record 0 the two 32-bit counts, then one (key, RaceRecord) per race.
Bytes BuildChartMap(const World& world, const WorldPlan& plan);
// CHART.IDX, handed out in pieces so that a big file can go straight to disk.
void BuildChartIdx(const World& world, const WorldPlan& plan,
                   const std::function<void(const Bytes&)>& emit);

Bytes BuildHorseIdx(const World& world, const WorldPlan& plan);
Bytes BuildHorseMap(const World& world, const WorldPlan& plan);

struct PersonFiles {
  Bytes idx, map, listMap, listIdx;
  std::vector<std::uint16_t> record;     // IDX record of each person
  std::vector<std::uint32_t> listStart;  // ListStart of each person
};
PersonFiles BuildPersonFiles(const std::vector<Person>& people, const PersonPlan& plan);

}  // namespace hoofline::dbwriter
