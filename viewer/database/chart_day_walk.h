#pragma once

#include <atomic>
#include <bitset>
#include <cstdint>
#include <exception>
#include <thread>
#include <vector>

#include "viewer/database/race_key.h"

namespace hoofline {

// One bit per TrackNumber (0..127): set when the day's stretch holds a race at that track.
using TrackFlags = std::bitset<128>;

// Walks `count` 8-byte CHART.MAP records at `records` from the last to the first and appends one
// row to `days` and `tracks` for every stretch of consecutive records on the same day: the day,
// and the tracks of its races. The first record walked always opens a row (day 0 too); a day met
// again after another gets a row of its own. The records' pages are mapped first, 16 at a time.
// A big map is walked in DayWalkChunks(count) pieces at once (WalkDayStretchesInChunks).
void WalkDayStretches(const std::uint8_t* records, std::uint64_t count,
                      std::vector<DayNumber>& days, std::vector<TrackFlags>& tracks);

// The same rows, the records cut into `chunks` consecutive pieces (at most one a record) that are
// walked at once, each on a thread of its own, and then joined: where the lowest stretch of a
// piece and the highest of the piece below it are on the same day, they are one stretch. 1 walks
// on the calling thread alone. An error raised in any piece reaches the caller.
void WalkDayStretchesInChunks(const std::uint8_t* records, std::uint64_t count, unsigned chunks,
                              std::vector<DayNumber>& days, std::vector<TrackFlags>& tracks);

// That walk begun and ended apart, so that the caller does other work while the pieces are
// walked: constructing it starts a thread for each of `chunks` pieces (none for one piece, which
// Finish walks on the calling thread; Finish also walks every piece whose thread could not be
// started or has not begun yet). The records stay readable until Finish returns or the walk is
// destroyed, which waits for its threads.
class DayStretchWalk {
 public:
  DayStretchWalk(const std::uint8_t* records, std::uint64_t count, unsigned chunks);
  DayStretchWalk(const DayStretchWalk&) = delete;
  DayStretchWalk& operator=(const DayStretchWalk&) = delete;
  ~DayStretchWalk();

  // Waits for the pieces and appends their rows, as WalkDayStretches does; raises what a piece
  // raised. Called once.
  void Finish(std::vector<DayNumber>& days, std::vector<TrackFlags>& tracks);

 private:
  // A run of consecutive records walked on a thread of its own, or by Finish when that thread
  // has not begun it yet: its rows, or what it raised.
  struct Piece {
    std::uint64_t first = 0;
    std::uint64_t count = 0;
    std::vector<DayNumber> days;
    std::vector<TrackFlags> tracks;
    std::exception_ptr error;
    std::atomic<bool> claimed{false};
    // True for the one caller that is to walk it.
    bool Claim() { return !claimed.exchange(true, std::memory_order_acq_rel); }
    void Walk(const std::uint8_t* records);
  };

  const std::uint8_t* records_;
  std::uint64_t count_;
  std::vector<Piece> pieces_;          // none when the walk is on one thread
  std::vector<std::jthread> threads_;  // declared last: joined before the pieces go
};

// The pieces WalkDayStretches cuts `count` records into: one for a map whose walk takes less
// than starting a thread saves, up to four.
unsigned DayWalkChunks(std::uint64_t count);

}  // namespace hoofline
