// A database file cut while a command reads it: the command ends with exit status 3 and the
// message, never with a signal. The command runs in this process so that the cut can be made
// in the seam between the check for changed files and the command's reads.

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "cli/cli.h"
#include "tests/support/fixture_database.h"
#include "tests/support/temp_dir.h"
#include "viewer/database/database_watch.h"

namespace hoofline::cli_test {
namespace {

using fixture::Day;

struct SeamReset {
  ~SeamReset() { DatabaseWatch::afterCheck = {}; }
};

int RunInProcess(std::vector<std::string> words) {
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  return RunCli(static_cast<int>(words.size()), argv.data());
}

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// Writes a database of one horse, ALPHA, into the folder "Data" of `dir` and runs
// `hoofline show ALPHA keys...` in this process; `change` is applied to the named file of that
// folder once, right after the check for changed files.
Outcome ShowWhileChanging(const fixture::TempDir& dir, const std::string& fileName,
                          const std::function<void(const std::string&)>& change,
                          const std::vector<std::string>& keys = {}) {
  fixture::FixtureDatabase db;
  const auto trainer = db.AddTrainer("TRAINER ONE");
  const auto jockey = db.AddJockey("JOCKEY ONE");
  db.AddHorse("ALPHA", {.trainer = trainer, .jockey = jockey},
              {{.day = Day(2024, 1, 5), .race = 5}});
  const std::string data = db.Write(dir.File("Data"));
  const std::string file = dir.File("Data") + "/" + fileName;
  DatabaseWatch::afterCheck = [&] {
    DatabaseWatch::afterCheck = {};
    change(file);
  };

  std::vector<std::string> words = {"hoofline", "show",       "--data", data,
                                    "--today",  "2024-02-04", "ALPHA"};
  words.insert(words.end(), keys.begin(), keys.end());
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  Outcome outcome;
  outcome.status = RunInProcess(std::move(words));
  outcome.out = ::testing::internal::GetCapturedStdout();
  outcome.err = ::testing::internal::GetCapturedStderr();
  return outcome;
}

TEST(ChangedDatabase, AFileCutWhileShowReadsItGivesStatusThreeAndTheMessage) {
  SeamReset reset;
  fixture::TempDir dir;
  const Outcome outcome = ShowWhileChanging(
      dir, "CHART.IDX", [](const std::string& idx) { ASSERT_EQ(::truncate(idx.c_str(), 0), 0); });
  EXPECT_EQ(outcome.status, 3);
  EXPECT_EQ(outcome.out, "");
  EXPECT_EQ(outcome.err, "hoofline show: " + dir.File("Data") +
                             ": CHART.IDX changed while it was being read; try again\n");
}

// A file rewritten between two of the command's steps: the command's output must come from one
// database, so it ends with the message instead of loading the new files.
TEST(ChangedDatabase, AFileRewrittenDuringShowGivesStatusThreeAndTheMessage) {
  SeamReset reset;
  fixture::TempDir dir;
  const Outcome outcome = ShowWhileChanging(
      dir, "HORSE.IDX",
      [](const std::string& horses) {
        std::ofstream(horses, std::ios::binary | std::ios::app) << std::string(32, '\0');
      },
      {"down"});
  EXPECT_EQ(outcome.status, 3);
  EXPECT_EQ(outcome.out, "");
  EXPECT_EQ(outcome.err, "hoofline show: " + dir.File("Data") +
                             ": HORSE.IDX changed while it was being read; try again\n");
}

}  // namespace
}  // namespace hoofline::cli_test
