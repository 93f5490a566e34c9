// The folder writer publishes a database whole or not at all, refuses to write over one unless
// told to, and never writes through a symbolic link.
#include "dbwriter/database_folder_writer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "dbwriter/sample_world.h"
#include "dbwriter/writer_error.h"
#include "tests/support/temp_dir.h"

namespace hoofline::dbwriter {
namespace {

namespace fs = std::filesystem;
using Folder = std::map<std::string, std::string>;  // file name -> bytes

SampleWorld Sample(std::uint64_t seed) {
  SampleOptions options;
  options.seed = seed;
  options.races = 40;
  options.endDay = 18000;
  return GenerateSampleWorld(options);
}

// Every entry of `folder` with its bytes (a link as "-> target").
Folder Contents(const std::string& folder) {
  Folder contents;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_symlink()) {
      contents[name] = "-> " + fs::read_symlink(entry.path()).string();
    } else {
      std::ifstream in(entry.path(), std::ios::binary);
      contents[name] = std::string(std::istreambuf_iterator<char>(in), {});
    }
  }
  return contents;
}

std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> TwelveNames() {
  std::vector<std::string> names(kDatabaseFileNames.begin(), kDatabaseFileNames.end());
  std::sort(names.begin(), names.end());
  return names;
}

// A write that fails half-way (the seam raises after the fifth file) leaves the old database
// whole and no new file anywhere: not in the folder, not beside it.
TEST(DatabaseFolderWriter, AWriteThatFailsHalfWayLeavesTheOldDatabaseWhole) {
  fixture::TempDir dir;
  const std::string data = dir.File("Data");
  const SampleWorld first = Sample(1);
  WriteDatabaseFolder(first.world, data, first.writeOptions);
  const Folder before = Contents(data);
  ASSERT_EQ(before.size(), 12u);

  const SampleWorld second = Sample(2);
  FolderWriteOptions options;
  options.replace = true;
  int written = 0;
  options.afterFile = [&](const std::string& name) {
    if (++written == 5) throw WriterError(name + ": No space left on device");
  };
  EXPECT_THROW(WriteDatabaseFolder(second.world, data, second.writeOptions, options), WriterError);
  EXPECT_EQ(written, 5);
  EXPECT_EQ(Contents(data), before);
  EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"Data"}) << "a staging folder was left";

  // A missing folder is not created by a failed write.
  written = 0;
  EXPECT_THROW(WriteDatabaseFolder(second.world, dir.File("Fresh"), second.writeOptions, options),
               WriterError);
  EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"Data"});

  // The same write without the fault replaces all twelve files.
  options.afterFile = nullptr;
  WriteDatabaseFolder(second.world, data, second.writeOptions, options);
  const Folder after = Contents(data);
  EXPECT_EQ(after.size(), 12u);
  EXPECT_NE(after.at("CHART.IDX"), before.at("CHART.IDX"));
  EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"Data"});
}

TEST(DatabaseFolderWriter, AFolderWithADatabaseIsRefusedUnlessReplaced) {
  fixture::TempDir dir;
  const SampleWorld sample = Sample(1);
  struct Case {
    const char* what;
    const char* file;  // the one database file already there
  };
  for (const Case& c : {Case{"exact name", "HORSE.IDX"}, Case{"other letter case", "chart.map"}}) {
    fixture::TempDir data;
    std::ofstream(data.File(c.file)) << "the user's own";
    std::ofstream(data.File("notes.txt")) << "kept";
    try {
      WriteDatabaseFolder(sample.world, data.Path(), sample.writeOptions);
      ADD_FAILURE() << c.what << ": not refused";
    } catch (const WriterError& e) {
      EXPECT_NE(std::string(e.what()).find("holds a database already (" + std::string(c.file) +
                                           "); give --force to replace it"),
                std::string::npos)
          << e.what();
    }
    EXPECT_EQ(Names(data.Path()), (std::vector<std::string>{c.file, "notes.txt"})) << c.what;

    FolderWriteOptions replace;
    replace.replace = true;
    WriteDatabaseFolder(sample.world, data.Path(), sample.writeOptions, replace);
    std::vector<std::string> expected = TwelveNames();
    expected.push_back("notes.txt");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(data.Path()), expected) << c.what << ": the other spelling is gone";
  }

  // An empty folder (or one with other files) is written into without --force, and the folder
  // made for a missing one has a plain folder's mode.
  fixture::TempDir empty;
  WriteDatabaseFolder(sample.world, empty.Path(), sample.writeOptions);
  EXPECT_EQ(Names(empty.Path()), TwelveNames());
  WriteDatabaseFolder(sample.world, dir.File("made/Data"), sample.writeOptions);
  EXPECT_EQ(Names(dir.File("made/Data")), TwelveNames());
  struct stat info {};
  ASSERT_EQ(::stat(dir.File("made/Data").c_str(), &info), 0);
  const mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(info.st_mode & 0777, 0777 & ~mask);
}

TEST(DatabaseFolderWriter, SymbolicLinksAreNeverFollowed) {
  fixture::TempDir dir;
  const SampleWorld sample = Sample(1);
  fs::create_directory(dir.File("real"));
  std::ofstream(dir.File("real/keep")) << "x";
  fs::create_directory_symlink(dir.File("real"), dir.File("Data"));
  EXPECT_THROW(WriteDatabaseFolder(sample.world, dir.File("Data"), sample.writeOptions),
               WriterError);
  EXPECT_EQ(Names(dir.File("real")), std::vector<std::string>{"keep"});

  // A link in a database file's place (replace given) is replaced by the file; its target is
  // left alone.
  fs::create_directory(dir.File("db"));
  std::ofstream(dir.File("victim")) << "not to be written";
  fs::create_symlink(dir.File("victim"), dir.File("db/CHART.IDX"));
  FolderWriteOptions replace;
  replace.replace = true;
  WriteDatabaseFolder(sample.world, dir.File("db"), sample.writeOptions, replace);
  EXPECT_FALSE(fs::is_symlink(dir.File("db/CHART.IDX")));
  std::ifstream victim(dir.File("victim"));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(victim), {}), "not to be written");
}

TEST(DatabaseFolderWriter, ExtraFilesAreWrittenAfterTheTwelveAndMovedInWithThem) {
  fixture::TempDir dir;
  const SampleWorld sample = Sample(1);
  FolderWriteOptions options;
  options.extraFiles = {"SAMPLE"};
  std::vector<std::string> seenInStaging;
  options.writeExtras = [&](const std::string& staging) {
    seenInStaging = Names(staging);
    std::ofstream(staging + "/SAMPLE") << "marker";
  };
  WriteDatabaseFolder(sample.world, dir.File("Data"), sample.writeOptions, options);
  EXPECT_EQ(seenInStaging, TwelveNames());
  EXPECT_EQ(Contents(dir.File("Data")).at("SAMPLE"), "marker");
  EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"Data"});
}

}  // namespace
}  // namespace hoofline::dbwriter
