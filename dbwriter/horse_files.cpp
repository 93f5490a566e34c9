/*
 * Lays out the horse index and the map from horse number to index record; both walk the plan's one
 * order, which keeps map entries and record positions in step.
 */
#include "dbwriter/byte_store.h"
#include "dbwriter/file_builders.h"

namespace hoofline::dbwriter {

namespace {
constexpr std::size_t kIdxRecord = 32;
constexpr std::size_t kMapRecord = 4;
}  // namespace

Bytes BuildHorseIdx(const World& world, const WorldPlan& plan) {
  Bytes out((plan.horseOrder.size() + 1) * kIdxRecord, 0);
  StoreLE32(&out[0], plan.horseMainCount);
  StoreLE32(&out[4], plan.horseAddedCount);
  std::size_t n = 1;
  for (std::uint32_t i : plan.horseOrder) {
    const Horse& h = world.horses[i];
    std::uint8_t* rec = &out[n++ * kIdxRecord];
    std::copy(plan.horsePackedNames[i].begin(), plan.horsePackedNames[i].end(), rec);
    StoreLE32(rec + 16, h.number);
    StoreBE32(rec + 20, plan.horseLastRace[i]);
    StoreLE16(rec + 24, plan.horseTrainer[i]);
    StoreLE16(rec + 26, plan.horseJockey[i]);
    // Foaling value and mark share a byte: foaled 18 with the mark gives 0x12 | 0x80 = 0x92.
    rec[31] = static_cast<std::uint8_t>((h.foaled & 0x7Fu) | (h.ageMark ? 0x80u : 0u));
  }
  return out;
}

Bytes BuildHorseMap(const World& world, const WorldPlan& plan) {
  Bytes out(static_cast<std::size_t>(plan.horseMapRecords) * kMapRecord, 0);
  for (std::size_t n = 0; n < plan.horseOrder.size(); ++n) {
    const Horse& h = world.horses[plan.horseOrder[n]];
    // Record 0 holds the counts, so horses start at 1 and a 0 left in the map means no horse has
    // that number.
    StoreLE32(&out[h.number * kMapRecord], static_cast<std::uint32_t>(n + 1));
  }
  return out;
}

}  // namespace hoofline::dbwriter
