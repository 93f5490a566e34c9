// The folder writer publishes a database whole or not at all, refuses to write over one unless
// told to, and never writes through a symbolic link.
#include "dbwriter/database_folder_writer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "dbwriter/sample_world.h"
#include "dbwriter/staging_folder.h"
#include "dbwriter/writer_error.h"
#include "tests/support/file_helpers.h"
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
  EXPECT_EQ(test::FolderEntries(dir.Path()), std::vector<std::string>{"Data"})
      << "a staging folder was left";

  // A missing folder is not created by a failed write.
  written = 0;
  EXPECT_THROW(WriteDatabaseFolder(second.world, dir.File("Fresh"), second.writeOptions, options),
               WriterError);
  EXPECT_EQ(test::FolderEntries(dir.Path()), std::vector<std::string>{"Data"});

  // The same write without the fault replaces all twelve files.
  options.afterFile = nullptr;
  WriteDatabaseFolder(second.world, data, second.writeOptions, options);
  const Folder after = Contents(data);
  EXPECT_EQ(after.size(), 12u);
  EXPECT_NE(after.at("CHART.IDX"), before.at("CHART.IDX"));
  EXPECT_EQ(test::FolderEntries(dir.Path()), std::vector<std::string>{"Data"});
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
    EXPECT_EQ(test::FolderEntries(data.Path()), (std::vector<std::string>{c.file, "notes.txt"}))
        << c.what;

    FolderWriteOptions replace;
    replace.replace = true;
    WriteDatabaseFolder(sample.world, data.Path(), sample.writeOptions, replace);
    std::vector<std::string> expected = TwelveNames();
    expected.push_back("notes.txt");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(test::FolderEntries(data.Path()), expected)
        << c.what << ": the other spelling is gone";
  }

  // An empty folder (or one with other files) is written into without --force, and the folder
  // made for a missing one has a plain folder's mode.
  fixture::TempDir empty;
  WriteDatabaseFolder(sample.world, empty.Path(), sample.writeOptions);
  EXPECT_EQ(test::FolderEntries(empty.Path()), TwelveNames());
  WriteDatabaseFolder(sample.world, dir.File("made/Data"), sample.writeOptions);
  EXPECT_EQ(test::FolderEntries(dir.File("made/Data")), TwelveNames());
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
  EXPECT_EQ(test::FolderEntries(dir.File("real")), std::vector<std::string>{"keep"});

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
    seenInStaging = test::FolderEntries(staging);
    std::ofstream(staging + "/SAMPLE") << "marker";
  };
  WriteDatabaseFolder(sample.world, dir.File("Data"), sample.writeOptions, options);
  EXPECT_EQ(seenInStaging, TwelveNames());
  EXPECT_EQ(Contents(dir.File("Data")).at("SAMPLE"), "marker");
  EXPECT_EQ(test::FolderEntries(dir.Path()), std::vector<std::string>{"Data"});
}

ino_t InodeOf(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// Whether the file system under `folder` swaps two folders in one step.
bool SwapsFolders(const std::string& folder) {
  fs::create_directory(folder + "/swap-a");
  fs::create_directory(folder + "/swap-b");
  const bool swapped = ::renameat2(AT_FDCWD, (folder + "/swap-a").c_str(), AT_FDCWD,
                                   (folder + "/swap-b").c_str(), RENAME_EXCHANGE) == 0;
  fs::remove(folder + "/swap-a");
  fs::remove(folder + "/swap-b");
  return swapped;
}

// The bytes of a file as a reader that mapped it sees them.
class Mapping {
 public:
  explicit Mapping(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0) return;
    size_ = static_cast<std::size_t>(info.st_size);
    data_ = ::mmap(nullptr, size_, PROT_READ, MAP_SHARED, fd, 0);
    ::close(fd);
  }
  ~Mapping() {
    if (data_ != MAP_FAILED) ::munmap(data_, size_);
  }
  Mapping(const Mapping&) = delete;
  Mapping& operator=(const Mapping&) = delete;
  std::string Bytes() const {
    return data_ == MAP_FAILED ? std::string()
                               : std::string(static_cast<const char*>(data_), size_);
  }

 private:
  void* data_ = MAP_FAILED;
  std::size_t size_ = 0;
};

// A folder that holds nothing but a database is swapped with the new one in one step: the
// folder is another afterwards, with the old one's mode, and a reader that has the old files
// mapped goes on reading them.
TEST(DatabaseFolderWriter, AFolderOfADatabaseIsReplacedAsAWhole) {
  fixture::TempDir dir;
  if (!SwapsFolders(dir.Path())) GTEST_SKIP() << "this file system does not swap folders";
  const std::string data = dir.File("Data");
  const SampleWorld first = Sample(1);
  FolderWriteOptions options;
  options.extraFiles = {"SAMPLE"};
  options.writeExtras = [](const std::string& staging) {
    std::ofstream(staging + "/SAMPLE") << "1";
  };
  WriteDatabaseFolder(first.world, data, first.writeOptions, options);
  ::chmod(data.c_str(), 0750);
  fs::rename(data + "/HORSE.MAP", data + "/horse.map");  // another letter case is replaced too
  const Folder before = Contents(data);
  const ino_t oldFolder = InodeOf(data);
  const Mapping mapped(data + "/CHART.IDX");
  ASSERT_EQ(mapped.Bytes(), before.at("CHART.IDX"));

  const SampleWorld second = Sample(2);
  options.replace = true;
  options.writeExtras = [](const std::string& staging) {
    std::ofstream(staging + "/SAMPLE") << "2";
  };
  WriteDatabaseFolder(second.world, data, second.writeOptions, options);
  EXPECT_NE(InodeOf(data), oldFolder) << "the files were renamed in one by one";
  const Folder after = Contents(data);
  std::vector<std::string> expected = TwelveNames();
  expected.push_back("SAMPLE");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(test::FolderEntries(data), expected);
  EXPECT_NE(after.at("CHART.IDX"), before.at("CHART.IDX"));
  EXPECT_EQ(after.at("SAMPLE"), "2");
  struct stat info {};
  ASSERT_EQ(::stat(data.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0750u);
  EXPECT_EQ(mapped.Bytes(), before.at("CHART.IDX")) << "the old mapping changed";
  EXPECT_EQ(test::FolderEntries(dir.Path()), std::vector<std::string>{"Data"})
      << "the old folder was left";
}

// Changes the current folder for one test and puts the old one back.
class CurrentFolder {
 public:
  explicit CurrentFolder(const std::string& folder) : saved_(fs::current_path()) {
    fs::current_path(folder);
  }
  ~CurrentFolder() { fs::current_path(saved_); }

 private:
  fs::path saved_;
};

// Where the whole folder cannot be swapped the files are renamed in one by one, as complete
// as ever: a folder that holds other files too (they stay), a file system that refuses the
// swap, the current folder (a shell standing in it would be left in a removed folder).
TEST(DatabaseFolderWriter, WhereTheFolderCannotBeSwappedTheFilesAreRenamedIn) {
  struct Case {
    const char* what;
    bool otherFile;
    bool swapRefused;
    bool current;
  } cases[] = {
      {"other files", true, false, false},
      {"swap refused", false, true, false},
      {"current folder", false, false, true},
  };
  const SampleWorld first = Sample(1);
  const SampleWorld second = Sample(2);
  for (const Case& c : cases) {
    fixture::TempDir dir;
    const std::string data = dir.File("Data");
    WriteDatabaseFolder(first.world, data, first.writeOptions);
    if (c.otherFile) std::ofstream(data + "/notes.txt") << "kept";
    const Folder before = Contents(data);
    const ino_t folder = InodeOf(data);
    FolderWriteOptions options;
    options.replace = true;
    int swaps = 0;
    if (c.swapRefused) {
      options.exchangeFolders = [&](const std::string&, const std::string&) {
        ++swaps;
        errno = EINVAL;
        return false;
      };
    }
    {
      std::optional<CurrentFolder> inData;
      if (c.current) inData.emplace(data);
      WriteDatabaseFolder(second.world, data, second.writeOptions, options);
    }
    EXPECT_EQ(InodeOf(data), folder) << c.what;
    EXPECT_EQ(swaps, c.swapRefused ? 1 : 0) << c.what;
    const Folder after = Contents(data);
    EXPECT_EQ(after.size(), c.otherFile ? 13u : 12u) << c.what;
    EXPECT_NE(after.at("CHART.IDX"), before.at("CHART.IDX")) << c.what;
    if (c.otherFile) {
      EXPECT_EQ(after.at("notes.txt"), "kept");
    }
    EXPECT_EQ(test::FolderEntries(dir.Path()), std::vector<std::string>{"Data"}) << c.what;
  }
}

// A folder under a database file's name is no database file: the folder is not swapped away
// with what it holds, and the write is refused as a write into it always was.
TEST(DatabaseFolderWriter, AFolderUnderADatabaseFileNameIsNeverRemoved) {
  fixture::TempDir dir;
  const SampleWorld sample = Sample(1);
  const std::string data = dir.File("Data");
  WriteDatabaseFolder(sample.world, data, sample.writeOptions);
  fs::create_directory(data + "/horse.map");
  std::ofstream(data + "/horse.map/notes.txt") << "the user's own";
  FolderWriteOptions replace;
  replace.replace = true;
  EXPECT_THROW(WriteDatabaseFolder(sample.world, data, sample.writeOptions, replace), WriterError);
  EXPECT_EQ(Contents(data + "/horse.map").at("notes.txt"), "the user's own");
  EXPECT_EQ(test::FolderEntries(dir.Path()), std::vector<std::string>{"Data"});
}

// A staging folder of a run that was killed is removed by the next write of the same folder;
// one a running writer holds, one of another folder or of another user, a link and a file are
// not, and nothing is followed.
TEST(DatabaseFolderWriter, StagingFoldersLeftByKilledRunsAreRemovedByTheNextWrite) {
  fixture::TempDir dir;
  const SampleWorld sample = Sample(1);
  const std::string data = dir.File("Data");
  WriteDatabaseFolder(sample.world, data, sample.writeOptions);

  const auto folderWithFile = [&](const std::string& name) {
    fs::create_directory(dir.File(name));
    std::ofstream(dir.File(name + "/CHART.IDX")) << "half written";
  };
  folderWithFile(".Data.new-Ab3xY9");  // left by a killed run
  folderWithFile(".Data.new-Zz0000");  // and another
  folderWithFile(".Data.new-InUse1");  // a writer that runs holds it
  const int held = ::open(dir.File(".Data.new-InUse1").c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
  folderWithFile(".Other.new-Ab3xY9");  // another folder's
  folderWithFile(".Data.new-toolong");  // not a name the writer makes
  folderWithFile("victim");
  fs::create_directory_symlink(dir.File("victim"), dir.File(".Data.new-Link12"));
  std::ofstream(dir.File(".Data.new-File12")) << "a file";
  std::vector<std::string> kept = {".Data.new-File12",
                                   ".Data.new-InUse1",
                                   ".Data.new-Link12",
                                   ".Data.new-toolong",
                                   ".Other.new-Ab3xY9",
                                   "Data",
                                   "victim"};
  if (::geteuid() == 0) {
    folderWithFile(".Data.new-Nobody");  // another user's
    ASSERT_EQ(::chown(dir.File(".Data.new-Nobody").c_str(), 65534, 65534), 0);
    kept.push_back(".Data.new-Nobody");
  }
  std::sort(kept.begin(), kept.end());

  FolderWriteOptions replace;
  replace.replace = true;
  WriteDatabaseFolder(sample.world, data, sample.writeOptions, replace);
  EXPECT_EQ(test::FolderEntries(dir.Path()), kept);
  EXPECT_EQ(test::FolderEntries(dir.File("victim")), std::vector<std::string>{"CHART.IDX"});
  EXPECT_EQ(test::FolderEntries(data), TwelveNames());
  ::close(held);

  // Let go, the folder is left too and goes with the next write.
  WriteDatabaseFolder(sample.world, data, sample.writeOptions, replace);
  EXPECT_FALSE(fs::exists(dir.File(".Data.new-InUse1")));
}

TEST(DatabaseFolderWriter, StagingFolderNamesAreTheOnesTheWriterMakes) {
  struct Case {
    const char* entry;
    bool staging;
  } cases[] = {
      {".Data.new-Ab3xY9", true}, {".Data.new-Ab3xY", false},  {".Data.new-Ab3xY90", false},
      {"Data.new-Ab3xY9", false}, {".data.new-Ab3xY9", false}, {".Data.old-Ab3xY9", false},
      {".Data", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsStagingFolderName(c.entry, "Data"), c.staging) << c.entry;
}

}  // namespace
}  // namespace hoofline::dbwriter
