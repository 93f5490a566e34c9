// The database's files as the system finds them: names in another letter case, pipes and devices
// in place of files, a file cut while it is mapped.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "raw_fixture.h"
#include "viewer/database/database_error.h"
#include "viewer/database/database_load.h"
#include "viewer/database/database_names.h"
#include "viewer/database/database_source.h"
#include "viewer/database/database_watch.h"
#include "viewer/database/record_file.h"

namespace hoofline {
namespace {

using testing::Bytes;
using testing::InFolder;
using testing::TempFolder;

const char* const kFiles[] = {"CHART.MAP",   "CHART.IDX",   "HORSE.MAP", "HORSE.IDX",
                              "jockey.MAP",  "jockey.IDX",  "Jock.MAP",  "Jock.IDX",
                              "trainer.MAP", "trainer.IDX", "Barn.MAP",  "Barn.IDX"};

std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const DatabaseError& e) {
    return e.what();
  }
  return "(no error)";
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return text;
}

LoadResult Load(const std::string& folder, Database& db, StartupGlobals& globals) {
  LoadOptions options;
  options.dataRoot = folder;
  options.today = 16443;
  return LoadDatabase(db, globals, options);
}

TEST(DatabaseNames, ADatabaseWithAllNamesInLowerCaseLoads) {
  TempFolder folder;
  testing::WriteSmallDatabase(folder.Path());
  for (const char* name : kFiles) {
    std::filesystem::rename(folder.Path() + name, folder.Path() + Lower(name));
  }
  Database db;
  StartupGlobals globals;
  const LoadResult result = Load(folder.Path(), db, globals);
  EXPECT_TRUE(result.warnings.empty());
  EXPECT_EQ(db.charts.MainCount(), 3);
  EXPECT_EQ(db.horses.MapFile().DiskName(), "horse.map");
  EXPECT_EQ(db.horses.MapFile().FileName(), "HORSE.MAP");
  EXPECT_EQ(globals.LastChartDay, 16443);
}

TEST(DatabaseNames, TwoSpellingsOfOneNameReadTheExactOneAndWarn) {
  TempFolder folder;
  testing::WriteSmallDatabase(folder.Path());
  // A stale copy in other case beside the right file; and a mixed-case name with no exact one.
  testing::WriteFile(folder.Path(), "chart.map", Bytes(8, 0));
  std::filesystem::rename(folder.Path() + "Barn.IDX", folder.Path() + "BARN.idx");
  Database db;
  StartupGlobals globals;
  const LoadResult result = Load(folder.Path(), db, globals);
  EXPECT_EQ(db.charts.MapFile().DiskName(), "CHART.MAP");
  EXPECT_EQ(db.charts.MainCount(), 3);  // not the 8 zero bytes of chart.map
  EXPECT_EQ(db.trainers.ListIdxFile().DiskName(), "BARN.idx");
  ASSERT_EQ(result.warnings.size(), 1u);
  EXPECT_EQ(result.warnings[0], InFolder(folder.Path(),
                                         "CHART.MAP is read; chart.map, which differs from it only "
                                         "in letter case, is not"));
}

// A load resolves its twelve names against one listing of the folder: the same names and
// warnings as looking each one up alone, and the wanted name as it is where nothing matches or
// the folder cannot be listed.
TEST(DatabaseNames, OneListingResolvesEveryNameAsALookUpOfItsOwn) {
  TempFolder folder;
  testing::WriteSmallDatabase(folder.Path());
  std::filesystem::rename(folder.Path() + "HORSE.MAP", folder.Path() + "horse.map");
  testing::WriteFile(folder.Path(), "Chart.Map", Bytes(8, 0));
  testing::WriteFile(folder.Path(), "chart.map", Bytes(8, 0));
  const DiskFolder disk(folder.Path());
  std::vector<std::string> names(std::begin(kFiles), std::end(kFiles));
  names.push_back("MISSING.IDX");
  for (const std::string& name : names) {
    const ResolvedName alone = ResolveDatabaseName(folder.Path(), name);
    const ResolvedName listed = disk.Resolve(name);
    EXPECT_EQ(listed.name, alone.name) << name;
    EXPECT_EQ(listed.warning, alone.warning) << name;
  }
  EXPECT_EQ(disk.Resolve("HORSE.MAP").name, "horse.map");
  EXPECT_EQ(disk.Resolve("CHART.MAP").warning,
            "CHART.MAP is read; Chart.Map, chart.map, which differ from it only in letter case, "
            "are not");
  EXPECT_EQ(disk.Resolve("MISSING.IDX").name, "MISSING.IDX");

  const DiskFolder missing(folder.Path() + "no-such-folder/");
  const ResolvedName unlisted = missing.Resolve("chart.map");
  EXPECT_EQ(unlisted.name, "chart.map");
  EXPECT_EQ(unlisted.warning, "");
}

TEST(DatabaseNames, EveryMessageNamesTheFolder) {
  TempFolder folder;
  testing::WriteSmallDatabase(folder.Path());
  std::filesystem::remove(folder.Path() + "HORSE.MAP");
  Database db;
  StartupGlobals globals;
  std::string folderShown = folder.Path();
  folderShown.pop_back();  // shown without its trailing "/"
  EXPECT_EQ(ErrorOf([&] { Load(folder.Path(), db, globals); }),
            folderShown + ": HORSE.MAP: No such file or directory");
}

// A named pipe in place of a file would block open() until a writer came. Run with a time limit:
// a hang fails the test instead of stopping the suite (the pipe is then opened for writing,
// which lets the blocked open go on).
TEST(NotRegularFiles, APipeIsRefusedWithoutWaiting) {
  TempFolder folder;
  testing::WriteSmallDatabase(folder.Path());
  const std::string pipe = folder.Path() + "HORSE.IDX";
  std::filesystem::remove(pipe);
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  auto load = std::async(std::launch::async, [&] {
    Database db;
    StartupGlobals globals;
    return ErrorOf([&] { Load(folder.Path(), db, globals); });
  });
  if (load.wait_for(std::chrono::seconds(3)) != std::future_status::ready) {
    ADD_FAILURE() << "the load waits on the pipe";
    const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) ::close(writer);
  }
  EXPECT_EQ(load.get(), InFolder(folder.Path(), "HORSE.IDX: not a regular file"));
}

TEST(NotRegularFiles, ADeviceIsRefused) {
  TempFolder folder;
  testing::WriteSmallDatabase(folder.Path());
  std::filesystem::remove(folder.Path() + "jockey.MAP");
  std::filesystem::create_symlink("/dev/zero", folder.Path() + "jockey.MAP");
  Database db;
  StartupGlobals globals;
  EXPECT_EQ(ErrorOf([&] { Load(folder.Path(), db, globals); }),
            InFolder(folder.Path(), "jockey.MAP: not a regular file"));
}

// The load refuses index files that point past the end of the files they index.
TEST(LoadChecks, IndexFilesCutShortAreRefusedAtStart) {
  struct Case {
    const char* file;
    std::uint64_t keep;  // bytes
    const char* message;
  };
  const Case cases[] = {
      // The small database's races of two starters take five records each: the third starts at
      // CHART.IDX record 11.
      {"CHART.IDX", 32 * 11,
       "CHART.IDX: the file holds 11 records, but CHART.MAP record 3 names record 11"},
      // ALPHA, BRAVO, CHARLIE are HORSE.IDX records 1 to 3; CHARLIE is horse 2.
      {"HORSE.IDX", 32 * 3,
       "HORSE.IDX: the file holds 3 records, but HORSE.MAP record 2 names record 3"},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    testing::WriteSmallDatabase(folder.Path());
    std::filesystem::resize_file(folder.Path() + c.file, c.keep);
    Database db;
    StartupGlobals globals;
    EXPECT_EQ(ErrorOf([&] { Load(folder.Path(), db, globals); }),
              InFolder(folder.Path(), c.message));
  }
}

// A file cut while it is mapped: the read that meets the cut sees zero bytes instead of dying of
// SIGBUS, and every later read of the file raises the error until it is mapped again.
TEST(ReadGuard, AFileCutWhileMappedEndsTheReadWithAnError) {
  TempFolder folder;
  testing::WriteFile(folder.Path(), "CHART.IDX", Bytes(32 * 1024, 0x5A));
  RecordFile file;
  file.Open(folder.Path(), "CHART.IDX", 32, RecordFile::Access::Random);
  const std::uint8_t* record = file.Record(1000);
  EXPECT_EQ(record[0], 0x5A);
  ASSERT_EQ(::truncate((folder.Path() + "CHART.IDX").c_str(), 0), 0);

  const std::uint8_t seen = *static_cast<const volatile std::uint8_t*>(record);
  EXPECT_EQ(seen, 0);
  EXPECT_TRUE(file.Faulted());
  const std::string message =
      InFolder(folder.Path(), "CHART.IDX changed while it was being read; try again");
  EXPECT_EQ(ErrorOf([&] { file.CheckIntact(); }), message);
  EXPECT_EQ(ErrorOf([&] { file.Record(0); }), message);

  // Mapped again, the mark is gone.
  testing::WriteFile(folder.Path(), "CHART.IDX", Bytes(64, 0x11));
  file.Open(folder.Path(), "CHART.IDX", 32);
  EXPECT_FALSE(file.Faulted());
  EXPECT_EQ(file.Record(1)[0], 0x11);
}

// A file read whole at start is mapped with large pages where the kernel gives them (2 MB pieces
// of the page cache mapped whole): a cut still reads as zeros and marks the file, in the middle
// of a large page too.
TEST(ReadGuard, AFileMappedWithLargePagesCutWhileMappedEndsTheReadWithAnError) {
  constexpr std::size_t kBytes = 6u << 20;
  TempFolder folder;
  testing::WriteFile(folder.Path(), "CHART.MAP", Bytes(kBytes, 0x5A));
  RecordFile file;
  file.Open(folder.Path(), "CHART.MAP", 8, RecordFile::Access::Whole);
  const std::uint8_t* records = file.Records(0, kBytes / 8);
  unsigned sum = 0;
  for (std::size_t offset = 0; offset < kBytes; offset += 4096) sum += records[offset];
  EXPECT_EQ(sum, 0x5Au * (kBytes / 4096));
  ASSERT_EQ(::truncate((folder.Path() + "CHART.MAP").c_str(), (3u << 20) + 4096), 0);

  const std::uint8_t seen = *static_cast<const volatile std::uint8_t*>(records + (5u << 20));
  EXPECT_EQ(seen, 0);
  EXPECT_TRUE(file.Faulted());
  EXPECT_EQ(ErrorOf([&] { file.CheckIntact(); }),
            InFolder(folder.Path(), "CHART.MAP changed while it was being read; try again"));
}

// Only faults inside the database's mappings are caught: any other SIGBUS still ends the
// process.
TEST(ReadGuardDeathTest, AnyOtherBusErrorStillEndsTheProcess) {
  TempFolder folder;
  testing::WriteFile(folder.Path(), "Barn.IDX", Bytes(8192, 1));
  testing::WriteFile(folder.Path(), "other", Bytes(8192, 1));
  EXPECT_DEATH(
      {
        RecordFile guarded;  // the handler is in place
        guarded.Open(folder.Path(), "Barn.IDX", 4);
        const std::string other = folder.Path() + "other";
        const int fd = ::open(other.c_str(), O_RDONLY);
        void* mapped = ::mmap(nullptr, 8192, PROT_READ, MAP_PRIVATE, fd, 0);
        ::truncate(other.c_str(), 0);
        std::fprintf(stderr, "%d\n", static_cast<const volatile char*>(mapped)[4096]);
      },
      "");
}

}  // namespace
}  // namespace hoofline
