/*
 * Builds the two chart files from a world and its finished plan. The map is returned whole, one
 * record per race in raceOrder, each holding the race's key and the number of its header record.
 * The index goes to emit in pieces, one race at a time in blockOrder, and the caller must keep the
 * pieces in that order.
 */
#include "dbwriter/byte_store.h"
#include "dbwriter/file_builders.h"

namespace hoofline::dbwriter {

namespace {
constexpr std::size_t kMapRecord = 8;
constexpr std::size_t kIdxRecord = 32;
}  // namespace

Bytes BuildChartMap(const World& world, const WorldPlan& plan) {
  // The extra record 0 holds the two counts, so the first race starts at byte 8.
  Bytes out((plan.raceOrder.size() + 1) * kMapRecord, 0);
  StoreLE32(&out[0], plan.chartMainCount);
  StoreLE32(&out[4], plan.chartAddedCount);
  std::size_t n = 1;
  for (std::uint32_t r : plan.raceOrder) {
    std::uint8_t* rec = &out[n++ * kMapRecord];
    StoreBE32(rec, world.races[r].HeaderKey());
    StoreLE32(rec + 4, plan.raceHeaderRecord[r]);
  }
  return out;
}

void BuildChartIdx(const World& world, const WorldPlan& plan,
                   const std::function<void(const Bytes&)>& emit) {
  Bytes block(kIdxRecord, 0);  // record 0: not read, left zero
  emit(block);
  for (std::uint32_t r : plan.blockOrder) {
    const Race& race = world.races[r];
    const std::size_t n = race.starters.size();
    // A race with 8 starters takes 11 records, 352 bytes. The buffer is reused, so assign also
    // clears what the previous race left in it.
    block.assign((n + 3) * kIdxRecord, 0);
    const Key key = race.HeaderKey();
    for (std::size_t e = 0; e < n + 3; ++e) {
      StoreBE32(&block[e * kIdxRecord], WithEntry(key, static_cast<unsigned>(e)));
    }

    std::uint8_t* header = &block[0];
    StoreLE16(header + 4, race.distance);
    header[6] = race.surfaceCondition;
    header[7] = race.variant;
    StoreLE16(header + 26, race.winningTime);
    header[28] = static_cast<std::uint8_t>(n);
    header[29] = race.baseFigure;

    for (std::size_t i = 0; i < n; ++i) {
      const Starter& s = race.starters[i];
      std::uint8_t* rec = &block[(i + 1) * kIdxRecord];
      // previousRace is one flat list over the starters; starterOffset[r] is where those of race r
      // begin.
      StoreBE32(rec + 4, plan.previousRace[plan.starterOffset[r] + i]);
      StoreLE32(rec + 8, s.horse);
      StoreLE16(rec + 12, s.trainer);
      StoreLE16(rec + 14, s.jockey);
      rec[26] = s.finish;
      rec[27] = s.margin;
      rec[28] = s.figureA;
      rec[29] = s.figureB;
      rec[30] = s.figureC;
      rec[31] = s.figureD;
    }

    std::uint8_t* classRecord = &block[(n + 1) * kIdxRecord];
    for (std::size_t b = 0; b < race.raceClass.size(); ++b) classRecord[8 + b] = race.raceClass[b];
    // The end record (n + 2) carries only its key.
    emit(block);
  }
}

}  // namespace hoofline::dbwriter
