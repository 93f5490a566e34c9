#include "viewer/database/chart_day_walk.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <exception>
#include <system_error>
#include <thread>

#include "viewer/database/byte_order.h"
#include "viewer/database/utilities.h"

namespace hoofline {

namespace {

constexpr std::uint64_t kRecordSize = 8;

// Maps the pages of a range before the walk reads them: a read every 64 kB takes one page fault,
// which maps the 16 pages around it (the kernel's fault-around). This costs about a third less
// than asking for the range with MADV_POPULATE_READ, which after each fault still looks every
// page up on its own. A page that the kernel leaves out faults in the walk instead; a file cut
// meanwhile faults here as in the walk (the read guard turns its bytes to zeros); bytes held in
// memory are present already.
void FaultInPages(const std::uint8_t* bytes, std::uint64_t length) {
  constexpr std::uint64_t kFaultAround = 65536;  // 16 pages
  const volatile std::uint8_t* touch = bytes;
  for (std::uint64_t offset = 0; offset < length; offset += kFaultAround) touch[offset];
  touch[length - 1];
}

// The first eight bytes of a record as one number, the first byte lowest.
std::uint64_t LoadLE64(const std::uint8_t* p) {
  return std::uint64_t{LoadLE32(p)} | (std::uint64_t{LoadLE32(p + 4)} << 32);
}

// The tracks of a stretch as two 64-bit lanes (tracks 0..63 and 64..127) that the compiler keeps
// in one vector register: adding a race is one OR, with no store for each record.
using TrackLanes = std::uint64_t __attribute__((vector_size(16)));

// The track bit for each value of a key's third byte (the track field in its top seven bits).
struct alignas(16) TrackBit {
  std::array<std::uint64_t, 2> lanes;
};
constexpr std::array<TrackBit, 256> kTrackBits = [] {
  std::array<TrackBit, 256> bits{};
  for (unsigned byte = 0; byte < 256; ++byte) {
    const unsigned track = TrackFromField(static_cast<std::uint8_t>(byte >> 1));
    bits[byte].lanes[track / 64] = std::uint64_t{1} << (track % 64);
  }
  return bits;
}();

TrackLanes TrackOf(std::uint8_t thirdByte) {
  TrackLanes lanes;
  std::memcpy(&lanes, kTrackBits[thirdByte].lanes.data(), sizeof lanes);
  return lanes;
}

// The day is compared as its two bytes lie in the record (read the other way round) and turned
// into a DayNumber only once per stretch; a race's track is looked up by its key's third byte as
// it lies. Four records on the stretch's day are recognised with one test, so that a record costs
// little more than the load of its key, the load of its third byte and one OR.
class StretchWalk {
 public:
  StretchWalk(std::vector<DayNumber>& days, std::vector<TrackFlags>& tracks)
      : days_(days), tracks_(tracks) {}

  // Walks count >= 1 records.
  void Walk(const std::uint8_t* records, std::uint64_t count) {
    std::uint16_t day = LoadLE16(records + kRecordSize * (count - 1));
    TrackLanes tracks{};
    std::uint64_t i = count;
    while (i >= 4) {
      i -= 4;
      const std::uint8_t* r = records + kRecordSize * i;
      const std::uint64_t differ = (LoadLE64(r) ^ day) | (LoadLE64(r + 8) ^ day) |
                                   (LoadLE64(r + 16) ^ day) | (LoadLE64(r + 24) ^ day);
      if ((differ & 0xFFFF) == 0) {
        tracks |= (TrackOf(r[26]) | TrackOf(r[18])) | (TrackOf(r[10]) | TrackOf(r[2]));
        continue;
      }
      for (std::uint64_t k = 4; k-- > 0;) WalkOne(r + kRecordSize * k, day, tracks);
    }
    while (i-- > 0) WalkOne(records + kRecordSize * i, day, tracks);
    Close(day, tracks);
  }

 private:
  // One record: a new stretch when its day differs from the current one, then its track.
  void WalkOne(const std::uint8_t* record, std::uint16_t& day, TrackLanes& tracks) {
    const std::uint16_t recordDay = LoadLE16(record);
    if (recordDay != day) {
      Close(day, tracks);
      tracks = TrackLanes{};
      day = recordDay;
    }
    tracks |= TrackOf(record[2]);
  }

  // Appends the stretch's row.
  void Close(std::uint16_t day, TrackLanes tracks) {
    days_.push_back(static_cast<DayNumber>((day >> 8) | (day << 8)));
    tracks_.push_back(TrackFlags(tracks[1]) << 64 | TrackFlags(tracks[0]));
  }

  std::vector<DayNumber>& days_;
  std::vector<TrackFlags>& tracks_;
};

// The plain walk of count >= 1 records, pages mapped first.
void WalkOnThisThread(const std::uint8_t* records, std::uint64_t count,
                      std::vector<DayNumber>& days, std::vector<TrackFlags>& tracks) {
  FaultInPages(records, kRecordSize * count);
  StretchWalk(days, tracks).Walk(records, count);
}

// Records from a few hundred thousand on take longer to walk than a thread takes to start and
// join (about 50 microseconds here); past four pieces the walk waits on memory, not on the
// processor.
constexpr std::uint64_t kRecordsPerChunk = 1 << 18;
constexpr unsigned kMostChunks = 4;

}  // namespace

void DayStretchWalk::Piece::Walk(const std::uint8_t* records) {
  try {
    WalkOnThisThread(records + kRecordSize * first, count, days, tracks);
  } catch (...) {
    error = std::current_exception();
  }
}

DayStretchWalk::DayStretchWalk(const std::uint8_t* records, std::uint64_t count, unsigned chunks)
    : records_(records), count_(count) {
  const std::uint64_t pieces =
      std::clamp<std::uint64_t>(chunks, 1, std::max<std::uint64_t>(count, 1));
  if (count == 0 || pieces == 1) return;  // Finish walks it, on the calling thread
  // Piece k holds records [count * k / pieces, count * (k + 1) / pieces).
  pieces_ = std::vector<Piece>(pieces);
  for (std::uint64_t k = 0; k < pieces; ++k) {
    pieces_[k].first = count * k / pieces;
    pieces_[k].count = count * (k + 1) / pieces - pieces_[k].first;
  }
  threads_.reserve(pieces);
  for (Piece& piece : pieces_) {
    try {
      threads_.emplace_back([&piece, records] {
        if (piece.Claim()) piece.Walk(records);
      });
    } catch (const std::system_error&) {
      break;  // no thread to be had: Finish walks the pieces left
    }
  }
}

DayStretchWalk::~DayStretchWalk() = default;  // the threads are joined

void DayStretchWalk::Finish(std::vector<DayNumber>& days, std::vector<TrackFlags>& tracks) {
  if (count_ == 0) return;
  if (pieces_.empty()) return WalkOnThisThread(records_, count_, days, tracks);
  // A piece whose thread has not begun yet (a busy machine) is walked here instead, from the top
  // one down: the threads of the lower pieces were started first.
  for (auto piece = pieces_.rbegin(); piece != pieces_.rend(); ++piece) {
    if (piece->Claim()) piece->Walk(records_);
  }
  for (std::jthread& thread : threads_) thread.join();
  threads_.clear();

  std::uint64_t rows = days.size();
  for (const Piece& piece : pieces_) {
    if (piece.error) std::rethrow_exception(piece.error);
    rows += piece.days.size();
  }
  days.reserve(rows);
  tracks.reserve(rows);
  // From the top piece down, as the plain walk meets them. The top piece's first row is a row of
  // its own, whatever rows were there before.
  bool top = true;
  for (auto piece = pieces_.rbegin(); piece != pieces_.rend(); ++piece, top = false) {
    std::size_t from = 0;
    if (!top && piece->days.front() == days.back()) {
      tracks.back() |= piece->tracks.front();
      from = 1;
    }
    days.insert(days.end(), piece->days.begin() + from, piece->days.end());
    tracks.insert(tracks.end(), piece->tracks.begin() + from, piece->tracks.end());
  }
}

unsigned DayWalkChunks(std::uint64_t count) {
  const unsigned processors = std::max(1u, std::thread::hardware_concurrency());
  const std::uint64_t chunks =
      std::min<std::uint64_t>({count / kRecordsPerChunk, kMostChunks, std::uint64_t{processors}});
  return static_cast<unsigned>(std::max<std::uint64_t>(chunks, 1));
}

void WalkDayStretches(const std::uint8_t* records, std::uint64_t count,
                      std::vector<DayNumber>& days, std::vector<TrackFlags>& tracks) {
  WalkDayStretchesInChunks(records, count, DayWalkChunks(count), days, tracks);
}

void WalkDayStretchesInChunks(const std::uint8_t* records, std::uint64_t count, unsigned chunks,
                              std::vector<DayNumber>& days, std::vector<TrackFlags>& tracks) {
  DayStretchWalk(records, count, chunks).Finish(days, tracks);
}

}  // namespace hoofline
