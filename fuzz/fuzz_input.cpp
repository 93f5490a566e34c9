#include "fuzz/fuzz_input.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "viewer/database/database_source.h"

namespace hoofline::fuzz {

namespace {

// One scratch folder per process, reused by every input, for History.Lst: the viewer loads and
// saves the history as a file. A memory file system keeps the writes cheap when there is one.
std::string MakeScratchFolder() {
  std::string base = "/tmp";
  if (const char* tmp = std::getenv("TMPDIR"); tmp != nullptr && *tmp != '\0') base = tmp;
  if (::access("/dev/shm", W_OK) == 0) base = "/dev/shm";
  std::string pattern = base + "/hoofline-fuzz-XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no scratch folder");
  std::filesystem::create_directory(pattern + "/Resources");
  return pattern;
}

// Made on first use, removed with everything in it when the process ends.
struct ScratchFolderOwner {
  std::string path = MakeScratchFolder();
  ~ScratchFolderOwner() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

const std::string& ScratchFolder() {
  static const ScratchFolderOwner folder;
  return folder.path;
}

void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw std::runtime_error("cannot write " + path);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) {
      ::close(fd);
      throw std::runtime_error("cannot write " + path);
    }
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
}

}  // namespace

SessionReport RunContainer(const DatabaseContainer& container) {
  // The database is read straight from the input's bytes; only the history goes through a file.
  auto database = std::make_shared<MemoryDatabase>("Data");
  for (std::size_t i = 0; i < container.files.size(); ++i) {
    if (i == kHistoryEntry || !container.files[i]) continue;
    database->Put(kContainerFileNames[i], *container.files[i]);
  }
  const std::string& folder = ScratchFolder();
  const std::string historyPath = folder + "/Resources/" + kContainerFileNames[kHistoryEntry];
  if (container.files[kHistoryEntry]) {
    WriteFile(historyPath, *container.files[kHistoryEntry]);
  } else {
    ::unlink(historyPath.c_str());
  }
  SessionOptions options;
  options.database = std::move(database);
  options.resourcesFolder = folder + "/Resources";
  options.today = container.today;
  // Lighter than the corruption tests' session, for speed; every kind of step is still taken.
  options.namesFromFile = 4;
  options.chartsPerHorse = 5;
  options.browserDays = 16;
  options.browserTracks = 2;
  options.pickerTyping = 3;
  return RunSession(options);
}

SessionReport RunFuzzInput(const std::uint8_t* data, std::size_t size) {
  SessionReport report = RunContainer(DecodeContainer(data, size));
  if (report.faults.empty()) return report;
  for (const std::string& fault : report.faults) std::fprintf(stderr, "fault: %s\n", fault.c_str());
  std::abort();
}

}  // namespace hoofline::fuzz
