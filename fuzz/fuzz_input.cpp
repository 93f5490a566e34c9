#include "fuzz/fuzz_input.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace hoofline::fuzz {

namespace {

// One scratch folder per process, reused by every input: the stores can only open paths. A
// memory file system keeps the writes cheap when there is one.
std::string MakeScratchFolder() {
  std::string base = "/tmp";
  if (const char* tmp = std::getenv("TMPDIR"); tmp != nullptr && *tmp != '\0') base = tmp;
  if (::access("/dev/shm", W_OK) == 0) base = "/dev/shm";
  std::string pattern = base + "/hoofline-fuzz-XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no scratch folder");
  std::filesystem::create_directory(pattern + "/Data");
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
  const std::string& folder = ScratchFolder();
  for (std::size_t i = 0; i < container.files.size(); ++i) {
    const std::string path =
        folder + (i == kHistoryEntry ? "/Resources/" : "/Data/") + kContainerFileNames[i];
    if (container.files[i]) {
      WriteFile(path, *container.files[i]);
    } else {
      ::unlink(path.c_str());
    }
  }
  SessionOptions options;
  options.dataFolder = folder + "/Data/";
  options.resourcesFolder = folder + "/Resources";
  options.today = container.today;
  // Lighter than the corruption tests' session, for speed; every kind of step is still taken.
  options.namesFromFile = 4;
  options.chartsPerHorse = 5;
  options.browserDays = 16;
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
