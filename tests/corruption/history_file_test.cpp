// History.Lst as the main window meets it: any bytes are loaded as the first 31 characters of
// the first 30 lines without a crash, and a save that fails (a folder in the file's place, a
// read-only folder, a full disk) keeps the old file whole, tells the user and still lets the
// viewer end.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/corruption/loaded_core.h"

namespace hoofline::corruption {
namespace {

const std::string kEmptySlot = HorseHistory::kEmptySlot;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

int Entries(const std::string& folder) {
  int n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++n;
  return n;
}

class HistoryFileTest : public ::testing::Test {
 protected:
  LoadedCore w;
  std::string folder = w.dir.File("Resources");
  std::string path = folder + "/History.Lst";
};

struct HostileFile {
  std::string what;
  std::string bytes;
  std::vector<std::string> rows;  // rows 0.. as loaded; the rest stay empty slots
};

std::vector<HostileFile> HostileFiles() {
  std::string moreThanThirty;
  std::vector<std::string> firstThirty;
  for (int i = 0; i < 45; ++i) {
    moreThanThirty += "H" + std::to_string(i) + "\r\n";
    if (i < 30) firstThirty.push_back("H" + std::to_string(i));
  }
  return {
      {"binary bytes",
       "\x01\x02\x80\xFE\xFF"
       "ABC\r\n\x7F\x1B\r\n",
       {"\x01\x02\x80\xFE\xFF"
        "ABC",
        "\x7F\x1B"}},
      {"NUL bytes",
       std::string("AL\0PHA\r\n\0\0\r\n", 12),
       {std::string("AL\0PHA", 6), std::string(2, '\0')}},
      {"lines of thousands of characters",
       std::string(5000, 'X') + "\r\n" + std::string(3000, 'Y') + "\n",
       {std::string(31, 'X'), std::string(31, 'Y')}},
      {"more than 30 lines", moreThanThirty, firstThirty},
      {"no final line end", "ALPHA\r\nBRAVO", {"ALPHA", "BRAVO"}},
      {"a megabyte without a line end", std::string(1 << 20, 'Z'), {std::string(31, 'Z')}},
      {"only line ends", "\r\n\r\n\n", {"", "", ""}},
  };
}

TEST(HistoryFile, HostileFilesLoadAsTheFirst31CharactersOfTheFirst30Lines) {
  for (const HostileFile& f : HostileFiles()) {
    LoadedCore w;
    const std::string folder = w.dir.File("Resources");
    WriteFile(folder + "/History.Lst", f.bytes);
    w.core.FormShow(folder);
    EXPECT_TRUE(w.host.messages.empty()) << f.what;
    for (int i = 0; i < HorseHistory::kRows; ++i) {
      const std::string expected =
          i < static_cast<int>(f.rows.size()) ? f.rows[static_cast<std::size_t>(i)] : kEmptySlot;
      EXPECT_EQ(w.core.history.Row(i), expected) << f.what << ", row " << i;
    }

    // Stepping passes over the empty slots and looks every other row up: the picker is offered
    // and cancelled for what is not a horse.
    // With no filled row at all nothing happens.
    int expected = 0;
    for (int k = 0; k < 3; ++k) {
      w.host.PressKey(kKeyRight);
      for (int step = 1; step <= HorseHistory::kRows; ++step) {
        const int row = (expected + step) % HorseHistory::kRows;
        if (!HorseHistory::IsEmptySlot(w.core.history.Row(row))) {
          expected = row;
          break;
        }
      }
    }
    EXPECT_EQ(w.core.nav.HistoryPos, expected) << f.what;

    // The close writes the rows back as 30 CR LF lines that load as the same rows.
    EXPECT_TRUE(w.core.FormClose()) << f.what;
    const std::string saved = ReadFile(folder + "/History.Lst");
    int lines = 0;
    for (std::size_t at = 0; (at = saved.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
    EXPECT_EQ(lines, 30) << f.what;
    HorseHistory again;
    again.LoadHistoryFile(folder + "/History.Lst");
    for (int i = 0; i < HorseHistory::kRows; ++i)
      EXPECT_EQ(again.Row(i), w.core.history.Row(i)) << f.what << ", row " << i;
  }
}

TEST_F(HistoryFileTest, AFolderInPlaceOfTheFileIsReportedAndTheViewerStillEnds) {
  std::filesystem::create_directories(path);
  w.core.FormShow(folder);
  ASSERT_EQ(w.host.messages.size(), 1u);
  EXPECT_EQ(w.host.messages[0], path + ": Is a directory");
  EXPECT_EQ(w.core.history.Row(0), kEmptySlot);

  w.Show("ALPHA");
  EXPECT_EQ(w.core.history.Row(0), "ALPHA");
  EXPECT_FALSE(w.core.FormClose());
  ASSERT_EQ(w.host.messages.size(), 2u);
  EXPECT_EQ(w.host.messages[1].rfind("The horse history could not be saved.\n" + path + ": ", 0),
            0u)
      << w.host.messages[1];
  EXPECT_FALSE(w.db.charts.IsOpen());
  EXPECT_FALSE(w.db.trainers.IsOpen());
  EXPECT_TRUE(std::filesystem::is_directory(path));
  EXPECT_EQ(Entries(folder), 1);
}

// What is not a file is not read: a pipe would keep the start waiting for a writer, a device
// such as /dev/zero would never end. The viewer says so and starts with an empty history.
TEST_F(HistoryFileTest, APipeOrADeviceInPlaceOfTheFileIsReportedNotWaitedOn) {
  std::filesystem::create_directories(folder);
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  w.core.FormShow(folder);
  ASSERT_EQ(w.host.messages.size(), 1u);
  EXPECT_EQ(w.host.messages[0], path + ": not a regular file");
  EXPECT_EQ(w.core.history.Row(0), kEmptySlot);

  std::filesystem::remove(path);
  std::filesystem::create_symlink("/dev/zero", path);
  w.core.FormShow(folder);
  ASSERT_EQ(w.host.messages.size(), 2u);
  EXPECT_EQ(w.host.messages[1], path + ": not a regular file");
  EXPECT_EQ(w.core.history.Row(0), kEmptySlot);
}

// The close of a read-only resources folder, run where the folder's protection holds: as
// root, in a child that gives up its privileges first. Returns 0 when every check held.
int CloseInReadOnlyFolder(LoadedCore& w, const std::string& path) {
  int failures = 0;
  if (::access(std::filesystem::path(path).parent_path().c_str(), W_OK) == 0) failures |= 1;
  if (w.core.FormClose()) failures |= 2;
  const std::string expected =
      "The horse history could not be saved.\n" + path + ": Permission denied";
  if (w.host.messages.empty() || w.host.messages.back() != expected) failures |= 4;
  if (w.db.charts.IsOpen() || w.db.jockeys.IsOpen()) failures |= 8;
  return failures;
}

TEST_F(HistoryFileTest, ASaveIntoAReadOnlyFolderKeepsTheOldFileAndTellsTheUser) {
  const std::string old = "OLD ONE\r\nOLD TWO\r\n";
  WriteFile(path, old);
  w.core.FormShow(folder);
  w.Show("ALPHA");
  ASSERT_EQ(w.core.history.Row(0), "ALPHA");
  ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);

  if (::geteuid() != 0) {
    EXPECT_EQ(CloseInReadOnlyFolder(w, path), 0);
  } else {
    // Root writes anywhere: the child becomes an ordinary user that may only read the folder.
    ASSERT_EQ(::chmod(w.dir.Path().c_str(), 0755), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(100);
      ::_exit(CloseInReadOnlyFolder(w, path));
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "failed checks (bits): " << WEXITSTATUS(status);
  }
  EXPECT_EQ(ReadFile(path), old);
  EXPECT_EQ(Entries(folder), 1);
  ::chmod(folder.c_str(), 0755);
}

TEST(HistoryFile, AFullDiskKeepsTheOldFileAndTellsTheUser) {
  const std::string old = "OLD ONE\r\nOLD TWO\r\n";
  struct Disk {
    std::string what;
    HorseHistory::WriteCall write;
  };
  const Disk disks[] = {
      // The disk takes 20 bytes, then is full.
      {"fills up",
       [taken = std::size_t{0}](int fd, const void* bytes, std::size_t count) mutable -> ssize_t {
         if (taken >= 20) {
           errno = ENOSPC;
           return -1;
         }
         const ssize_t n = ::write(fd, bytes, std::min<std::size_t>(count, 20 - taken));
         if (n > 0) taken += static_cast<std::size_t>(n);
         return n;
       }},
      // A write that makes no progress at all.
      {"takes nothing", [](int, const void*, std::size_t) -> ssize_t { return 0; }},
  };
  for (const Disk& disk : disks) {
    LoadedCore w;
    const std::string folder = w.dir.File("Resources");
    const std::string path = folder + "/History.Lst";
    WriteFile(path, old);
    w.core.FormShow(folder);
    w.Show("ALPHA");
    w.core.history.SetWriteCall(disk.write);
    EXPECT_FALSE(w.core.FormClose()) << disk.what;
    ASSERT_FALSE(w.host.messages.empty()) << disk.what;
    EXPECT_EQ(w.host.messages.back(),
              "The horse history could not be saved.\n" + path + ": No space left on device")
        << disk.what;
    EXPECT_EQ(ReadFile(path), old) << disk.what;
    EXPECT_EQ(Entries(folder), 1) << disk.what;  // no temporary file left behind
    EXPECT_FALSE(w.db.horses.IsOpen()) << disk.what;
  }
}

}  // namespace
}  // namespace hoofline::corruption
