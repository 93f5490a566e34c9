/*
 * Checks that a small fixture database reaches the disk byte for byte, both from a built image and
 * from the fixture's own Write. Each test writes into its own temporary folder and reads the files
 * back raw for comparison. Later tests change the image between two writes to one folder, or
 * provoke a WriterError.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "dbwriter/database_writer.h"
#include "dbwriter/writer_error.h"
#include "tests/support/fixture_database.h"
#include "tests/support/temp_dir.h"

namespace hoofline::dbwriter {
namespace {

// A file that cannot be opened gives an empty vector rather than an error, so a missing file shows
// up as a byte mismatch.
std::vector<std::uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fixture::FixtureDatabase SmallWorld() {
  fixture::FixtureDatabase db;
  const auto t = db.AddTrainer("TRAINER ONE");
  const auto j = db.AddJockey("JOCKEY ONE");
  db.AddHorse("SAMPLE HORSE", {.trainer = t, .jockey = j},
              {{.day = 18300, .race = 5}, {.day = 18272, .race = 7, .finish = 4}});
  return db;
}

TEST(WriteFiles, AllTwelveFilesLandInTheFolderByteForByte) {
  fixture::TempDir dir;
  const std::string folder = dir.File("nested/Data");
  const DatabaseImage image = SmallWorld().Build();
  WriteDatabaseFiles(image, folder);
  for (const char* name : kDatabaseFileNames) {
    EXPECT_EQ(ReadFile(folder + "/" + name), image.Bytes(name)) << name;
  }
}

TEST(WriteFiles, StreamedWriteGivesTheSameBytesAsTheImage) {
  fixture::TempDir dir;
  const auto db = SmallWorld();
  db.Write(dir.Path());
  const DatabaseImage image = db.Build();
  for (const char* name : kDatabaseFileNames) {
    EXPECT_EQ(ReadFile(dir.File(name)), image.Bytes(name)) << name;
  }
}

TEST(WriteFiles, PatchedResizedAndErasedFilesAreWrittenAsChanged) {
  fixture::TempDir dir;
  DatabaseImage image = SmallWorld().Build();
  WriteDatabaseFiles(image, dir.Path());
  image.Patch("CHART.MAP", 8, {0xAA, 0xBB});
  image.Resize("HORSE.IDX", 40);
  // The folder still holds the first write's files, so the exists check below passes only if the
  // second write leaves no stale Barn.IDX behind.
  image.files.erase("Barn.IDX");
  WriteDatabaseFiles(image, dir.Path());
  EXPECT_EQ(ReadFile(dir.File("CHART.MAP"))[9], 0xBB);
  EXPECT_EQ(ReadFile(dir.File("HORSE.IDX")).size(), 40u);
  EXPECT_FALSE(std::filesystem::exists(dir.File("Barn.IDX")));
  // Two bytes starting at the last one would end one past the file, and a patch may not grow it.
  EXPECT_THROW(image.Patch("CHART.MAP", image.Bytes("CHART.MAP").size() - 1, {1, 2}), WriterError);
  EXPECT_THROW(image.Bytes("chart.map"), WriterError);
}

TEST(WriteFiles, AnUnwritableFolderIsAWriterError) {
  fixture::TempDir dir;
  // A plain file stands where the parent folder would be, so "plain/sub" cannot be created.
  std::ofstream(dir.File("plain")) << "x";
  EXPECT_THROW(SmallWorld().Write(dir.File("plain/sub")), WriterError);
}

}  // namespace
}  // namespace hoofline::dbwriter
