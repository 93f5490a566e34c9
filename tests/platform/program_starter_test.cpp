/*
 * Starts real shell scripts through StartProgram and XdgDocumentOpener and checks what reached
 * them by reading files the scripts write. A started script runs on its own, so a test waits for
 * its file before reading it. The scripts write under a ".tmp" name and rename at the end, so a
 * file that has appeared is complete. Tests that depend on PATH or other variables change them for
 * the whole test process and put them back or unset them afterwards.
 */
#include "platform/program_starter.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/document_opener.h"
#include "platform/single_instance_lock.h"
#include "tests/support/file_helpers.h"
#include "tests/support/temp_dir.h"

namespace hoofline {
namespace {

// Records, into the file named by its first argument: its working folder, its process id, its
// session id, the number of further arguments and each of them followed by a NUL byte.
constexpr char kRecorder[] =
    "#!/bin/sh\n"
    "out=\"$1\"; shift\n"
    "{ pwd -P; echo \"$$\"; cut -d' ' -f6 /proc/$$/stat; echo \"$#\"; printf '%s\\0' \"$@\"; }"
    " > \"$out.tmp\" && mv \"$out.tmp\" \"$out\"\n";

struct Record {
  std::string folder;
  pid_t pid = 0;
  pid_t session = 0;
  std::vector<std::string> arguments;
};

// Reads the fields in the order kRecorder writes them: three lines, the argument count, then the
// arguments. These end in NUL bytes and not line ends, because an argument may itself hold a
// newline.
Record ReadRecord(const std::string& path) {
  EXPECT_TRUE(test::WaitForFile(path)) << "the started program never wrote " << path;
  std::istringstream in(test::ReadWholeFile(path));
  Record record;
  std::size_t count = 0;
  std::string line;
  std::getline(in, record.folder);
  std::getline(in, line);
  record.pid = std::stoi(line);
  std::getline(in, line);
  record.session = std::stoi(line);
  std::getline(in, line);
  count = std::stoul(line);
  std::string argument;
  // The count must bound the loop: with no arguments the script's printf still writes one NUL
  // byte, which would otherwise be read as one empty argument.
  while (record.arguments.size() < count && std::getline(in, argument, '\0'))
    record.arguments.push_back(argument);
  return record;
}

// Resolves links, because the recorder reports its folder with `pwd -P`.
std::string Canonical(const std::string& path) {
  return std::filesystem::canonical(path).string();
}

class ProgramStarterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    recorder_ = temp_.File("record.sh");
    // Mode 0755 lets the script be run directly through its "#!" line.
    test::WriteWholeFile(recorder_, kRecorder, 0755);
    std::filesystem::create_directory(temp_.File("work"));
  }

  fixture::TempDir temp_;
  std::string recorder_;
};

TEST_F(ProgramStarterTest, ArgumentsArriveVerbatimInTheWorkingFolder) {
  // Texts a shell would alter or act on: "*" would be expanded, "$(touch pwned)" run and the empty
  // one lost if unquoted.
  const std::vector<std::string> tricky = {
      "two words", "\"quoted\"",  "it's", "$(touch pwned)", "`touch pwned2`",      "*",
      "",          "line\nbreak", "-x",   "back\\slash",    std::string(300, 'L'),
  };
  // The first argument is the recorder's output file, which it shifts away, so the record should
  // hold `tricky` alone.
  std::vector<std::string> arguments = {temp_.File("out")};
  arguments.insert(arguments.end(), tricky.begin(), tricky.end());

  // Starts at -1 so that the check for 0 proves that success writes the value.
  int error = -1;
  ASSERT_TRUE(StartProgram(ProgramStart{recorder_, arguments, temp_.File("work")}, &error));
  EXPECT_EQ(error, 0);

  const Record record = ReadRecord(temp_.File("out"));
  EXPECT_EQ(record.folder, Canonical(temp_.File("work")));
  EXPECT_EQ(record.arguments, tricky);
  EXPECT_EQ(record.session, record.pid) << "the program leads a session of its own";
  // The recorder writes its output outside this folder, so an entry such as "pwned" could only
  // come from a command inside an argument.
  EXPECT_TRUE(test::FolderEntries(temp_.File("work")).empty()) << "nothing was run by a shell";
}

TEST_F(ProgramStarterTest, NothingIsLeftToReap) {
  ASSERT_TRUE(StartProgram(ProgramStart{recorder_, {temp_.File("out")}, {}}));
  ReadRecord(temp_.File("out"));
  errno = 0;
  // waitpid gives -1 with ECHILD only when the caller has no children at all; 0 would mean that
  // one is still running.
  EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1) << "a child of ours is still there";
  EXPECT_EQ(errno, ECHILD);
}

TEST_F(ProgramStarterTest, RelativeProgramIsTakenFromTheWorkingFolderEmptyFolderIsCurrent) {
  // "../record.sh" exists as seen from "work", so the working folder has to be entered before the
  // program's path is resolved.
  ASSERT_TRUE(StartProgram(ProgramStart{"../record.sh", {temp_.File("out1")}, temp_.File("work")}));
  EXPECT_EQ(ReadRecord(temp_.File("out1")).folder, Canonical(temp_.File("work")));

  ASSERT_TRUE(StartProgram(ProgramStart{recorder_, {temp_.File("out2")}, {}}));
  EXPECT_EQ(ReadRecord(temp_.File("out2")).folder,
            Canonical(std::filesystem::current_path().string()));
}

TEST_F(ProgramStarterTest, BareNameIsLookedUpOnPath) {
  const std::string bin = temp_.File("bin");
  std::filesystem::create_directory(bin);
  test::WriteWholeFile(bin + "/hoofline-recorder", kRecorder, 0755);
  // Copied into a string because the pointer from getenv may not survive the setenv below.
  const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", ("/nonexistent:" + bin + ":/usr/bin:/bin").c_str(), 1);
  // The result is kept and asserted later, so that a failure cannot leave the test before PATH is
  // restored.
  const bool started = StartProgram(ProgramStart{"hoofline-recorder", {temp_.File("out")}, {}});
  ::setenv("PATH", savedPath.c_str(), 1);
  ASSERT_TRUE(started);
  EXPECT_TRUE(ReadRecord(temp_.File("out")).arguments.empty());
}

TEST_F(ProgramStarterTest, FailuresAreReportedWithTheirCause) {
  test::WriteWholeFile(temp_.File("not-runnable"), "#!/bin/sh\n", 0644);
  struct Case {
    ProgramStart start;
    // The errno value expected. A missing program and a missing working folder both give ENOENT; a
    // file without an execute bit gives EACCES.
    int error;
  } cases[] = {
      {{temp_.File("missing"), {}, {}}, ENOENT},
      {{recorder_, {temp_.File("never")}, temp_.File("no-such-folder")}, ENOENT},
      {{temp_.File("not-runnable"), {}, {}}, EACCES},
      {{"hoofline-no-such-program-anywhere", {}, {}}, ENOENT},
      {{"", {}, {}}, ENOENT},
  };
  for (const Case& c : cases) {
    int error = 0;
    EXPECT_FALSE(StartProgram(c.start, &error)) << c.start.program;
    EXPECT_EQ(error, c.error) << c.start.program;
  }
  // The recorder itself can run, so this file would appear if it were started in spite of the
  // missing folder.
  EXPECT_FALSE(test::FileExists(temp_.File("never")));
}

TEST_F(ProgramStarterTest, StartedProgramDoesNotKeepTheStartersLock) {
  const std::string runtime = temp_.File("run");
  std::filesystem::create_directory(runtime);
  ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  const std::string holder = temp_.File("holder.sh");
  test::WriteWholeFile(
      holder, "#!/bin/sh\necho \"$$\" > \"$1.tmp\" && mv \"$1.tmp\" \"$1\"\nexec sleep 60\n", 0755);

  SingleInstanceLock lock = SingleInstanceLock::TryAcquire("!Hoofline@@@");
  ASSERT_TRUE(lock.held());
  ASSERT_TRUE(StartProgram(ProgramStart{holder, {temp_.File("pid")}, {}}));
  ASSERT_TRUE(test::WaitForFile(temp_.File("pid")));
  // The script ends in `exec`, which keeps the process id, so the id it wrote is that of the sleep
  // to be killed.
  const pid_t sleeper = std::stoi(test::ReadWholeFile(temp_.File("pid")));

  lock.Release();
  // The sleeper is still alive here; had it inherited the lock, this attempt would be refused.
  EXPECT_TRUE(SingleInstanceLock::TryAcquire("!Hoofline@@@").held());
  ::kill(sleeper, SIGKILL);
  ::unsetenv("XDG_RUNTIME_DIR");
}

TEST_F(ProgramStarterTest, DocumentOpenerHandsXdgOpenOneArgument) {
  const std::string bin = temp_.File("bin");
  std::filesystem::create_directory(bin);
  // A stand-in xdg-open that records its arguments.
  test::WriteWholeFile(bin + "/xdg-open",
                       "#!/bin/sh\nprintf '%s\\0' \"$@\" > \"$RECORD.tmp\" && "
                       "mv \"$RECORD.tmp\" \"$RECORD\"\n",
                       0755);
  const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", (bin + ":/usr/bin:/bin").c_str(), 1);

  struct Case {
    std::string given;
    // What xdg-open should receive. A leading dash gets "./" in front, so "-rf.pdf" cannot be read
    // as an option.
    std::string passed;
  } cases[] = {
      {"/home/ann/QuillmoorData/Hoofline/Resources/Book $(id) 'x'.pdf",
       "/home/ann/QuillmoorData/Hoofline/Resources/Book $(id) 'x'.pdf"},
      {"https://example.com/a?b=1&c=2", "https://example.com/a?b=1&c=2"},
      {"-rf.pdf", "./-rf.pdf"},
  };
  XdgDocumentOpener opener;
  int n = 0;
  for (const Case& c : cases) {
    // A new file for each case, so that the wait cannot be satisfied by the record of the case
    // before.
    const std::string record = temp_.File("open" + std::to_string(n++));
    ::setenv("RECORD", record.c_str(), 1);
    opener.Open(c.given);
    ASSERT_TRUE(test::WaitForFile(record)) << c.given;
    // One NUL at the very end means one argument: a path split at its space would put another NUL
    // in the middle.
    EXPECT_EQ(test::ReadWholeFile(record), c.passed + std::string(1, '\0')) << c.given;
  }
  ::setenv("PATH", savedPath.c_str(), 1);
  ::unsetenv("RECORD");
}

TEST(DocumentOpenerTest, MissingXdgOpenIsIgnored) {
  const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", "/nonexistent", 1);
  XdgDocumentOpener().Open("/tmp/whatever.pdf");  // returns at once, no complaint
  ::setenv("PATH", savedPath.c_str(), 1);
}

}  // namespace
}  // namespace hoofline
