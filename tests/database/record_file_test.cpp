/*
 * Tests RecordFile, which reads files of fixed-size records, and how the four stores report files
 * they cannot open. The raw fixture writes the input, into a temporary folder where the test
 * concerns mapping, permissions or truncation, and often into a MemoryDatabase otherwise. Numbered
 * marks each record with its own number, so one byte shows which record was read. ErrorOf turns a
 * DatabaseError into text, so that whole messages, folder and file name included, are compared.
 */
#include "viewer/database/record_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <utility>

#include "raw_fixture.h"
#include "viewer/database/charts.h"
#include "viewer/database/database_error.h"
#include "viewer/database/horses.h"
#include "viewer/database/people.h"

namespace hoofline {
namespace {

using testing::Bytes;
using testing::InFolder;
using testing::TempFolder;
using testing::WriteFile;

// Only DatabaseError is caught; another exception type escapes and fails the test. The text for no
// error matches none of the expected messages, so a missing throw shows up as a mismatch.
std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const DatabaseError& e) {
    return e.what();
  }
  return "(no error)";
}

// The number is cut to its low eight bits, so records 256 apart look alike: record 4999 is filled
// with 135. The expected values are cast the same way.
Bytes Numbered(std::size_t records, std::size_t size) {
  Bytes bytes(records * size);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i / size);
  return bytes;
}

// The same checks over a mapped file and over bytes held in memory.
TEST(RecordFile, ReadsRecordsAndChecksEveryNumber) {
  Bytes bytes = Numbered(5000, 32);
  bytes.resize(bytes.size() + 17, 0xEE);  // a cut-off tail record does not count
  TempFolder folder;
  WriteFile(folder.Path(), "CHART.IDX", bytes);
  MemoryDatabase memory;
  WriteFile(memory, "CHART.IDX", bytes);
  const DiskFolder disk(folder.Path());
  // Both sources are used through the base class, so each check and each message must hold for
  // disk and memory alike.
  for (const DatabaseSource* source :
       {static_cast<const DatabaseSource*>(&disk), static_cast<const DatabaseSource*>(&memory)}) {
    const std::string& where = source->Folder();
    SCOPED_TRACE(where);
    RecordFile file;
    file.Open(*source, "CHART.IDX", 32, RecordFile::Access::Random);
    EXPECT_TRUE(file.IsOpen());
    EXPECT_EQ(file.RecordCount(), 5000u);
    EXPECT_EQ(file.ByteSize(), 5000u * 32 + 17);
    EXPECT_EQ(file.Record(0)[0], 0);
    EXPECT_EQ(file.Record(4999)[31], static_cast<std::uint8_t>(4999));
    EXPECT_EQ(file.Records(4990, 10)[0], static_cast<std::uint8_t>(4990));

    struct Case {
      std::function<void()> action;
      std::string message;
    };
    // With 4096-byte pages, the 160017 bytes end in the 40th page. Record 5120 starts at byte
    // 163840, just behind that page, while record 5000 lies inside it, where a read alone need not
    // fault; the record count has to decide. For a range, the message names the first record
    // outside the file. In the last case, 1 plus the largest 64-bit count wraps to 0, so a check
    // that simply adds the two would let it pass.
    const Case cases[] = {
        {[&] { file.Record(5120); },
         InFolder(where, "CHART.IDX: record 5120 is past the end of the file (5000 records)")},
        {[&] { file.Record(5000); },
         InFolder(where, "CHART.IDX: record 5000 is past the end of the file (5000 records)")},
        {[&] { file.Record(-1); },
         InFolder(where, "CHART.IDX: record -1 is before the start of the file")},
        {[&] { file.Records(4990, 11); },
         InFolder(where, "CHART.IDX: record 5000 is past the end of the file (5000 records)")},
        {[&] { file.Records(1, ~std::uint64_t{0}); },
         InFolder(where, "CHART.IDX: record 5000 is past the end of the file (5000 records)")},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.action), c.message);
    file.Close();
    EXPECT_FALSE(file.IsOpen());
    // The folder and file name must outlive Close, because this message still names them.
    EXPECT_EQ(ErrorOf([&] { file.Record(0); }), InFolder(where, "CHART.IDX: the file is not open"));
  }
}

// Bytes in memory: read where they are, never changed by a later Put, matched by exact name,
// missing as a file on disk is missing; they never change, so the watch sees nothing to reload.
TEST(RecordFile, OverBytesInMemory) {
  MemoryDatabase memory("/data/");
  const Bytes bytes = Numbered(3, 4);
  WriteFile(memory, "Jock.MAP", bytes);
  WriteFile(memory, "HORSE.MAP", {});
  RecordFile file;
  file.Open(memory, "Jock.MAP", 4);
  // Equal pointers prove that the record is read in place.
  EXPECT_EQ(file.Record(0), memory.Find("Jock.MAP")->data());  // no copy
  EXPECT_EQ(file.Path(), "/data/Jock.MAP");
  // The new value has 9 records and the open file must go on showing 3, so the old bytes have to
  // stay alive while the file uses them.
  memory.Put("Jock.MAP", Numbered(9, 4));
  EXPECT_EQ(file.RecordCount(), 3u);  // the bytes it was opened over
  EXPECT_EQ(file.Record(2)[0], 2);
  // The optional is asserted first because the next line dereferences it.
  ASSERT_TRUE(file.IdentityNow().has_value());
  EXPECT_EQ(*file.IdentityNow(), file.Identity());
  EXPECT_FALSE(file.Faulted());

  // Opening again without Close replaces the file that was open before.
  file.Open(memory, "HORSE.MAP", 4);
  EXPECT_EQ(file.RecordCount(), 0u);
  EXPECT_EQ(ErrorOf([&] { file.Header(); }),
            "/data: HORSE.MAP: the file is too short for its header record (0 bytes, 4 needed)");
  // Names differ by case here, although Jock.MAP exists. The failed Open must also leave the
  // object closed, not still on HORSE.MAP.
  EXPECT_EQ(ErrorOf([&] { file.Open(memory, "jock.map", 4); }),
            "/data: jock.map: No such file or directory");
  EXPECT_FALSE(file.IsOpen());
  // A record size of 0 cannot divide a file into records, so it is refused even for a file that
  // exists.
  EXPECT_EQ(ErrorOf([&] { file.Open(memory, "Jock.MAP", 0); }), "/data: Jock.MAP: record size 0");
}

TEST(RecordFile, OpenFailuresNameTheFileAndTheCause) {
  TempFolder folder;
  ::mkdir((folder.Path() + "HORSE.IDX").c_str(), 0755);
  WriteFile(folder.Path(), "CHART.MAP", Bytes(5, 1));
  WriteFile(folder.Path(), "HORSE.MAP", {});
  RecordFile file;
  EXPECT_EQ(ErrorOf([&] { file.Open(folder.Path(), "jockey.MAP", 2); }),
            InFolder(folder.Path(), "jockey.MAP: No such file or directory"));
  EXPECT_FALSE(file.IsOpen());
  // A directory stands under this file name. A read-only open(2) accepts directories, so the test
  // makes sure the message still gives the real cause.
  EXPECT_EQ(ErrorOf([&] { file.Open(folder.Path(), "HORSE.IDX", 32); }),
            InFolder(folder.Path(), "HORSE.IDX: Is a directory"));
  // Too short for a header record, and empty: both open, with no records.
  file.Open(folder.Path(), "CHART.MAP", 8);
  EXPECT_EQ(file.RecordCount(), 0u);
  EXPECT_EQ(ErrorOf([&] { file.Header(); }),
            InFolder(folder.Path(),
                     "CHART.MAP: the file is too short for its header record (5 bytes, 8 needed)"));
  // mmap refuses a length of zero, so an empty file has to count as open without a mapping of its
  // bytes.
  file.Open(folder.Path(), "HORSE.MAP", 4);
  EXPECT_TRUE(file.IsOpen());
  EXPECT_EQ(file.RecordCount(), 0u);
  EXPECT_EQ(ErrorOf([&] { file.Record(0); }),
            InFolder(folder.Path(), "HORSE.MAP: record 0 is past the end of the file (0 records)"));
}

TEST(RecordFile, FolderWithoutTrailingSlash) {
  TempFolder folder;
  WriteFile(folder.Path(), "Jock.MAP", Numbered(3, 4));
  RecordFile file;
  // Only the reader gets the path without its slash; WriteFile above needs the slash, since it
  // joins folder and name directly.
  std::string path = folder.Path();
  path.pop_back();
  file.Open(path, "Jock.MAP", 4);
  EXPECT_EQ(file.RecordCount(), 3u);
}

// The mapping is private and read-only: /proc/self/maps lists it as "r--p".
TEST(RecordFile, MapsReadOnlyAndMovesTheMapping) {
  TempFolder folder;
  WriteFile(folder.Path(), "Barn.IDX", Numbered(1024, 4));
  ::chmod((folder.Path() + "Barn.IDX").c_str(), 0444);
  RecordFile file;
  file.Open(folder.Path(), "Barn.IDX", 4);
  std::ifstream maps("/proc/self/maps");
  std::string line, permissions;
  // Each line starts with the address range, followed by the permissions. If the file is not
  // listed, permissions stays empty and the comparison below fails.
  while (std::getline(maps, line)) {
    if (line.find("/Barn.IDX") != std::string::npos) {
      std::istringstream fields(line);
      std::string range;
      fields >> range >> permissions;
    }
  }
  EXPECT_EQ(permissions, "r--p");

  RecordFile moved(std::move(file));
  EXPECT_FALSE(file.IsOpen());  // NOLINT(bugprone-use-after-move): moved-from is closed
  EXPECT_TRUE(moved.IsOpen());
  // This read touches the mapped bytes, so it also shows that the move handed the mapping over
  // without unmapping it.
  EXPECT_EQ(moved.Record(1023)[0], static_cast<std::uint8_t>(1023));
  RecordFile assigned;
  assigned = std::move(moved);
  EXPECT_EQ(assigned.RecordCount(), 1024u);
}

// A request ahead is a hint: for any records, inside the file or not, and on a file cut while
// it is mapped, it raises nothing, marks nothing and changes no record read.
TEST(RecordFile, ARequestAheadNeverFails) {
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
  // The pairs cover ranges that start before the file, end exactly at record 0, cross its end
  // (4095, 2), or have a zero or negative count. With kMost, adding first and count or multiplying
  // by the record size would overflow a signed 64-bit integer.
  const std::pair<std::int64_t, std::int64_t> requests[] = {
      {10, 5},    {-3, 5},    {-5, 5},         {95, 10}, {99, 1}, {100, 1},
      {0, kMost}, {kMost, 2}, {-kMost, kMost}, {5, 0},   {5, -1}, {4095, 2},
  };
  TempFolder folder;
  WriteFile(folder.Path(), "Barn.IDX", Numbered(4096, 4));
  RecordFile file;
  file.Open(folder.Path(), "Barn.IDX", 4, RecordFile::Access::Random);
  for (const auto& [first, count] : requests) EXPECT_NO_THROW(file.WillNeed(first, count));
  EXPECT_EQ(file.Record(1023)[0], static_cast<std::uint8_t>(1023));

  // The mapping was made over 16384 bytes. Touching a mapped page wholly past the new end raises
  // SIGBUS, so the second round shows that a request does not read the pages itself.
  ASSERT_EQ(::truncate((folder.Path() + "Barn.IDX").c_str(), 4096), 0);  // records 0..1023 left
  for (const auto& [first, count] : requests) EXPECT_NO_THROW(file.WillNeed(first, count));
  EXPECT_FALSE(file.Faulted());
  // Record 1023 holds the last four bytes left after the cut, so it must still be readable.
  EXPECT_EQ(file.Record(1023)[0], static_cast<std::uint8_t>(1023));
}

// Each store's searched file needs a header record; every store names its missing files.
TEST(StoreOpen, MissingAndShortFiles) {
  // The folder name only serves the messages; nothing is read from disk in this test.
  MemoryDatabase folder("/data/");
  Charts charts;
  Horses horses;
  Jockeys jockeys;
  Trainers trainers;
  EXPECT_EQ(ErrorOf([&] { charts.ChartOpen(folder); }),
            InFolder(folder.Folder(), "CHART.MAP: No such file or directory"));
  EXPECT_EQ(ErrorOf([&] { horses.HorseOpen(folder); }),
            InFolder(folder.Folder(), "HORSE.IDX: No such file or directory"));
  EXPECT_EQ(ErrorOf([&] { jockeys.JockeyOpen(folder); }),
            InFolder(folder.Folder(), "jockey.IDX: No such file or directory"));
  EXPECT_EQ(ErrorOf([&] { trainers.TrainerOpen(folder); }),
            InFolder(folder.Folder(), "trainer.IDX: No such file or directory"));
  // A failed open must leave the store closed.
  EXPECT_FALSE(charts.IsOpen());

  // Supplying one file at a time moves the error on to the next one, which also pins the order in
  // which a store opens its files.
  WriteFile(folder, "CHART.MAP", Bytes(16, 0));
  EXPECT_EQ(ErrorOf([&] { charts.ChartOpen(folder); }),
            InFolder(folder.Folder(), "CHART.IDX: No such file or directory"));
  // An empty file is present but has no header record, so the error changes from missing to too
  // short.
  WriteFile(folder, "CHART.IDX", {});
  EXPECT_EQ(
      ErrorOf([&] { charts.ChartOpen(folder); }),
      InFolder(folder.Folder(),
               "CHART.IDX: the file is too short for its header record (0 bytes, 32 needed)"));
  WriteFile(folder, "jockey.IDX", Bytes(3, 0));
  WriteFile(folder, "jockey.MAP", Bytes(2, 0));
  EXPECT_EQ(
      ErrorOf([&] { jockeys.JockeyOpen(folder); }),
      InFolder(folder.Folder(),
               "jockey.IDX: the file is too short for its header record (3 bytes, 32 needed)"));
  // The header is now complete and jockey.MAP exists, so the list files are next. Jock.MAP is
  // missing too, so this also fixes which of the two is reported first.
  WriteFile(folder, "jockey.IDX", Bytes(32, 0));
  EXPECT_EQ(ErrorOf([&] { jockeys.JockeyOpen(folder); }),
            InFolder(folder.Folder(), "Jock.IDX: No such file or directory"));
}

}  // namespace
}  // namespace hoofline
